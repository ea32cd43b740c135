-- One laboratory row of a send: examination (?1), specimen (?2), section (?3), user (?4), STAT (?5),
-- station (?6) and the send's date-time (?7, as text).
INSERT INTO STATION..tbNurse_StatRequest (ExamID, SpecimenID, SectionID, UserID, Stat, StationID, RequestDate)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, TODATETIME(?7));
