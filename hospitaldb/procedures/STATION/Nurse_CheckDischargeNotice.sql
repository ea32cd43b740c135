-- The discharge order of an admission (?1) as the chart's discharge reads it: its status letter, 'P' once
-- Billing has processed it. No row when no order was saved.
SELECT N.RecordStatus
FROM STATION..TBNURSEDISCHARGENOTICE N
WHERE N.IDNum = TRIM(?1);
