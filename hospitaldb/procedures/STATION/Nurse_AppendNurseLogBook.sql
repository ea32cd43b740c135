-- One requested examination or item reaches its department as a pending request: hospital number (?1),
-- admission (?2), in/out (?3), item (?4), amount (?5), quantity (?6), dosage (?7), section (?8), when
-- (?9, as text), department (?10), doctor (?11), ?12 unused, user (?13), remarks (?14), description
-- (?15), station (?16), STAT (?17), generic flag (?18: "1" a generic medicine, "0" or "" an item),
-- specimen (?19), transplant (?20), dialysis (?21), AM pick-up (?22), the doctor's name (?23), portable
-- (?24), ?25 unused, reason (?26), doctor text (?27) and on-call text (?28). The medicine and supply
-- requests pass the first 23 only; the rest are then Null. The request number continues the station
-- requests' fixed-width numbers.
-- @optional ?24
INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, HospNum, IDNum, InOut, ItemID, Amount, Quantity, Dosage, SectionID,
                                               RequestDate, RevenueID, DoctorID, UserID, Remarks, Description, StationID, Stat,
                                               Specimen, TransplantID, DialysisID, AMPickUp, ReqDoctorName, Portable, Reason,
                                               DoctorText, OnCall, IsGeneric)
SELECT 'NS' || printf('%08d', COALESCE((SELECT CAST(SUBSTR(RequestNum, 3) AS INTEGER) FROM STATION..tbNurseCommunicationFile
                                       WHERE RequestNum >= 'NS' AND RequestNum < 'NT' ORDER BY RequestNum DESC LIMIT 1), 0) + 1),
       ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, TODATETIME(?9), ?10, ?11, ?13, ?14, ?15, ?16, ?17, ?19, ?20, ?21, ?22, ?23, ?24, ?26, ?27, ?28, ?18;
