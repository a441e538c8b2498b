/*
 * Fills the trip status grid and passes the shared range, plate filter, delete, re-date and record
 * counter work to a TripListFrame bound to this window's controls. OPENTrucExpense lists trips
 * from the trip tickets when Check1 is ticked, or from the billings otherwise, and keeps each
 * row's gate pass. It then colours column 5 of every row with a state taken from one batch lookup
 * in the other store. The frame calls OPENTrucExpense back after a search or a delete, so the grid
 * is rebuilt from empty each time.
 */
#include "frmTripStatus.h"
#include "ui_frmTripStatus.h"

#include "BillingStore.h"
#include "TripStore.h"
#include "triplist_frame.h"
#include "triplist_rules.h"


using namespace TripListRules;

frmTripStatus::frmTripStatus(QWidget *parent)
    : ChildHost::Window(parent)
    , ui(std::make_unique<Ui::frmTripStatus>())
{
    ui->setupUi(this);
    setTitleBar(ui->XANTitleBar1);
    setObjectName(QStringLiteral("frmTripStatus"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    // The frame's QObject parent is this window, so it lives as long as the window does; the
    // lambda is how the frame refills the list after a search or a delete.
    m_frame = new TripListFrame(this, TripListFrame::controlsOf(ui.get()), [this] { OPENTrucExpense(); });
}

frmTripStatus::~frmTripStatus() = default;

void frmTripStatus::LOADPlateNumbers()
{
    m_frame->LOADPlateNumbers();
}

void frmTripStatus::DELrecsme()
{
    m_frame->DELrecsme();
}

void frmTripStatus::EditDATEme()
{
    m_frame->EditDATEme();
}

void frmTripStatus::ShowRecSum()
{
    m_frame->ShowRecSum();
}

void frmTripStatus::OPENTrucExpense()
{
    DataGrid *grid = ui->listEntries;
    ui->NumberTR->clear();
    // setColumns clears the grid and forgets the previous list's trips and last day, so each fill
    // starts empty.
    m_frame->setColumns(statusColumns());

    const QStringList days = m_frame->days();
    const std::optional<QString> plate = m_frame->plateFilter();
    const bool fromTrips = ui->Check1->isChecked();

    QStringList gatePasses;
    if (fromTrips) {
        for (const TripStore::StatusTrip &trip : TripStore::statusOfDays(days, plate)) {
            if (isEmptyTrip(trip))
                continue;
            const QStringList cells = statusCells(trip);
            m_frame->setRowTrip(m_frame->appendDayRow(trip.Tripdate, cells), trip);
            // gatePasses gets one entry per appended row, in row order, so index row below names
            // that row's gate pass (the second cell).
            gatePasses.append(cells.at(1));
        }
    } else {
        for (const BillingStore::Billing &billing : BillingStore::ofDays(days, plate)) {
            const QStringList cells = statusCells(billing);
            m_frame->appendDayRow(billing.Loans, cells);
            gatePasses.append(cells.at(1));
        }
    }
    // Counted before the blank row that AddItem appends next, so trips equals the size of
    // gatePasses.
    const int trips = grid->RowCount();
    m_frame->setGridWidthTwips(gridWidthTwips(trips));
    grid->AddItem();

    ui->NumberTR->setText(QString::number(trips));
    grid->setRedraw(true);
    grid->Refresh();
    ShowRecSum();

    // The state of each trip, from one look at the other table for the whole list.
    QList<std::optional<QString>> references;
    QList<bool> found;
    // Only the list for the chosen source is filled; value(row) yields an empty optional or false
    // for an index it lacks.
    if (fromTrips)
        references = BillingStore::references(gatePasses);
    else
        found = TripStore::gatePassesFound(gatePasses);
    // Redraw stays off while the status column is painted row by row, then comes back on for a
    // single refresh.
    grid->setRedraw(false);
    for (int row = 0; row < trips; ++row) {
        const QString &gatePass = gatePasses.at(row);
        const Status status = fromTrips ? tripStatus(gatePass, references.value(row))
                                        : billingStatus(gatePass, found.value(row));
        grid->setCellText(row, 5, status.text);
        grid->setCellForeColor(row, 5, status.foreColor);
        grid->setCellBackColor(row, 5, status.backColor);
    }
    grid->setRedraw(true);
    grid->Refresh();
}
