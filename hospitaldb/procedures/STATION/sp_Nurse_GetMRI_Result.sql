-- The print data of an MRI result by its request number (?1): the interpretation, the MRI and control
-- numbers, the verifying radiologist's code, who encoded it and the reading radiologist's code.
SELECT Interpretation,
       XrayNum,
       ControlNum,
       RadCode2,
       Encoder,
       RadiologistID AS RadCode
FROM RADIOLOGY..tbMRIResult
WHERE Requestnum = ?1;
