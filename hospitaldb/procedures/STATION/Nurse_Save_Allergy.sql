-- The allergies of patient ?1: slots 1 to 5 (?2 to ?6), the others in words (?7) and slots 6 to 12
-- (?8 to ?14). The patient's row is written over, or made when he has none.
UPDATE PATIENT_DATA..tbMasterAllergies
SET AllergyID1 = ?2, AllergyID2 = ?3, AllergyID3 = ?4, AllergyID4 = ?5, AllergyID5 = ?6, Others = ?7,
    AllergyID6 = ?8, AllergyID7 = ?9, AllergyID8 = ?10, AllergyID9 = ?11, AllergyID10 = ?12, AllergyID11 = ?13,
    AllergyID12 = ?14
WHERE Hospnum = ?1;
INSERT INTO PATIENT_DATA..tbMasterAllergies (Hospnum, AllergyID1, AllergyID2, AllergyID3, AllergyID4, AllergyID5, Others,
                                             AllergyID6, AllergyID7, AllergyID8, AllergyID9, AllergyID10, AllergyID11,
                                             AllergyID12)
SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14
WHERE NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbMasterAllergies WHERE Hospnum = ?1);
