-- A department's (?2) clearance of an admission (?1) for discharge.
SELECT ClearDate
FROM STATION..tbNurseDepartmentClearance
WHERE IDNum = ?1 AND RevenueID = ?2;
