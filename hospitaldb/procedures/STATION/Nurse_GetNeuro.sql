-- The neurology examinations of an admission (?1), newest first, with the section that chooses their
-- report (A for an EEG) and the file number it is printed from.
SELECT N.ExamCode AS Code,
       N.Description AS Description,
       N.RequestDate AS "Request Date/Time",
       N.ChargeSlip AS "Charge Slip",
       N.RequestNum AS "Request No.",
       N.Section AS Section,
       N.FileNumber AS "File Number"
FROM STATION..tbNeuroResult N
WHERE N.IDNum = ?1
ORDER BY N.RequestDate DESC, N.RequestNum DESC;
