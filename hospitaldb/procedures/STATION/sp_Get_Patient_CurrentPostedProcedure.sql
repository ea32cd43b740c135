-- The operation procedures posted to an admission's account (?1) and not cancelled, in the order the
-- discharge order lists them: RVS code, description, relative value units, operation date, and the
-- hospital and professional-fee shares and name of the procedure's case-rate package (the lowest
-- package ID when the code falls under several; empty without one). No row when nothing is posted.
SELECT P.RVSCode AS [RVS Code],
       COALESCE(C.Description, P.Description, '') AS Description,
       R.Unit AS [RUV Points],
       FORMAT(P.OperationDate, 'MM/dd/yyyy') AS [Operation Date],
       CASE WHEN K.packageid IS NULL THEN NULL ELSE ISNULL(K.Amount, 0) - ISNULL(K.PF, 0) END AS [Hospital Fee],
       CASE WHEN K.packageid IS NULL THEN NULL ELSE ISNULL(K.PF, 0) END AS [Professional Fee],
       ISNULL(K.Package, '') AS [Case Rate]
FROM BILLING..tbBillPostedProcedure P
LEFT JOIN Medicare..tbMed_Procedures C
       ON C.rvscode = P.RVSCode
      AND C.PackageID = (SELECT MIN(X.PackageID) FROM Medicare..tbMed_Procedures X WHERE X.rvscode = P.RVSCode)
LEFT JOIN Medicare..tbmedpackage K ON K.packageid = C.PackageID
LEFT JOIN Medicare..tbmedrvs R ON R.node_key = P.RVSCode
WHERE P.IDNum = ?1 AND ISNULL(P.Status, 'A') <> 'C'
ORDER BY P.OperationDate, P.RVSCode;
