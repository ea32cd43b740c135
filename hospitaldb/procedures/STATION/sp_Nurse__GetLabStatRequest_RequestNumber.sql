-- The laboratory rows of the user's (?2) last send for the admission (?1), each with the request it
-- became: the newest pending one of that examination, of the charge slip ?3 when one is given.
SELECT s.SectionID, s.Stat, s.ExamID, s.SpecimenID,
       (SELECT c.RequestNum FROM STATION..tbNurseCommunicationFile c
        WHERE c.IDNum = ?1 AND c.RevenueID = 'LB' AND c.ItemID = s.ExamID AND ISNULL(c.RecordStatus, '') = ''
          AND (?3 = '' OR ISNULL(c.ReferenceNum, '') IN ('', ?3))
        ORDER BY c.RequestNum DESC LIMIT 1) AS RequestNum
FROM STATION..tbNurse_StatRequest s
WHERE s.UserID = ?2
ORDER BY s.rowid;
