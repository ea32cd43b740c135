-- Stores a user's rights text (?1 user, ?2 the codes each after a bar, ?3 who saves them).
DELETE FROM STATION..tbNurseUserRights WHERE EmployeeID = ?1;
INSERT INTO STATION..tbNurseUserRights (EmployeeID, EmployeeRights, UpdatedBy, UpdatedDate)
VALUES (?1, ?2, ?3, GETDATE());
