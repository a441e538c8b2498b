/*
 * Reads and writes the warehouse tables over the connection that modWMSFunction::cnLomag gives.
 * Each public call builds one parameterised statement and passes it through execute, which
 * prepares, binds and runs it. Reads go through run, which turns each row into the result with a
 * per-query callback; writes go through write, which reports rows affected. Results come back as a
 * Reply whose ok and error tell whether the whole statement succeeded, and no state is kept
 * between calls.
 */
#include "warehouse_queries.h"

#include "VbRuntime.h"
#include "modWMSFunction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <functional>
#include <optional>

namespace WarehouseQueries {

namespace {

// A column's value as the lists show it: NULL (or a missing column) is the empty text, a
// floating value its plain number form.
QString text(const QSqlRecord &row, const char *column)
{
    const QVariant v = row.value(QLatin1String(column));
    // A column the row lacks yields an invalid QVariant, so both checks land on the empty text.
    if (v.isNull() || !v.isValid())
        return QString();
    // Only floating values take the Vb::plainNumber form; integers, texts and dates use QVariant's
    // own conversion.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return Vb::plainNumber(v.toDouble());
    return v.toString();
}

QDateTime dateTime(const QSqlRecord &row, const char *column)
{
    const QVariant v = row.value(QLatin1String(column));
    // A NULL date becomes the null QDateTime, which dateText shows as the empty text.
    return v.isNull() ? QDateTime() : v.toDateTime();
}

// Runs one statement with its bound values on the warehouse connection; none, with the reason
// in `error`, when it could not.
std::optional<QSqlQuery> execute(const QString &sql, const QVariantList &values, QString &error)
{
    QSqlDatabase db = modWMSFunction::cnLomag();
    if (!db.isOpen()) {
        error = QStringLiteral("The warehouse database is not connected.");
        return std::nullopt;
    }
    QSqlQuery q(db);
    // Forward-only is enough because each result is read once, from the first row to the last, and
    // the driver then need not cache rows.
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        error = q.lastError().text();
        return std::nullopt;
    }
    // Values bind by position, so their order must match the ? marks in the statement.
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        error = q.lastError().text();
        return std::nullopt;
    }
    return q;
}

// Runs one statement and hands every row to `take`.
template <class T>
Reply<T> run(const QString &sql, const QVariantList &values, const std::function<void(const QSqlRecord &, T &)> &take)
{
    Reply<T> reply;
    std::optional<QSqlQuery> q = execute(sql, values, reply.error);
    if (!q)
        return reply;
    while (q->next())
        take(q->record(), reply.value);
    // An error met while fetching discards the rows already taken, so a failed reply never carries
    // part of a list.
    if (q->lastError().isValid()) {
        reply.error = q->lastError().text();
        reply.value = T{};
        return reply;
    }
    // ok is set only here, after every row has been read without error.
    reply.ok = true;
    return reply;
}

NoteRow noteRow(const QSqlRecord &r)
{
    NoteRow n;
    n.idGIN = text(r, "idGIN");
    n.nDate = dateTime(r, "nDate");
    n.GIN = text(r, "GIN");
    n.Account = text(r, "Account");
    n.Forwarder = text(r, "Forwarder");
    n.TransportNumber = text(r, "TransportNumber");
    n.ShipDate = dateTime(r, "ShipDate");
    n.Invoice = text(r, "Invoice");
    n.InvDate = dateTime(r, "InvDate");
    n.po = text(r, "po");
    n.Status = text(r, "Status");
    n.Certs = text(r, "Certs");
    return n;
}

void addNote(const QSqlRecord &r, QList<NoteRow> &rows)
{
    rows.append(noteRow(r));
}

// Runs one writing statement; the value is the number of rows written.
Reply<int> write(const QString &sql, const QVariantList &values)
{
    Reply<int> reply;
    const std::optional<QSqlQuery> q = execute(sql, values, reply.error);
    if (!q)
        return reply;
    // numRowsAffected answers -1 when the driver cannot tell, which counts as a failure; 0 is a
    // success that wrote nothing.
    reply.value = q->numRowsAffected();
    reply.ok = reply.value >= 0;
    if (!reply.ok)
        reply.error = QStringLiteral("The server did not say how many rows it wrote.");
    return reply;
}

// The column names of tslWMSOptions, by OptionsColumn.
const char *const kOptionsColumns[] = {
    "ActiveWarehouseID", "GRNPrefix", "GINPrefix", "CompanyLogoFilePath", "DocumentSignatureFilePath",
    "NameOnDocuments", "CertsPrintoutText", "GRNFilePath", "GinFilePath", "ImagesFilePath", "TempCertFilePath",
    "CurrentCertsFilePath", "VouchersFilePath", "InvoicesFilePath", "POFilePath"};

WarehouseRow warehouseRow(const QSqlRecord &r)
{
    return {text(r, "IDMagazynu"), text(r, "Nazwa"), text(r, "Symbol")};
}

void addWarehouse(const QSqlRecord &r, QList<WarehouseRow> &rows)
{
    rows.append(warehouseRow(r));
}

} // namespace

Reply<QList<NoteRow>> findNotes(NoteKind kind, const QDate &from, const QDate &to)
{
    // Both note kinds are filtered and sorted alike. from and to are whole days: 01/03 to 31/03
    // runs from 01/03 00:00:00 to 31/03 23:59:59, both ends included by BETWEEN, newest note
    // first.
    const QString function = kind == NoteKind::GIN ? QStringLiteral("dbo.tslFindGIN()") : QStringLiteral("dbo.tslFindGRN()");
    // Dates travel as date-time values, so no server date format can misread them.
    return run<QList<NoteRow>>(QStringLiteral("SELECT * FROM ") + function
                                   + QStringLiteral(" WHERE nDate BETWEEN ? AND ? ORDER BY nDate DESC"),
                               {QDateTime(from, QTime(0, 0, 0)), QDateTime(to, QTime(23, 59, 59))}, addNote);
}

Reply<QList<NoteRow>> notesByCustomer(const QString &customer)
{
    return run<QList<NoteRow>>(QStringLiteral("SELECT * FROM dbo.tslFNGINbyCustomer(?)"), {customer}, addNote);
}

Reply<QList<ItemRow>> noteItems(qint64 noteId)
{
    // The id is bound as a 64-bit value and cast to INTEGER on the server.
    return run<QList<ItemRow>>(QStringLiteral("SELECT * FROM dbo.tslZorzor(CAST(? AS INTEGER))"), {noteId},
                               [](const QSqlRecord &r, QList<ItemRow> &rows) {
                                   rows.append({text(r, "Nr"), text(r, "Part_Number"), text(r, "ItemDescription"),
                                                text(r, "Qty"), text(r, "LotNumberIL"), text(r, "BatchNumnerIL"),
                                                text(r, "CertificateNumIL")});
                               });
}

Reply<QList<CertSearchRow>> searchCertificates(qint64 noteId)
{
    return run<QList<CertSearchRow>>(QStringLiteral("SELECT * FROM dbo.SearchCert(CAST(? AS INTEGER))"), {noteId},
                                     [](const QSqlRecord &r, QList<CertSearchRow> &rows) {
                                         rows.append({text(r, "Nr"), text(r, "Part_Number"), text(r, "Nazwa"),
                                                      text(r, "Ilosc"), text(r, "Numer_Serii"),
                                                      text(r, "Batch_Number"), text(r, "Certificate_Number")});
                                     });
}

Reply<QString> forwarderLink(const QString &forwarderName)
{
    // Each matching row overwrites the link, so with several the last one read wins; with none the
    // call still succeeds.
    return run<QString>(QStringLiteral("SELECT * FROM dbo.tslForwarder WHERE ForwarderName = ?"), {forwarderName},
                        [](const QSqlRecord &r, QString &link) { link = Vb::trim(text(r, "DirectLink")); });
}

Reply<std::optional<OptionsRow>> wmsOptions()
{
    // The whole options table is read and each row replaces the one before, so only the last row
    // counts; an empty table gives an empty optional with ok set.
    return run<std::optional<OptionsRow>>(
        QStringLiteral("SELECT * FROM dbo.tslWMSOptions"), {},
        [](const QSqlRecord &r, std::optional<OptionsRow> &last) {
            last = OptionsRow{text(r, "ActiveWarehouseID"), text(r, "GRNPrefix"), text(r, "GINPrefix"),
                              text(r, "CompanyLogoFilePath"), text(r, "DocumentSignatureFilePath"),
                              text(r, "NameOnDocuments"), text(r, "CertsPrintoutText"), text(r, "GRNFilePath"),
                              text(r, "GinFilePath"), text(r, "ImagesFilePath"), text(r, "TempCertFilePath"),
                              text(r, "CurrentCertsFilePath"), text(r, "VouchersFilePath"),
                              text(r, "InvoicesFilePath"), text(r, "POFilePath")};
        });
}

Reply<int> storeOptions(const QList<OptionValue> &values)
{
    // An empty list is refused before any SQL is built, since an UPDATE with nothing after SET
    // could not run.
    if (values.isEmpty()) {
        Reply<int> reply;
        reply.error = QStringLiteral("No option to store.");
        return reply;
    }
    // Only the column names, from the fixed list above, become SQL text; every value is bound.
    QStringList assignments;
    QVariantList bound;
    for (const OptionValue &v : values) {
        // The column name is looked up by the enum's integer value, so kOptionsColumns must list
        // the columns in OptionsColumn's order.
        assignments.append(QLatin1String(kOptionsColumns[int(v.column)]) + QStringLiteral(" = ?"));
        bound.append(v.value);
    }
    // The UPDATE has no WHERE clause and so sets every row of the options table; the reply's value
    // is the number of rows changed.
    return write(QStringLiteral("UPDATE dbo.tslWMSOptions SET ") + assignments.join(QStringLiteral(", ")), bound);
}

Reply<QList<WarehouseRow>> warehouses()
{
    return run<QList<WarehouseRow>>(QStringLiteral("SELECT * FROM dbo.Magazyn"), {}, addWarehouse);
}

Reply<QList<WarehouseRow>> warehousesNamed(const QString &name)
{
    // SQL Server ignores trailing blanks when it compares texts; RTRIM makes PostgreSQL agree.
    return run<QList<WarehouseRow>>(QStringLiteral("SELECT * FROM dbo.Magazyn WHERE RTRIM(Nazwa) = ?"), {name},
                                    addWarehouse);
}

Reply<QList<WarehouseRow>> warehousesWithId(qint32 id)
{
    return run<QList<WarehouseRow>>(QStringLiteral("SELECT * FROM dbo.Magazyn WHERE IDMagazynu = ?"), {id},
                                    addWarehouse);
}

Reply<QStringList> carrierNames()
{
    // Carrier names come sorted by name, with NULL names as empty texts.
    return run<QStringList>(QStringLiteral("SELECT * FROM dbo.RodzajTransportu ORDER BY Nazwa"), {},
                            [](const QSqlRecord &r, QStringList &names) { names.append(text(r, "Nazwa")); });
}

Reply<LinkStored> storeForwarderLink(const QString &forwarderName, const QString &directLink)
{
    Reply<LinkStored> reply;
    // Update first, and insert only when the update succeeded yet touched no row, so an existing
    // forwarder's row is changed in place.
    Reply<int> written = write(QStringLiteral("UPDATE dbo.tslForwarder SET DirectLink = ? WHERE ForwarderName = ?"),
                               {directLink, forwarderName});
    // Updated stays when the update failed. Added is set once the insert is tried, even if it then
    // fails, so callers must check ok before the value.
    reply.value = LinkStored::Updated;
    if (written.ok && written.value == 0) {
        written = write(QStringLiteral("INSERT INTO dbo.tslForwarder (ForwarderName, DirectLink) VALUES (?, ?)"),
                        {forwarderName, directLink});
        reply.value = LinkStored::Added;
    }
    reply.ok = written.ok;
    reply.error = written.error;
    return reply;
}

bool connectionAlive()
{
    return modWMSFunction::LomagAnswers();
}

} // namespace WarehouseQueries
