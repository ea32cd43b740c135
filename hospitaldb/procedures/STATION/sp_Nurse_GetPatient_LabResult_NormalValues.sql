-- Every value of an admission's (?1) laboratory results for its cumulative table: the section, the
-- test (an examination reported as one value is its own test), its normal values, the examination's
-- ID, the result's date and the value. Grouped by section, then by examination and test, so that the
-- values of one test follow one another, oldest first.
SELECT Section, Exam, NormalValue, LabExamID, Resultdate, result
FROM (
    SELECT S.SectionName AS Section,
           D.TestName AS Exam,
           D.NormalValue AS NormalValue,
           L.LabExamID AS LabExamID,
           L.Resultdate AS Resultdate,
           D.Result AS result,
           D.LineNo AS Line,
           L.RequestNum AS RequestNum
    FROM LABORATORY..tbLabResult L
    JOIN LABORATORY..tbLabResultDetail D ON D.RequestNum = L.RequestNum
    LEFT JOIN BUILD_FILE..tbCoLabExam E ON E.LabexamID = L.LabExamID
    LEFT JOIN BUILD_FILE..tbCoLabSection S ON S.SectionID = E.LabSectionID
    WHERE L.IDNum = ?1 AND L.Resultdate IS NOT NULL
    UNION ALL
    SELECT S.SectionName, E.Description, L.NormalValue, L.LabExamID, L.Resultdate, L.Result, 0, L.RequestNum
    FROM LABORATORY..tbLabResult L
    LEFT JOIN BUILD_FILE..tbCoLabExam E ON E.LabexamID = L.LabExamID
    LEFT JOIN BUILD_FILE..tbCoLabSection S ON S.SectionID = E.LabSectionID
    WHERE L.IDNum = ?1 AND L.Resultdate IS NOT NULL
      AND NOT EXISTS (SELECT 1 FROM LABORATORY..tbLabResultDetail D WHERE D.RequestNum = L.RequestNum)
) AS V
ORDER BY Section, LabExamID, Line, Resultdate, RequestNum;
