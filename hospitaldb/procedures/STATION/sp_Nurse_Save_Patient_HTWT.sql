-- The height (?2, cm) and weight (?3, kg) of an admission (?1, blanks around it ignored), as typed; the
-- admission's history row is made when it has none.
INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum)
SELECT P.IDNum FROM PATIENT_DATA..tbPatient P
WHERE P.IDNum = TRIM(?1) AND NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatientHistory H WHERE H.IDNum = P.IDNum);
UPDATE PATIENT_DATA..tbPatientHistory SET Height = ?2, Weight = ?3 WHERE IDNum = TRIM(?1);
