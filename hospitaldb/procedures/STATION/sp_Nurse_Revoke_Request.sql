-- Revokes a pending request (?1: its number) for the validated user (?2). A request that a department
-- has processed, or that is revoked already, stays as it is.
UPDATE STATION..tbNurseCommunicationFile
SET RecordStatus = 'R', RevokeBy = ?2, RevokeDate = GETDATE()
WHERE RequestNum = ?1 AND ISNULL(RecordStatus, '') = '';
