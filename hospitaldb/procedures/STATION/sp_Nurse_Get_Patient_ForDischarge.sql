-- The patients of a station (?1, as the program holds it) ready to go home: still confined, with their
-- final bill made. Good Up To is the time the bill covers; the patient who has waited longest comes
-- first. The last column is the time of the last charge to the account. No row when none is ready.
SELECT P.IDNum AS [Admission No.], P.HospNum AS [Hospital No.],
       CONCAT(M.LastName, ', ', M.FirstName, ' ', ISNULL(M.MiddleName, '')) AS [Patient Name],
       P.BillingDate AS [Date Billed], P.BillingDate AS [Good Up To], P.AdmDate AS [Admission Date],
       P.RoomID AS [Room], P.AttendingDr1 AS [Doctor],
       (SELECT MAX(B.TransDate) FROM BILLING..tbBillDailyBill B WHERE B.IDNum = P.IDNum) AS [Last Charge]
FROM BUILD_FILE..tbCoRoom R
JOIN PATIENT_DATA..tbPatient P ON P.RoomID = R.RoomID AND P.DischargeDate IS NULL
JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
WHERE R.StationID = TRIM(?1) AND P.BillingDate IS NOT NULL
ORDER BY P.BillingDate, P.IDNum;
