-- Stores an in-patient's (?4 'I') transplant (?2) and dialysis (?3) codes for the admission (?1), giving
-- an admission that has no further-data row one.
INSERT INTO PATIENT_DATA..tbPatient2 (IDNum)
SELECT P.IDNum FROM PATIENT_DATA..tbPatient P
WHERE ?4 = 'I' AND P.IDNum = ?1
  AND NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient2 A WHERE A.IDNum = P.IDNum);
UPDATE PATIENT_DATA..tbPatient2 SET transplantID = ?2, dialysisID = ?3
WHERE ?4 = 'I' AND IDNum = ?1;
