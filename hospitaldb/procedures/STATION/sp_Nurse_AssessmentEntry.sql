-- One assessed line: hospital number (?1), admission (?2), patient (?3), date and time (?4), item (?5),
-- quantity (?6), assessment number (?7), amount (?8), user (?9), department (?10), then for a clinical
-- assessment its remarks (?11) and specimen (?12), for a cash assessment its STAT answer (?11) alone.
-- The item's name is taken from the department's catalogue (a medicine or supply as every paper names it,
-- INVENTORY..fn_ItemName; a doctor's fee: the doctor's name), so the lists need not look it up.
-- @optional ?12
INSERT INTO STATION..tbNurseAssessment (HospNum, IDNum, PatientName, TransDate, ItemID, Description, Quantity, AssessNum, Amount,
                                        UserID, RevenueID, Remarks, SpecimenID, Stat, AssessType)
VALUES (?1, ?2, ?3, TODATETIME(?4), ?5,
        COALESCE((SELECT R.OtherRevenue FROM BUILD_FILE..tbCoOtherRevenue R WHERE R.OtherSectionID = ?10 AND R.OtherRevenueID = ?5),
                 (SELECT L.Description FROM BUILD_FILE..tbCoLabExam L WHERE ?10 = 'LB' AND L.LabexamID = ?5),
                 (SELECT X.XrayExam FROM BUILD_FILE..tbCoXrayExam X WHERE ?10 = 'XR' AND X.XrayExamID = ?5),
                 (SELECT U.UltraExam FROM BUILD_FILE..tbCoUltraExam U WHERE ?10 = 'US' AND U.UltraExamID = ?5),
                 (SELECT C.CTExam FROM BUILD_FILE..tbCoCTExam C WHERE ?10 = 'CT' AND C.CTExamID = ?5),
                 (SELECT H.HSExam FROM BUILD_FILE..tbCoHSExam H WHERE ?10 = 'HS' AND H.HSExamID = ?5),
                 (SELECT INVENTORY.dbo.fn_ItemName(M.DrugName, M.Description) FROM INVENTORY..tbInvMaster M WHERE M.ItemID = ?5),
                 (SELECT CONCAT(TRIM(D.LastName), ', ', TRIM(D.FirstName)) FROM BUILD_FILE..tbCoDoctor D
                  WHERE ?10 = 'MD' AND D.DoctorID = ?5)),
        ?6, ?7, ?8, ?9, ?10,
        CASE WHEN ?12 IS NULL THEN NULL ELSE ?11 END, ?12, CASE WHEN ?12 IS NULL THEN ?11 END,
        CASE WHEN ?12 IS NULL THEN 'S' ELSE 'C' END);
