-- The patients confined at a station (?1), for the station's patient list: those whose last name (?2),
-- hospital number (?3) or admission number (?4) begins with the text given; empty texts list every
-- patient of the station (?5 is always empty). The texts are searched as typed: "%" and "_" are no
-- wildcards. A billed patient has a billing date; a patient on cash basis has a department that still
-- wants cash (a flag that is not 1), named in the note, each name followed by a comma.
-- @parameters 5
SELECT P.IDNum AS [ADM. #], M.LastName AS LastName, M.FirstName AS FirstName, M.MiddleName AS MiddleName,
       P.AdmDate AS [Admission Date], P.DischargeDate AS [Discharged Date], P.BillingDate AS [Billing Date],
       P.RoomID AS [Room ID], M.BirthDate AS [Birth Date], M.Sex AS Sex, P.HospNum AS [Hosp. #],
       CONCAT(D.Lastname, ', ', ISNULL(D.Firstname, '')) AS [Attending Doctor],
       CASE WHEN P2.IDNum IS NOT NULL AND (ISNULL(P2.OkeyLab, 0) = 0 OR ISNULL(P2.OkeyXray, 0) = 0 OR ISNULL(P2.OkeyUltra, 0) = 0
                 OR ISNULL(P2.OkeyCT, 0) = 0 OR ISNULL(P2.OkeyHS, 0) = 0 OR ISNULL(P2.OkeyNU, 0) = 0
                 OR ISNULL(P2.OkeyPT, 0) = 0 OR ISNULL(P2.OkeyRTS, 0) = 0 OR ISNULL(P2.OkeyAU, 0) = 0
                 OR ISNULL(P2.OkeyCS, 0) = 0 OR ISNULL(P2.OkeyPH, 0) = 0)
            THEN '1' ELSE '0' END AS CashBasis,
       CASE WHEN P2.IDNum IS NULL THEN '' ELSE CONCAT('Cash basis for',
              CASE WHEN ISNULL(P2.OkeyLab, 0) = 0 THEN ' Laboratory,' ELSE '' END,
              CASE WHEN ISNULL(P2.OkeyXray, 0) = 0 THEN ' X-ray,' ELSE '' END,
              CASE WHEN ISNULL(P2.OkeyUltra, 0) = 0 THEN ' Ultrasound,' ELSE '' END,
              CASE WHEN ISNULL(P2.OkeyCT, 0) = 0 THEN ' CT Scan,' ELSE '' END,
              CASE WHEN ISNULL(P2.OkeyHS, 0) = 0 THEN ' Heart Station,' ELSE '' END,
              CASE WHEN ISNULL(P2.OkeyNU, 0) = 0 THEN ' Nuclear Medicine,' ELSE '' END,
              CASE WHEN ISNULL(P2.OkeyPT, 0) = 0 THEN ' Rehabilitation,' ELSE '' END,
              CASE WHEN ISNULL(P2.OkeyRTS, 0) = 0 THEN ' Pulmonary,' ELSE '' END,
              CASE WHEN ISNULL(P2.OkeyAU, 0) = 0 THEN ' Audiometry,' ELSE '' END,
              CASE WHEN ISNULL(P2.OkeyCS, 0) = 0 THEN ' Central Supply,' ELSE '' END,
              CASE WHEN ISNULL(P2.OkeyPH, 0) = 0 THEN ' Pharmacy,' ELSE '' END) END AS CashBasisNote
FROM BUILD_FILE..tbCoRoom R
JOIN PATIENT_DATA..tbPatient P ON P.RoomID = R.RoomID AND P.DischargeDate IS NULL
JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
LEFT JOIN PATIENT_DATA..tbPatient2 P2 ON P2.IDNum = P.IDNum
LEFT JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = P.AttendingDr1
WHERE R.StationID = ?1
  AND M.LastName LIKE CONCAT(REPLACE(REPLACE(REPLACE(REPLACE(?2, '\', '\\'), '%', '\%'), '_', '\_'), '[', '\['), '%') ESCAPE '\'
  AND P.HospNum LIKE CONCAT(REPLACE(REPLACE(REPLACE(REPLACE(?3, '\', '\\'), '%', '\%'), '_', '\_'), '[', '\['), '%') ESCAPE '\'
  AND P.IDNum LIKE CONCAT(REPLACE(REPLACE(REPLACE(REPLACE(?4, '\', '\\'), '%', '\%'), '_', '\_'), '[', '\['), '%') ESCAPE '\'
ORDER BY M.LastName, M.FirstName, M.MiddleName, P.IDNum;
