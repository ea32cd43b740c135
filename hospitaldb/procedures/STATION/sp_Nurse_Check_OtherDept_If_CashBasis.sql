-- Whether a revenue department (?2) has placed an admission (?1) under cash basis (CashBasis 1 or 0), with
-- the department's name; no row when the admission or the department is unknown.
SELECT CASE WHEN EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatientCashBasis C WHERE C.IDNum = ?1 AND C.RevenueID = ?2)
            THEN 1 ELSE 0 END AS CashBasis,
       R.ItemName AS Department
FROM BUILD_FILE..tbCoRevenueCode R
WHERE R.RevenueID = ?2 AND EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient P WHERE P.IDNum = ?1);
