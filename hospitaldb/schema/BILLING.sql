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
