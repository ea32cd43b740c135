-- Corrects a nurses' note: its shift (?1), date and time (?2, "mm/dd/yyyy hh:mm:ss AM/PM") and text (?3);
-- ?4 is the note's number.
UPDATE STATION..tbNurseNotes
SET Dayshift = ?1, TransDate = TODATETIME(?2), Notes = ?3, UpdatedDate = GETDATE()
WHERE TransNum = ?4;
