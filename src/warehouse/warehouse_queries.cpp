#include "warehouse_queries.h"

#include "VbRuntime.h"
#include "modWMSFunction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <functional>

namespace WarehouseQueries {

namespace {

// A column's value as the lists show it: NULL (or a missing column) is the empty text, a
// floating value its plain number form.
QString text(const QSqlRecord &row, const char *column)
{
    const QVariant v = row.value(QLatin1String(column));
    if (v.isNull() || !v.isValid())
        return QString();
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return Vb::plainNumber(v.toDouble());
    return v.toString();
}

QDateTime dateTime(const QSqlRecord &row, const char *column)
{
    const QVariant v = row.value(QLatin1String(column));
    return v.isNull() ? QDateTime() : v.toDateTime();
}

// Runs one statement with its bound values on the warehouse connection and hands every row
// to `take`.
template <class T>
Reply<T> run(const QString &sql, const QVariantList &values, const std::function<void(const QSqlRecord &, T &)> &take)
{
    Reply<T> reply;
    QSqlDatabase db = modWMSFunction::cnLomag();
    if (!db.isOpen()) {
        reply.error = QStringLiteral("The warehouse database is not connected.");
        return reply;
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        reply.error = q.lastError().text();
        return reply;
    }
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        reply.error = q.lastError().text();
        return reply;
    }
    while (q.next())
        take(q.record(), reply.value);
    if (q.lastError().isValid()) {
        reply.error = q.lastError().text();
        reply.value = T{};
        return reply;
    }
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

} // namespace

Reply<QList<NoteRow>> findNotes(NoteKind kind, const QDate &from, const QDate &to)
{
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
    return run<QString>(QStringLiteral("SELECT * FROM dbo.tslForwarder WHERE ForwarderName = ?"), {forwarderName},
                        [](const QSqlRecord &r, QString &link) { link = Vb::trim(text(r, "DirectLink")); });
}

bool connectionAlive()
{
    return modWMSFunction::IsConnected(modWMSFunction::cnLomag());
}

} // namespace WarehouseQueries
