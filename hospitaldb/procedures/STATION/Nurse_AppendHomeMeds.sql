-- One medicine the patient takes home reaches the pharmacy as a pending request, with the 23 values of a
-- medicine request: hospital number (?1), admission (?2), in/out (?3), item (?4), amount (?5), quantity
-- (?6), dosage (?7), ?8 unused, when (?9, as text), department (?10), doctor (?11), ?12 unused, user
-- (?13), remarks (?14), description (?15), station (?16), STAT (?17), generic flag (?18), ?19 to ?22
-- unused and the doctor's name (?23). The request number continues the take-home requests' own
-- fixed-width numbers.
INSERT INTO STATION..TBNURSEHOMEMEDS (REQUESTNUM, HOSPNUM, IDNUM, INOUT, ITEMID, AMOUNT, QUANTITY, DOSAGE, REQUESTDATE, REVENUEID,
                                      DOCTORID, USERID, REMARKS, DESCRIPTION, STATIONID, STAT, ISGENERIC, REQDOCTORNAME)
SELECT 'TH' || printf('%08d', COALESCE((SELECT CAST(SUBSTR(REQUESTNUM, 3) AS INTEGER) FROM STATION..TBNURSEHOMEMEDS
                                       WHERE REQUESTNUM >= 'TH' AND REQUESTNUM < 'TI' ORDER BY REQUESTNUM DESC LIMIT 1), 0) + 1),
       ?1, ?2, ?3, ?4, ?5, ?6, ?7, TODATETIME(?9), ?10, ?11, ?13, ?14, ?15, ?16, ?17, ?18, ?23;
