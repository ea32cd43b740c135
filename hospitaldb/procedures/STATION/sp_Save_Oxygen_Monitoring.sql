-- The tank readings of a charged oxygen line: admission (?1), charge slip or assessment number (?2), item
-- (?3), first (?4) and last (?5) reading, quantity (?6), amount (?7), tank (?8), user (?9), station (?10).
INSERT INTO STATION..tbNurseOxygenMonitoring (IDNum, RefNum, ItemID, InitialReading, LastReading, Quantity, Amount, TankNo,
                                              UserID, StationID, TransDate)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, GETDATE());
