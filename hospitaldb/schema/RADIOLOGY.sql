-- RADIOLOGY: x-ray, ultrasound, CT and MRI requests and results.

-- Results of x-ray, ultrasound and CT examinations: one row per request, read by its request number.
CREATE TABLE tbXRResult (
    Requestnum VARCHAR(15) NOT NULL PRIMARY KEY,
    IDNum VARCHAR(15) NOT NULL,
    ItemCode VARCHAR(10) NOT NULL,
    TransDate DATETIME,
    ResultDate DATETIME,
    RadiologistID VARCHAR(10),
    Interpretation TEXT
);
CREATE INDEX ixXRResultAdmission ON tbXRResult (IDNum);

CREATE TABLE tbUlResult (
    Requestnum VARCHAR(15) NOT NULL PRIMARY KEY,
    IDNum VARCHAR(15) NOT NULL,
    ItemCode VARCHAR(10) NOT NULL,
    TransDate DATETIME,
    ResultDate DATETIME,
    RadiologistID VARCHAR(10),
    Interpretation TEXT
);
CREATE INDEX ixUlResultAdmission ON tbUlResult (IDNum);

CREATE TABLE tbCTResult (
    Requestnum VARCHAR(15) NOT NULL PRIMARY KEY,
    IDNum VARCHAR(15) NOT NULL,
    ItemCode VARCHAR(10) NOT NULL,
    TransDate DATETIME,
    ResultDate DATETIME,
    RadiologistID VARCHAR(10),
    Interpretation TEXT
);
CREATE INDEX ixCTResultAdmission ON tbCTResult (IDNum);

-- MRI and nuclear medicine results, kept like the others: one row per request.
CREATE TABLE tbMRIResult (
    Requestnum VARCHAR(15) NOT NULL PRIMARY KEY,
    IDNum VARCHAR(15) NOT NULL,
    ItemCode VARCHAR(10) NOT NULL,
    TransDate DATETIME,
    ResultDate DATETIME,
    RadiologistID VARCHAR(10),
    Interpretation TEXT
);
CREATE INDEX ixMRIResultAdmission ON tbMRIResult (IDNum);

CREATE TABLE tbNucResult (
    Requestnum VARCHAR(15) NOT NULL PRIMARY KEY,
    IDNum VARCHAR(15) NOT NULL,
    ItemCode VARCHAR(10) NOT NULL,
    TransDate DATETIME,
    ResultDate DATETIME,
    DoctorID VARCHAR(10),
    Interpretation TEXT
);
CREATE INDEX ixNucResultAdmission ON tbNucResult (IDNum);
