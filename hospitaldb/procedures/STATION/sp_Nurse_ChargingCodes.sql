-- The departments a station (?1) charges to: every revenue department but room and board, which the
-- billing office posts itself.
SELECT RevenueID, ItemName
FROM BUILD_FILE..tbCoRevenueCode
WHERE RevenueID <> 'RB'
ORDER BY RevenueID;
