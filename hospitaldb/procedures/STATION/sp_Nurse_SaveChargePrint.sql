-- Adds a stock item's line to the print work of the station (?6) and admission (?7): item (?1), amount
-- (?2), quantity (?3), department (?4) and description (?5). The stations send no slip number: the line
-- belongs to the slip of the item's stock-card line that the station wrote for the admission just
-- before, as its charge slip's print work is kept here. An item the master knows is named as every paper
-- names it (INVENTORY..fn_ItemName), so the slip reads as its reprint and the bill; the description sent
-- stands for one it does not know.
INSERT INTO STATION..tbNurseChargePrintTerminal (StationID, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount)
SELECT ?6, ?7,
       (SELECT K.RefNum FROM INVENTORY..tbInvStockCard K
        WHERE K.IDNum = ?7 AND K.ItemID = ?1 ORDER BY K.SequenceNumber DESC LIMIT 1),
       ?4, ?1,
       COALESCE((SELECT INVENTORY.dbo.fn_ItemName(M.DrugName, M.Description) FROM INVENTORY..tbInvMaster M WHERE M.ItemID = ?1), ?5),
       ?3, ?2;
