-- The items of a package (?1) of a kind (?2), in the package's order: an empty first column (the
-- window's picture), the item, its department, its description (the stock item's or the service's),
-- quantity, amount of the whole line, stock location and the mark it is offered with.
SELECT '' AS Mark, I.ItemID AS Code, I.RevenueID AS Revenue,
       CASE WHEN M.ItemID IS NULL THEN ISNULL(S.OtherRevenue, '') ELSE INVENTORY.dbo.fn_ItemName(M.DrugName, M.Description) END
           AS Description,
       I.Quantity AS Qty, ISNULL(I.Amount, 0) AS Amt, ISNULL(I.LocationID, '') AS Location, ISNULL(I.ItemState, '') AS State
FROM BUILD_FILE..tbCoPackageItems I
JOIN BUILD_FILE..tbCoAdmPackage P ON P.PackageID = I.PackageID AND P.PackageType = ?2
LEFT JOIN INVENTORY..tbInvMaster M ON M.ItemID = I.ItemID AND ISNULL(I.LocationID, '') <> ''
LEFT JOIN BUILD_FILE..tbCoOtherRevenue S ON S.OtherRevenueID = I.ItemID AND S.OtherSectionID = I.RevenueID
WHERE I.PackageID = ?1
ORDER BY I.LineNo;
