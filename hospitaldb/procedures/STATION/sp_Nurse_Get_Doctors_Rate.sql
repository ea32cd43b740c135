-- A doctor's (?1) fee for a rate class (?2).
SELECT Amount
FROM BUILD_FILE..tbCoDoctorRate
WHERE DoctorID = ?1 AND RateClass = ?2 AND Amount IS NOT NULL;
