-- Whether an admission (?1) stands on the cashier's list of patients who may go home: still confined,
-- with its account closed for billing. No row otherwise.
SELECT P.IDNum, P.BillingDate
FROM PATIENT_DATA..tbPatient P
WHERE P.IDNum = TRIM(?1) AND P.DischargeDate IS NULL AND P.BillingDate IS NOT NULL;
