-- A station's (?1) notifications for hemodialysis, the latest sent first. The station relies on the
-- notification's number standing second (its revoke sends it back).
SELECT H.IDNum AS [Adm. No.],
       H.RequestNum AS [Request No.],
       CONCAT(M.LastName, ', ', M.FirstName, ' ', ISNULL(M.MiddleName, '')) AS [Patient Name],
       FORMAT(H.HemoDate, 'MM/dd/yyyy hh:mm tt') AS [Hemodialysis Date],
       ISNULL(D.Description, ISNULL(H.DialyzerID, '')) AS [Dialyzer],
       H.RoomID AS [Room No.],
       H.Duration AS [Duration],
       CASE WHEN C.DoctorID IS NULL THEN ISNULL(H.ConsultantID, '') ELSE CONCAT(C.Lastname, ', ', C.Firstname) END AS [Consultant],
       FORMAT(H.TransDate, 'MM/dd/yyyy hh:mm tt') AS [Date Sent],
       CASE ISNULL(H.RecordStatus, '') WHEN '' THEN 'PENDING' WHEN 'R' THEN 'REVOKED' ELSE 'DONE' END AS [Status]
FROM HEMODIALYSIS..tbHemo_Communication H
LEFT JOIN PATIENT_DATA..tbMaster M ON M.HospNum = H.HospNum
LEFT JOIN HEMODIALYSIS..tbHemoDialyzer D ON D.DialyzerID = H.DialyzerID
LEFT JOIN BUILD_FILE..tbCoDoctor C ON C.DoctorID = H.ConsultantID
WHERE H.StationID = ?1
ORDER BY H.TransDate DESC, H.RequestNum DESC;
