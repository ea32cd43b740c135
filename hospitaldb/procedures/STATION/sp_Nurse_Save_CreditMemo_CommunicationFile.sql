-- Medicines a patient gave back reach the pharmacy as a pending 'PC' record, one per returned line:
-- hospital number (?1), admission (?2), department (?3), item (?4), quantity issued (?5), quantity
-- returned (?6), amount (?7), the charge slip it was issued on (?8), the credit memo (?9), ?10 unused,
-- user (?11) and station (?12). The record takes the next station request number; its remarks name the
-- credit memo.
INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, HospNum, IDNum, InOut, RevenueID, ItemID, Quantity, Amount,
                                               ReferenceNum, Remarks, UserID, StationID, RequestDate, RecordStatus,
                                               Description)
SELECT 'NS' || printf('%08d', COALESCE((SELECT CAST(SUBSTR(RequestNum, 3) AS INTEGER) FROM STATION..tbNurseCommunicationFile
                                       WHERE RequestNum >= 'NS' AND RequestNum < 'NT' ORDER BY RequestNum DESC LIMIT 1), 0) + 1),
       ?1, ?2, 'I', ?3, ?4, ?6, ?7, ?8, CONCAT('Credit Memo ', ?9), ?11, ?12, GETDATE(), '',
       (SELECT INVENTORY.dbo.fn_ItemName(M.DrugName, M.Description) FROM INVENTORY..tbInvMaster M WHERE M.ItemID = ?4);
