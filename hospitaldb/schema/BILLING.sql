-- BILLING: accounts, charges and their adjustments.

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
