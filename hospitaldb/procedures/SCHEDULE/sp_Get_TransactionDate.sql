-- The scheduling server's clock.
SELECT GETDATE() AS tdate;
