-- The patients admitted to a station's rooms (?1) in the last 24 hours and still confined, newest first.
SELECT P.IDNum AS [Adm#], P.HospNum AS [Hosp#],
       CONCAT(M.LastName, ', ', M.FirstName, ' ', ISNULL(M.MiddleName, '')) AS Patient,
       P.AdmDate AS [Admission Date], P.RoomID AS [Room#]
FROM BUILD_FILE..tbCoRoom R
JOIN PATIENT_DATA..tbPatient P ON P.RoomID = R.RoomID AND P.DischargeDate IS NULL
JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
WHERE R.StationID = ?1 AND P.AdmDate >= strftime('%Y-%m-%d %H:%M:%f', GETDATE(), '-1 day')
ORDER BY P.AdmDate DESC, P.IDNum;
