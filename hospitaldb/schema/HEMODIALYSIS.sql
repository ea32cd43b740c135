-- HEMODIALYSIS: dialysis requests.

-- The dialyzers the hemodialysis unit uses.
CREATE TABLE tbHemoDialyzer (
    DialyzerID VARCHAR(10) NOT NULL PRIMARY KEY,
    Description VARCHAR(100) NOT NULL
);
CREATE INDEX ixHemoDialyzerDescription ON tbHemoDialyzer (Description);

-- The stations' notifications (requests) for a hemodialysis treatment. RecordStatus is empty while the
-- notification is pending, 'X' once the unit has done the treatment and 'R' once revoked. StationID is
-- the station of the patient's room when it was sent; PatientClass 'P' pay, 'S' service, or empty.
-- AccessType (0 AVF, 1 AVS, 2 FC, 3 GRAFT, 4 JC, 5 SC) and Dialysate (0 Na, 1 K, 2 Glucose, 3 Ca, 4 KCL)
-- are the chosen options' indexes; TransactionType 0 cash, 1 charge.
CREATE TABLE tbHemo_Communication (
    RequestNum INTEGER PRIMARY KEY,
    HospNum VARCHAR(10) NOT NULL,
    IDNum VARCHAR(15) NOT NULL,
    TransDate DATETIME NOT NULL,
    StationID VARCHAR(10),
    RoomID VARCHAR(10),
    PatientClass VARCHAR(1),
    HemoDate DATETIME,
    Duration VARCHAR(50),
    AccessType VARCHAR(2),
    DialyzerID VARCHAR(10),
    ConsultantID VARCHAR(10),
    ResidentID VARCHAR(10),
    Diagnosis TEXT,
    Dialysate VARCHAR(2),
    Heparin VARCHAR(50),
    ProtamineSulfate VARCHAR(50),
    Others TEXT,
    TransactionType VARCHAR(1),
    InOut VARCHAR(1),
    RecordStatus VARCHAR(1),
    ProcessDate DATETIME,
    RevokedBy VARCHAR(10),
    RevokedDate DATETIME
);
CREATE INDEX ixHemoCommunicationIDNum ON tbHemo_Communication (IDNum, RecordStatus);
CREATE INDEX ixHemoCommunicationStation ON tbHemo_Communication (StationID, TransDate);
