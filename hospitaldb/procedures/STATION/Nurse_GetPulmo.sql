-- The pulmonary results of an admission (?1), newest first, with the reading doctor's name.
SELECT R.RequestNum AS "TRANS. NO.",
       E.RTSExam AS "EXAM. NAME",
       R.TransDate AS "TRANS. DATE",
       R.ResultDate AS "RESULT DATE",
       D.Lastname AS "DR. LASTNAME",
       D.Firstname AS "DR. FIRSTNAME",
       D.Middlename AS "Dr. MiddleName",
       R.Interpretation AS Interpretation
FROM STATION..tbRTSResult R
LEFT JOIN BUILD_FILE..tbCoRTSExam E ON E.RTSExamID = R.ItemCode
LEFT JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = R.DoctorID
WHERE R.IDNum = ?1 AND R.ResultDate IS NOT NULL
ORDER BY R.ResultDate DESC, R.RequestNum DESC;
