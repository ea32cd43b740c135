-- The room transfers made from one day (?1) to another (?2), both days whole; a missing day leaves that
-- end of the period open.
SELECT T.TransferDate, T.IDNum, P.HospNum,
       CONCAT(M.LastName, ', ', M.FirstName, ' ', ISNULL(M.MiddleName, '')) AS Patient,
       T.OriginalRoomID, T.DestinationRoomID, T.TransferredBy,
       CASE ISNULL(T.RecordStatus, '') WHEN 'C' THEN 'Confirmed' WHEN 'R' THEN 'Revoked' ELSE 'Pending' END AS Status
FROM PATIENT_DATA..tbRoom_Transfer_Communication T
JOIN PATIENT_DATA..tbPatient P ON P.IDNum = T.IDNum
JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
WHERE (?1 IS NULL OR T.TransferDate >= strftime('%Y-%m-%d %H:%M:%f', ?1, 'start of day'))
  AND (?2 IS NULL OR T.TransferDate < strftime('%Y-%m-%d %H:%M:%f', ?2, 'start of day', '+1 day'))
ORDER BY T.TransferDate, T.TransNum;
