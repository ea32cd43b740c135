-- The PhilHealth membership and the kind of an admission (?1: admission number); no row for an
-- admission without further data.
SELECT ISNULL(P2.Membership, '') AS Membership, ISNULL(T.AdmissionType, '') AS ADMType
FROM PATIENT_DATA..tbPatient2 P2
LEFT OUTER JOIN BUILD_FILE..tbCoAdmissionType T ON T.AdmissionTypeID = P2.AdmissiontypeID
WHERE P2.IDNum = ?1;
