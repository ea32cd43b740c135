-- The print data of an MRI result by its request number (?1): the interpretation, the MRI and control
-- numbers, the verifying radiologist's code, who encoded it, the reading radiologist's code, the
-- department's telephone line and the remarks.
SELECT Interpretation,
       XrayNum,
       ControlNum,
       RadCode2,
       Encoder,
       RadiologistID AS RadCode,
       TelNum,
       Remarks
FROM RADIOLOGY..tbMRIResult
WHERE Requestnum = ?1;
