-- The departments a station (?1) charges to: those set up for the station, in their order; a station
-- with none set up charges to every revenue department but room and board, which the billing office
-- posts itself.
SELECT RevenueID, ItemName
FROM (
    SELECT R.RevenueID, R.ItemName, D.SortOrder
    FROM STATION..tbNurseChargingDepartment D
    JOIN BUILD_FILE..tbCoRevenueCode R ON R.RevenueID = D.RevenueID
    WHERE D.StationID = ?1
    UNION ALL
    SELECT RevenueID, ItemName, 0 AS SortOrder
    FROM BUILD_FILE..tbCoRevenueCode
    WHERE RevenueID <> 'RB'
      AND NOT EXISTS (SELECT 1 FROM STATION..tbNurseChargingDepartment WHERE StationID = ?1)
) AS Departments
ORDER BY SortOrder, RevenueID;
