-- The billing checklist of an admission (?1): every active item in the station's order, as the order
-- window's grid takes it: a column for the item's picture, the description, the item number and the
-- state, '2' (done) for an item stored with the admission's sent order, else '0' (not yet marked).
SELECT '' AS [ ],
       I.Description AS [Billing Checklist],
       I.ItemNo AS [Item No.],
       CASE WHEN EXISTS (SELECT 1 FROM STATION..tbNurse_BillingCheckList C WHERE C.IDNum = ?1 AND C.ItemNo = I.ItemNo)
            THEN '2' ELSE '0' END AS [State]
FROM STATION..tbNurse_BillingCheckListItem I
WHERE I.Active = 1
ORDER BY I.SortOrder, I.ItemNo;
