-- Records one vital-signs reading: admission (?1), when it was taken (?2, "mm/dd/yyyy hh:mm:ss AM/PM"),
-- blood pressure (?3), temperature (?4), pulse rate (?5), respiratory rate (?6), who entered it (?7),
-- oxygen saturation (?8), the monitoring profile chosen with it (?9) and its number (?10), the status
-- (?11) and the scan mark (?12, empty unless the chart was opened by the bar-code scan). The values are
-- kept as typed. The reading was due when the admission's monitor marker said, if it has one.
INSERT INTO STATION..tbNurseVitalSigns (IDNum, TransDate, BloodPressure, Temperature, PulseRate, RespiratoryRate, Encoder,
                                        OxygenSaturation, Protocol, ItemID, Status, ScanMark, ScheduleTime, EntryDate)
VALUES (?1, TODATETIME(?2), ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, NULLIF(?12, ''),
        (SELECT K.NextDue FROM STATION..tbNurseMonitorMarker K WHERE K.IDNum = ?1), GETDATE());
