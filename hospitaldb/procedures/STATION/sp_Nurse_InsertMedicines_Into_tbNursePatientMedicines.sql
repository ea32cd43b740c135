-- Makes the medicine lines an admission (?1) lacks: one for each medicine the pharmacy issued to it,
-- tied to the stock-card line of its first issue. Lines made before stay as they are, so the doses
-- recorded on them keep their line.
INSERT INTO STATION..tbNursePatientMedicines (IDNum, ItemID, SequenceNumber, RefNum, CreatedDate)
SELECT K.IDNum, K.ItemID, K.SequenceNumber, K.RefNum, GETDATE()
FROM INVENTORY..tbInvStockCard K
WHERE K.SequenceNumber IN (
        SELECT MIN(I.SequenceNumber)
        FROM INVENTORY..tbInvStockCard I
        JOIN INVENTORY..tbInvLocation L ON L.LocationID = I.LocationID
        WHERE I.IDNum = ?1 AND I.TransType = 1 AND I.Quantity > 0 AND ISNULL(L.InventoryType, '') <> 'C'
        GROUP BY I.ItemID)
  AND NOT EXISTS (SELECT 1 FROM STATION..tbNursePatientMedicines N WHERE N.IDNum = K.IDNum AND N.ItemID = K.ItemID);
