-- Moves a confined admission (?1) into a room (?2) at the moment ?3 ("MM/DD/YYYY hh:mm:ss AM/PM"), by the
-- user ?4, at the new room's rate ?5; ?6 is sent by the stations and carries nothing. Every move is
-- kept in the admission's room history: a move into another station's room stays there pending, the
-- new station's notice to confirm it; a move within one station is recorded as confirmed. An admission
-- that is unknown or discharged, or a room not in the catalogue, moves nothing. Nothing is returned.
-- @parameters 6
INSERT INTO PATIENT_DATA..tbRoom_Transfer_Communication
    (IDNum, HospNum, OriginalRoomID, DestinationRoomID, TransferDate, TransferredBy, RecordStatus, SettledBy,
     SettledDate, RoomRate, OriginalRoomRate)
SELECT P.IDNum, P.HospNum, P.RoomID, R.RoomID, TODATETIME(?3), TRIM(?4),
       CASE WHEN RO.StationID = R.StationID THEN 'C' END,
       CASE WHEN RO.StationID = R.StationID THEN TRIM(?4) END,
       CASE WHEN RO.StationID = R.StationID THEN GETDATE() END,
       ?5, COALESCE(P.RoomRate, RO.RoomRate)
FROM PATIENT_DATA..tbPatient P
JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = TRIM(?2)
LEFT JOIN BUILD_FILE..tbCoRoom RO ON RO.RoomID = P.RoomID
WHERE P.IDNum = TRIM(?1) AND P.DischargeDate IS NULL;
UPDATE PATIENT_DATA..tbPatient
SET RoomID = (SELECT R.RoomID FROM BUILD_FILE..tbCoRoom R WHERE R.RoomID = TRIM(?2)), RoomRate = ?5
WHERE IDNum = TRIM(?1) AND DischargeDate IS NULL
  AND EXISTS (SELECT 1 FROM BUILD_FILE..tbCoRoom R WHERE R.RoomID = TRIM(?2));
