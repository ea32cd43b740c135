-- The unit-dose lines of an admission (?1), in the order the pharmacy entered them. The station's grid
-- shows the fields from its first column: 0 medicine, 1 the line's key (sent back by the update),
-- 2 item code, 3 dosage, 4 quantity, 5 "YES" while continued, "NO" once discontinued.
SELECT U.DrugName AS [MEDICINE], U.UnitDoseID AS [REF #], U.ItemID AS [CODE], U.Dosage AS [DOSAGE],
       U.Quantity AS [QTY], CASE WHEN ISNULL(U.Status, '') = 'R' THEN 'NO' ELSE 'YES' END AS [CONT.]
FROM STATION..tbNurseUnitDose U
WHERE U.IDNum = ?1
ORDER BY U.UnitDoseID;
