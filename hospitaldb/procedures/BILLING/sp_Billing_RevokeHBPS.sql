-- Withdraws an admission's discharge order (?1) from billing at the station's request: records the user
-- (?2), the reason (?3) and the time, and marks the order 'R' so that the station may change and send it
-- again. Only an order sent and not yet processed ('F') is withdrawn. Nothing is returned.
INSERT INTO BILLING..tbBillRevokedHBPS (IDNum, RevokedBy, Reason, RevokedDate)
SELECT IDNum, ?2, ?3, GETDATE() FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = ?1 AND RecordStatus = 'F';
UPDATE STATION..TBNURSEDISCHARGENOTICE SET RecordStatus = 'R' WHERE IDNum = ?1 AND RecordStatus = 'F';
