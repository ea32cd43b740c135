-- The requests of the same examination or item (?2) of a department (?3) for an admission (?1) that the
-- department processed today, latest first.
SELECT ProcessDate, RequestNum
FROM STATION..tbNurseCommunicationFile
WHERE IDNum = ?1 AND ItemID = ?2 AND RevenueID = ?3 AND RecordStatus = 'X'
  AND substr(ProcessDate, 1, 10) = substr(GETDATE(), 1, 10)
ORDER BY ProcessDate DESC;
