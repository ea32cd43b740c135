-- The bookings of one day (?1, a date as text): each with its room, start, length in minutes,
-- description and category (NULL when it has none), by room and start.
SELECT R.RoomName, S.StartTime, S.Length, S.Description, C.CategoryName
FROM SCHEDULE..tbORSchedule S
JOIN SCHEDULE..tbORRoom R ON R.RoomID = S.RoomID
LEFT JOIN SCHEDULE..tbORCategory C ON C.CategoryID = S.CategoryID
WHERE S.ScheduleDate = TODATETIME(?1)
ORDER BY R.SortOrder, R.RoomID, S.StartTime;
