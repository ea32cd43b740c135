-- LABORATORY: laboratory requests and results.

-- Verified laboratory results, one row per request; Reference is the charge slip of the examination.
CREATE TABLE tbLabResult (
    RequestNum VARCHAR(15) NOT NULL PRIMARY KEY,
    IDNum VARCHAR(15) NOT NULL,
    LabExamID VARCHAR(10) NOT NULL,
    Resultdate DATETIME,
    Reference VARCHAR(15),
    Result VARCHAR(500),
    NormalValue VARCHAR(100),
    VerifiedBy VARCHAR(10)
);
CREATE INDEX ixLabResultAdmission ON tbLabResult (IDNum, Resultdate);
