-- BILLING: accounts, charges and their adjustments.

-- Bill claim slips: the billing section's notice that an admission's bill is ready to be claimed, which
-- the station prints for the patient's watcher. An admission may have several; the station knows them by
-- the admission number alone and marks them all printed at once: status 'P', with the nurse who printed
-- them. ClaimSlipID is the billing section's own number.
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

-- Adjustments to a bill that a supervisor approved or a cancellation, return or bypass made: the
-- admission, the revenue department and item adjusted, the amount and quantity (negative for a
-- reversal), the supervisor (may be empty), the document it belongs to (charge slip, request or credit
-- memo) and the reason. Written only through STATION..sp_Nurse_Append_tbBillAdjustInfo.
CREATE TABLE tbBillAdjustInfo (
    AdjustID INTEGER PRIMARY KEY AUTOINCREMENT,
    IDNum VARCHAR(15) NOT NULL,
    RevenueID VARCHAR(4),
    ItemID VARCHAR(15),
    Amount MONEY,
    SupervisorID VARCHAR(10),
    Quantity FLOAT,
    Refnum VARCHAR(15),
    Remarks VARCHAR(255),
    TransDate DATETIME
);
CREATE INDEX ixBillAdjustInfoRefnum ON tbBillAdjustInfo (Refnum);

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

-- Discharge orders a station withdrew from billing after sending them: who, why and when.
CREATE TABLE tbBillRevokedHBPS (
    IDNum VARCHAR(15) NOT NULL,
    RevokedBy VARCHAR(10),
    Reason VARCHAR(500),
    RevokedDate DATETIME
);
CREATE INDEX ixBillRevokedHBPS ON tbBillRevokedHBPS (IDNum);

-- The counter of the "AS" assessment numbers: one row, the next number to hand out.
CREATE TABLE tbAssessmentNum (
    AssessmentNum INTEGER NOT NULL
);
