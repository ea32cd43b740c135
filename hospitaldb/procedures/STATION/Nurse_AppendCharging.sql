-- Posts a station's charge line of an item that is not kept in stock: hospital number (?1), admission
-- (?2), item (?3), amount (?4), quantity (?5), when (?6, as text), department (?7), ?8 unused, user (?9),
-- description (?10), ?11 unused, side (?12: 'D' posted, 'C' cancelled), room (?13), the charging station
-- (?14), ?15 unused, charge slip (?16), AR code (?17), doctor (?18, NULL for none), supervisor (?19, NULL
-- for none) and the station working (?20). A posted line also joins the print work of its slip.
INSERT INTO BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, DoctorID,
                                      UserID, HospNum, StationID, RoomID, ARCode, EntrySide, SupervisorID)
VALUES (?16, ?2, ?7, ?3, ?10, ?5, ?4, TODATETIME(?6), ?18, ?9, ?1, ?14, ?13, ?17, ?12, ?19);
INSERT INTO STATION..tbNurseChargePrintTerminal (StationID, IDNum, RefNum, RevenueID, ItemID, Description, Quantity, Amount)
SELECT ?20, TRIM(?2), ?16, ?7, ?3, ?10, ?5, ?4 WHERE ?12 = 'D';
