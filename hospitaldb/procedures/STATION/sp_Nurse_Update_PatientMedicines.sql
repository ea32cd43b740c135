-- Corrects a medicine line (?1): the quantity the patient handed over (?2), the doctor's order date (?3,
-- NULL when none) and who changed them (?4).
UPDATE STATION..tbNursePatientMedicines
SET QtyFromPatient = ?2, OrderedDate = TODATETIME(?3), UpdatedBy = ?4, UpdatedDate = GETDATE()
WHERE RequestNum = ?1;
