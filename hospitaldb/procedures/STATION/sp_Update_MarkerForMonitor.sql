-- Rewrites the monitor marker of an admission (?1) after a reading: its blood pressure (?2), temperature
-- (?3), pulse rate (?4), respiratory rate (?5), who entered it (?6), the monitoring profile (?7) with its
-- number (?8) and the status (?9). The next reading falls due by the profile, counted from now:
-- 1 at the start of the next shift (6 AM, 2 PM, 10 PM), 2 in an hour, 3 in two hours, 4 in four hours,
-- 5 in fifteen minutes, 6 in thirty minutes; another number leaves no due time.
DELETE FROM STATION..tbNurseMonitorMarker WHERE IDNum = ?1;
INSERT INTO STATION..tbNurseMonitorMarker (IDNum, BloodPressure, Temperature, PulseRate, RespiratoryRate, Encoder, Protocol,
                                           ProtocolID, Status, MarkedDate, NextDue)
SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, C.Now,
       CASE ?8
           WHEN '1' THEN CASE WHEN C.Hour < 6 THEN strftime('%Y-%m-%d 06:00:00.000', C.Now)
                              WHEN C.Hour < 14 THEN strftime('%Y-%m-%d 14:00:00.000', C.Now)
                              WHEN C.Hour < 22 THEN strftime('%Y-%m-%d 22:00:00.000', C.Now)
                              ELSE strftime('%Y-%m-%d 06:00:00.000', C.Now, '+1 day') END
           WHEN '2' THEN strftime('%Y-%m-%d %H:%M:%f', C.Now, '+60 minutes')
           WHEN '3' THEN strftime('%Y-%m-%d %H:%M:%f', C.Now, '+120 minutes')
           WHEN '4' THEN strftime('%Y-%m-%d %H:%M:%f', C.Now, '+240 minutes')
           WHEN '5' THEN strftime('%Y-%m-%d %H:%M:%f', C.Now, '+15 minutes')
           WHEN '6' THEN strftime('%Y-%m-%d %H:%M:%f', C.Now, '+30 minutes')
       END
FROM (SELECT N.Now, CAST(strftime('%H', N.Now) AS INTEGER) AS Hour FROM (SELECT GETDATE() AS Now) N) C;
