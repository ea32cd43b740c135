-- The pharmacy's tags of a requested medicine (?1): an item by its code, or a generic by its code, which
-- carries the tags of any of its items. No row when the code is neither.
SELECT MAX(ISNULL(HighAlert, 0)) AS HighAlert, MAX(ISNULL(Refrigerated, 0)) AS Refrigerated
FROM INVENTORY..tbInvMaster
WHERE ItemID = ?1 OR GenericID = ?1
HAVING COUNT(*) > 0;
