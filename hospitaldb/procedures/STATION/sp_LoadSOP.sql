-- The standard operating procedures whose title or code holds the text (?1), any case; every one for
-- an empty text. By title.
SELECT SOPTitle, SOPCode, QPNumber, SOPDescription, Department
FROM STATION..tbNurseSOP
WHERE ISNULL(Status, 'A') = 'A'
  AND (?1 = '' OR CHARINDEX(?1, SOPTitle) > 0 OR CHARINDEX(?1, SOPCode) > 0)
ORDER BY SOPTitle, SOPCode;
