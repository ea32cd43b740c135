-- The operating rooms in use, in the order the day view shows them.
SELECT RoomName AS [Room Name]
FROM SCHEDULE..tbORRoom
WHERE Status = 'A'
ORDER BY SortOrder, RoomID;
