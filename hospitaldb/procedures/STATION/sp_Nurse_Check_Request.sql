-- One request (?1: its number): where it was made and how far the department has taken it. A take-home
-- request is answered from the take-home requests, which number theirs apart.
SELECT StationID, RecordStatus, RevokeBy, RevokeDate, ProcessBy, ProcessDate
FROM STATION..tbNurseCommunicationFile
WHERE RequestNum = ?1
UNION ALL
SELECT STATIONID, RECORDSTATUS, REVOKE_USERID, REVOKE_DATE, PROCESSBY, PROCESSDATE
FROM STATION..TBNURSEHOMEMEDS
WHERE REQUESTNUM = ?1;
