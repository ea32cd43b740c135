-- The days an admission's (?1) laboratory results span, for the day columns of its cumulative table:
-- how many (maxcol, the first and the last day included) and the first (StartDate); no row when the
-- admission has no result.
SELECT CAST(julianday(date(MAX(L.Resultdate))) - julianday(date(MIN(L.Resultdate))) AS INTEGER) + 1 AS maxcol,
       date(MIN(L.Resultdate)) AS StartDate
FROM LABORATORY..tbLabResult L
WHERE L.IDNum = ?1 AND L.Resultdate IS NOT NULL
HAVING COUNT(*) > 0;
