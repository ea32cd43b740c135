-- The transcription notes of an admission (?1), oldest first, with the pharmacy's progress: 1 the note's
-- number, 2 patient, 3 item code, 4 item, 5 "AS" number, 6 amount, 7 status (empty while pending,
-- "REVOKED", or the pharmacy's text beginning with "OR" once processed).
SELECT T.TransNum AS [TRANSNUM], CONCAT(M.LastName, ', ', M.FirstName, ' ', ISNULL(M.MiddleName, '')) AS [PATIENT NAME],
       T.ItemID AS [CODE], T.Description AS [DESCRIPTION], T.AssessNum AS [ASSESS #], T.Amount AS [AMOUNT],
       ISNULL(T.Status, '') AS [STATUS]
FROM STATION..tbNurseTranscriptionNote T
LEFT OUTER JOIN PATIENT_DATA..tbPatient P ON P.IDNum = T.IDNum
LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
WHERE T.IDNum = ?1
ORDER BY T.TransNum;
