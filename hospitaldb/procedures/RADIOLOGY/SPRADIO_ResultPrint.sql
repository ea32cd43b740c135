-- Writes the print work row of an x-ray, ultrasound or CT result for RadioResult.Rpt: patient (?1),
-- hospital number (?2), attending doctor (?3), examination (?4), civil status (?5), age (?6), sex (?7),
-- admission (?8), result number (?9), room (?10), transaction date (?11), interpretation (?12), reading
-- radiologist (?13), address (?14), telephone line (?15), film number (?16), control number (?17), user
-- (?18), second radiologist (?19), remarks (?20), a value kept empty (?21), radiologist's code (?22),
-- third and fourth radiologists (?23, ?24). The row is the user's for the admission; the station
-- deletes the earlier one first.
INSERT INTO RADIOLOGY..tbRadioResult (UserID, AdmNum, PatientName, HospNum, AttendingDoctor, ExamName, CivilStatus, Age, Sex,
                                      IDNum, XrayNum, RoomID, TransDate, Interpretation, Radiologist, Address, TelNum, FilmNum,
                                      ControlNum, Radiologist2, Remarks, Reserved, RadCode, Radiologist3, Radiologist4)
VALUES (?18, TRIM(?8), ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?19, ?20, ?21, ?22, ?23,
        ?24);
