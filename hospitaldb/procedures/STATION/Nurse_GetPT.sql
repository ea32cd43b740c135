-- The rehabilitation medicine results of an admission (?1), newest first.
SELECT P.RefNum AS "REF. NO",
       P.RequestNum AS "REQ. NO",
       E.PTExam AS "EXAM. NAME",
       P.ResultDate AS "RESULT DATE",
       P.Result AS result,
       P.InitialEvaluation AS INITIALEVALUATION,
       P.Endorsement AS Endorsement
FROM STATION..tbPTResult P
LEFT JOIN BUILD_FILE..tbCoPTExam E ON E.PTExamID = P.ItemCode
WHERE P.IDNum = ?1 AND P.ResultDate IS NOT NULL
ORDER BY P.ResultDate DESC, P.RefNum DESC;
