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
