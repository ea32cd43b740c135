-- The pharmacy's stock-card lines posted to an admission (?1). The only list kept here is 3 (?2): the
-- lines of one drug (?3) under one request (?4; a line issued without a request is found by its charge
-- slip), issues, cancellations, returns and adjustments, oldest first.
SELECT FORMAT(K.TransDate, 'MM/dd/yyyy hh:mm:ss tt') AS "Trans. Date",
       K.RefNum AS "Ref. #",
       CASE WHEN U.EmployeeID IS NULL THEN K.UserID ELSE TRIM(CONCAT(U.Lastname, ', ', U.FirstName)) END AS "Issued By",
       INVENTORY.dbo.fn_ItemName(M.DrugName, M.Description) AS "Drug Name",
       K.ItemID AS "Drug Code",
       CASE K.TransType WHEN 2 THEN 'Returned' WHEN 3 THEN 'Adjusted' ELSE 'Issued' END AS "Transaction",
       K.Quantity AS Quantity,
       K.Amount,
       L.Location,
       K.CreditMemoNum AS "Credit Memo",
       K.Remarks,
       K.SequenceNumber AS "Seq. #",
       K.RequestNum
FROM INVENTORY..tbInvStockCard K
JOIN INVENTORY..tbInvLocation L ON L.LocationID = K.LocationID
LEFT JOIN INVENTORY..tbInvMaster M ON M.ItemID = K.ItemID
LEFT JOIN BUILD_FILE..tbCoEmployee U ON U.EmployeeID = K.UserID
WHERE K.IDNum = ?1 AND ?2 = '3' AND K.ItemID = ?3 AND COALESCE(NULLIF(TRIM(K.RequestNum), ''), K.RefNum) = ?4
  AND ISNULL(L.InventoryType, '') <> 'C'
ORDER BY K.TransDate, K.SequenceNumber;
