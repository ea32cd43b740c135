-- The coded final diagnosis of an admission (?1), in the columns of the discharge order's diagnosis
-- grid: the order number (not shown), the ICD code and its description; the procedure, case-rate and fee
-- columns stay empty for the window to fill. No row when no diagnosis was stored.
SELECT D.ORDERNUMBER AS [No.],
       D.DIAGNOSISID AS ICD,
       '' AS [RVS Code],
       ISNULL(I.Description, '') AS [Description/Diagnosis],
       '' AS [RUV Pts.],
       '' AS [Case Rate/Subgroup],
       '' AS [Hosp. Fee],
       '' AS [Prof. Fee],
       '' AS [Operation Date]
FROM PATIENT_DATA..TBPATIENTDIAGNOSIS D
LEFT JOIN BUILD_FILE..tbicddiagmain I ON I.code = D.DIAGNOSISID
WHERE D.IDNUM = ?1
ORDER BY D.ORDERNUMBER, D.DIAGNOSISID;
