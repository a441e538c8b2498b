-- A person's pay rows and deductions of one salary period are looked up by name and period,
-- ignoring case. The indexes use SQLite's own NOCASE, which serves look-ups of plain ASCII
-- texts; an index on the program's UNICASE would make the file unwritable for any other
-- SQLite client, which lacks that collation.
CREATE INDEX IF NOT EXISTS PayrollsPersonPeriod ON Payrolls (ECOde COLLATE NOCASE, coverdate COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS DeductionsInfoPersonPeriod ON DeductionsInfo (DName COLLATE NOCASE, DateCover COLLATE NOCASE);
