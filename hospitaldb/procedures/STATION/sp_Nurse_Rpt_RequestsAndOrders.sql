-- A station's (?3) requests and orders to the departments from one day (?1) to another (?2), both whole,
-- by patient.
SELECT CONCAT(M.LastName, ', ', M.FirstName, ' ', ISNULL(M.MiddleName, ''), ' (', C.IDNum, ')') AS Patient,
       C.RequestDate, C.RequestNum, C.RevenueID, C.Description, C.Quantity,
       CASE ISNULL(C.RecordStatus, '') WHEN 'X' THEN 'Processed' WHEN 'R' THEN 'Revoked' ELSE 'Pending' END AS Status,
       C.UserID
FROM STATION..tbNurseCommunicationFile C
JOIN PATIENT_DATA..tbPatient P ON P.IDNum = C.IDNum
JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
WHERE C.StationID = TRIM(?3)
  AND (?1 IS NULL OR C.RequestDate >= strftime('%Y-%m-%d %H:%M:%f', ?1, 'start of day'))
  AND (?2 IS NULL OR C.RequestDate < strftime('%Y-%m-%d %H:%M:%f', ?2, 'start of day', '+1 day'))
ORDER BY M.LastName, M.FirstName, C.IDNum, C.RequestDate, C.RequestNum;
