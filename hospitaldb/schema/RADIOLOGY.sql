-- RADIOLOGY: x-ray, ultrasound, CT and MRI requests and results.

-- Results of x-ray, ultrasound and CT examinations: one row per request, read by its request number.
-- XrayNum is the department's result (film) number, ControlNum its control number, TelNum the
-- department's telephone line printed on the result, Radiologist2 to 4 the radiologists who co-sign.
CREATE TABLE tbXRResult (
    Requestnum VARCHAR(15) NOT NULL PRIMARY KEY,
    IDNum VARCHAR(15) NOT NULL,
    ItemCode VARCHAR(10) NOT NULL,
    TransDate DATETIME,
    ResultDate DATETIME,
    RadiologistID VARCHAR(10),
    Interpretation TEXT,
    XrayNum VARCHAR(15),
    TelNum VARCHAR(30),
    ControlNum VARCHAR(15),
    Remarks VARCHAR(255),
    Radiologist2 VARCHAR(150),
    Radiologist3 VARCHAR(150),
    Radiologist4 VARCHAR(150)
);
CREATE INDEX ixXRResultAdmission ON tbXRResult (IDNum);

CREATE TABLE tbUlResult (
    Requestnum VARCHAR(15) NOT NULL PRIMARY KEY,
    IDNum VARCHAR(15) NOT NULL,
    ItemCode VARCHAR(10) NOT NULL,
    TransDate DATETIME,
    ResultDate DATETIME,
    RadiologistID VARCHAR(10),
    Interpretation TEXT,
    XrayNum VARCHAR(15),
    TelNum VARCHAR(30),
    ControlNum VARCHAR(15),
    Remarks VARCHAR(255),
    Radiologist2 VARCHAR(150),
    Radiologist3 VARCHAR(150),
    Radiologist4 VARCHAR(150)
);
CREATE INDEX ixUlResultAdmission ON tbUlResult (IDNum);

CREATE TABLE tbCTResult (
    Requestnum VARCHAR(15) NOT NULL PRIMARY KEY,
    IDNum VARCHAR(15) NOT NULL,
    ItemCode VARCHAR(10) NOT NULL,
    TransDate DATETIME,
    ResultDate DATETIME,
    RadiologistID VARCHAR(10),
    Interpretation TEXT,
    XrayNum VARCHAR(15),
    TelNum VARCHAR(30),
    ControlNum VARCHAR(15),
    Remarks VARCHAR(255),
    Radiologist2 VARCHAR(150),
    Radiologist3 VARCHAR(150),
    Radiologist4 VARCHAR(150)
);
CREATE INDEX ixCTResultAdmission ON tbCTResult (IDNum);

-- MRI and nuclear medicine results, kept like the others: one row per request. An MRI result also
-- carries its MRI number (XrayNum), control number, telephone line, remarks, its verifying radiologist
-- (RadCode2) and who encoded it (Encoder, a name).
CREATE TABLE tbMRIResult (
    Requestnum VARCHAR(15) NOT NULL PRIMARY KEY,
    IDNum VARCHAR(15) NOT NULL,
    ItemCode VARCHAR(10) NOT NULL,
    TransDate DATETIME,
    ResultDate DATETIME,
    RadiologistID VARCHAR(10),
    Interpretation TEXT,
    XrayNum VARCHAR(15),
    TelNum VARCHAR(30),
    ControlNum VARCHAR(15),
    Remarks VARCHAR(255),
    RadCode2 VARCHAR(10),
    Encoder VARCHAR(60)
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

-- The print work of an x-ray, ultrasound or CT result: one row per user (UserID) and admission
-- (AdmNum), replaced at each print; RadioResult.Rpt prints it. The texts are as the station sent them.
CREATE TABLE tbRadioResult (
    UserID VARCHAR(10) NOT NULL,
    AdmNum VARCHAR(15) NOT NULL,
    PatientName VARCHAR(160),
    HospNum VARCHAR(10),
    AttendingDoctor VARCHAR(160),
    ExamName VARCHAR(100),
    CivilStatus VARCHAR(20),
    Age VARCHAR(20),
    Sex VARCHAR(10),
    IDNum VARCHAR(15),
    XrayNum VARCHAR(15),
    RoomID VARCHAR(10),
    TransDate VARCHAR(30),
    Interpretation TEXT,
    Radiologist VARCHAR(160),
    Address VARCHAR(300),
    TelNum VARCHAR(30),
    FilmNum VARCHAR(15),
    ControlNum VARCHAR(15),
    Radiologist2 VARCHAR(150),
    Remarks VARCHAR(255),
    Reserved VARCHAR(50),
    RadCode VARCHAR(10),
    Radiologist3 VARCHAR(150),
    Radiologist4 VARCHAR(150)
);
CREATE INDEX ixRadioResultUser ON tbRadioResult (UserID, AdmNum);

-- The print work of an MRI result: the user's (UserID) last one; MRIResult.rpt prints it.
CREATE TABLE tbMRIResultPrint (
    UserID VARCHAR(10) NOT NULL PRIMARY KEY,
    PatientName VARCHAR(160),
    HospNum VARCHAR(10),
    AttendingDoctor VARCHAR(160),
    ExamName VARCHAR(100),
    CivilStatus VARCHAR(20),
    Age VARCHAR(20),
    Sex VARCHAR(10),
    IDNum VARCHAR(15),
    MRINum VARCHAR(15),
    RoomID VARCHAR(10),
    TransDate VARCHAR(30),
    Interpretation TEXT,
    Radiologist VARCHAR(160),
    Address VARCHAR(300),
    TelNum VARCHAR(30),
    XrayNum VARCHAR(15),
    ControlNum VARCHAR(15),
    RadCode2 VARCHAR(10),
    Remarks VARCHAR(255)
);
