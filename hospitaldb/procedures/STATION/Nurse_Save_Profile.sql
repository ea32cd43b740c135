-- The nursing profile of admission ?2 of patient ?1: the brief history (?3), the physical examination
-- of the skin, head and neck, thorax, abdomen, extremities, lymph nodes, genitalia, rectum and the
-- neurological one (?4 to ?12), past-history codes 1 to 4 (?13 to ?16), social-history codes 1 to 3
-- (?17 to ?19), family-history codes 1 to 4 (?20 to ?23), when it was saved ("mm/dd/yyyy hh:mm:ss AM/PM",
-- ?24), by whom (?25), the other family history (?26) and the other examination data (?27). The
-- admission's row is written over, or made when it has none.
UPDATE STATION..tbNurseProfile
SET BriefHistory = ?3, PEskin = ?4, PEheadneck = ?5, PEthorax = ?6, PEabdomen = ?7, PEextremeties = ?8,
    PElympnodes = ?9, PEgenitalia = ?10, PErectal = ?11, PEneurological = ?12,
    PH1 = ?13, PH2 = ?14, PH3 = ?15, PH4 = ?16, PSH1 = ?17, PSH2 = ?18, PSH3 = ?19,
    FH1 = ?20, FH2 = ?21, FH3 = ?22, FH4 = ?23, EntryDate = TODATETIME(?24), UserID = ?25, Others = ?26, PEOthers = ?27
WHERE Hospnum = ?1 AND IDNum = ?2;
INSERT INTO STATION..tbNurseProfile (Hospnum, IDNum, BriefHistory, PEskin, PEheadneck, PEthorax, PEabdomen, PEextremeties,
                                     PElympnodes, PEgenitalia, PErectal, PEneurological, PH1, PH2, PH3, PH4, PSH1, PSH2,
                                     PSH3, FH1, FH2, FH3, FH4, EntryDate, UserID, Others, PEOthers)
SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23,
       TODATETIME(?24), ?25, ?26, ?27
WHERE NOT EXISTS (SELECT 1 FROM STATION..tbNurseProfile WHERE Hospnum = ?1 AND IDNum = ?2);
