-- The examinations done under a heart-station package request (?2) of an admission (?1), with the
-- letter of each one's report layout, in request order.
SELECT NsFormType, RequestNum
FROM STATION..tbHSResult
WHERE IDNum = ?1 AND PackageNum = ?2 AND RequestNum <> ?2
ORDER BY RequestNum;
