-- The further doctors of an admission (?1) beyond its attending, admitting and referring doctors: the
-- attending doctors 8 to 10, in that order, with their names (Null for a code the master lacks).
SELECT D.DoctorID AS ID, Build_File.dbo.fn_GetDoctorsName(D.DoctorID) AS Name
FROM (SELECT 1 AS Slot, AttendingDr8 AS DoctorID FROM PATIENT_DATA..tbPatient WHERE IDNum = ?1
      UNION ALL SELECT 2, AttendingDr9 FROM PATIENT_DATA..tbPatient WHERE IDNum = ?1
      UNION ALL SELECT 3, AttendingDr10 FROM PATIENT_DATA..tbPatient WHERE IDNum = ?1) D
WHERE ISNULL(D.DoctorID, '') <> ''
ORDER BY D.Slot;
