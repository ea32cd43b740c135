-- Revokes the pending transcription note of item ?2 under assessment number ?3 of the admission ?1, for
-- the validated user ?4. A note the pharmacy has processed, or revoked already, stays as it is: the
-- list the nurse chose from may have gone stale. Answers how many notes were revoked.
UPDATE STATION..tbNurseTranscriptionNote
SET Status = 'REVOKED', RevokeBy = ?4, RevokeDate = GETDATE()
WHERE IDNum = ?1 AND ItemID = ?2 AND AssessNum = ?3 AND ISNULL(Status, '') = '';
SELECT changes() AS Revoked;
