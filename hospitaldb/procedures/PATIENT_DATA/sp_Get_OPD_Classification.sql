-- The rate class of an out-patient visit (?1).
SELECT RateType
FROM PATIENT_DATA..tbOPDClassification
WHERE IDNum = ?1;
