-- What was charged, from one day (?1) to another (?2), both whole, to the patients in a station's rooms
-- (?3), one line per department; the amounts only when ?4 is true.
SELECT ISNULL(RC.ItemName, B.RevenueID) AS Department, COUNT(*) AS Charges, SUM(B.Quantity) AS Quantity,
       CASE WHEN ?4 = 1 THEN SUM(B.Amount) END AS Amount
FROM BUILD_FILE..tbCoRoom R
JOIN PATIENT_DATA..tbPatient P ON P.RoomID = R.RoomID
JOIN BILLING..tbBillDailyBill B ON B.IDNum = P.IDNum
LEFT JOIN BUILD_FILE..tbCoRevenueCode RC ON RC.RevenueID = B.RevenueID
WHERE R.StationID = TRIM(?3)
  AND (?1 IS NULL OR B.TransDate >= strftime('%Y-%m-%d %H:%M:%f', ?1, 'start of day'))
  AND (?2 IS NULL OR B.TransDate < strftime('%Y-%m-%d %H:%M:%f', ?2, 'start of day', '+1 day'))
GROUP BY B.RevenueID, RC.ItemName
ORDER BY B.RevenueID;
