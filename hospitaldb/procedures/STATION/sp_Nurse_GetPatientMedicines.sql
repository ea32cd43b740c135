-- The medicine lines of an admission (?1), by name: the item's code, name and the dosage of its latest
-- pharmacy request; the line's quantity (issued less cancelled and returned, plus what the patient
-- handed over) and the quantity given so far; the line's number, the quantity from the patient and the
-- doctor's order date; the quantity declared unused or going home, and the stock-card line (sequence and
-- reference number) it is declared on.
SELECT N.ItemID AS Code,
       INVENTORY.dbo.fn_ItemName(M.DrugName, M.Description) AS Description,
       (SELECT C.Dosage FROM STATION..tbNurseCommunicationFile C
         WHERE C.IDNum = N.IDNum AND C.ItemID = N.ItemID AND C.RevenueID = 'PH' AND ISNULL(C.RecordStatus, '') <> 'R'
         ORDER BY C.RequestDate DESC LIMIT 1) AS Dosage,
       ROUND(ISNULL((SELECT SUM(CASE K.TransType WHEN 1 THEN K.Quantity WHEN 2 THEN -K.Quantity ELSE 0 END)
                     FROM INVENTORY..tbInvStockCard K
                     JOIN INVENTORY..tbInvLocation L ON L.LocationID = K.LocationID
                     WHERE K.IDNum = N.IDNum AND K.ItemID = N.ItemID AND ISNULL(L.InventoryType, '') <> 'C'), 0)
             + N.QtyFromPatient, 4) AS Qty,
       ROUND(ISNULL((SELECT SUM(A.Quantity) FROM STATION..tbNurseAdministeredMeds A WHERE A.RequestNum = N.RequestNum), 0), 4)
           AS Administered,
       N.RequestNum AS Requestnum,
       N.QtyFromPatient AS FromPatient,
       N.OrderedDate,
       ISNULL(S.QuantityRec, 0) AS "Unused/GHM",
       N.SequenceNumber,
       N.RefNum
FROM STATION..tbNursePatientMedicines N
LEFT JOIN INVENTORY..tbInvMaster M ON M.ItemID = N.ItemID
LEFT JOIN INVENTORY..tbInvStockCard S ON S.SequenceNumber = N.SequenceNumber
WHERE N.IDNum = ?1
ORDER BY Description, N.RequestNum;
