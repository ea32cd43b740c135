-- Hands a pulmonary report row to the heart station: patient (?1), age (?2), classification (?3), room
-- (?4), sex (?5), attending doctor (?6), time of the study (?7), height (?8), result date (?9), result
-- (?10), cardiologist (?11), admission (?12). It takes the place of an earlier row of the same
-- admission, result date and time.
DELETE FROM STATION..tbHSPulmoReport WHERE IDNum = ?12 AND ResultDate = ?9 AND Transtime = ?7;
INSERT INTO STATION..tbHSPulmoReport (PatientName, Age, Classification, RoomID, Sex, AttendingDoctor, Transtime, Height,
                                      ResultDate, result, Cardiologist, IDNum, WrittenAt)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, GETDATE());
