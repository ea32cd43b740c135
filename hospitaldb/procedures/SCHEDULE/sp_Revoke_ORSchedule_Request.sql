-- Revokes a station's request: the admission (?1), the hospital number (?2), the revoking user (?3) and
-- the request's number (?4). A request the operating room has confirmed, or one already revoked, stays
-- as it is.
UPDATE SCHEDULE..tbORScheduleRequest
SET Status = 'Revoked', RevokedBy = ?3, RevokedDate = GETDATE()
WHERE RequestNum = ?4 AND IDNum = ?1 AND HospNum = ?2 AND Status NOT IN ('Confirmed', 'Revoked');
