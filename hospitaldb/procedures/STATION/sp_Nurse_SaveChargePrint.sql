-- Adds a stock item's line to the print work of a charge slip: item (?1), amount (?2), quantity (?3),
-- department (?4), description (?5), station (?6), admission (?7) and the slip (?8).
INSERT INTO STATION..tbNurseChargePrintTerminal (StationID, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount)
VALUES (?6, ?7, ?8, ?4, ?1, ?5, ?3, ?2);
