-- Completes an admission's data (?1): its diet (?2; none when empty), the admitting diagnosis (?3) and
-- the chief complaint (?4), each written as given.
UPDATE PATIENT_DATA..tbPatient2 SET DietID = NULLIF(?2, '') WHERE IDNum = ?1;
INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, ADMDiagnosis, ChiefComplaint) VALUES (?1, ?3, ?4)
ON CONFLICT (IDNum) DO UPDATE SET ADMDiagnosis = excluded.ADMDiagnosis, ChiefComplaint = excluded.ChiefComplaint;
