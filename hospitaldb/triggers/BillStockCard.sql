-- The hospital's billing follows the stock card, as the hospital's server does: every issue of an item to
-- an admission, a station's cancellation of one (its negative line) and a return (negative, under its
-- credit memo) becomes a line of the admission's daily bill as it is written, at the card's quantity and
-- amount, under the item's name (INVENTORY..fn_ItemName). A cancellation's bill adjustment is its note of
-- who allowed it and why, not a second reversal. The bill's lines of stock items carry no station: a
-- station's own charge lines are the other items, which its lists read from the bill, while its stock
-- items are read from the stock card. Adjustments of stock (TransType 3) are not billed.
-- The card and the bill lie in files of their own, which only a temporary trigger may join: each
-- connection to the embedded database makes it when it opens. The bill is named without its database,
-- as a trigger must name the table it writes.
CREATE TEMP TRIGGER tgBillStockCard AFTER INSERT ON INVENTORY..tbInvStockCard
WHEN NEW.TransType IN (1, 2) AND ISNULL(NEW.IDNum, '') <> ''
BEGIN
    INSERT INTO tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, UserID, HospNum,
                                 RoomID, EntrySide)
    SELECT CASE WHEN NEW.TransType = 2 THEN NEW.CreditMemoNum ELSE NEW.RefNum END, NEW.IDNum,
           CASE WHEN L.InventoryType = 'C' THEN 'CS' ELSE 'PH' END, NEW.ItemID,
           INVENTORY.dbo.fn_ItemName(M.DrugName, M.Description),
           CASE WHEN NEW.TransType = 2 THEN -NEW.Quantity ELSE NEW.Quantity END,
           CASE WHEN NEW.TransType = 2 THEN -NEW.Amount ELSE NEW.Amount END,
           NEW.TransDate, NEW.UserID, NEW.HospNum, NEW.RoomID, CASE WHEN NEW.TransType = 1 AND NEW.Quantity >= 0 THEN 'D' ELSE 'C' END
    FROM INVENTORY..tbInvLocation L
    LEFT JOIN INVENTORY..tbInvMaster M ON M.ItemID = NEW.ItemID
    WHERE L.LocationID = NEW.LocationID;
END;
