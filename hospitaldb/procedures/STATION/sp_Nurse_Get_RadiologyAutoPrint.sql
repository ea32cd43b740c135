-- The x-ray (?2 = 1), CT (2) or ultrasound (3) results of a station's (?1) confined patients that wait to
-- be printed at the station, oldest first, with what their printout shows of the patient: hospital
-- number, room, sex, age, address, civil status, attending doctor and the doctor who read the result.
SELECT CONCAT(M.LastName, ', ', M.FirstName, ' ', ISNULL(M.MiddleName, '')) AS "Patient Name",
       C.Description AS "Examination Name",
       FORMAT(C.RequestDate, 'yyyy-MM-dd HH:mm:ss') AS "Request Date/Time",
       C.ResultDate AS "Resulted",
       C.RequestNum AS "Request #",
       C.IDNum AS "Adm. #",
       P.HospNum AS "Hosp. #",
       P.RoomID AS Room,
       M.Sex AS Sex,
       CASE WHEN M.BirthDate IS NULL THEN ''
            ELSE CAST(CAST(strftime('%Y.%m%d', GETDATE()) - strftime('%Y.%m%d', M.BirthDate) AS INTEGER) AS TEXT) END AS Age,
       TRIM(CONCAT(ISNULL(M.HouseStreet, ''), ' ', ISNULL(M.Barangay, ''), ' ', ISNULL(M.City, ''), ' ',
                   ISNULL(M.Province, ''))) AS Address,
       ISNULL(CS.Description, '') AS "Civil Status",
       CASE WHEN A.DoctorID IS NULL THEN ISNULL(P.AttendingDr1, '')
            ELSE TRIM(CONCAT(A.Lastname, ', ', ISNULL(A.Firstname, ''), ' ', ISNULL(A.Middlename, ''))) END AS "Attending Doctor",
       CASE WHEN D.DoctorID IS NULL THEN ISNULL(X.RadiologistID, '')
            ELSE TRIM(CONCAT(D.Lastname, ', ', ISNULL(D.Firstname, ''), ' ', ISNULL(D.Middlename, ''))) END AS Radiologist
FROM BUILD_FILE..tbCoRoom R
JOIN PATIENT_DATA..tbPatient P ON P.RoomID = R.RoomID AND P.DischargeDate IS NULL
JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
JOIN STATION..tbNurseCommunicationFile C ON C.IDNum = P.IDNum
JOIN (SELECT 1 AS Kind, Requestnum, RadiologistID FROM RADIOLOGY..tbXRResult
      UNION ALL SELECT 2, Requestnum, RadiologistID FROM RADIOLOGY..tbCTResult
      UNION ALL SELECT 3, Requestnum, RadiologistID FROM RADIOLOGY..tbUlResult) X
  ON X.Requestnum = C.RequestNum AND X.Kind = ?2
LEFT JOIN BUILD_FILE..tbCoCivilStatus CS ON CS.CivilStatusID = M.CivilStatus
LEFT JOIN BUILD_FILE..tbCoDoctor A ON A.DoctorID = P.AttendingDr1
LEFT JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = X.RadiologistID
WHERE R.StationID = TRIM(?1)
  AND C.RevenueID = CASE ?2 WHEN 1 THEN 'XR' WHEN 2 THEN 'CT' ELSE 'US' END
  AND C.ResultDate IS NOT NULL AND C.PrintedDate IS NULL AND ISNULL(C.RecordStatus, '') <> 'R'
ORDER BY C.ResultDate, C.RequestNum;
