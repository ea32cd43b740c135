-- The returned lines of an admission (?1) under a credit memo (?2), in the order they were posted: who
-- posted them (DispenserName, Encoder, as names where the hospital lists the user), the item, the
-- quantity and amount returned and the charge slip it was issued on (REFNUM).
SELECT CASE WHEN U.EmployeeID IS NULL THEN K.UserID ELSE TRIM(CONCAT(U.FirstName, ' ', U.Lastname)) END AS DispenserName,
       CASE WHEN E.EmployeeID IS NULL THEN K.Encoder ELSE TRIM(CONCAT(E.FirstName, ' ', E.Lastname)) END AS Encoder,
       K.ItemID, K.Quantity, K.Amount, K.RefNum AS REFNUM
FROM INVENTORY..tbInvStockCard K
LEFT JOIN BUILD_FILE..tbCoEmployee U ON U.EmployeeID = K.UserID
LEFT JOIN BUILD_FILE..tbCoEmployee E ON E.EmployeeID = K.Encoder
WHERE K.IDNum = ?1 AND K.CreditMemoNum = ?2 AND K.TransType = 2
ORDER BY K.SequenceNumber;
