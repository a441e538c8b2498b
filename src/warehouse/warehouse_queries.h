#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// Every statement the warehouse wing runs on the warehouse program's database
// (modWMSFunction::cnLomag), one function per query. Values always travel as bound parameters;
// the SQL text is the same for SQL Server and PostgreSQL. Each function reads its rows to the end
// before it returns, so a caller never holds a result set open.
namespace WarehouseQueries {

// What a query gives back: its value, or why it failed (the driver's words).
template <class T>
struct Reply
{
    T value{};
    bool ok = false;
    QString error;
};

// A goods issue note (or goods received note) as tslFindGIN / tslFindGRN list it. Texts are
// empty for NULL, dates null.
struct NoteRow
{
    QString idGIN;
    QDateTime nDate;
    QString GIN;
    QString Account;
    QString Forwarder;
    QString TransportNumber;
    QDateTime ShipDate;
    QString Invoice;
    QDateTime InvDate;
    QString po;
    QString Status;
    QString Certs;
};

// One item of a note as tslZorzor lists it.
struct ItemRow
{
    QString Nr;
    QString Part_Number;
    QString ItemDescription;
    QString Qty;
    QString LotNumberIL;
    QString BatchNumnerIL;
    QString CertificateNumIL;
};

// One item of a note as SearchCert lists it.
struct CertSearchRow
{
    QString Nr;
    QString Part_Number;
    QString Nazwa;
    QString Ilosc;
    QString Numer_Serii;
    QString Batch_Number;
    QString Certificate_Number;
};

enum class NoteKind { GIN, GRN };

// The notes of one kind dated from `from` 00:00:00 to `to` 23:59:59, both included, newest
// first. A range whose start lies after its end finds nothing.
Reply<QList<NoteRow>> findNotes(NoteKind kind, const QDate &from, const QDate &to);

// The goods issue notes of one customer (tslFNGINbyCustomer), in the order the server gives
// them. The function has no Account or Certs column: those stay empty.
Reply<QList<NoteRow>> notesByCustomer(const QString &customer);

// The items of a note (tslZorzor), in the order the server gives them.
Reply<QList<ItemRow>> noteItems(qint64 noteId);

// The items of a note as the certificate search lists them (SearchCert).
Reply<QList<CertSearchRow>> searchCertificates(qint64 noteId);

// A carrier's tracking address prefix: DirectLink of the last tslForwarder row whose
// ForwarderName equals the name, blanks trimmed; empty when no row matches.
Reply<QString> forwarderLink(const QString &forwarderName);

// ---- Warehouse options ---------------------------------------------------------------------------

// The program's options row (tslWMSOptions). Texts as stored, NULL as the empty text;
// ActiveWarehouseID in its text form, empty for NULL.
struct OptionsRow
{
    QString ActiveWarehouseID;
    QString GRNPrefix;
    QString GINPrefix;
    QString CompanyLogoFilePath;
    QString DocumentSignatureFilePath;
    QString NameOnDocuments;
    QString CertsPrintoutText;
    QString GRNFilePath;
    QString GinFilePath;
    QString ImagesFilePath;
    QString TempCertFilePath;
    QString CurrentCertsFilePath;
    QString VouchersFilePath;
    QString InvoicesFilePath;
    QString POFilePath;
};

// The last row of tslWMSOptions as the server gives them; none when the table is empty.
Reply<std::optional<OptionsRow>> wmsOptions();

// The columns of tslWMSOptions the options window writes.
enum class OptionsColumn {
    ActiveWarehouseID, GRNPrefix, GINPrefix, CompanyLogoFilePath, DocumentSignatureFilePath, NameOnDocuments,
    CertsPrintoutText, GRNFilePath, GinFilePath, ImagesFilePath, TempCertFilePath, CurrentCertsFilePath,
    VouchersFilePath, InvoicesFilePath, POFilePath
};
struct OptionValue
{
    OptionsColumn column;
    QVariant value;
};

// Writes the given columns, and only those, in one statement. The table holds one row; should it
// hold more, every row gets the values, so that whichever row a reader takes agrees. The value
// is the number of rows written: 0 when the table has no row.
Reply<int> storeOptions(const QList<OptionValue> &values);

// A warehouse of the warehouse program (Magazyn). Texts as stored.
struct WarehouseRow
{
    QString IDMagazynu;
    QString Nazwa;
    QString Symbol;
};

// Every warehouse, in the order the server gives them.
Reply<QList<WarehouseRow>> warehouses();
// The warehouses whose name, without trailing blanks, equals the given name.
Reply<QList<WarehouseRow>> warehousesNamed(const QString &name);
// The warehouses with the given id.
Reply<QList<WarehouseRow>> warehousesWithId(qint32 id);

// The carrier names of the warehouse program (RodzajTransportu), sorted by name, as stored.
Reply<QStringList> carrierNames();

// Stores a carrier's tracking link: every tslForwarder row of that name gets it (the GIN list
// reads the last of them), or, when there is none, a row is added.
enum class LinkStored { Updated, Added };
Reply<LinkStored> storeForwarderLink(const QString &forwarderName, const QString &directLink);

// True when the warehouse connection is open and answers a statement. One that no longer answers
// counts as lost from then on (modWMSFunction::LomagAnswers): the side bar shows it.
bool connectionAlive();
// What a window says when a query failed and the connection no longer answers (it is not
// reopened, so the program must be started again).
inline const QString kConnectionLost = QStringLiteral("The warehouse database cannot be reached.\n"
                                                      "Please check the network connection and start the program again.");

} // namespace WarehouseQueries
