-- The unit amount charged for an item (?2) on a charge slip (?1): what its issues on the slip cost,
-- divided by what they issued. No row when the slip issued none of it.
SELECT ROUND(SUM(K.Amount) * 1.0 / SUM(K.Quantity), 4) AS Amount
FROM INVENTORY..tbInvStockCard K
WHERE K.RefNum = ?1 AND K.ItemID = ?2 AND K.TransType = 1
HAVING SUM(K.Quantity) > 0;
