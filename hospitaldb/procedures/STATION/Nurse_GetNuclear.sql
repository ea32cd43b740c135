-- The nuclear medicine results of an admission (?1), newest first, with the reading doctor's name.
SELECT N.Requestnum AS "TRANS. NO.",
       E.NucExam AS "EXAM. NAME",
       N.TransDate AS "TRANS. DATE",
       N.ResultDate AS "RESULT DATE",
       D.Lastname AS "DR. LASTNAME",
       D.Firstname AS "DR. FIRSTNAME",
       D.Middlename AS "Dr. MiddleName",
       N.Interpretation AS Interpretation
FROM RADIOLOGY..tbNucResult N
LEFT JOIN BUILD_FILE..tbCoNucExam E ON E.NucExamID = N.ItemCode
LEFT JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = N.DoctorID
WHERE N.IDNum = ?1 AND N.ResultDate IS NOT NULL
ORDER BY N.ResultDate DESC, N.Requestnum DESC;
