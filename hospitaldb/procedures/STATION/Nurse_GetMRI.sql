-- The MRI results of an admission (?1), newest first, with the reading radiologist's name.
SELECT M.Requestnum AS "TRANS. NO",
       E.OtherRevenue AS "EXAM. NAME",
       M.TransDate AS "TRANS. DATE",
       M.ResultDate AS "RESULT DATE",
       D.Lastname AS "DR. LASTNAME",
       D.Firstname AS "DR. FIRSTNAME",
       M.Interpretation AS Interpretation
FROM RADIOLOGY..tbMRIResult M
LEFT JOIN BUILD_FILE..tbCoOtherRevenue E ON E.OtherRevenueID = M.ItemCode
LEFT JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = M.RadiologistID
WHERE M.IDNum = ?1 AND M.ResultDate IS NOT NULL
ORDER BY M.ResultDate DESC, M.Requestnum DESC;
