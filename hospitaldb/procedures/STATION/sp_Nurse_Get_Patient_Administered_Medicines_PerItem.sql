-- The issues of one medicine (?2) to an admission (?1), oldest first. An issue is what the pharmacy
-- issued under one request (a line without a request counts under its charge slip): the date of its
-- first line as the server keeps it, the drug's name and code, the quantity issued less cancelled and
-- returned, the quantity given of it so far, and the request's number.
SELECT MIN(T.IssueDate) AS "Trans. Date",
       MAX(INVENTORY.dbo.fn_ItemName(M.DrugName, M.Description)) AS "Drug Name",
       T.ItemID AS "Drug Code",
       ROUND(SUM(T.Quantity), 4) AS Qty,
       ROUND(ISNULL((SELECT SUM(A.Quantity) FROM STATION..tbNurseAdministeredMeds A
                     WHERE A.IDNum = ?1 AND A.ItemID = ?2 AND A.TransRequestNum = T.Issue), 0), 4) AS Administered,
       T.Issue AS Requestnum
FROM (SELECT K.ItemID,
             COALESCE(NULLIF(TRIM(K.RequestNum), ''), K.RefNum) AS Issue,
             CASE WHEN K.TransType = 1 AND K.Quantity > 0 THEN K.TransDate END AS IssueDate,
             CASE K.TransType WHEN 1 THEN K.Quantity WHEN 2 THEN -K.Quantity ELSE 0 END AS Quantity
      FROM INVENTORY..tbInvStockCard K
      JOIN INVENTORY..tbInvLocation L ON L.LocationID = K.LocationID
      WHERE K.IDNum = ?1 AND K.ItemID = ?2 AND ISNULL(L.InventoryType, '') <> 'C') T
LEFT JOIN INVENTORY..tbInvMaster M ON M.ItemID = T.ItemID
GROUP BY T.Issue
HAVING MIN(T.IssueDate) IS NOT NULL
ORDER BY 1, T.Issue;
