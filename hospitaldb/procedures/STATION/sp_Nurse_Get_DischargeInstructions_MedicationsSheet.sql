-- The discharge instructions and medication sheet of an admission (?1, blanks around it ignored) with the
-- patient's particulars: one row while the admission exists, its sheet's texts empty and TransNum 0 while
-- none is stored. The age is the patient's on the day of admission ("67 Y", "8 M", "12 D"); the final
-- diagnosis is the admitting diagnosis until a final one is written.
WITH A AS (
    SELECT P.IDNum, P.AdmDate, M.BirthDate, M.Sex, M.CivilStatus, P.AttendingDr1,
           (CAST(strftime('%Y', P.AdmDate) AS INT) - CAST(strftime('%Y', M.BirthDate) AS INT)) * 12
             + CAST(strftime('%m', P.AdmDate) AS INT) - CAST(strftime('%m', M.BirthDate) AS INT)
             - (strftime('%d', P.AdmDate) < strftime('%d', M.BirthDate)) AS Months
    FROM PATIENT_DATA..tbPatient P
    JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
    WHERE P.IDNum = TRIM(?1)
)
SELECT ISNULL(CS.Description, '') AS CivilStatus, ISNULL(A.Sex, '') AS Sex,
       CASE WHEN A.BirthDate IS NULL THEN ''
            WHEN A.Months >= 12 THEN CONCAT(A.Months / 12, ' Y')
            WHEN A.Months >= 1 THEN CONCAT(A.Months, ' M')
            ELSE CONCAT(CAST(julianday(date(A.AdmDate)) - julianday(date(A.BirthDate)) AS INT), ' D') END AS Age,
       CASE WHEN D.DoctorID IS NULL THEN ''
            ELSE RTRIM(CONCAT(D.LastName, ', ', ISNULL(D.FirstName, ''), ' ', ISNULL(D.MiddleName, ''))) END AS physician,
       CASE WHEN LTRIM(RTRIM(ISNULL(H.FinalDiagnosis, ''))) <> '' THEN H.FinalDiagnosis ELSE ISNULL(H.ADMDiagnosis, '') END AS FinalDiagnosis,
       ISNULL(S.Instructions, '') AS Instructions, ISNULL(S.Medications, '') AS Medications,
       ISNULL(S.CheckUpTo, '') AS CheckUpTo, ISNULL(S.CheckUpInOn, '') AS CheckUpInOn, ISNULL(S.TransNum, 0) AS TransNum
FROM A
LEFT JOIN BUILD_FILE..tbCoCivilStatus CS ON CS.CivilStatusID = A.CivilStatus
LEFT JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = A.AttendingDr1
LEFT JOIN PATIENT_DATA..tbPatientHistory H ON H.IDNum = A.IDNum
LEFT JOIN STATION..tbNurseDischargeInstructions S ON S.IDNum = A.IDNum;
