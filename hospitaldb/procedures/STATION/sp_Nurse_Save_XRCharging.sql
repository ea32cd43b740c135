-- Charges the admission's (?1) pending XR requests that the user (?2) sent and that carry no charge
-- slip yet: each gets its own slip and one line of the daily bill.
UPDATE STATION..tbNurseCommunicationFile SET ReferenceNum = 'XR' || SUBSTR(RequestNum, 3)
WHERE IDNum = TRIM(?1) AND RevenueID = 'XR' AND UserID = TRIM(?2) AND ISNULL(RecordStatus, '') = '' AND ReferenceNum IS NULL;
INSERT INTO BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, DoctorID, UserID,
                                      HospNum, StationID, EntrySide)
SELECT c.ReferenceNum, c.IDNum, c.RevenueID, c.ItemID, c.Description, c.Quantity, c.Amount, GETDATE(), c.DoctorID, c.UserID,
       c.HospNum, c.StationID, 'D'
FROM STATION..tbNurseCommunicationFile c
WHERE c.IDNum = TRIM(?1) AND c.RevenueID = 'XR' AND c.UserID = TRIM(?2) AND ISNULL(c.RecordStatus, '') = ''
  AND c.ReferenceNum = 'XR' || SUBSTR(c.RequestNum, 3)
  AND NOT EXISTS (SELECT 1 FROM BILLING..tbBillDailyBill b WHERE b.RefNum = c.ReferenceNum);
