-- The specimens a laboratory examination (?1) may take: code and description.
SELECT S.SpecimenID AS Code, S.Description
FROM BUILD_FILE..tbCoLabExamSpecimen E
JOIN BUILD_FILE..tbCoLabSpecimen S ON S.SpecimenID = E.SpecimenID
WHERE E.LabExamID = ?1
ORDER BY S.SpecimenID;
