-- The local trucking database. Table and column names are those the windows use; every table
-- keeps its rows in the order they were added (rowid). Created when the file is missing;
-- an existing file only gets the tables it lacks.

CREATE TABLE IF NOT EXISTS DateCover (
  CoveredDate TEXT,
  Status TEXT
);

-- Read-only lists, filled outside the program.
CREATE TABLE IF NOT EXISTS Origin (Originname TEXT);
CREATE TABLE IF NOT EXISTS TruckWheel (TruckTypes TEXT);
CREATE TABLE IF NOT EXISTS Personels (PersonelsType TEXT);
CREATE TABLE IF NOT EXISTS Billings (
  Phealth TEXT,   -- gate pass number
  Loans TEXT,     -- trip date MM/DD/YYYY
  SSS TEXT,       -- plate number
  Advances TEXT,  -- customer
  ECOde TEXT,     -- number of cases
  Status TEXT     -- billing reference
);

-- One trip ticket; key PersonelTypes + Tripdate + truckNumber + TimeTime.
CREATE TABLE IF NOT EXISTS TripInfo (
  PersonelTypes TEXT,
  Tripdate TEXT,
  truckNumber TEXT,
  TimeTime TEXT,
  tripamount TEXT,
  coverdate TEXT,
  TPO TEXT,
  Cases TEXT,
  Particulars TEXT,
  Status TEXT,
  WT TEXT,
  TType TEXT,
  DS TEXT,
  HS REAL,
  tripconsume TEXT,
  ECOde TEXT,
  "Return" TEXT,
  Driver TEXT,
  H1 TEXT,
  H2 TEXT,
  H3 TEXT,
  H4 TEXT,
  H5 TEXT
);

-- Expenses of one trip; key Tdate + PlateNumber + TTime.
CREATE TABLE IF NOT EXISTS TruckTripExpense (
  Tdate TEXT,
  PlateNumber TEXT,
  TTime TEXT,
  GasOil TEXT,
  NealAllow TEXT,
  ToolFee TEXT,
  Xerox TEXT,
  Parking TEXT,
  Charges TEXT,
  CInfo TEXT,
  TA TEXT,
  TC REAL
);

-- Pay of one person for one trip (trip entry) or one period (office payroll). Amount keeps
-- what was written: the typed text of trip entry, the number of the office payroll.
CREATE TABLE IF NOT EXISTS Payrolls (
  ECOde TEXT,
  Amount,
  DateTrip TEXT,
  truckNumber TEXT,
  coverdate TEXT,
  TPO TEXT,
  Particulars TEXT,
  Cases TEXT,
  Ptime TEXT,
  Status TEXT
);

-- One truck with its standing crew; key PlateNumber.
CREATE TABLE IF NOT EXISTS TruckPersonel (
  PlateNumber TEXT,
  Tructype TEXT,
  Driver TEXT,
  Helper1 TEXT,
  Helper2 TEXT,
  Helper3 TEXT,
  Helper4 TEXT,
  Helper5 TEXT,
  TotalPerson INTEGER,
  Perdonels TEXT
);

-- Salary rates per wage route and truck type; key POriginCode + TruckTypes.
CREATE TABLE IF NOT EXISTS SalariesWages (
  POriginCode TEXT,
  TruckTypes TEXT,
  DriverSalary TEXT,
  Helper1 TEXT,
  Helper2 TEXT,
  Helper3 TEXT,
  Helper4 TEXT,
  Helper5 TEXT
);

-- Customers with their wage route; key Customer.
CREATE TABLE IF NOT EXISTS Cwages (
  Customer TEXT,
  Wages TEXT,
  Source TEXT
);

-- Wage routes.
CREATE TABLE IF NOT EXISTS PointOrigin (POriginName TEXT);

-- Employees; ECode is also the name of the picture file.
CREATE TABLE IF NOT EXISTS EmployeeInfo (
  ECode TEXT,
  EName TEXT,
  EAddress TEXT,
  EBdate TEXT,
  EAge TEXT,
  EDEmployed TEXT,
  EOccupation TEXT,
  EGender TEXT,
  ECivilStatus TEXT,
  ContactNumber TEXT
);

-- One deduction of one person in one salary period.
CREATE TABLE IF NOT EXISTS DeductionsInfo (
  DName TEXT,
  DDate TEXT,
  DType TEXT,
  DAmount REAL,
  Status TEXT,
  DateCover TEXT
);

-- Every person ever paid through a payroll.
CREATE TABLE IF NOT EXISTS PayrollPersonels (Names TEXT);
