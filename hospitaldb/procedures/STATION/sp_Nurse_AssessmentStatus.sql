-- The cash assessments of an admission (?1), one row per assessed line, oldest first. The columns after
-- the grid's fixed column: 1 the line's key, 2 item code, 3 department, 4 quantity, 5 amount,
-- 6 assessment number, 7 hospital number, 8 item, 9 date and time (to the second: a reprinted slip
-- carries it), 10 the nurse, 11 status ("Given" once the cashier has processed it, "REVOKED" once
-- revoked, else "Open").
SELECT A.LineID AS [LINE], A.ItemID AS [CODE], A.RevenueID AS [DEPT], A.Quantity AS [QTY], A.Amount AS [AMOUNT],
       A.AssessNum AS [ASSESSMENT NO.], A.HospNum AS [HOSP. NO.], COALESCE(NULLIF(A.Description, ''), A.ItemID) AS [ITEM],
       FORMAT(A.TransDate, 'MM/dd/yyyy hh:mm:ss tt') AS [DATE/TIME], A.UserID AS [NURSE],
       CASE ISNULL(A.RecordStatus, '') WHEN 'X' THEN 'Given' WHEN 'R' THEN 'REVOKED' ELSE 'Open' END AS [STATUS]
FROM STATION..tbNurseAssessment A
WHERE A.IDNum = ?1 AND A.AssessType = 'S'
ORDER BY A.TransDate, A.LineID;
