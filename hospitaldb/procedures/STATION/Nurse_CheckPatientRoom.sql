-- The admission's room and station when the patient no longer lies in the room the chart shows:
-- admission (?1), hospital number (?2), the room shown (?3). No row while the patient is still there.
SELECT p.RoomID, r.StationID
FROM PATIENT_DATA..tbPatient p
LEFT JOIN BUILD_FILE..tbCoRoom r ON r.RoomID = p.RoomID
WHERE p.IDNum = ?1 AND ISNULL(p.RoomID, '') <> '' AND p.RoomID <> TRIM(?3);
