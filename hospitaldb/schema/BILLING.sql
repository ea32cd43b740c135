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

-- The charges to patients' accounts that are not stock items, one row per item charged; a doctor's
-- professional fee names the doctor. The billing office's own rows have no StationID. A station's charge
-- (its charging procedures) carries the station, the room, the AR code and the side: 'D' the posted line,
-- 'C' its cancellation, a line of its own under the same charge slip with negative Quantity and Amount,
-- the supervisor who allowed it and the reason in Remarks. Stock items charged by a station are on the
-- stock card (INVENTORY..tbInvStockCard) instead.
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
    UserID VARCHAR(10),
    HospNum VARCHAR(10),
    StationID VARCHAR(10),
    RoomID VARCHAR(60),
    ARCode VARCHAR(20),
    EntrySide CHAR(1),
    SupervisorID VARCHAR(10),
    Remarks VARCHAR(255)
);
CREATE INDEX ixDailyBillAdmission ON tbBillDailyBill (IDNum, RevenueID);
CREATE INDEX ixDailyBillRefNum ON tbBillDailyBill (RefNum);

-- The operation procedures billing has posted to an admission's account, by RVS code; Status 'C' when
-- the posting was cancelled.
CREATE TABLE tbBillPostedProcedure (
    IDNum VARCHAR(15) NOT NULL,
    RVSCode VARCHAR(10) NOT NULL,
    Description VARCHAR(255),
    OperationDate DATETIME,
    PostedDate DATETIME,
    UserID VARCHAR(10),
    Status CHAR(1) DEFAULT 'A'
);
CREATE INDEX ixBillPostedProcedure ON tbBillPostedProcedure (IDNum);
