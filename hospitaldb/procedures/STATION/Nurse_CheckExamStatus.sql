-- The pending requests of the same examination or item (?2) of a department (?3) for an admission (?1),
-- earliest first.
SELECT RequestDate AS Requestdate
FROM STATION..tbNurseCommunicationFile
WHERE IDNum = ?1 AND ItemID = ?2 AND RevenueID = ?3 AND ISNULL(RecordStatus, '') = ''
ORDER BY RequestDate;
