-- The station's patients who need discharge instructions and a medication sheet (?1: station code): those
-- still confined whose sheet was started while their discharge order was written, first; then those
-- discharged today, earliest first. Columns: admission number, hospital
-- number, name, discharge date and time (Null while confined), when the sheet was last saved, admission
-- date and time, room, station.
-- The two groups are read apart, each through the rooms' confined-or-discharged index: one condition
-- across both would read every admission the rooms ever had.
SELECT L.[Adm. No.], L.[Hospital No.], L.[Patient Name], L.[Discharge Date/Time], L.[Sheet Saved],
       L.[Admission Date/Time], L.Room, L.Station
FROM (
    SELECT P.IDNum AS [Adm. No.], P.HospNum AS [Hospital No.],
           CONCAT(M.LastName, ', ', M.FirstName, ' ', ISNULL(M.MiddleName, '')) AS [Patient Name],
           P.DischargeDate AS [Discharge Date/Time], ISNULL(S.UpdatedDate, S.PreparedDate) AS [Sheet Saved],
           P.AdmDate AS [Admission Date/Time], P.RoomID AS Room, R.StationID AS Station,
           M.LastName AS SortLastName, M.FirstName AS SortFirstName
    FROM BUILD_FILE..tbCoRoom R
    JOIN PATIENT_DATA..tbPatient P ON P.RoomID = R.RoomID
    JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
    LEFT JOIN STATION..tbNurseDischargeInstructions S ON S.IDNum = P.IDNum
    WHERE R.StationID = ?1 AND P.DischargeDate >= LEFT(GETDATE(), 10)
    UNION ALL
    SELECT P.IDNum, P.HospNum,
           CONCAT(M.LastName, ', ', M.FirstName, ' ', ISNULL(M.MiddleName, '')),
           P.DischargeDate, ISNULL(S.UpdatedDate, S.PreparedDate),
           P.AdmDate, P.RoomID, R.StationID,
           M.LastName, M.FirstName
    FROM BUILD_FILE..tbCoRoom R
    JOIN PATIENT_DATA..tbPatient P ON P.RoomID = R.RoomID
    JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
    JOIN STATION..tbNurseDischargeInstructions S ON S.IDNum = P.IDNum
    WHERE R.StationID = ?1 AND P.DischargeDate IS NULL
) L
ORDER BY L.[Discharge Date/Time], L.SortLastName, L.SortFirstName;
