-- An item's name as the demo hospital prints it, once: the item master's name (?1) with its further
-- description (?2) only where the name does not hold it already (the demo's medicines are named with
-- their strength and form, its supplies without their size). Empty for an item the master does not know.
SELECT TRIM(CASE WHEN TRIM(ISNULL(?2, '')) = '' OR INSTR(?1, TRIM(?2)) > 0 THEN ISNULL(?1, '') ELSE CONCAT(?1, ' ', ?2) END)
