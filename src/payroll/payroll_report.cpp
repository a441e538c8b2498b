/*
 * Computes the report's figures. Each person's amounts come from CrewPayroll::compute, and every
 * later step reads the formatted cells back through cellNumber, so the breakdown, the views and
 * the row menu all work from what the list shows. A cell with no number counts as 0 in sums and
 * disables the row menu.
 */
#include "payroll_report.h"

#include "Money.h"
#include "VbRuntime.h"
#include "crew_payroll.h"

namespace PayrollReport {

Amounts amountsOf(const QString &name, const QString &period)
{
    // Truck types only name the trips; the sums do not need them.
    // Plain sums, rounded only where they are shown and in the net.
    const CrewPayroll::Payroll p = CrewPayroll::compute(name, period, {});
    // Only the net is rounded here; salary and deductions stay as raw sums until amountText
    // formats them.
    return {p.amountSum, p.deductionSum, Vb::roundHalfEven(p.amountSum - p.deductionSum, 2)};
}

QString amountText(double value)
{
    return Vb::format(value, QStringLiteral("###,###.00"));
}

std::optional<double> cellNumber(const QString &text)
{
    const Money::Typed cell = Money::typed(text);
    // A blank cell is refused explicitly, while a cell with a problem other than NotANumber still
    // gives its value.
    if (text.trimmed().isEmpty() || cell.problem == Money::Typed::NotANumber)
        return std::nullopt;
    return Vb::roundHalfEven(cell.value, 2);
}

double cellAmount(const QString &text)
{
    return cellNumber(text).value_or(0.0);
}

Breakdown breakdownOf(const QList<RowCells> &rows)
{
    double salary = 0, deductions = 0, shortSum = 0;
    for (const RowCells &row : rows) {
        salary += cellAmount(row.salary);
        deductions += cellAmount(row.deductions);
        const double net = cellAmount(row.net);
        // The cut-off is 1.00, not 0. For example, nets of 500, 0.50 and -20 give a shortSum of
        // -19.50, so SHORT is 19.50 and TOTAL is SUB TOTAL plus 19.50.
        if (net < 1.0)
            shortSum += net;
    }
    // Sums of cents carry a binary remainder; the figures are cents.
    Breakdown b;
    b.salary = Vb::roundHalfEven(salary, 2);
    b.deductions = Vb::roundHalfEven(deductions, 2);
    b.subTotal = Vb::roundHalfEven(salary - deductions, 2);
    b.shortage = Vb::roundHalfEven(-shortSum, 2);
    b.total = Vb::roundHalfEven(b.subTotal + b.shortage, 2);
    return b;
}

bool keeps(View view, const RowCells &row)
{
    switch (view) {
    case View::All: {
        const QString none = QStringLiteral(".00");
        // A row is hidden only when all three trimmed cells show exactly ".00".
        return !(Vb::trim(row.salary) == none && Vb::trim(row.deductions) == none && Vb::trim(row.net) == none);
    }
    case View::WithSalary:
        return cellAmount(row.net) > 0;
    case View::ShortSalary:
        return cellAmount(row.net) < 0;
    }
    return true;
}

RowMenu rowMenu(const RowCells &row)
{
    const std::optional<double> net = cellNumber(row.net);
    const std::optional<double> deductions = cellNumber(row.deductions);
    // Summary rows read as no number, so both entries stay disabled.
    if (!net || !deductions)
        return {};
    // For example, deductions of 250.00 and a net of -50.00 enable both entries.
    return {*deductions >= 1.0, *net < 1.0};
}

double shortOf(const RowCells &row)
{
    return -cellAmount(row.net);
}

} // namespace PayrollReport
