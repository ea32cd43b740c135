-- STATION: the nursing stations' own records.

-- The stations at which a user may work, besides the user's own (tbCoEmployee.StationID).
CREATE TABLE tbNurseUserStation (
    EmployeeID VARCHAR(10) NOT NULL,
    StationID VARCHAR(10) NOT NULL,
    PRIMARY KEY (EmployeeID, StationID)
);
