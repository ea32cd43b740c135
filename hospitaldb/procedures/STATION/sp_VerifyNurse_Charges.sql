-- What is left to cancel of a charge line: the total amount of the admission's (?1) item (?2) under the
-- charge slip (?3) and department (?4), its cancellations included, from the daily bill and the stock
-- card together. No row when the line was never posted.
SELECT SUM(Amount) AS Amount
FROM (
    SELECT Amount FROM BILLING..tbBillDailyBill WHERE IDNum = ?1 AND ItemID = ?2 AND RefNum = ?3 AND RevenueID = ?4
    UNION ALL
    SELECT Amount FROM INVENTORY..tbInvStockCard
    WHERE IDNum = ?1 AND ItemID = ?2 AND RefNum = ?3 AND RevenueID = ?4 AND TransType = 1
) AS Posted
HAVING COUNT(*) > 0;
