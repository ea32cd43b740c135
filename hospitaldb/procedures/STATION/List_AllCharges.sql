-- The charges a station (?3) posted to an admission (?2; ?1 is its hospital number), oldest first: the
-- lines of other items from the daily bill, the stock items from the stock card (charge slips "C...N"
-- issued while the patient lay in one of the station's rooms). A cancellation is a line of its own with a
-- negative quantity and amount. Location is the stock location of a stock item, empty for the others.
SELECT RevenueID AS "Dept.", ItemID AS "Item. #", Description AS "Item Description", Quantity AS QTY, Amount,
       RefNum AS "ChargeSlip #", FORMAT(TransDate, 'MM/dd/yyyy hh:mm:ss tt') AS "Date Posted", UserID AS "Posted By",
       Location
FROM (
    SELECT B.RevenueID, B.ItemID, B.Description, B.Quantity, B.Amount, B.RefNum, B.TransDate, B.UserID,
           '' AS Location, 0 AS Seq
    FROM BILLING..tbBillDailyBill B
    WHERE B.IDNum = ?2 AND B.StationID = ?3
    UNION ALL
    SELECT K.RevenueID, K.ItemID, INVENTORY.dbo.fn_ItemName(M.DrugName, M.Description), K.Quantity, K.Amount,
           K.RefNum, K.TransDate, K.UserID, K.LocationID, K.SequenceNumber
    FROM INVENTORY..tbInvStockCard K
    JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = K.RoomID
    LEFT JOIN INVENTORY..tbInvMaster M ON M.ItemID = K.ItemID
    WHERE K.IDNum = ?2 AND R.StationID = ?3 AND K.TransType = 1 AND K.RefNum LIKE 'C%N'
) AS Posted
ORDER BY TransDate, Seq;
