-- The active standard remarks of one kind (?1), code and text, by code.
SELECT RemarksID AS Code, Remarks
FROM STATION..tbNurseCMRemarks
WHERE RemarksType = ?1 AND ISNULL(Status, 'A') = 'A'
ORDER BY RemarksID;
