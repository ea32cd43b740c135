-- The ten doctor slots of an admission (?1): attending doctors 1 and 2 (?2, ?3), 3 to 5 (?4 to ?6),
-- the admitting (?7) and the referring doctor (?8), attending doctors 6 to 8 (?9 to ?11). An empty
-- slot leaves no doctor.
UPDATE PATIENT_DATA..tbPatient
SET AttendingDr1 = NULLIF(?2, ''),
    AttendingDr2 = NULLIF(?3, ''),
    AttendingDr5 = NULLIF(?4, ''),
    AttendingDr6 = NULLIF(?5, ''),
    AttendingDr7 = NULLIF(?6, ''),
    AdmittingDr = NULLIF(?7, ''),
    ReferringDr = NULLIF(?8, ''),
    AttendingDr8 = NULLIF(?9, ''),
    AttendingDr9 = NULLIF(?10, ''),
    AttendingDr10 = NULLIF(?11, '')
WHERE IDNum = ?1;
