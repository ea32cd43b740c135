-- The patients of a station (?1) due for monitoring at a moment (?2, "mm/dd/yyyy hh:mm"): confined,
-- with a monitor marker whose next reading is due by then, the longest overdue first. The window shows
-- the first column and the last two; the second is the admission number it hands back.
SELECT CONCAT(M.LastName, ', ', M.FirstName, ' ', ISNULL(M.MiddleName, ''), '   -   Room ', P.RoomID, '   -   ', K.Protocol) AS Patient,
       P.IDNum AS [Admission No.], P.HospNum AS [Hospital No.], P.RoomID AS Room, K.Protocol AS [Monitoring Profile],
       K.BloodPressure AS [Last BP], K.Temperature AS [Last Temp.],
       FORMAT((SELECT MAX(V.TransDate) FROM STATION..tbNurseVitalSigns V WHERE V.IDNum = K.IDNum), 'MM/dd hh:mm tt') AS [Last Taken],
       FORMAT(K.NextDue, 'MM/dd hh:mm tt') AS Due
FROM STATION..tbNurseMonitorMarker K
JOIN PATIENT_DATA..tbPatient P ON P.IDNum = K.IDNum
JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID
LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
WHERE R.StationID = ?1 AND P.DischargeDate IS NULL AND K.NextDue <= TODATETIME(?2)
ORDER BY K.NextDue, P.RoomID, P.IDNum;
