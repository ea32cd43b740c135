-- SCHEDULE: operating-room bookings, and the stations' requests for an operation schedule.
-- Lengths and the day's length and increment are in minutes.

-- The operating rooms, in the order the day view shows them side by side (SortOrder, then RoomID).
CREATE TABLE tbORRoom (
    RoomID VARCHAR(10) NOT NULL PRIMARY KEY,
    RoomName VARCHAR(50) NOT NULL,
    SortOrder INT NOT NULL DEFAULT 0,
    Status CHAR(1) NOT NULL DEFAULT 'A'
);

-- The operating room's working day, one row: the day view starts at StartTime's time of day and runs
-- DayLength minutes in rows of ScheduleIncrement minutes.
CREATE TABLE tbORApplication (
    StartTime DATETIME NOT NULL,
    DayLength INT NOT NULL,
    ScheduleIncrement INT NOT NULL
);

-- The kinds of booking (elective, urgent, emergency, ...).
CREATE TABLE tbORCategory (
    CategoryID VARCHAR(10) NOT NULL PRIMARY KEY,
    CategoryName VARCHAR(50) NOT NULL
);

-- The operating room's bookings: a room for Length minutes from StartTime on ScheduleDate (midnight of
-- the day). RequestNum is the station's request the booking confirms, when it confirms one.
CREATE TABLE tbORSchedule (
    ScheduleID INTEGER PRIMARY KEY AUTOINCREMENT,
    RoomID VARCHAR(10) NOT NULL,
    ScheduleDate DATETIME NOT NULL,
    StartTime DATETIME NOT NULL,
    Length INT NOT NULL,
    Description VARCHAR(1000),
    CategoryID VARCHAR(10),
    RequestNum INT
);
CREATE INDEX ixORScheduleDate ON tbORSchedule (ScheduleDate, RoomID);

-- The stations' requests for an operation schedule, as the station sends them: the date and time asked
-- for, the description, the patient, the doctors' codes, the remarks and the clearances (marks 0 none,
-- 1 "( + )", 2 "( - )"). RoomID, CategoryID, AnesthesiaType, ScrubNurseID and CirculatingNurseID are
-- the operating room's to fill when it confirms the request. Status is "Pending" until the operating room
-- sets "Confirmed", or a station or the operating room sets "Revoked".
CREATE TABLE tbORScheduleRequest (
    RequestNum INTEGER PRIMARY KEY AUTOINCREMENT,
    ScheduleDate DATETIME NOT NULL,
    Description VARCHAR(1000),
    StartTime DATETIME,
    IDNum VARCHAR(15) NOT NULL,
    RequestBy VARCHAR(10),
    ProcedureID VARCHAR(10),
    SurgeonID VARCHAR(10),
    AnesthesiologistID VARCHAR(10),
    HospNum VARCHAR(10),
    StationID VARCHAR(10),
    Remarks VARCHAR(1000),
    RoomID VARCHAR(10),
    CategoryID VARCHAR(10),
    AnesthesiaType VARCHAR(30),
    CoSurgeon1ID VARCHAR(10),
    CoSurgeon2ID VARCHAR(10),
    ScrubNurseID VARCHAR(10),
    CirculatingNurseID VARCHAR(10),
    CoSurgeon3ID VARCHAR(10),
    CONClearance SMALLINT NOT NULL DEFAULT 0,
    BOClearance SMALLINT NOT NULL DEFAULT 0,
    BloodClearance SMALLINT NOT NULL DEFAULT 0,
    CPPClearance SMALLINT NOT NULL DEFAULT 0,
    BloodClearanceRemarks VARCHAR(1000),
    BOClearanceRemarks VARCHAR(1000),
    Status VARCHAR(20) NOT NULL DEFAULT 'Pending',
    RequestDate DATETIME,
    ConfirmedBy VARCHAR(10),
    ConfirmedDate DATETIME,
    RevokedBy VARCHAR(10),
    RevokedDate DATETIME
);
CREATE INDEX ixORRequestStation ON tbORScheduleRequest (StationID, ScheduleDate);
