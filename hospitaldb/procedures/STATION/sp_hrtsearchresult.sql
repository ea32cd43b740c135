-- The readings behind a heart-station result (?2) for its ECG report (?1 = 'E': rhythm to WT) or its
-- pulmonary report (?1 = 'R': Transtime, Height, result); no row when the result has none of that kind.
SELECT E.rhythm, E.atrial, E.ventric, E.pwave, E.pr_inter, E.qrs, E.st_seg, E.twave, E.qt_inter, E.interpret, E.ExamTime,
       E.ResidentID, E.BP, E.WT, P.Transtime, P.Height, P.result
FROM STATION..tbHSResult H
LEFT JOIN STATION..tbHSECGReading E ON E.RequestNum = H.RequestNum
LEFT JOIN STATION..tbHSPulmoReading P ON P.RequestNum = H.RequestNum
WHERE H.RequestNum = ?2
  AND ((?1 = 'E' AND E.RequestNum IS NOT NULL) OR (?1 = 'R' AND P.RequestNum IS NOT NULL));
