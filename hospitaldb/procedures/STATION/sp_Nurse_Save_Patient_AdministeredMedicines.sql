-- Records one dose: admission (?1), item (?2), quantity (?3), medicine line (?4), when it was given (?5),
-- who gave it (?6), who entered it (?7) and the request of the issue it came from (?8).
INSERT INTO STATION..tbNurseAdministeredMeds (IDNum, ItemID, Quantity, RequestNum, AdministeredDate, AdministeredBy, Encoder,
                                              TransRequestNum, EntryDate)
VALUES (?1, ?2, ?3, ?4, TODATETIME(?5), ?6, ?7, ?8, GETDATE());
