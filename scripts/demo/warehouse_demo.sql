-- Demo content of the warehouse database for the run command. psql variables: docs (the staged
-- folder of demo documents, ending in '/').

INSERT INTO dbo.tslWMSOptions (ActiveWarehouseID, GRNPrefix, GINPrefix, CompanyLogoFilePath,
  DocumentSignatureFilePath, NameOnDocuments, CertsPrintoutText, GRNFilePath, GinFilePath, ImagesFilePath,
  TempCertFilePath, CurrentCertsFilePath, VouchersFilePath, InvoicesFilePath, POFilePath)
VALUES (1, 'GRN', 'GIN', :'docs' || 'images/logo.jpg', :'docs' || 'images/signature.jpg',
  'Northgate Parts Warehouse', '{CertPrefix} certificates of {DateofDocument}',
  :'docs' || 'grn/', :'docs' || 'gin/', :'docs' || 'images/', :'docs' || 'temp/',
  :'docs' || 'certificates/', :'docs' || 'vouchers/', :'docs' || 'invoices/', :'docs' || 'po/');

INSERT INTO dbo.Kontrahent (IDKontrahenta, Nazwa, UlicaLokal, KodPocztowy, Miejscowosc, NIP) VALUES
  (1, 'Northgate Parts Warehouse', '12 Harbor Road', '1013', 'Manila', '004-512-887-000'),
  (2, 'Santos Grocery', '4 Rizal Ave', '4027', 'Calamba', NULL),
  (3, 'Dela Cruz Trading', '88 Osmena Blvd', '6000', 'Cebu', NULL);

INSERT INTO dbo.Magazyn (IDMagazynu, Nazwa, Symbol) VALUES
  (1, 'Main warehouse', 'MAIN'),
  (2, 'Spare parts annex', 'ANNEX');

INSERT INTO dbo.RodzajTransportu (Nazwa) VALUES ('DHL Express'), ('LBC Express'), ('Own truck');

INSERT INTO dbo.tslForwarder (ForwarderName, DirectLink) VALUES
  ('DHL Express', 'https://www.dhl.com/en/express/tracking.html?AWB='),
  ('LBC Express', 'https://www.lbcexpress.com/track/?tracking_no=');

INSERT INTO dbo.wmsNote (idGIN, Kind, nDate, GIN, Account, Forwarder, TransportNumber, ShipDate, Invoice,
  InvDate, po, Status, Certs) VALUES
  (1, 'GIN', CURRENT_DATE - 2 + TIME '09:15', 'GIN 0001/26 - M1', 'Santos Grocery', 'DHL Express', '1234567890',
   CURRENT_DATE - 1, '3001', CURRENT_DATE - 2, 'PO-771', 'Shipped', 'Complete'),
  (2, 'GIN', CURRENT_DATE - 1 + TIME '14:40', 'GIN/0002/2026', 'Dela Cruz Trading', 'LBC Express', 'LBC-55501',
   CURRENT_DATE, '3002', CURRENT_DATE - 1, 'PO-772', 'Packed', 'Missing'),
  (3, 'GIN', CURRENT_DATE + TIME '08:05', 'GIN/0003/2026', 'Santos Grocery', 'Own truck', '', NULL,
   '', NULL, 'PO-773', 'Open', ''),
  (4, 'GRN', CURRENT_DATE - 3 + TIME '10:00', 'GRN/0001/2026', 'Pacific Bearings', 'DHL Express', '99887766',
   CURRENT_DATE - 5, 'SUP-12', CURRENT_DATE - 6, 'PO-700', 'Received', 'Complete'),
  (5, 'GIN', CURRENT_DATE + TIME '07:30', 'GIN/0004/2026', 'Santos Grocery', 'DHL Express', '1234567891',
   CURRENT_DATE, '3004', CURRENT_DATE, 'PO-774', 'Shipped', 'Complete');

-- The certificates on file are those of certificates.txt beside this script (scripts/run stages
-- them). Every one of note 5 is there, so its bundle is made; notes 1 and 2 each lack one, which
-- stops theirs. A number with blanks around it is found all the same; a missing file and an empty
-- number show "Not Found"; note 3 has no items.
INSERT INTO dbo.wmsNoteItem (idGIN, Nr, Part_Number, ItemDescription, Qty, LotNumberIL, BatchNumnerIL,
  CertificateNumIL) VALUES
  (1, 1, 'BRG-6204', 'Ball bearing 6204 2RS', 12, 'L-2026-11', 'B-441', 'C-1001'),
  (1, 2, 'SEAL-35', 'Oil seal 35x52x7', 24, 'L-2026-12', 'B-442', ' C-1002 '),
  (1, 3, 'FLT-OIL-9', 'Oil filter', 6, 'L-2026-09', 'B-310', 'C-1003'),
  (2, 1, 'BLT-A42', 'V-belt A42', 10, 'L-2026-10', 'B-221', 'C-2001'),
  (2, 2, 'HOSE-19', 'Hydraulic hose 19 mm', 4, 'L-2026-08', 'B-117', 'C-2002'),
  (2, 3, 'GSK-12', 'Gasket set', 2, 'L-2026-07', 'B-090', ''),
  (5, 1, 'BRG-6205', 'Ball bearing 6205 2RS', 8, 'L-2026-13', 'B-450', 'C-3001'),
  (5, 2, 'PMP-W12', 'Water pump', 2, 'L-2026-14', 'B-451', 'C-3002'),
  (5, 3, 'FLT-AIR-4', 'Air filter', 6, 'L-2026-15', 'B-452', 'C-3003');
