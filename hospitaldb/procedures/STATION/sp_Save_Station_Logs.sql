-- One row of the station log: admission number (?1), what changed (?2), user (?3), station (?4).
INSERT INTO STATION..tbNurseStationLogs (IDNum, LogText, UserID, StationID, LogDate)
VALUES (?1, ?2, ?3, ?4, GETDATE());
