-- A doctor's name by code (?1) as the master lists it: "Lastname, Firstname Middlename". Null for a code
-- the master does not know.
SELECT RTRIM(CONCAT(TRIM(Lastname), ', ', TRIM(ISNULL(Firstname, '')), ' ', TRIM(ISNULL(Middlename, ''))))
FROM BUILD_FILE..tbCoDoctor
WHERE DoctorID = ?1
