-- The home care plan of an admission (?1, blanks around it ignored), with the title of the template it was
-- started from; no row while none is stored.
SELECT H.ActivityLevel AS Activitylevel, H.DietInstruction AS dietinstruction, H.Consideration AS consideration,
       H.WhatToObserve AS whattoobserve, H.Treatment AS treatment, H.ReceivedBy AS receivedby,
       H.GuardianName AS guardianname, H.DischargeNurse AS dischargenurse, H.DocDate AS docdate,
       H.ReceivedDate AS receiveddate, H.DescriptionID AS descriptionid, T.Description
FROM STATION..tbNurseHomeCarePlan H
LEFT JOIN STATION..tbHCPInterpretation T ON T.Code = H.DescriptionID
WHERE H.IDNum = TRIM(?1);
