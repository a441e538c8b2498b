#include "BillingStore.h"

#include "DayRows.h"
#include "RowMapping.h"

namespace BillingStore {

std::optional<Billing> find(const QString &gatePass, bool *ok)
{
    return LocalDb::fromFirst<Billing>(
        LocalDb::firstRow(QStringLiteral("Billings"), {{QStringLiteral("Phealth"), gatePass}}, ok));
}

QList<Billing> ofDays(const QStringList &days, const std::optional<QString> &plate, bool *ok)
{
    return DayRows::select<Billing>(QStringLiteral("Billings"), QStringLiteral("Loans"), days, QStringLiteral("SSS"),
                                    plate, ok);
}

QHash<QString, QString> references(const QStringList &gatePasses, bool *ok)
{
    // Texts compared as UNICASE compares them: case-folded.
    QHash<QString, QStringList> wanted;
    for (const QString &g : gatePasses)
        wanted[g.toCaseFolded()].append(g);
    QHash<QString, QString> found;
    bool read = true;
    if (!wanted.isEmpty()) {
        read = LocalDb::forEachRow(QStringLiteral("SELECT Phealth, Status FROM Billings ORDER BY rowid"), {},
                                   [&](const QSqlQuery &q) {
                                       const auto w = wanted.find(q.value(0).toString().toCaseFolded());
                                       if (w == wanted.end())
                                           return;
                                       const QString status = q.value(1).toString();
                                       for (const QString &g : *w)
                                           found.insert(g, status);
                                       wanted.erase(w); // the first billing of a gate pass counts
                                   });
    }
    if (ok)
        *ok = read;
    return read ? found : QHash<QString, QString>();
}

} // namespace BillingStore
