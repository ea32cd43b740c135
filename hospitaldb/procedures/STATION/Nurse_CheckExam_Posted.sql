-- The same examination or item (?2) of a department (?3) already done for an admission (?1) today, latest
-- first: requests the department processed, and charges posted to the daily bill or, for a stock item, on
-- a charge slip of the stock card (a cancellation's own negative line is not a posting; the bill lines the
-- server makes of the stock card are not read twice).
SELECT ProcessDate
FROM (
    SELECT ProcessDate
    FROM STATION..tbNurseCommunicationFile
    WHERE IDNum = ?1 AND ItemID = ?2 AND RevenueID = ?3 AND RecordStatus = 'X'
      AND substr(ProcessDate, 1, 10) = substr(GETDATE(), 1, 10)
    UNION ALL
    SELECT TransDate AS ProcessDate
    FROM BILLING..tbBillDailyBill B
    WHERE IDNum = ?1 AND RevenueID = ?3 AND ItemID = ?2 AND Quantity > 0
      AND substr(TransDate, 1, 10) = substr(GETDATE(), 1, 10)
      AND NOT EXISTS (SELECT 1 FROM INVENTORY..tbInvStockCard K WHERE K.IDNum = B.IDNum AND K.RefNum = B.RefNum AND K.ItemID = B.ItemID)
    UNION ALL
    SELECT TransDate AS ProcessDate
    FROM INVENTORY..tbInvStockCard
    WHERE IDNum = ?1 AND ItemID = ?2 AND RevenueID = ?3 AND TransType = 1 AND Quantity > 0 AND RefNum LIKE 'C%N'
      AND substr(TransDate, 1, 10) = substr(GETDATE(), 1, 10)
) AS Done
ORDER BY ProcessDate DESC;
