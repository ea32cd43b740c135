-- The patients confined at a station (?1: station code), by room.
SELECT P.IDNum, P.HospNum,
       CONCAT(M.LastName, ', ', M.FirstName, ' ', ISNULL(M.MiddleName, '')) AS Patient,
       P.RoomID, P.AdmDate
FROM PATIENT_DATA..tbPatient P
JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID
JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
WHERE R.StationID = ?1 AND P.DischargeDate IS NULL
ORDER BY P.RoomID, M.LastName, M.FirstName;
