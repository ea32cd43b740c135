-- Revokes a notification (?1: the key the station's list shows). One the unit has worked, or one revoked
-- already, stays as it is.
UPDATE HEMODIALYSIS..tbHemo_Communication
SET RecordStatus = 'R', RevokedDate = GETDATE()
WHERE RequestNum = ?1 AND ISNULL(RecordStatus, '') = '';
