#pragma once

#include <QString>
#include <QStringList>

// Rules of trip entry that need no window: the helper count and its suffix on the customer
// text, the helpers' pay of a trip, expense sums and balances, and the ticket's totals.
// Amount texts count as the number they show (Money::value: "1,500" is 1500; a stored text that
// is no amount, such as "12,50", by its leading number). The two figures that follow the user's
// typing, the running total and the expenses worked out from a typed balance, are empty while
// one of their texts is no amount: a save refuses that text, so no figure is shown that counts it.
namespace TripRules {

// Position (1 to 5) of the last helper name that is not empty, 0 when none is; a name of
// blanks counts as a name and a gap does not lower the count.
int helperCount(const QStringList &helperNames);

// The helper-count suffix "   (n)".
QString helperSuffix(int count);
// The customer text with the suffix of `count` helpers. A text that already ends in a
// suffix gets it replaced, so a second look-up never stacks suffixes.
QString withHelperSuffix(const QString &customer, int count);

// The helpers' pay stored with a trip: the per-helper rate times the helper count, kept to 15
// significant digits.
double helpersPay(const QString &helperRate, int count);

// Sum of amount texts.
double amountSum(const QStringList &amounts);
// The running total of the expense panel ("###,###.00"); empty while a text is no amount.
QString runningTotal(const QStringList &amounts);

// Allowance less expenses, both texts, in the plain number form.
QString balance(const QString &allowance, const QString &expenses);
// The same rounded to two decimals with halves to even (what a found trip shows).
QString roundedBalance(const QString &allowance, const QString &expenses);
// Expenses derived from a typed balance: allowance less balance, plain number form; empty while
// either text is no amount (also for a found trip whose stored allowance is none: its save asks
// for the allowance anew).
QString expensesFromBalance(const QString &allowance, const QString &balance);

// The computed figures of the printed ticket, each in the plain number form.
struct TicketTotals
{
    QString totalExpense; // sum of the six charges
    QString balance;      // cash allowance less the total
    QString shortOver;    // balance less the cash returned
};
TicketTotals ticketTotals(const QStringList &charges, const QString &cashAllowance, const QString &cashReturn);

} // namespace TripRules
