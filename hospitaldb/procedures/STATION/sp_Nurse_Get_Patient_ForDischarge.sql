-- The patients of a station (?1, as the program holds it) ready to go home: still confined, with their
-- discharge order processed by Billing ('P'). Good Up To is the time the bill covers; the patient whose
-- bill is oldest comes first. The last column is the time of the last charge to the account. No row when
-- none is ready.
SELECT P.IDNum AS [Admission No.], P.HospNum AS [Hospital No.],
       CONCAT(M.LastName, ', ', M.FirstName, ' ', ISNULL(M.MiddleName, '')) AS [Patient Name],
       N.NoticeDate AS [Order Sent], ISNULL(N.BillUpTo, N.NoticeDate) AS [Good Up To], P.AdmDate AS [Admission Date],
       P.RoomID AS [Room], P.AttendingDr1 AS [Doctor],
       (SELECT MAX(B.TransDate) FROM BILLING..tbBillDailyBill B WHERE B.IDNum = P.IDNum) AS [Last Charge]
FROM BUILD_FILE..tbCoRoom R
JOIN PATIENT_DATA..tbPatient P ON P.RoomID = R.RoomID AND P.DischargeDate IS NULL
JOIN STATION..TBNURSEDISCHARGENOTICE N ON N.IDNum = P.IDNum
JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
WHERE R.StationID = TRIM(?1) AND N.RecordStatus = 'P'
ORDER BY ISNULL(N.BillUpTo, N.NoticeDate), P.IDNum;
