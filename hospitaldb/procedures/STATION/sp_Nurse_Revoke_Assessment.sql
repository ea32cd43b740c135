-- Revokes the assessment of admission ?1 that holds the line ?2, for the validated user ?3 and the reason
-- ?4: every line of it still open. Nothing changes when the chosen line was given by the cashier or
-- revoked already.
-- @optional ?3
UPDATE STATION..tbNurseAssessment
SET RecordStatus = 'R', RevokeBy = ?3, RevokeDate = GETDATE(), RevokeReason = ?4
WHERE IDNum = ?1 AND ISNULL(RecordStatus, '') = ''
  AND AssessNum = (SELECT C.AssessNum FROM STATION..tbNurseAssessment C
                   WHERE C.LineID = ?2 AND C.IDNum = ?1 AND ISNULL(C.RecordStatus, '') = '');
