-- Adds a stock item's line to the print work of a charge slip: item (?1), amount (?2), quantity (?3),
-- department (?4), description (?5), station (?6), admission (?7) and the slip (?8). An item the master
-- knows is named as every paper names it (INVENTORY..fn_ItemName), so the slip reads as its reprint and
-- the bill; the description sent stands for one it does not know.
INSERT INTO STATION..tbNurseChargePrintTerminal (StationID, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount)
VALUES (?6, ?7, ?8, ?4, ?1, COALESCE((SELECT INVENTORY.dbo.fn_ItemName(M.DrugName, M.Description) FROM INVENTORY..tbInvMaster M
                                      WHERE M.ItemID = ?1), ?5), ?3, ?2);
