-- A station's (?1) operation schedule requests for the patients still admitted, by the date asked for.
-- The station relies on the columns' places: the admission and hospital numbers sixth and seventh, the
-- status eighth and the request's number ninth (its revoke sends them back).
SELECT CONCAT(M.LastName, ', ', M.FirstName, ' ', ISNULL(M.MiddleName, '')) AS [Patient Name],
       ISNULL(O.OtherRevenue, ISNULL(Q.ProcedureID, '')) AS [Procedure],
       CASE WHEN S.DoctorID IS NULL THEN ISNULL(Q.SurgeonID, '') ELSE CONCAT(S.Lastname, ', ', S.Firstname) END AS [Surgeon],
       CASE WHEN A.DoctorID IS NULL THEN ISNULL(Q.AnesthesiologistID, '') ELSE CONCAT(A.Lastname, ', ', A.Firstname) END AS [Anesthesiologist],
       FORMAT(Q.ScheduleDate, 'MM/dd/yyyy hh:mm tt') AS [Schedule],
       Q.IDNum AS [Adm. No.],
       Q.HospNum AS [Hosp. No.],
       Q.Status AS [Status],
       Q.RequestNum AS [No.]
FROM SCHEDULE..tbORScheduleRequest Q
JOIN PATIENT_DATA..tbPatient P ON P.IDNum = Q.IDNum
LEFT JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
LEFT JOIN BUILD_FILE..tbCoOtherRevenue O ON O.OtherSectionID = 'OR' AND O.OtherRevenueID = Q.ProcedureID
LEFT JOIN BUILD_FILE..tbCoDoctor S ON S.DoctorID = Q.SurgeonID
LEFT JOIN BUILD_FILE..tbCoDoctor A ON A.DoctorID = Q.AnesthesiologistID
WHERE Q.StationID = ?1 AND P.DischargeDate IS NULL
ORDER BY Q.ScheduleDate, Q.RequestNum;
