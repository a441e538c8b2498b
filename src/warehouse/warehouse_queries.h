#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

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

// True when the warehouse connection is open and answers a statement.
bool connectionAlive();

} // namespace WarehouseQueries
