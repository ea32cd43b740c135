-- The laboratory results of a station's (?1) confined patients that wait to be printed at the station:
-- verified (a result row and a result date) and not printed yet, oldest first. A request entered without
-- its description is named by the examination's catalogue name.
SELECT CONCAT(M.LastName, ', ', M.FirstName, ' ', ISNULL(M.MiddleName, '')) AS "Patient Name",
       ISNULL(NULLIF(LTRIM(RTRIM(C.Description)), ''), ISNULL(E.Description, L.LabExamID)) AS Examination,
       FORMAT(C.ResultDate, 'yyyy-MM-dd HH:mm:ss') AS "Date/Time",
       L.Reference AS "Charge Slip",
       C.RequestNum AS "Request #",
       C.IDNum AS "Adm. #"
FROM BUILD_FILE..tbCoRoom R
JOIN PATIENT_DATA..tbPatient P ON P.RoomID = R.RoomID AND P.DischargeDate IS NULL
JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
JOIN STATION..tbNurseCommunicationFile C ON C.IDNum = P.IDNum
JOIN LABORATORY..tbLabResult L ON L.RequestNum = C.RequestNum
LEFT JOIN BUILD_FILE..tbCoLabExam E ON E.LabexamID = L.LabExamID
WHERE R.StationID = TRIM(?1) AND C.RevenueID = 'LB'
  AND C.ResultDate IS NOT NULL AND C.PrintedDate IS NULL AND ISNULL(C.RecordStatus, '') <> 'R'
ORDER BY C.ResultDate, C.RequestNum;
