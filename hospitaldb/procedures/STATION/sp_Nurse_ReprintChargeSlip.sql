-- Prepares the reprint of a charge slip (?1) of a station (?2) and admission (?3): the print work of the
-- station and admission becomes what the slip charges now, the lines posted under it and the
-- cancellations of any of them (each a line of its own, quantity and amount negative), so that the
-- slip's total is the amount that stands. The other items first, then the stock items, each in the order
-- posted.
DELETE FROM STATION..tbNurseChargePrintTerminal WHERE StationID = ?2 AND IDNum = ?3;
INSERT INTO STATION..tbNurseChargePrintTerminal (StationID, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount)
SELECT ?2, ?3, B.RefNum, B.RevenueID, B.ItemID, B.Description, B.Quantity, B.Amount
FROM BILLING..tbBillDailyBill B
WHERE B.RefNum = ?1 AND B.IDNum = ?3 AND B.StationID = ?2
ORDER BY B.TransDate;
INSERT INTO STATION..tbNurseChargePrintTerminal (StationID, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount)
SELECT ?2, ?3, K.RefNum, K.RevenueID, K.ItemID, INVENTORY.dbo.fn_ItemName(M.DrugName, M.Description), K.Quantity, K.Amount
FROM INVENTORY..tbInvStockCard K
LEFT JOIN INVENTORY..tbInvMaster M ON M.ItemID = K.ItemID
WHERE K.RefNum = ?1 AND K.IDNum = ?3 AND K.TransType = 1
ORDER BY K.SequenceNumber;
