-- One transcription note, pending for the pharmacy: the request's first 18 values as the nurse log book
-- takes them (12 unused), then the save's "AS" assessment number (?19) and the patient's room (?20).
INSERT INTO STATION..tbNurseTranscriptionNote
    (HospNum, IDNum, InOut, ItemID, Amount, Quantity, Dosage, SectionID, RequestDate, RevenueID, DoctorID, UserID,
     Remarks, Description, StationID, Stat, IsGeneric, AssessNum, RoomID, Status)
SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, TODATETIME(?9), ?10, ?11, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, '';
