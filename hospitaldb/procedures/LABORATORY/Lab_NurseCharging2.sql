-- Charges the admission's (?1) pending laboratory requests that carry no charge slip yet: one slip for
-- all of them (the one the laboratory request form shows) and one line of the daily bill each.
UPDATE STATION..tbNurseCommunicationFile
SET ReferenceNum = 'LB' || SUBSTR((SELECT MAX(RequestNum) FROM STATION..tbNurseCommunicationFile
                                   WHERE IDNum = ?1 AND RevenueID = 'LB' AND ISNULL(RecordStatus, '') = '' AND ReferenceNum IS NULL), 3)
WHERE IDNum = ?1 AND RevenueID = 'LB' AND ISNULL(RecordStatus, '') = '' AND ReferenceNum IS NULL;
INSERT INTO BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, DoctorID, UserID,
                                      HospNum, StationID, EntrySide)
SELECT c.ReferenceNum, c.IDNum, 'LB', c.ItemID, c.Description, c.Quantity, c.Amount, GETDATE(), c.DoctorID, c.UserID, c.HospNum,
       c.StationID, 'D'
FROM STATION..tbNurseCommunicationFile c
WHERE c.IDNum = ?1 AND c.RevenueID = 'LB' AND ISNULL(c.RecordStatus, '') = '' AND c.ReferenceNum IS NOT NULL
  AND NOT EXISTS (SELECT 1 FROM BILLING..tbBillDailyBill b WHERE b.RefNum = c.ReferenceNum AND b.ItemID = c.ItemID);
