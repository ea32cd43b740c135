-- Saves a new nurses' note: admission (?1), the date and time the nurse gave it (?2, "mm/dd/yyyy
-- hh:mm:ss AM/PM"), the text (?3), the shift (?4), the nurse who wrote it (?5) and the station (?6).
INSERT INTO STATION..tbNurseNotes (IDNum, TransDate, Notes, Dayshift, UserID, StationID, EntryDate)
VALUES (?1, TODATETIME(?2), ?3, ?4, ?5, ?6, GETDATE());
