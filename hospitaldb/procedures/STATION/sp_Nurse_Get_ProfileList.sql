-- The member examinations of a laboratory profile (?1) in the laboratory's order: code and name of each
-- member, code and name of the profile. No row when the code is no profile.
SELECT P.LabExamID AS ExamID, E.Description AS ExamName, P.ProfileID, F.Description AS ProfileName
FROM BUILD_FILE..tbCoLabProfile P
LEFT OUTER JOIN BUILD_FILE..tbCoLabExam E ON E.LabexamID = P.LabExamID
LEFT OUTER JOIN BUILD_FILE..tbCoLabExam F ON F.LabexamID = P.ProfileID
WHERE P.ProfileID = ?1
ORDER BY P.SortOrder, P.LabExamID;
