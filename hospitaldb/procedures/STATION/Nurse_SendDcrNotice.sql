-- Writes an admission's discharge order with its status letter: ?1 admission, ?2 the user who signed it,
-- ?3 the notice date, ?4 the date and time ordered, ?5 bill up to, ?6 the operation date, ?7 the final
-- diagnosis, ?8 the procedures, ?9 the professional fees, ?10 remarks, ?11 the status ('S' saved at the
-- station, 'F' sent to billing as final), ?12 the patient's name, ?13 the notice type, ?14 the user who
-- processed it (Null from a station), ?15 1 when the order's date and time are the server's clock at
-- writing, else 0. An order written again replaces the admission's earlier one.
INSERT INTO STATION..TBNURSEDISCHARGENOTICE (IDNum, UserID, NoticeDate, OrderedDate, BillUpTo, OperationDate, FinalDiagnosis,
    Procedures, MedicalFees, Remarks, RecordStatus, PatientName, NoticeType, ProcessedBy, AutoOrderTime)
VALUES (?1, ?2, TODATETIME(?3), CASE WHEN ?15 = 1 THEN GETDATE() ELSE TODATETIME(?4) END, TODATETIME(?5), TODATETIME(?6), ?7,
    ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)
ON CONFLICT (IDNum) DO UPDATE SET UserID = excluded.UserID, NoticeDate = excluded.NoticeDate, OrderedDate = excluded.OrderedDate,
    BillUpTo = excluded.BillUpTo, OperationDate = excluded.OperationDate, FinalDiagnosis = excluded.FinalDiagnosis,
    Procedures = excluded.Procedures, MedicalFees = excluded.MedicalFees, Remarks = excluded.Remarks,
    RecordStatus = excluded.RecordStatus, PatientName = excluded.PatientName, NoticeType = excluded.NoticeType,
    ProcessedBy = excluded.ProcessedBy, AutoOrderTime = excluded.AutoOrderTime;
