-- The laboratory examinations charged to an admission (?1) from a station (?2): with ?4 = '0' every one
-- of them, for the list to choose from; with ?4 = '1' those of the charge slip ?3, in request order, for
-- the request form's lines. A revoked request was never done and is left out. Type is the request's
-- priority ("Y" STAT); TRANSPLANT and DIALYSIS are the codes it was sent with; NURSE requested it and
-- CNURSE charged it.
SELECT C.ItemID AS Code, COALESCE(NULLIF(C.Description, ''), C.ItemID) AS Description, C.ReferenceNum AS [CHARGE SLIP],
       FORMAT(COALESCE((SELECT MIN(B.TransDate) FROM BILLING..tbBillDailyBill B
                        WHERE B.RefNum = C.ReferenceNum AND B.ItemID = C.ItemID AND B.IDNum = C.IDNum), C.RequestDate),
              'MM/dd/yyyy hh:mm:ss tt') AS [CHARGE DATE],
       C.SectionID AS Section, ISNULL(C.Stat, 'N') AS Type, C.Specimen AS Specimen,
       ISNULL(C.DialysisID, '0') AS DIALYSIS, ISNULL(C.TransplantID, '0') AS TRANSPLANT, C.RequestNum AS RequestNum,
       C.UserID AS NURSE,
       (SELECT B.UserID FROM BILLING..tbBillDailyBill B
        WHERE B.RefNum = C.ReferenceNum AND B.ItemID = C.ItemID AND B.IDNum = C.IDNum LIMIT 1) AS CNURSE
FROM STATION..tbNurseCommunicationFile C
WHERE C.IDNum = ?1 AND C.StationID = ?2 AND C.RevenueID = 'LB' AND ISNULL(C.ReferenceNum, '') <> ''
  AND ISNULL(C.RecordStatus, '') <> 'R'
  AND (?4 <> '1' OR C.ReferenceNum = ?3)
ORDER BY C.RequestDate, C.RequestNum;
