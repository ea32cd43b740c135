-- Revokes the pending transcription note of item ?2 under assessment number ?3 of the admission ?1. A
-- note the pharmacy has processed, or revoked already, stays as it is.
UPDATE STATION..tbNurseTranscriptionNote
SET Status = 'REVOKED', RevokeDate = GETDATE()
WHERE IDNum = ?1 AND ItemID = ?2 AND AssessNum = ?3 AND ISNULL(Status, '') = '';
