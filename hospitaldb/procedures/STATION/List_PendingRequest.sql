-- The requests of an admission (?1) that no department has taken up yet, oldest first. No row when
-- none is pending.
SELECT C.RequestNum, C.RevenueID, C.ItemID, C.Description, C.RequestDate
FROM STATION..tbNurseCommunicationFile C
WHERE C.IDNum = TRIM(?1) AND ISNULL(C.RecordStatus, '') = ''
ORDER BY C.RequestDate, C.RequestNum;
