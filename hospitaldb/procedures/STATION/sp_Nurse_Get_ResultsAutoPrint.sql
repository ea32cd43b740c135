-- The verified results of a station's confined patients (?1, the station as the program holds it) that
-- wait to be printed at the station: laboratory and radiology requests with a result and no print yet.
-- No row when nothing waits.
SELECT C.RequestNum AS [Request #], C.IDNum AS [Admission #], C.RevenueID AS [Dept.], C.Description AS Examination,
       C.ResultDate AS [Result Date]
FROM BUILD_FILE..tbCoRoom R
JOIN PATIENT_DATA..tbPatient P ON P.RoomID = R.RoomID AND P.DischargeDate IS NULL
JOIN STATION..tbNurseCommunicationFile C ON C.IDNum = P.IDNum
WHERE R.StationID = TRIM(?1) AND C.RevenueID IN ('LB', 'XR', 'US', 'CT')
  AND C.ResultDate IS NOT NULL AND C.PrintedDate IS NULL AND ISNULL(C.RecordStatus, '') <> 'R'
ORDER BY C.ResultDate, C.RequestNum;
