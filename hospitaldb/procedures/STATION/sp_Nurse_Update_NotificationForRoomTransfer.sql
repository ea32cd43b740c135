-- Settles a pending room-transfer notice: ?1 hospital number, ?2 admission number, ?3 the validated
-- user, ?4 old room, ?5 new room, ?6 transfer number, ?7 the action: 1 confirms, 2 revokes. A revoked
-- transfer takes the patient back to the old room and its rate, as long as the patient still lies in the
-- new one. Only a notice still pending is touched. Nothing is returned: the stations read the notice's
-- RecordStatus, no longer empty once it is settled.
UPDATE PATIENT_DATA..tbPatient
SET RoomID = (SELECT T.OriginalRoomID FROM PATIENT_DATA..tbRoom_Transfer_Communication T WHERE T.TransNum = ?6),
    RoomRate = (SELECT COALESCE(T.OriginalRoomRate, R.RoomRate, PATIENT_DATA..tbPatient.RoomRate)
                FROM PATIENT_DATA..tbRoom_Transfer_Communication T
                LEFT JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = T.OriginalRoomID
                WHERE T.TransNum = ?6)
WHERE ?7 = 2 AND IDNum = TRIM(?2) AND DischargeDate IS NULL
  AND EXISTS (SELECT 1 FROM PATIENT_DATA..tbRoom_Transfer_Communication T
              WHERE T.TransNum = ?6 AND T.IDNum = TRIM(?2) AND ISNULL(T.RecordStatus, '') = ''
                AND T.DestinationRoomID = PATIENT_DATA..tbPatient.RoomID AND ISNULL(T.OriginalRoomID, '') <> '');
UPDATE PATIENT_DATA..tbRoom_Transfer_Communication
SET RecordStatus = CASE WHEN ?7 = 1 THEN 'C' ELSE 'R' END, SettledBy = ?3, SettledDate = GETDATE()
WHERE TransNum = ?6 AND IDNum = TRIM(?2) AND ISNULL(RecordStatus, '') = '';
