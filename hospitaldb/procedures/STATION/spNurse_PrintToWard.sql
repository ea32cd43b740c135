-- The station's (?2) requests of one send (?1, its date-time as text), for the ward's copy.
SELECT RequestNum, IDNum, RevenueID, ItemID, Description, Quantity
FROM STATION..tbNurseCommunicationFile
WHERE StationID = ?2 AND RequestDate = TODATETIME(?1)
ORDER BY RequestNum;
