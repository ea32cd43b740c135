-- Medicare: the PhilHealth (PHIC) case-rate packages and what billing has computed of them.

-- One case-rate package: its whole amount and the professional-fee part of it. A second case rate of a
-- package whose caseratepercentage is 50 is split by HCIPercentage and PFPercentage instead;
-- isAllowSecondCR 1 when the package may be claimed as a second case rate.
CREATE TABLE tbmedpackage (
    packageid VARCHAR(10) NOT NULL PRIMARY KEY,
    Package VARCHAR(255),
    Amount MONEY,
    PF MONEY,
    HCIPercentage DECIMAL(9,4),
    PFPercentage DECIMAL(9,4),
    caseratepercentage DECIMAL(9,4),
    isAllowSecondCR BIT DEFAULT 0
);

-- The package (and its case-rate description) a diagnosis falls under; a code may fall under several.
CREATE TABLE tbMed_MedicalCaseRates (
    ICDCode VARCHAR(10) NOT NULL,
    PackageId VARCHAR(10) NOT NULL,
    Description VARCHAR(255),
    PRIMARY KEY (ICDCode, PackageId)
);

-- The package (and description) of an RVS procedure code.
CREATE TABLE tbMed_Procedures (
    rvscode VARCHAR(10) NOT NULL,
    PackageID VARCHAR(10) NOT NULL,
    Description VARCHAR(255),
    PRIMARY KEY (rvscode, PackageID)
);

-- Relative value units by RVS code (node_key).
CREATE TABLE tbmedrvs (
    node_key VARCHAR(10) NOT NULL PRIMARY KEY,
    Description VARCHAR(255),
    Unit DECIMAL(9,2)
);

-- The PHIC benefits billing has computed for an admission, one row per case rate claimed.
CREATE TABLE TBMEDACTUAL (
    IDNUM VARCHAR(15) NOT NULL,
    PackageID VARCHAR(10),
    CaseType CHAR(1),
    HCIAmount MONEY,
    PFAmount MONEY,
    ComputedDate DATETIME
);
CREATE INDEX ixMedActualIDNum ON TBMEDACTUAL (IDNUM);
