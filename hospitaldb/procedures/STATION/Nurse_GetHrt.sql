-- The heart station's results of an admission (?1), newest first: the attending doctor and the
-- cardiologist by name (by code when the doctors' list does not know them), the reader's code, the
-- letter of the report layout and the echo classification.
SELECT H.RequestNum AS "Request No.",
       E.HSExam AS "EXAMINATION NAME",
       H.TransDate AS "TRANS. DATE",
       H.ResultDate AS "RESULT DATE",
       H.Form AS Form,
       CASE WHEN A.DoctorID IS NULL THEN H.AttendingDoctorID
            ELSE TRIM(CONCAT(A.Lastname, ', ', A.Firstname, ' ', A.Middlename)) END AS "ATTN. DOCTOR",
       CASE WHEN C.DoctorID IS NULL THEN H.CardiologistID
            ELSE TRIM(CONCAT(C.Lastname, ', ', C.Firstname, ' ', C.Middlename)) END AS CARDIOLOGIST,
       H.ReaderID AS ReaderID,
       H.NsFormType AS NsFormType,
       H.EchoClassification AS echoclassification
FROM STATION..tbHSResult H
LEFT JOIN BUILD_FILE..tbCoHSExam E ON E.HSExamID = H.ItemCode
LEFT JOIN BUILD_FILE..tbCoDoctor A ON A.DoctorID = H.AttendingDoctorID
LEFT JOIN BUILD_FILE..tbCoDoctor C ON C.DoctorID = H.CardiologistID
WHERE H.IDNum = ?1 AND H.ResultDate IS NOT NULL
ORDER BY H.ResultDate DESC, H.RequestNum DESC;
