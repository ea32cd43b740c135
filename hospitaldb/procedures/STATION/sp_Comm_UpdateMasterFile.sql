-- Marks a station's request (?1) of a department (?2: LB, XR, CT, US) printed, so that it leaves the
-- list of verified results waiting to be printed.
UPDATE STATION..tbNurseCommunicationFile SET PrintedDate = GETDATE()
WHERE RequestNum = ?1 AND RevenueID = ?2;
