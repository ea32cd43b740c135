-- A heart-station procedure charged by a ward joins the heart station's list: hospital number (?1),
-- admission (?2), item (?3), amount (?4), when (?5, as text), requesting doctor (?6, empty for none),
-- user (?7), charge slip (?8), quantity (?9), 'I' in-patient or 'O' out-patient (?10).
INSERT INTO STATION..tbERCardioMasterfile (HospNum, IDNum, ItemID, Amount, TransDate, DoctorID, UserID, RefNum, Quantity, InOut)
VALUES (?1, ?2, ?3, ?4, TODATETIME(?5), NULLIF(?6, ''), ?7, ?8, ?9, ?10);
