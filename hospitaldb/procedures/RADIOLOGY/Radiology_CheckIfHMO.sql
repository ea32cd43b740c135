-- The class of the company that carries an admission's (?1) account: "P" for an HMO. No row when the
-- admission is unknown or its account is the patient's own.
SELECT C.Class
FROM PATIENT_DATA..tbPatient P
JOIN BUILD_FILE..tbCoCompany C ON C.CompanyID = P.AccountNum
WHERE P.IDNum = ?1;
