-- Writes the print work row of an MRI result for MRIResult.rpt, in place of the user's last one: patient
-- (?1), hospital number (?2), attending doctor (?3), examination (?4), civil status (?5), age (?6), sex
-- (?7), admission (?8), MRI number (?9), room (?10), transaction date (?11), interpretation (?12),
-- reading radiologist (?13), address (?14), telephone line (?15), result number (?16), control number
-- (?17), user (?18), verifying radiologist's code (?19), remarks (?20).
DELETE FROM RADIOLOGY..tbMRIResultPrint WHERE UserID = ?18;
INSERT INTO RADIOLOGY..tbMRIResultPrint (UserID, PatientName, HospNum, AttendingDoctor, ExamName, CivilStatus, Age, Sex, IDNum,
                                         MRINum, RoomID, TransDate, Interpretation, Radiologist, Address, TelNum, XrayNum,
                                         ControlNum, RadCode2, Remarks)
VALUES (?18, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?19, ?20);
