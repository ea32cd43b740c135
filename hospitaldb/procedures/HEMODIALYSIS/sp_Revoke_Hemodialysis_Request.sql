-- Revokes a notification (?1) that the station (?2) sent and that is still pending, recording the user
-- (?3). A notification of another station, one the unit has done or one revoked already stays as it is.
-- Answers how many were revoked (0 or 1).
UPDATE HEMODIALYSIS..tbHemo_Communication
SET RecordStatus = 'R', RevokedBy = ?3, RevokedDate = GETDATE()
WHERE RequestNum = ?1 AND StationID = ?2 AND ISNULL(RecordStatus, '') = '';
SELECT changes() AS Revoked;
