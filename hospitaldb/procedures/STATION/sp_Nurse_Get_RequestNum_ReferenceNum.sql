-- The user's last pending laboratory request of the admission (?1, user ?2), the newest sent (numbers
-- of other series sort apart), and, once it was charged, its charge slip: with ?4 = 'X' the reference of
-- request ?3.
SELECT RequestNum, ReferenceNum
FROM STATION..tbNurseCommunicationFile
WHERE IDNum = ?1 AND RevenueID = 'LB'
  AND ((?4 = 'X' AND RequestNum = ?3) OR (?4 <> 'X' AND UserID = ?2 AND ISNULL(RecordStatus, '') = ''))
ORDER BY RequestDate DESC, RequestNum DESC
LIMIT 1;
