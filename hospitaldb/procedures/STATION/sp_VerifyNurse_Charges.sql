-- What is left to cancel of a charge line: the total amount of the admission's (?1) item (?2) under the
-- charge slip (?3) and department (?4), its cancellations included, from the daily bill and the stock
-- card together (a stock item's lines are read from the card, not from the bill lines the server makes of
-- them). No row when the line was never posted.
SELECT SUM(Amount) AS Amount
FROM (
    SELECT Amount FROM BILLING..tbBillDailyBill B WHERE IDNum = ?1 AND ItemID = ?2 AND RefNum = ?3 AND RevenueID = ?4
      AND NOT EXISTS (SELECT 1 FROM INVENTORY..tbInvStockCard K WHERE K.IDNum = B.IDNum AND K.RefNum = B.RefNum AND K.ItemID = B.ItemID)
    UNION ALL
    SELECT Amount FROM INVENTORY..tbInvStockCard
    WHERE IDNum = ?1 AND ItemID = ?2 AND RefNum = ?3 AND RevenueID = ?4 AND TransType = 1
) AS Posted
HAVING COUNT(*) > 0;
