-- One adjustment line of a bill: admission (?1), revenue department (?2), item (?3), amount (?4, negative
-- for a reversal), supervisor (?5, empty for none), quantity (?6), the document it belongs to (?7) and
-- the reason (?8).
INSERT INTO BILLING..tbBillAdjustInfo (IDNum, RevenueID, ItemID, Amount, SupervisorID, Quantity, Refnum, Remarks, TransDate)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, GETDATE());
