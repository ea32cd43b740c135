-- BUILD_FILE: the hospital's master files (stations, rooms, doctors, employees and catalogues).

CREATE TABLE tbcoStation (
    StationID VARCHAR(10) NOT NULL PRIMARY KEY,
    Station VARCHAR(60) NOT NULL,
    Status CHAR(1) DEFAULT 'A'
);

CREATE TABLE tbCoRoom (
    RoomID VARCHAR(10) NOT NULL PRIMARY KEY,
    StationID VARCHAR(10) NOT NULL,
    RoomClassID CHAR(1),
    RoomStatusID INT DEFAULT 1,
    Beds INT DEFAULT 1,
    RoomRate MONEY,
    Description VARCHAR(60)
);
CREATE INDEX ixRoomStation ON tbCoRoom (StationID);

CREATE TABLE tbCoDoctor (
    DoctorID VARCHAR(10) NOT NULL PRIMARY KEY,
    Lastname VARCHAR(50) NOT NULL,
    Firstname VARCHAR(50),
    Middlename VARCHAR(50),
    Specialty VARCHAR(60),
    Status CHAR(1) DEFAULT 'A'
);
CREATE INDEX ixDoctorName ON tbCoDoctor (Lastname, Firstname);

-- The hospital's users. Password holds the scrambled form that the hospital's user administration stores;
-- StationID is the user's own station, or ALL for one who may serve any station; DepartmentCode is the
-- two-digit code of the user's department.
CREATE TABLE tbCoEmployee (
    EmployeeID VARCHAR(10) NOT NULL PRIMARY KEY,
    Lastname VARCHAR(50) NOT NULL,
    FirstName VARCHAR(50),
    MiddleName VARCHAR(50),
    Position VARCHAR(60),
    DepartmentCode CHAR(2),
    StationID VARCHAR(10),
    Password VARCHAR(100),
    Status CHAR(1) DEFAULT 'A'
);

-- Laboratory examinations. One that is a procedure with an open quantity may be ordered up to MaxQty
-- units at a time; every other examination one unit.
CREATE TABLE tbCoLabExam (
    LabexamID VARCHAR(10) NOT NULL PRIMARY KEY,
    Description VARCHAR(100),
    Isprocedure BIT,
    Openquantity BIT,
    MaxQty INT
);

-- Laboratory specimens, and the ones each examination may take (none, one, or several to choose from).
CREATE TABLE tbCoLabSpecimen (
    SpecimenID VARCHAR(10) NOT NULL PRIMARY KEY,
    Description VARCHAR(60)
);
CREATE TABLE tbCoLabExamSpecimen (
    LabExamID VARCHAR(10) NOT NULL,
    SpecimenID VARCHAR(10) NOT NULL,
    PRIMARY KEY (LabExamID, SpecimenID)
);

-- Doctors' fees by rate class, charged for a doctor who has no fee list of his own.
CREATE TABLE tbCoDoctorRate (
    DoctorID VARCHAR(10) NOT NULL,
    RateClass CHAR(1) NOT NULL,
    Amount MONEY,
    PRIMARY KEY (DoctorID, RateClass)
);

-- Doctors' own fee lists (professional fees); Status 1 marks the items in force.
CREATE TABLE tbCoDoctorBill (
    DoctorID VARCHAR(10) NOT NULL,
    Description VARCHAR(100),
    Amount MONEY,
    Status INT
);
CREATE INDEX ixDoctorBillDoctor ON tbCoDoctorBill (DoctorID);

-- Accounts-receivable codes of the revenue departments: Kind '1' for a posted charge, '2' for a cancelled
-- one. A row for one item wins over the department's row for every item (ItemID NULL).
CREATE TABLE tbCoARCode (
    RevenueID VARCHAR(4) NOT NULL,
    ItemID VARCHAR(15),
    Kind CHAR(1) NOT NULL,
    ARCode VARCHAR(20)
);
CREATE INDEX ixARCodeDepartment ON tbCoARCode (RevenueID, Kind);

-- Admission packages (tbPatient2.PackageId).
CREATE TABLE tbCoAdmPackage (
    PackageID VARCHAR(10) NOT NULL PRIMARY KEY,
    Package VARCHAR(100)
);
