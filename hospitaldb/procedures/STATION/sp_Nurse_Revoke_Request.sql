-- Revokes a pending request (?1: its number) for the validated user (?2). A request that a department
-- has processed, or that is revoked already, stays as it is. A request that its department charged when
-- it was sent (direct charging) leaves the bill with it: the charge line of its item under its charge
-- slip gets its cancellation, a line of its own with the quantity and amount negative, as the billing
-- office cancels a charge. A laboratory slip holds several requests; only this request's item goes.
INSERT INTO BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, DoctorID, UserID,
                                      HospNum, StationID, RoomID, ARCode, EntrySide, Remarks)
SELECT b.RefNum, b.IDNum, b.RevenueID, b.ItemID, b.Description, -b.Quantity, -b.Amount, GETDATE(), b.DoctorID, ?2, b.HospNum,
       b.StationID, b.RoomID, b.ARCode, 'C', 'Request ' || c.RequestNum || ' revoked'
FROM STATION..tbNurseCommunicationFile c
JOIN BILLING..tbBillDailyBill b ON b.RefNum = c.ReferenceNum AND b.IDNum = c.IDNum AND b.RevenueID = c.RevenueID
                                AND b.ItemID = c.ItemID AND ISNULL(b.EntrySide, 'D') = 'D'
WHERE c.RequestNum = ?1 AND ISNULL(c.RecordStatus, '') = '' AND ISNULL(c.ReferenceNum, '') <> ''
  AND NOT EXISTS (SELECT 1 FROM BILLING..tbBillDailyBill x
                  WHERE x.RefNum = b.RefNum AND x.IDNum = b.IDNum AND x.ItemID = b.ItemID AND x.EntrySide = 'C');
UPDATE STATION..tbNurseCommunicationFile
SET RecordStatus = 'R', RevokeBy = ?2, RevokeDate = GETDATE()
WHERE RequestNum = ?1 AND ISNULL(RecordStatus, '') = '';
