-- The packages of a kind (?1; 14 the nurse-station packages): code, description and gross amount, by code.
SELECT PackageID AS Code, Package AS Description, ISNULL(Amount, 0) AS Gross
FROM BUILD_FILE..tbCoAdmPackage
WHERE PackageType = ?1
ORDER BY PackageID;
