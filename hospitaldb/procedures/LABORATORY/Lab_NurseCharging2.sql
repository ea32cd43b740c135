-- Charges the laboratory requests that the admission's (?1) last send made, and no other: of the pending
-- requests that carry no charge slip yet, those that the send's laboratory rows name (the work table
-- STATION..tbNurse_StatRequest, by examination, station and the time sent), the newest send's. One slip
-- for the send, numbered after its last request ("LB" and that request's digits), which the laboratory
-- request form shows; one line of the daily bill each.
WITH Named AS (
    SELECT c.RequestNum, c.RequestDate
    FROM STATION..tbNurseCommunicationFile c
    WHERE c.IDNum = ?1 AND c.RevenueID = 'LB' AND ISNULL(c.RecordStatus, '') = '' AND c.ReferenceNum IS NULL
      AND EXISTS (SELECT 1 FROM STATION..tbNurse_StatRequest s
                  WHERE s.ExamID = c.ItemID AND s.StationID = c.StationID AND s.RequestDate = c.RequestDate)
), Sent AS (
    SELECT RequestNum FROM Named WHERE RequestDate = (SELECT MAX(RequestDate) FROM Named)
)
UPDATE STATION..tbNurseCommunicationFile
SET ReferenceNum = (SELECT 'LB' || SUBSTR(MAX(RequestNum), 3) FROM Sent)
WHERE RequestNum IN (SELECT RequestNum FROM Sent);
INSERT INTO BILLING..tbBillDailyBill (RefNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, TransDate, DoctorID, UserID,
                                      HospNum, StationID, EntrySide)
SELECT c.ReferenceNum, c.IDNum, 'LB', c.ItemID, c.Description, c.Quantity, c.Amount, GETDATE(), c.DoctorID, c.UserID, c.HospNum,
       c.StationID, 'D'
FROM STATION..tbNurseCommunicationFile c
WHERE c.IDNum = ?1 AND c.RevenueID = 'LB' AND ISNULL(c.RecordStatus, '') = '' AND c.ReferenceNum IS NOT NULL
  AND NOT EXISTS (SELECT 1 FROM BILLING..tbBillDailyBill b WHERE b.RefNum = c.ReferenceNum AND b.ItemID = c.ItemID);
