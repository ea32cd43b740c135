-- The company price of an item (?1) at a location (?2); no row when the item has none there.
SELECT CompanyPrice
FROM INVENTORY..tbInvCompanyPrice
WHERE ItemID = ?1 AND LocationID = ?2;
