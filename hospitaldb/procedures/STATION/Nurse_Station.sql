-- The stations the picker offers: code and name.
SELECT StationID, Station
FROM BUILD_FILE..tbcoStation
WHERE ISNULL(Status, 'A') = 'A'
ORDER BY Station;
