-- One request (?1: its number): where it was made and how far the department has taken it.
SELECT RequestNum, IDNum, StationID, RecordStatus, RevokeBy, RevokeDate, ProcessBy, ProcessDate
FROM STATION..tbNurseCommunicationFile
WHERE RequestNum = ?1;
