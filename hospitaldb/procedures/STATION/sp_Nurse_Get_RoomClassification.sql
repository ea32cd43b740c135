-- The rate class of a room (?1); no row for a room without one.
SELECT RoomClassID
FROM BUILD_FILE..tbCoRoom
WHERE RoomID = ?1 AND ISNULL(RoomClassID, '') <> '';
