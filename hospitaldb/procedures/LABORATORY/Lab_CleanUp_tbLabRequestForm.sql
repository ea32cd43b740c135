-- Removes the user's (?1) lines of the laboratory request form.
DELETE FROM LABORATORY..tbLabRequestForm WHERE UserID = ?1;
