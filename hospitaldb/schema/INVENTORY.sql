-- INVENTORY: pharmacy and central-supply stock.

-- Oxygen tank readings, one row per recorded use of a tank: its pressure (PSI) before and after the use.
-- The newest row of a tank tells the pressure left in it.
CREATE TABLE tbCSROxygen (
    ItemID VARCHAR(15) NOT NULL,
    TankNum VARCHAR(20) NOT NULL,
    TransDate DATETIME NOT NULL,
    InitialR FLOAT,
    LastR FLOAT,
    IDNum VARCHAR(15),
    RefNum VARCHAR(20),
    UserID VARCHAR(10),
    StationID VARCHAR(10)
);
CREATE INDEX ixCSROxygenTank ON tbCSROxygen (TankNum, TransDate);
CREATE INDEX ixCSROxygenItemTank ON tbCSROxygen (ItemID, TankNum, TransDate);
