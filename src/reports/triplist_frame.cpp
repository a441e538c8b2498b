/*
 * Binds the controls of a trip list window to shared behaviour: the date and plate boxes, and the
 * search that turns the date boxes into a day list and then calls the window's fill callback. It
 * also covers grid row building, plus the popup menu and Delete key that re-date or delete the
 * trip of the current row. List builders call setColumns first, then appendDayRow or appendRow for
 * each row, and setRowTrip for rows that carry a trip. m_columns, m_lastDay and m_trips hold that
 * state until the next setColumns. Delete and re-date act only on a row whose tag finds a trip in
 * m_trips that TripStore still reports as stored.
 */
#include "triplist_frame.h"

#include "DataGrid.h"
#include "Dialogs.h"
#include "FunctionsBoxes.h"
#include "GridExport.h"
#include "GridLook.h"
#include "HeldKeys.h"
#include "StyledButton.h"
#include "TripStore.h"
#include "TruckStore.h"
#include "Twips.h"
#include "VbRuntime.h"
#include "frmPreviewTripExpenses.h"
#include "mdlImportLVTR.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int KeyDelete = 46;
constexpr int RightButton = 2;

void recordNotFound()
{
    Vb::MsgBox(QStringLiteral("Record Not Found!"), Vb::vbExclamation, QStringLiteral("Not Found"));
}

void failed(const QString &text)
{
    Vb::MsgBox(text, Vb::vbCritical, QStringLiteral("Error"));
}

} // namespace

TripListFrame::TripListFrame(QWidget *window, const Controls &controls, std::function<void()> fill)
    : QObject(window)
    , m_window(window)
    , m_c(controls)
    , m_fill(std::move(fill))
{
    // The date boxes take typed text as typed: a choice from the list is their click, and a typed
    // text is never completed nor reported as a choice when the box is left.
    QStringList months, days, years;
    // Month and day items are zero-padded because expand accepts only two-digit months; a chosen
    // item always reads 01 to 12 or 01 to 31.
    for (int m = 1; m <= 12; ++m)
        months.append(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    for (int d = 1; d <= 31; ++d)
        days.append(QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')));
    // The offered years run from 2006 to 2050, but a typed year outside them is still read.
    for (int y = 2006; y <= 2050; ++y)
        years.append(QString::number(y));
    // The plate box gets the same font and typing behaviour with no items here; LOADPlateNumbers
    // fills it later.
    const std::pair<QComboBox *, QStringList *> lists[] = {{m_c.fromMonth, &months}, {m_c.fromDay, &days},
                                                           {m_c.fromYear, &years},   {m_c.toMonth, &months},
                                                           {m_c.toDay, &days},       {m_c.toYear, &years},
                                                           {m_c.plate, nullptr}};
    QFont tahoma975(QStringLiteral("Tahoma"));
    tahoma975.setPointSizeF(9.75);
    for (const auto &[combo, items] : lists) {
        combo->setFont(tahoma975);
        combo->setEditable(true);
        Boxes::keepTypedText(combo);
        if (items)
            Boxes::addItems(combo, *items);
        // Every box starts blank, so Search does nothing until the three FROM boxes hold text.
        combo->setEditText(QString());
    }

    // Choosing a FROM month or year copies it into the matching TO box, so a range within one
    // month needs only the FROM choices and a day.
    connect(m_c.fromMonth, &QComboBox::activated, this, [this] { m_c.toMonth->setEditText(m_c.fromMonth->currentText()); });
    connect(m_c.fromYear, &QComboBox::activated, this, [this] { m_c.toYear->setEditText(m_c.fromYear->currentText()); });
    connect(m_c.fromDay, &QComboBox::activated, this, &TripListFrame::fromDayChosen);
    connect(m_c.allTrucks, &QRadioButton::clicked, this, [this] { m_c.plate->hide(); });
    connect(m_c.onePlate, &QRadioButton::clicked, this, &TripListFrame::plateOptionClicked);
    // Choosing a plate from the list runs the search at once.
    connect(m_c.plate, &QComboBox::activated, this, &TripListFrame::Search);
    // The boxes exclude each other only when one is ticked; unticking one leaves both clear.
    connect(m_c.check1, &QCheckBox::clicked, this, [this] {
        if (m_c.check1->isChecked())
            m_c.check2->setChecked(false);
    });
    connect(m_c.check2, &QCheckBox::clicked, this, [this] {
        if (m_c.check2->isChecked())
            m_c.check1->setChecked(false);
    });
    connect(m_c.dayListBuilder, &QPushButton::clicked, this, &TripListFrame::BuildDayList);
    connect(m_c.search, &StyledButton::Click, this, &TripListFrame::Search);
    connect(m_c.remove, &StyledButton::Click, this, &TripListFrame::DELrecsme);
    connect(m_c.preview, &StyledButton::Click, this, &TripListFrame::Preview);
    connect(m_c.excelCopy, &StyledButton::Click, this, &TripListFrame::ExcelCopy);
    m_c.plate->hide();

    // The design both lists share.
    GridLook::dressList(m_c.grid, GridLook::Stripes::Yellow, true);
    connect(m_c.grid, &DataGrid::Click, this, &TripListFrame::ShowRecSum);
    connect(m_c.grid, &DataGrid::RowColChanged, this, &TripListFrame::ShowRecSum);
    // A direct connection, so the handler runs inside the grid's key event and receives keyCode by
    // reference.
    connect(m_c.grid, &DataGrid::KeyDown, this, &TripListFrame::gridKeyDown, Qt::DirectConnection);
    connect(m_c.grid, &DataGrid::MouseUp, this, &TripListFrame::gridMouseUp);

    m_popup = new QMenu(QStringLiteral("menu"), window);
    m_popup->setObjectName(QStringLiteral("menume"));
    auto add = [this](const char *name, const QString &text) {
        QAction *a = m_popup->addAction(text);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    // Search runs after EditDATEme whatever its outcome and rebuilds the list from the date boxes;
    // with an empty FROM box it does nothing.
    connect(add("mnuEdte", QStringLiteral("Edit Trip Date")), &QAction::triggered, this, [this] {
        EditDATEme();
        Search();
    });
    // Expenses are edited in trip entry; the lists offer the item without an action.
    add("mnuEtEX", QStringLiteral("Edit Trip Expence"))->setEnabled(false);
    connect(add("mnuDelTRec", QStringLiteral("Delete Trip Record")), &QAction::triggered, this, &TripListFrame::DELrecsme);
    connect(add("mnuRef", QStringLiteral("Refresh")), &QAction::triggered, this, &TripListFrame::Search);
}

// ---- range and filters ------------------------------------------------------------------------

TripListRange::DateBoxes TripListFrame::dateBoxes() const
{
    return {m_c.fromMonth->currentText(), m_c.fromDay->currentText(), m_c.fromYear->currentText(),
            m_c.toMonth->currentText(),   m_c.toDay->currentText(),   m_c.toYear->currentText()};
}

void TripListFrame::fromDayChosen()
{
    // For example, FROM day 28 of month 12, year 2007 sets TO to 01, 04, 2008; FROM day 10 sets
    // only the TO day, to 16.
    const TripListRange::Proposal p = TripListRange::proposeTo(dateBoxes());
    m_c.toDay->setEditText(p.toDay);
    if (p.toMonth)
        m_c.toMonth->setEditText(*p.toMonth);
    if (p.toYear)
        m_c.toYear->setEditText(*p.toYear);
}

void TripListFrame::plateOptionClicked()
{
    if (!m_c.onePlate->isChecked())
        return;
    m_c.plate->show();
    // The plate list is refilled on each click of the option, so trucks added since the last click
    // appear.
    LOADPlateNumbers();
}

void TripListFrame::LOADPlateNumbers()
{
    // A trucks table that cannot be read leaves the list empty.
    Boxes::refill(m_c.plate, TruckStore::plates());
}

std::optional<QString> TripListFrame::plateFilter() const
{
    if (m_c.allTrucks->isChecked())
        return std::nullopt;
    // With one plate chosen but none typed or picked, this returns an empty plate rather than no
    // filter.
    return Vb::trim(m_c.plate->currentText());
}

bool TripListFrame::BuildDayList()
{
    // Cleared first, so a range that fails leaves the list empty and days() returns nothing.
    m_c.dayList->clear();
    const TripListRange::Days range = TripListRange::expand(dateBoxes());
    if (range.error != TripListRange::RangeError::None) {
        Vb::MsgBox(TripListRange::errorMessage(range.error), Vb::vbExclamation, QStringLiteral("Search"));
        return false;
    }
    m_c.dayList->addItems(range.days);
    return true;
}

QStringList TripListFrame::days() const
{
    QStringList out;
    for (int i = 0; i < m_c.dayList->count(); ++i)
        out.append(m_c.dayList->item(i)->text());
    return out;
}

void TripListFrame::Search()
{
    // Only the FROM boxes are required here; BuildDayList checks the TO boxes.
    if (m_c.fromMonth->currentText().isEmpty() || m_c.fromDay->currentText().isEmpty()
        || m_c.fromYear->currentText().isEmpty())
        return;
    if (BuildDayList())
        m_fill();
}

void TripListFrame::ShowRecSum()
{
    // Row() counts from zero, hence the + 1; RowCount() includes any blank row the list builder
    // appended at the end.
    m_c.recSum->setText(QStringLiteral("Record %1 of %2").arg(m_c.grid->Row() + 1).arg(m_c.grid->RowCount()));
    m_c.recSum->adjustSize();
}

// ---- grid ---------------------------------------------------------------------------------------

void TripListFrame::setColumns(const std::vector<TripListRules::Column> &columns)
{
    DataGrid *grid = m_c.grid;
    // Redraw is left off; the list builder turns it back on once its rows are in.
    grid->setRedraw(false);
    grid->Clear();
    grid->setCols(0);
    for (const TripListRules::Column &c : columns)
        grid->AddColumn(c.caption, float(c.width));
    // Kept for appendDayRow's alignment; m_lastDay and m_trips are reset so that the new list
    // shows each day on its first row and holds no trip of an old row.
    m_columns = columns;
    m_lastDay.clear();
    m_trips.clear();
}

int TripListFrame::appendDayRow(const QString &day, const QStringList &cells)
{
    // The day shows only when it differs from the previous row's day: rows for 04/01, 04/01, 04/02
    // show 04/01, blank, 04/02.
    const int row = appendRow(day == m_lastDay ? QString() : day, cells);
    m_lastDay = day;
    for (size_t c = 0; c < m_columns.size(); ++c)
        m_c.grid->setCellAlignment(row, int(c), m_columns[c].alignment);
    return row;
}

int TripListFrame::appendRow(const QStringList &cells)
{
    // value(0) gives an empty first cell when cells is empty.
    return appendRow(cells.value(0), cells.mid(1));
}

int TripListFrame::appendRow(const QString &first, const QStringList &rest)
{
    DataGrid *grid = m_c.grid;
    // One text split at tabs, unless a stored text holds a tab of its own.
    const auto hasTab = [](const QString &t) { return t.contains(u'\t'); };
    // Common case: one tab-joined line, with its exact length reserved (the first text, plus one
    // tab and one text for each further cell).
    if (!hasTab(first) && std::none_of(rest.cbegin(), rest.cend(), hasTab)) {
        qsizetype length = first.size();
        for (const QString &t : rest)
            length += 1 + t.size();
        QString line;
        line.reserve(length);
        line += first;
        for (const QString &t : rest) {
            line += u'\t';
            line += t;
        }
        return grid->AddItem(line);
    }
    // Otherwise the row is added with its first cell only and the others are set one by one; cells
    // past the grid's column count are dropped.
    const int row = grid->AddItem(first);
    for (int c = 1; c <= rest.size() && c <= grid->Cols(); ++c)
        grid->setCellText(row, c, rest.at(c - 1));
    return row;
}

void TripListFrame::setRowTrip(int row, const TripStore::StatusTrip &trip)
{
    // The rowid becomes the tag that currentTrip reads back, and m_trips keeps the trip as listed
    // so it can later be compared with the store.
    m_c.grid->setItemTag(row, QString::number(trip.rowid));
    m_trips.insert(trip.rowid, trip);
}

void TripListFrame::setGridWidthTwips(int twips)
{
    // Only the width changes; the grid keeps its height.
    m_c.grid->resize(Twips::toPixels(twips), m_c.grid->height());
}

void TripListFrame::gridKeyDown(int &keyCode, int shift)
{
    Q_UNUSED(shift);
    // One question per press: Delete held down after an answer is no request for the next row.
    if (keyCode == KeyDelete && !HeldKeys::deliveringHeldKey())
        DELrecsme();
}

void TripListFrame::gridMouseUp(int button, int shift, float x, float y)
{
    Q_UNUSED(shift);
    // The menu opens where the button was released, mapped from viewport to screen coordinates.
    if (button == RightButton)
        m_popup->popup(m_c.grid->viewport()->mapToGlobal(QPoint(int(x), int(y))));
}

// ---- delete and re-date -------------------------------------------------------------------------

std::optional<TripStore::StatusTrip> TripListFrame::currentTrip()
{
    const int row = m_c.grid->Row();
    // A row without a trip has no tag, which reads as no rowid.
    const auto trip = m_trips.constFind(row >= 0 ? m_c.grid->ItemTag(row).toLongLong() : 0);
    if (trip == m_trips.constEnd()) {
        recordNotFound();
        return std::nullopt;
    }
    // No value means the store could not be read; false means the rowid no longer holds the trip
    // as listed; only true lets the caller act.
    const std::optional<bool> stored = TripStore::isStored(*trip);
    if (!stored) {
        failed(QStringLiteral("The trip could not be read.. Nothing was changed."));
        return std::nullopt;
    }
    if (!*stored) {
        recordNotFound();
        return std::nullopt;
    }
    return *trip;
}

void TripListFrame::DELrecsme()
{
    // When currentTrip returns none, it has already told the user why.
    const std::optional<TripStore::StatusTrip> trip = currentTrip();
    if (!trip)
        return;
    if (Vb::MsgBox(QStringLiteral("Delete this Record?"), Vb::vbYesNo | Vb::vbInformation, QStringLiteral("Delete"))
        != Vb::vbYes)
        return;
    // Each outcome is either refilled or reported; on Missing or Failed the grid is left as it
    // was.
    switch (TripStore::remove(*trip)) {
    case LocalDb::Removal::Deleted:
        // The days of the last search listed again, as a new date does, so that the counts, the
        // TOTAL row and the day shown on a day's first trip are those of the trips still there.
        m_fill();
        break;
    case LocalDb::Removal::Missing:
        recordNotFound();
        break;
    case LocalDb::Removal::Failed:
        failed(QStringLiteral("Record not deleted.. Please try again."));
        break;
    }
}

void TripListFrame::EditDATEme()
{
    // The row is read before the dialogs, so the row removed later is the one the trip came from.
    const int row = m_c.grid->Row();
    const std::optional<TripStore::StatusTrip> trip = currentTrip();
    if (!trip)
        return;
    if (Vb::MsgBox(QStringLiteral("Edit this Record?"), Vb::vbYesNo | Vb::vbInformation, QStringLiteral("Edit"))
        != Vb::vbYes)
        return;
    const QString date = Vb::trim(Vb::InputBox(
        QStringLiteral("Enter the the date.  Format: MM/DD/YYYY Example: 11/22/2007 "), QStringLiteral("Enter Date")));
    // Cancel, or no date: the trip keeps its date.
    if (date.isEmpty())
        return;
    // The format must match exactly and the day must exist: 2/3/2007 and 02/30/2007 are both
    // refused.
    if (!TripListRange::isTripDate(date)) {
        Vb::MsgBox(QStringLiteral("Invalid date.. Please enter it as MM/DD/YYYY, for example 11/22/2007."),
                   Vb::vbExclamation, QStringLiteral("Enter Date"));
        return;
    }
    switch (TripStore::setTripdate(*trip, date)) {
    case TripStore::DateChange::Changed:
        // Only this row is removed here; the count label is not updated, and the popup's action
        // follows with Search to list everything again.
        m_c.grid->RemoveItem(row);
        break;
    case TripStore::DateChange::Missing:
        recordNotFound();
        break;
    case TripStore::DateChange::Failed:
        failed(QStringLiteral("Record not updated.. Please try again."));
        break;
    }
}

// ---- preview and workbook -----------------------------------------------------------------------

void TripListFrame::Preview()
{
    // The title comes from the date boxes as they stand and from the count label's text, not from
    // the day list of the last search.
    mdlImportLVTR::sReportTitle = TripListRange::reportTitle(dateBoxes(), m_c.tripCount->text());
    frmPreviewTripExpenses::Open(m_c.grid);
}

void TripListFrame::ExcelCopy()
{
    GridExport::toExcel(*m_c.grid, 3, m_window->windowTitle());
}
