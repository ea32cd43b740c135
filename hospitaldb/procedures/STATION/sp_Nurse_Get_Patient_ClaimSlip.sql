-- The bill claim slips waiting to be printed at a station (?1: station code): slips not yet printed of
-- the patients confined in its rooms, by room. The admission number comes first, the slip second.
SELECT C.IDNum, C.ClaimSlipID AS "Slip #",
       CONCAT(M.LastName, ', ', M.FirstName, ' ', ISNULL(M.MiddleName, '')) AS Patient,
       P.RoomID AS Room
FROM BILLING..tbBillClaimSlip C
JOIN PATIENT_DATA..tbPatient P ON P.IDNum = C.IDNum
JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID
JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum
WHERE R.StationID = ?1 AND P.DischargeDate IS NULL AND ISNULL(C.status, '') <> 'P'
ORDER BY P.RoomID, C.IDNum, C.ClaimSlipID;
