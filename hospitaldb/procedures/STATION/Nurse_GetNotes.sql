-- The nurses' notes of an admission (?1), the latest first: when, the shift, who wrote it (name and user
-- ID) and the note's number.
SELECT FORMAT(N.TransDate, 'MM/dd/yyyy hh:mm tt') AS [Date / Time], N.Dayshift AS [Day Shift],
       CASE WHEN E.EmployeeID IS NULL THEN N.UserID
            ELSE TRIM(CONCAT(E.Lastname, ', ', ISNULL(E.FirstName, ''), ' ', ISNULL(E.MiddleName, ''))) END AS [Entered By],
       N.UserID AS [User ID], N.TransNum
FROM STATION..tbNurseNotes N
LEFT OUTER JOIN BUILD_FILE..tbCoEmployee E ON E.EmployeeID = N.UserID
WHERE N.IDNum = ?1
ORDER BY N.TransDate DESC, N.TransNum DESC;
