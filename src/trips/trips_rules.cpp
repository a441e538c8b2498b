/*
 * Works out trip figures from the texts the window holds: the helper count and the customer
 * suffix, the helpers' pay, sums and balances, and the ticket totals. Texts become numbers through
 * Money::value and go back to text through the Vb formatting calls.
 */
#include "trips_rules.h"

#include "Money.h"
#include "VbRuntime.h"

#include <QRegularExpression>

namespace TripRules {

namespace {

// Every text must be taken as an amount by Money::typed; an empty list passes.
bool allAmounts(const QStringList &texts)
{
    for (const QString &t : texts)
        if (Money::typed(t).problem != Money::Typed::Taken)
            return false;
    return true;
}

} // namespace

int helperCount(const QStringList &helperNames)
{
    // Scans from the end, so the names {"A", "", "B", "", ""} give 3.
    for (int i = int(helperNames.size()); i > 0; --i)
        if (!helperNames.at(i - 1).isEmpty())
            return i;
    return 0;
}

QString helperSuffix(int count)
{
    return QStringLiteral("   (") + QString::number(count) + u')';
}

QString withHelperSuffix(const QString &customer, int count)
{
    // The pattern needs three blanks and a bracketed number at the very end. So "Shop   (2)" is
    // cut back to "Shop" before the new suffix goes on.
    static const QRegularExpression suffix(QStringLiteral("   \\(\\d+\\)$"));
    QString base = customer;
    const QRegularExpressionMatch m = suffix.match(base);
    if (m.hasMatch())
        base.truncate(m.capturedStart());
    return base + helperSuffix(count);
}

double helpersPay(const QString &helperRate, int count)
{
    const double pay = Money::value(helperRate) * count;
    // Printing the product to 15 significant digits and reading it back rounds it to that
    // precision.
    return QString::number(pay, 'g', 15).toDouble();
}

double amountSum(const QStringList &amounts)
{
    double sum = 0;
    for (const QString &a : amounts)
        sum += Money::value(a);
    return sum;
}

QString runningTotal(const QStringList &amounts)
{
    if (!allAmounts(amounts))
        return QString();
    return Vb::format(amountSum(amounts), QStringLiteral("###,###.00"));
}

QString balance(const QString &allowance, const QString &expenses)
{
    return Vb::plainNumber(Money::value(allowance) - Money::value(expenses));
}

QString roundedBalance(const QString &allowance, const QString &expenses)
{
    return Vb::plainNumber(Vb::roundHalfEven(Money::value(allowance) - Money::value(expenses), 2));
}

QString expensesFromBalance(const QString &allowance, const QString &balanceText)
{
    if (!allAmounts({allowance, balanceText}))
        return QString();
    return Vb::plainNumber(Money::value(allowance) - Money::value(balanceText));
}

TicketTotals ticketTotals(const QStringList &charges, const QString &cashAllowance, const QString &cashReturn)
{
    TicketTotals t;
    t.totalExpense = Vb::plainNumber(amountSum(charges));
    // The balance is taken from the total text just formatted, so it counts the same figure the
    // ticket shows.
    t.balance = Vb::plainNumber(Money::value(cashAllowance) - Money::value(t.totalExpense));
    t.shortOver = Vb::plainNumber(Money::value(t.balance) - Money::value(cashReturn));
    return t;
}

} // namespace TripRules
