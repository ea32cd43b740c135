-- The take-home requests of one admission (?1 hospital number, ?2 admission) made at the station (?3),
-- newest first. The station relies on the last two columns: the status text ("REVOKED" for a revoked
-- request) and the request number.
SELECT REVENUEID AS "Dept.", ITEMID AS "Item. #", DESCRIPTION AS "Item   Description", QUANTITY AS "QTY",
       AMOUNT AS "Amount", FORMAT(REQUESTDATE, 'MM/dd/yyyy hh:mm tt') AS "Requested",
       CASE RECORDSTATUS WHEN 'R' THEN 'REVOKED' WHEN 'X' THEN 'PROCESSED' ELSE 'PENDING' END AS "Status",
       REQUESTNUM AS "Request #"
FROM STATION..TBNURSEHOMEMEDS
WHERE HOSPNUM = ?1 AND IDNUM = ?2 AND STATIONID = ?3
ORDER BY REQUESTNUM DESC;
