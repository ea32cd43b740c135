-- BILLING: accounts, charges and their adjustments.

-- Bill claim slips: the billing section's notice that an admission's bill is ready to be claimed, which
-- the station prints for the patient's watcher. status 'P' once printed, with the nurse who printed it.
CREATE TABLE tbBillClaimSlip (
    ClaimSlipID INTEGER NOT NULL PRIMARY KEY,
    IDNum VARCHAR(15) NOT NULL,
    BillDate DATETIME,
    Amount MONEY,
    PreparedBy VARCHAR(60),
    status CHAR(1),
    NurseID VARCHAR(10)
);
CREATE INDEX ixBillClaimSlipIDNum ON tbBillClaimSlip (IDNum);

-- The billing office's charges to patients' accounts, one row per item charged; a doctor's professional
-- fee names the doctor.
CREATE TABLE tbBillDailyBill (
    RefNum VARCHAR(15) NOT NULL,
    IDNum VARCHAR(15) NOT NULL,
    RevenueID VARCHAR(4) NOT NULL,
    ItemID VARCHAR(15),
    Description VARCHAR(255),
    Quantity FLOAT,
    Amount MONEY,
    TransDate DATETIME,
    DoctorID VARCHAR(10),
    UserID VARCHAR(10)
);
CREATE INDEX ixDailyBillAdmission ON tbBillDailyBill (IDNum, RevenueID);
CREATE INDEX ixDailyBillRefNum ON tbBillDailyBill (RefNum);
