-- The rooms of a station (?1) for its room board, in the order the board shows them: the room's rate
-- class, the room, the station, the beds, the beds not taken by a confined patient, the rate,
-- the status by name, the accommodation, the amenities and the status by ID.
SELECT R.RoomClassID AS Class,
       R.RoomID AS [Room #],
       R.StationID AS Station,
       R.Beds AS Capacity,
       R.Beds - (SELECT COUNT(*) FROM PATIENT_DATA..tbPatient P
                 WHERE P.RoomID = R.RoomID AND P.DischargeDate IS NULL) AS [Beds Left],
       printf('%.2f', R.RoomRate) AS [Rm. Rate],
       RS.Description AS Status,
       A.Description AS Accomodation,
       R.Amenities AS Amenities,
       R.RoomStatusID AS StatusID
FROM BUILD_FILE..tbCoRoom R
LEFT JOIN BUILD_FILE..tbcoRoomStatus RS ON RS.StatusID = R.RoomStatusID
LEFT JOIN BUILD_FILE..tbCoAccomodation A ON A.AccomodationID = R.AccomodationID
WHERE R.StationID = ?1
ORDER BY R.RoomID;
