-- Continues (?3 " ") or discontinues (?3 "R") the unit-dose line ?2 of the admission ?1, for the user ?4.
UPDATE STATION..tbNurseUnitDose
SET Status = ?3, UserID = ?4, UpdateDate = GETDATE()
WHERE IDNum = ?1 AND UnitDoseID = ?2;
