-- One print line of a credit-memo slip: user (?1), credit memo (?2), description (?3), quantity returned
-- (?4), amount (?5), charge slip (?6), quantity issued (?7) and admission (?8).
INSERT INTO INVENTORY..tbInvCMPrint (UserID, RefNum, Description, Quantity, Amount, ChargeSlip, QtyIssued, IDNum)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8);
