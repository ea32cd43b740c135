-- The user's name when the user ID (?1) and scrambled password (?2) belong to an active user who may work
-- at the station (?3): the user's own station, any station for ALL, or a further one granted in
-- tbNurseUserStation. No row refuses.
SELECT E.Lastname, E.FirstName, E.MiddleName
FROM BUILD_FILE..tbCoEmployee E
WHERE E.EmployeeID = ?1
  AND E.Password = ?2
  AND E.Status = 'A'
  AND (E.StationID = ?3
       OR E.StationID = 'ALL'
       OR EXISTS (SELECT 1 FROM STATION..tbNurseUserStation S WHERE S.EmployeeID = E.EmployeeID AND S.StationID = ?3));
