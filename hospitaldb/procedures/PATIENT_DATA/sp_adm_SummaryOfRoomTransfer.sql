-- The room transfers of an admission (?1), oldest first, with the rooms' stations.
SELECT T.TransNum, T.IDNum, T.TransferDate, T.OriginalRoomID, RO.StationID AS FromStation,
       T.DestinationRoomID, RD.StationID AS ToStation, T.TransferredBy,
       CASE ISNULL(T.RecordStatus, '') WHEN 'C' THEN 'Confirmed' WHEN 'R' THEN 'Revoked' ELSE 'Pending' END AS Status,
       T.SettledBy, T.SettledDate
FROM PATIENT_DATA..tbRoom_Transfer_Communication T
LEFT JOIN BUILD_FILE..tbCoRoom RO ON RO.RoomID = T.OriginalRoomID
LEFT JOIN BUILD_FILE..tbCoRoom RD ON RD.RoomID = T.DestinationRoomID
WHERE T.IDNum = ?1
ORDER BY T.TransferDate, T.TransNum;
