#include "BillingStore.h"

#include "RowMapping.h"

namespace BillingStore {

std::optional<Billing> find(const QString &gatePass, bool *ok)
{
    return LocalDb::fromFirst<Billing>(
        LocalDb::firstRow(QStringLiteral("Billings"), {{QStringLiteral("Phealth"), gatePass}}, ok));
}

} // namespace BillingStore
