-- The special class of an admission (?1; ?2 is its in/out class): a row for every admission, 0 unless it
-- belongs to one of the special classes.
-- @parameters 2
SELECT CASE WHEN S.IDNum IS NULL THEN 0 ELSE S.isSpecial END AS isSpecial
FROM PATIENT_DATA..tbPatient P
LEFT JOIN PATIENT_DATA..tbPatientSpecial S ON S.IDNum = P.IDNum
WHERE P.IDNum = ?1;
