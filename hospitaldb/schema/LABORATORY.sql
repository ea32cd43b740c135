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

-- The values of a verified result, one line per test of the examination (a complete blood count has
-- several, a fasting blood sugar one). Result is the value as reported, a number or a text; Flag is H
-- or L for a value above or below the normal range, empty otherwise.
CREATE TABLE tbLabResultDetail (
    RequestNum VARCHAR(15) NOT NULL,
    LineNo INT NOT NULL,
    TestName VARCHAR(100) NOT NULL,
    Result VARCHAR(100),
    Unit VARCHAR(20),
    NormalValue VARCHAR(100),
    Flag CHAR(1),
    PRIMARY KEY (RequestNum, LineNo)
);

-- The lines of the laboratory request form a user last made, one per examination.
CREATE TABLE tbLabRequestForm (
    ServiceCode VARCHAR(5),
    ExamID VARCHAR(15),
    SpecimenID VARCHAR(10),
    UserID VARCHAR(10) NOT NULL,
    SectionID VARCHAR(5),
    RequestedBy VARCHAR(10),
    Priority VARCHAR(10),
    AccountNum VARCHAR(20),
    RequestNum VARCHAR(15),
    DoctorID VARCHAR(10),
    RequestDate DATETIME,
    EncodedBy VARCHAR(10)
);
CREATE INDEX ixLabRequestFormUser ON tbLabRequestForm (UserID);
