-- Hands an ECG report row to the heart station: rhythm (?1), atrial and ventricular rates (?2, ?3),
-- P wave (?4), PR interval (?5), QRS (?6), ST segment (?7), T wave (?8), QT interval (?9),
-- interpretation (?10), patient (?11), admission (?12), age (?13), result date (?14), examination time
-- (?15), room (?16), attending doctor (?17), cardiologist (?18), resident (?19), blood pressure (?20),
-- weight (?21). It takes the place of an earlier row of the same admission, result date and time.
DELETE FROM STATION..tbHSECGReport WHERE IDNum = ?12 AND ResultDate = ?14 AND ExamTime = ?15;
INSERT INTO STATION..tbHSECGReport (rhythm, atrial, ventric, pwave, pr_inter, qrs, st_seg, twave, qt_inter, interpret,
                                    PatientName, IDNum, Age, ResultDate, ExamTime, RoomID, AttendingDoctor, Cardiologist,
                                    ResidentID, BP, WT, WrittenAt)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, GETDATE());
