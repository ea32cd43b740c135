-- Saves the home care plan of an admission, made or replaced: ?1 admission, ?2 patient's name, ?3 age,
-- ?4 date of the plan, ?5 activity level, ?6 diet instructions, ?7 treatments, ?8 what to observe,
-- ?9 other considerations, ?10 the template's code, ?11 check-up with, ?12 check-up date, ?13 received by,
-- ?14 received date, ?15 parent or guardian, ?16 discharge nurse, ?17 the user who saves it.
INSERT INTO STATION..tbNurseHomeCarePlan (IDNum, PatientName, Age, OrderDate, ActivityLevel, DietInstruction, Treatment,
    WhatToObserve, Consideration, DescriptionID, CheckUpWith, DocDate, ReceivedBy, ReceivedDate, GuardianName, DischargeNurse,
    UserID, EntryDate)
SELECT TRIM(?1), ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, GETDATE() WHERE 1 = 1
ON CONFLICT (IDNum) DO UPDATE SET PatientName = excluded.PatientName, Age = excluded.Age, OrderDate = excluded.OrderDate,
    ActivityLevel = excluded.ActivityLevel, DietInstruction = excluded.DietInstruction, Treatment = excluded.Treatment,
    WhatToObserve = excluded.WhatToObserve, Consideration = excluded.Consideration, DescriptionID = excluded.DescriptionID,
    CheckUpWith = excluded.CheckUpWith, DocDate = excluded.DocDate, ReceivedBy = excluded.ReceivedBy,
    ReceivedDate = excluded.ReceivedDate, GuardianName = excluded.GuardianName, DischargeNurse = excluded.DischargeNurse,
    UserID = excluded.UserID, UpdatedDate = GETDATE();
