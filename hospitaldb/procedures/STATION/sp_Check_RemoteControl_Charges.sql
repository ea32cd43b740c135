-- What an admission (?1) still owes for the room's remote control (department RC): one row with the
-- charges less their credits, none when nothing was ever charged.
SELECT SUM(Amount) AS Amount
FROM BILLING..tbBillDailyBill
WHERE IDNum = ?1 AND RevenueID = 'RC'
GROUP BY IDNum;
