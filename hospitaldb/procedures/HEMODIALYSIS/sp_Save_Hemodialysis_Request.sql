-- A station's notification for a hemodialysis treatment, in the order the station sends its values: the
-- hospital number (?1), the admission (?2), when it was sent (?3, as text), the station (?4) and room
-- (?5) of the patient, the patient's class (?6, 'P', 'S' or empty), the treatment's date and time (?7, as
-- text), the duration (?8), the type of access (?9), the dialyzer (?10), the consultant (?11) and the
-- resident (?12), the diagnosis (?13), the dialysate (?14), heparin (?15), protamine sulfate (?16), other
-- orders (?17), the transaction type (?18, 0 cash, 1 charge) and in/out (?19). The notification waits
-- for the unit as pending.
INSERT INTO HEMODIALYSIS..tbHemo_Communication (HospNum, IDNum, TransDate, StationID, RoomID, PatientClass, HemoDate, Duration,
                                                AccessType, DialyzerID, ConsultantID, ResidentID, Diagnosis, Dialysate, Heparin,
                                                ProtamineSulfate, Others, TransactionType, InOut, RecordStatus)
VALUES (?1, ?2, TODATETIME(?3), ?4, ?5, ?6, TODATETIME(?7), ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, '');
