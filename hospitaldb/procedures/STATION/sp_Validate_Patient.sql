-- A row when the admission (?2) is confined in a room of the station (?1); none otherwise.
SELECT P.IDNum
FROM PATIENT_DATA..tbPatient P
JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID
WHERE R.StationID = ?1 AND P.IDNum = ?2 AND P.DischargeDate IS NULL;
