-- A charge whose unit price a supervisor allowed: admission (?1), department (?2), item (?3), supervisor
-- (?4), charge slip (?5), what was done (?6), list price (?7), price charged (?8), user (?9).
INSERT INTO STATION..tbNurseSupervisorTransaction (IDNum, RevenueID, ItemID, SupervisorID, RefNum, Remarks, ListPrice, UnitPrice,
                                                   UserID, TransDate)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, GETDATE());
