-- Settles a pending room-transfer notice: ?1 hospital number, ?2 admission number, ?3 the validated
-- user, ?4 old room, ?5 new room, ?6 transfer number, ?7 the action: 1 confirms, 2 revokes.
UPDATE PATIENT_DATA..tbRoom_Transfer_Communication
SET RecordStatus = CASE WHEN ?7 = 1 THEN 'C' ELSE 'R' END, SettledBy = ?3, SettledDate = GETDATE()
WHERE TransNum = ?6 AND IDNum = ?2 AND ISNULL(RecordStatus, '') = '';
