-- The discharge order of an admission (?1) as the order window reads it: its status letter, dates,
-- operation, fees, remarks and final diagnosis, and when it was sent. No row when none was saved.
SELECT N.RecordStatus, N.BillUpTo, N.OperationDate, N.Procedures AS procedures, N.OrderedDate,
       N.MedicalFees AS medicalfees, N.Remarks, N.FinalDiagnosis, N.NoticeDate AS Noticedate
FROM STATION..TBNURSEDISCHARGENOTICE N
WHERE N.IDNum = ?1;
