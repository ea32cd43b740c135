-- Stores one billing-checklist item marked done on an admission's discharge order: ?1 admission, ?2 the
-- item number, ?3 the user who sent the order.
INSERT INTO STATION..tbNurse_BillingCheckList (IDNum, ItemNo, UserID, DateSaved) VALUES (?1, ?2, ?3, GETDATE());
