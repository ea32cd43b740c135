-- STATION: the nursing stations' own records.

-- The stations at which a user may work, besides the user's own (tbCoEmployee.StationID).
CREATE TABLE tbNurseUserStation (
    EmployeeID VARCHAR(10) NOT NULL,
    StationID VARCHAR(10) NOT NULL,
    PRIMARY KEY (EmployeeID, StationID)
);

-- The standard remarks of cancellations and returns, by the kind of transaction they serve
-- (RemarksType 7: the nursing stations' cancellations and returns).
CREATE TABLE tbNurseCMRemarks (
    RemarksID VARCHAR(10) NOT NULL PRIMARY KEY,
    Remarks VARCHAR(100) NOT NULL,
    RemarksType INT NOT NULL,
    Status CHAR(1) DEFAULT 'A'
);

-- The station log: what was changed on a chart, by whom and at which station.
CREATE TABLE tbNurseStationLogs (
    LogID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum VARCHAR(15) NOT NULL,
    LogText VARCHAR(1000),
    UserID VARCHAR(10),
    StationID VARCHAR(10),
    LogDate DATETIME
);
CREATE INDEX ixStationLogsIDNum ON tbNurseStationLogs (IDNum);
