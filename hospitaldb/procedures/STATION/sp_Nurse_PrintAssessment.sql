-- Fills the slip's print work for one assessment number (?1): its lines that are not revoked, in the
-- order they were saved. Only that number's earlier print work is replaced.
DELETE FROM STATION..tbNurseAssessPrint WHERE AssessNum = ?1;
INSERT INTO STATION..tbNurseAssessPrint (AssessNum, RevenueID, ItemID, Description, Quantity, Amount, Remarks)
SELECT A.AssessNum, A.RevenueID, A.ItemID, COALESCE(NULLIF(A.Description, ''), A.ItemID), A.Quantity, A.Amount, A.Remarks
FROM STATION..tbNurseAssessment A
WHERE A.AssessNum = ?1 AND ISNULL(A.RecordStatus, '') <> 'R'
ORDER BY A.LineID;
