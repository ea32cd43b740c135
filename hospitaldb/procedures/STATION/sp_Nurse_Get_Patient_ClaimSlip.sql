-- The patients of a station (?1) whose bill claim slips wait to be printed: those confined in its rooms
-- with a slip not yet printed, one row each, by room. The admission number comes first: the station
-- marks and prints the slips by it.
SELECT P.IDNum, P.HospNum AS [Hosp. #],
       CONCAT(M.LastName, ', ', M.FirstName, ' ', ISNULL(M.MiddleName, '')) AS Patient,
       P.RoomID AS Room
FROM PATIENT_DATA..tbPatient P
JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID
JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
WHERE R.StationID = ?1 AND P.DischargeDate IS NULL
  AND EXISTS (SELECT 1 FROM BILLING..tbBillClaimSlip C WHERE C.IDNum = P.IDNum AND ISNULL(C.status, '') <> 'P')
ORDER BY P.RoomID, P.IDNum;
