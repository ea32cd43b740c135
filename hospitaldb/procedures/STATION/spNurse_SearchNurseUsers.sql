-- The users who may work at a station (?1) whose code or name holds the search text (?2, as typed; an
-- empty text lists them all): code, name and position.
SELECT E.EmployeeID AS [Employee Code],
       TRIM(CONCAT(E.Lastname, ', ', E.FirstName, ' ', E.MiddleName)) AS [Employee Name],
       E.Position
FROM BUILD_FILE..tbCoEmployee E
WHERE ISNULL(E.Status, 'A') = 'A'
  AND (E.StationID = ?1 OR E.StationID = 'ALL'
       OR EXISTS (SELECT 1 FROM STATION..tbNurseUserStation S WHERE S.EmployeeID = E.EmployeeID AND S.StationID = ?1))
  AND (?2 = ''
       OR CHARINDEX(?2, E.EmployeeID) > 0
       OR CHARINDEX(?2, CONCAT(E.Lastname, ', ', E.FirstName, ' ', E.MiddleName)) > 0)
ORDER BY E.Lastname, E.FirstName, E.EmployeeID;
