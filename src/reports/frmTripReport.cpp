/*
 * Hosts a trip report whose list handling lives in a TripListFrame built from this window's
 * controls. The plate, delete, date and sum actions forward to the frame, and the frame calls
 * OPENTrucExpense back to refill the list. OPENTrucExpense picks a view from the check boxes:
 * Check2 lists trip expenses with the breakdown columns; otherwise Check1 lists trips with the
 * customer columns. The sums of every row are added into running totals that go into a TOTAL row.
 */
#include "frmTripReport.h"
#include "ui_frmTripReport.h"

#include "TripExpenseStore.h"
#include "TripStore.h"
#include "triplist_frame.h"
#include "triplist_rules.h"


using namespace TripListRules;

frmTripReport::frmTripReport(QWidget *parent)
    : ChildHost::Window(parent)
    , ui(std::make_unique<Ui::frmTripReport>())
{
    ui->setupUi(this);
    setTitleBar(ui->XANTitleBar1);
    setObjectName(QStringLiteral("frmTripReport"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    m_frame = new TripListFrame(this, TripListFrame::controlsOf(ui.get()), [this] { OPENTrucExpense(); });
}

frmTripReport::~frmTripReport() = default;

DataGrid *frmTripReport::listEntries() const
{
    return ui->listEntries;
}

QWidget *frmTripReport::Picture1() const
{
    return ui->Picture1;
}

void frmTripReport::LOADPlateNumbers()
{
    m_frame->LOADPlateNumbers();
}

void frmTripReport::DELrecsme()
{
    m_frame->DELrecsme();
}

void frmTripReport::EditDATEme()
{
    m_frame->EditDATEme();
}

void frmTripReport::ShowRecSum()
{
    m_frame->ShowRecSum();
}

void frmTripReport::OPENTrucExpense()
{
    DataGrid *grid = ui->listEntries;
    ui->NumberTR->clear();
    const bool breakdown = ui->Check2->isChecked();
    // Check2 wins when both boxes are ticked; only when neither is ticked is the list emptied.
    if (!breakdown && !ui->Check1->isChecked()) {
        // No view chosen: nothing to list under the columns shown.
        grid->setRedraw(false);
        grid->Clear();
        ui->NumberTR->setText(QStringLiteral("0"));
        grid->setRedraw(true);
        grid->Refresh();
        ShowRecSum();
        return;
    }
    const std::vector<Column> &columns = breakdown ? breakdownColumns() : customersColumns();
    const int firstSum = breakdown ? BreakdownFirstSum : CustomersFirstSum;
    m_frame->setColumns(columns);

    const QStringList days = m_frame->days();
    const std::optional<QString> plate = m_frame->plateFilter();
    // There is one running sum per summed column, from firstSum onwards. For example, 9 columns
    // with firstSum 4 give 5 sums.
    std::vector<double> sums(columns.size() - size_t(firstSum), 0.0);
    auto append = [&](const QString &day, const ReportRow &row) {
        const int r = m_frame->appendDayRow(day, row.cells);
        for (size_t i = 0; i < sums.size(); ++i)
            sums[i] += row.sums[i];
        return r;
    };
    if (breakdown) {
        for (const TripExpenseStore::Expense &e : TripExpenseStore::ofDays(days, plate))
            append(e.Tdate, breakdownRow(e));
    } else {
        for (const TripStore::ListedTrip &t : TripStore::ofDays(days, plate))
            m_frame->setRowTrip(append(t.Tripdate, customersRow(t)), t);
    }

    // A blank row separates the data from the TOTAL row. With the trailing blank row added below,
    // three rows follow the data, which is why NumberTR shows RowCount() − 3. For example, 10 data
    // rows give 13 rows and a count of 10.
    grid->AddItem();
    QStringList total{QStringLiteral("TOTAL")};
    // Empty cells pad the label columns so that the totals land under columns firstSum onwards.
    for (int c = 1; c < firstSum; ++c)
        total.append(QString());
    const int totalRow = m_frame->appendRow(total + totalCells(sums));
    for (int c = firstSum; c < int(columns.size()); ++c)
        grid->setCellAlignment(totalRow, c, Right);

    // The width depends on the final row count, so it is set only after every row, including the
    // TOTAL row, is in.
    m_frame->setGridWidthTwips(gridWidthTwips(grid->RowCount()));
    grid->AddItem();
    ui->NumberTR->setText(QString::number(grid->RowCount() - 3));
    grid->setRedraw(true);
    grid->Refresh();
    ShowRecSum();
}
