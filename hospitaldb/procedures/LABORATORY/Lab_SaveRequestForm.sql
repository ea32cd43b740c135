-- One line of the laboratory request form: service (?1), examination (?2), specimen (?3), user (?4),
-- section (?5), requesting nurse (?6), priority (?7), account (?8), request (?9), doctor (?10), when
-- (?11, as text) and the user who encoded it (?12).
INSERT INTO LABORATORY..tbLabRequestForm (ServiceCode, ExamID, SpecimenID, UserID, SectionID, RequestedBy, Priority, AccountNum,
                                          RequestNum, DoctorID, RequestDate, EncodedBy)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, TODATETIME(?11), ?12);
