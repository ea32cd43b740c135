-- Posts a diet ordered at a station: admission (?1), hospital number (?2), diet (?3), when it was posted
-- (?4, as text), remarks (?5), the nurse's full name (?6) and 'Y' for an extra meal (?7). The diet and
-- its remarks become the admission's own, and the order joins the dietary department's list.
UPDATE PATIENT_DATA..tbPatient2 SET DietID = ?3, DietRemarks = ?5 WHERE IDNum = ?1;
INSERT INTO STATION..tbNurseDietOrders (IDNum, HospNum, DietID, OrderDate, Remarks, OrderedBy, ExtraMeal)
VALUES (?1, ?2, ?3, TODATETIME(?4), ?5, ?6, ?7);
