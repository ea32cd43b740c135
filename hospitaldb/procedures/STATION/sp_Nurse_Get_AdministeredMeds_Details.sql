-- The doses recorded on a medicine line (?1) of an item (?2) and admission (?3), in the order given:
-- when entered, when given, who gave them, the quantity, and the request of the issue they came from.
SELECT FORMAT(A.EntryDate, 'MM/dd/yyyy hh:mm:ss tt') AS "Date/Time Entered",
       FORMAT(A.AdministeredDate, 'MM/dd/yyyy hh:mm:ss tt') AS "Date/Time Administered",
       CASE WHEN E.EmployeeID IS NULL THEN A.AdministeredBy
            ELSE TRIM(CONCAT(E.Lastname, ', ', E.FirstName)) END AS "Administered By",
       A.Quantity AS Qty,
       A.TransRequestNum AS Issue
FROM STATION..tbNurseAdministeredMeds A
LEFT JOIN BUILD_FILE..tbCoEmployee E ON E.EmployeeID = A.AdministeredBy
WHERE A.RequestNum = ?1 AND A.ItemID = ?2 AND A.IDNum = ?3
ORDER BY A.AdministeredDate, A.TransNum;
