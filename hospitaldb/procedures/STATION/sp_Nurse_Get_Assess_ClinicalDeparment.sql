-- The departments (examinations, medicines, supplies) a station may assess for an admission (?1), to
-- be paid at the cashier: with ?2 = 1 (assessments allowed without the account's cash basis) every one;
-- otherwise those whose charges the account has not cleared (a flag False or Null). By department name.
SELECT D.RevenueID, D.ItemName
FROM BUILD_FILE..tbCoRevenueCode D
JOIN (SELECT 'LB' AS RevenueID, P.OkeyLab AS Okey FROM PATIENT_DATA..tbPatient2 P WHERE P.IDNum = ?1
      UNION ALL SELECT 'XR', P.OkeyXray FROM PATIENT_DATA..tbPatient2 P WHERE P.IDNum = ?1
      UNION ALL SELECT 'US', P.OkeyUltra FROM PATIENT_DATA..tbPatient2 P WHERE P.IDNum = ?1
      UNION ALL SELECT 'CT', P.OkeyCT FROM PATIENT_DATA..tbPatient2 P WHERE P.IDNum = ?1
      UNION ALL SELECT 'HS', P.OkeyHS FROM PATIENT_DATA..tbPatient2 P WHERE P.IDNum = ?1
      UNION ALL SELECT 'NU', P.OkeyNU FROM PATIENT_DATA..tbPatient2 P WHERE P.IDNum = ?1
      UNION ALL SELECT 'PT', P.OkeyPT FROM PATIENT_DATA..tbPatient2 P WHERE P.IDNum = ?1
      UNION ALL SELECT 'RTS', P.OkeyRTS FROM PATIENT_DATA..tbPatient2 P WHERE P.IDNum = ?1
      UNION ALL SELECT 'AU', P.OkeyAU FROM PATIENT_DATA..tbPatient2 P WHERE P.IDNum = ?1
      UNION ALL SELECT 'CS', P.OkeyCS FROM PATIENT_DATA..tbPatient2 P WHERE P.IDNum = ?1
      UNION ALL SELECT 'PH', P.OkeyPH FROM PATIENT_DATA..tbPatient2 P WHERE P.IDNum = ?1) K
  ON K.RevenueID = D.RevenueID
WHERE ?2 = 1 OR ISNULL(K.Okey, 0) = 0
ORDER BY D.ItemName;
