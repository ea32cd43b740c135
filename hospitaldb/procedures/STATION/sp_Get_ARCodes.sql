-- The accounts-receivable code of an item (?1) of a revenue department (?2), for a posted (?3 = '1') or a
-- cancelled (?3 = '2') charge: the item's own code, else the department's.
SELECT ARCode
FROM BUILD_FILE..tbCoARCode
WHERE RevenueID = ?2 AND Kind = ?3 AND (ItemID = ?1 OR ItemID IS NULL)
ORDER BY CASE WHEN ItemID IS NULL THEN 1 ELSE 0 END
LIMIT 1;
