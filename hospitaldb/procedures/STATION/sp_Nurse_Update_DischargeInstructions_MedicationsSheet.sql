-- Saves the discharge instructions and medication sheet of an admission: ?1 admission, ?2 instructions,
-- ?3 medications, ?4 the user who writes it, ?5 the user who changes it, ?6 check-up with, ?7 check-up
-- on or in, ?8 whether the texts were changed ("True") or saved as they were loaded ("False"), ?9 the stored sheet's
-- number (0 when none was loaded). A first save writes the sheet; when another station saved one for the
-- admission in the meantime, this save's texts replace it, so nothing typed is lost. A sheet saved again
-- unchanged stays as it is.
INSERT INTO STATION..tbNurseDischargeInstructions (IDNum, Instructions, Medications, CheckUpTo, CheckUpInOn, PreparedBy, PreparedDate)
SELECT ?1, ?2, ?3, ?6, ?7, ?4, GETDATE() WHERE ?9 = 0
ON CONFLICT (IDNum) DO UPDATE SET Instructions = excluded.Instructions, Medications = excluded.Medications,
    CheckUpTo = excluded.CheckUpTo, CheckUpInOn = excluded.CheckUpInOn, UpdatedBy = ?5, UpdatedDate = GETDATE();
UPDATE STATION..tbNurseDischargeInstructions
SET Instructions = ?2, Medications = ?3, CheckUpTo = ?6, CheckUpInOn = ?7, UpdatedBy = ?5, UpdatedDate = GETDATE()
WHERE ?9 <> 0 AND ?8 = 'True' AND IDNum = ?1;
