-- The station's patients who need discharge instructions and a medication sheet: those discharged today
-- (?1: station code). Columns: admission number, hospital number, name, discharge date and time, the
-- time of the last change, admission date and time, room, station.
SELECT P.IDNum AS [Admission No.], P.HospNum AS [Hospital No.],
       CONCAT(M.LastName, ', ', M.FirstName, ' ', ISNULL(M.MiddleName, '')) AS [Patient Name],
       P.DischargeDate AS [Discharge Date/Time], P.DischargeDate AS [Updated], P.AdmDate AS [Admission Date/Time],
       P.RoomID AS Room, R.StationID AS Station
FROM BUILD_FILE..tbCoRoom R
JOIN PATIENT_DATA..tbPatient P ON P.RoomID = R.RoomID
JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
WHERE R.StationID = ?1 AND P.DischargeDate >= LEFT(GETDATE(), 10)
ORDER BY P.DischargeDate;
