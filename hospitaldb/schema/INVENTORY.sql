-- INVENTORY: pharmacy and central-supply stock.

-- Where stock is kept. InventoryType 'C' marks a central-supply location (its items are charged under the
-- department CS); any other type is a pharmacy ('P').
CREATE TABLE tbInvLocation (
    LocationID VARCHAR(5) NOT NULL PRIMARY KEY,
    Location VARCHAR(60) NOT NULL,
    InventoryType CHAR(1)
);

-- Classes of items: the therapeutic class of a medicine, or the kind of supply.
CREATE TABLE tbInvClassification (
    ClassificationID VARCHAR(5) NOT NULL PRIMARY KEY,
    Classification VARCHAR(60) NOT NULL
);

CREATE TABLE tbInvGeneric (
    GenericID VARCHAR(10) NOT NULL PRIMARY KEY,
    GenericName VARCHAR(100) NOT NULL,
    ClassificationID VARCHAR(5)
);
CREATE INDEX ixInvGenericName ON tbInvGeneric (GenericName);

-- The item master: medicines (by brand, with their generic) and supplies. DrugName is the brand or the
-- item's name, Description its strength and form. Status 'I' marks an item no longer in use. Prices
-- are the unit prices for in-patients and out-patients; AverageCost the pharmacy's average unit cost.
-- HighAlert and Refrigerated are the pharmacy's tags that the station is warned of when it requests the
-- item.
CREATE TABLE tbInvMaster (
    ItemID VARCHAR(15) NOT NULL PRIMARY KEY,
    DrugName VARCHAR(100) NOT NULL,
    Description VARCHAR(100),
    GenericID VARCHAR(10),
    ClassificationID VARCHAR(5),
    SellingPriceIn MONEY,
    SellingPriceOut MONEY,
    AverageCost MONEY,
    Status CHAR(1) DEFAULT 'A',
    HighAlert BIT DEFAULT 0,
    Refrigerated BIT DEFAULT 0
);
CREATE INDEX ixInvMasterName ON tbInvMaster (DrugName);
CREATE INDEX ixInvMasterGeneric ON tbInvMaster (GenericID);

-- What each location carries and how much of it is on hand; a location carries an item when it has
-- its row here, even with nothing left. Every stock-card line moves its location's StockOnHand.
CREATE TABLE tbInvStock (
    LocationID VARCHAR(5) NOT NULL,
    ItemID VARCHAR(15) NOT NULL,
    StockOnHand DECIMAL(18,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (LocationID, ItemID)
);
CREATE INDEX ixInvStockItem ON tbInvStock (ItemID);

-- The stock card: one line per issue, cancellation, return or adjustment of an item at a location.
-- TransType 1 is an issue (a negative Quantity reverses one), 2 a return under the credit memo
-- CreditMemoNum, 3 an adjustment under AdjustmentSlipNum. RefNum is the charge slip the line was issued
-- under (for a return, the slip of the issue returned). Reversal is 'D' on a charge cancelled by the
-- station and 'C' on a return. QuantityRec and HomeMeds hold what the station declared unused or taken
-- home; PackageID the nurse-station package the line belongs to.
CREATE TABLE tbInvStockCard (
    SequenceNumber INTEGER PRIMARY KEY AUTOINCREMENT,
    HospNum VARCHAR(10),
    IDNum VARCHAR(15),
    ItemID VARCHAR(15) NOT NULL,
    TransDate DATETIME NOT NULL,
    RefNum VARCHAR(15),
    Quantity DECIMAL(18,4) NOT NULL DEFAULT 0,
    QuantityIssued DECIMAL(18,4) DEFAULT 0,
    Amount MONEY NOT NULL DEFAULT 0,
    UserID VARCHAR(10),
    RequestNum VARCHAR(15),
    DoctorID VARCHAR(100),
    LocationID VARCHAR(5) NOT NULL,
    Remarks VARCHAR(255),
    RoomID VARCHAR(60),
    Billed INT DEFAULT 1,
    RevenueID VARCHAR(4),
    SummaryCode VARCHAR(4),
    PackageID VARCHAR(15),
    Reversal CHAR(1),
    Discount MONEY DEFAULT 0,
    AdjustmentSlipNum VARCHAR(15),
    InOut CHAR(1),
    HomeMeds BIT DEFAULT 0,
    TransType INT NOT NULL DEFAULT 1,
    CreditMemoNum VARCHAR(15),
    IsCash INT DEFAULT 0,
    QuantityRec DECIMAL(18,4) DEFAULT 0,
    Encoder VARCHAR(10)
);
CREATE INDEX ixStockCardAdmission ON tbInvStockCard (IDNum, ItemID);
CREATE INDEX ixStockCardRefNum ON tbInvStockCard (RefNum);
CREATE INDEX ixStockCardCreditMemo ON tbInvStockCard (CreditMemoNum);

-- The drug component's counters: the next credit-memo number ('CreditMemo') and the next adjustment-slip
-- number ('AdjustmentSlip').
CREATE TABLE tbInvChargeSlip (
    CounterID VARCHAR(20) NOT NULL PRIMARY KEY,
    NextNumber INT NOT NULL
);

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

-- The price of an item at a location for the accounts charged to a company (an admission whose account
-- number is not its own hospital number); an item without a row here is charged its selling price.
CREATE TABLE tbInvCompanyPrice (
    ItemID VARCHAR(15) NOT NULL,
    LocationID VARCHAR(5) NOT NULL,
    CompanyPrice MONEY NOT NULL,
    PRIMARY KEY (ItemID, LocationID)
);

-- The rates of a package sold as one inventory item (its item code ends in "P"), by the room's rate
-- class "A" to "E"; a class without a rate has none here.
CREATE TABLE tbInvPackage (
    PackageID VARCHAR(15) NOT NULL PRIMARY KEY,
    Description VARCHAR(100),
    RateA MONEY,
    RateB MONEY,
    RateC MONEY,
    RateD MONEY,
    RateE MONEY
);
