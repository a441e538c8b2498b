#pragma once

// The trip lists (trip status, trip expense report) over a small local database, driven as a
// user would drive them.

#include "DataGrid.h"
#include "FormDriver.h"
#include "GridRows.h"
#include "PdfReadback.h"
#include "StyledButton.h"
#include "TripStore.h"
#include "Workbook.h"
#include "frmPreviewTripExpenses.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>

namespace TripListTest {

using TestSupport::readWorkbook;
using TestSupport::Sheet;
using LocalDbTest::insert;

struct TripRow
{
    const char *date, *plate, *gatePass, *customer, *cases;
    const char *amount = "";
    const char *expenses = "";
    const char *driverPay = "";
    double helpersPay = 0;
};

inline void addTrip(const TripRow &t)
{
    insert("TripInfo", {{"Tripdate", t.date},
                        {"truckNumber", t.plate},
                        {"ECOde", t.gatePass},
                        {"Particulars", t.customer},
                        {"Cases", t.cases},
                        {"tripamount", t.amount},
                        {"tripconsume", t.expenses},
                        {"DS", t.driverPay},
                        {"HS", t.helpersPay}});
}

inline void addBilling(const char *date, const char *plate, const char *gatePass, const char *customer,
                       const char *cases, const char *reference)
{
    insert("Billings", {{"Loans", date}, {"SSS", plate}, {"Phealth", gatePass}, {"Advances", customer},
                        {"ECOde", cases}, {"Status", reference}});
}

inline void addTruck(const char *plate)
{
    insert("TruckPersonel", {{"PlateNumber", plate}});
}

// Elsewhere (the other list, or another copy of the program): the last stored trip is deleted,
// then a new trip of the same day and truck, another trip number of the day, is saved. It takes
// the deleted trip's rowid.
inline void replaceLastTrip(const QString &gatePass)
{
    const QSqlRecord last = LocalDbTest::rows("TripInfo").last();
    const qint64 rowid = LocalDb::rowidOf(last);
    QVERIFY(LocalDb::deleteRow(QStringLiteral("TripInfo"), rowid));
    TripStore::Trip trip;
    trip.PersonelTypes = QStringLiteral("Other Firm");
    trip.Tripdate = LocalDbTest::value(last, "Tripdate");
    trip.truckNumber = LocalDbTest::value(last, "truckNumber");
    trip.TimeTime = QStringLiteral("2");
    trip.ECOde = gatePass;
    trip.Particulars = QStringLiteral("Never listed");
    QCOMPARE(TripStore::save(trip), LocalDb::Write::Added);
    QCOMPARE(LocalDb::rowidOf(LocalDbTest::rows("TripInfo").last()), rowid);
}

// Gate pass of every stored trip, in stored order.
inline QStringList storedGatePasses()
{
    QStringList out;
    for (const QSqlRecord &r : LocalDbTest::rows("TripInfo"))
        out.append(LocalDbTest::value(r, "ECOde"));
    return out;
}

// Tripdate of every stored trip, in stored order.
inline QStringList storedDates()
{
    QStringList out;
    for (const QSqlRecord &r : LocalDbTest::rows("TripInfo"))
        out.append(LocalDbTest::value(r, "Tripdate"));
    return out;
}

template <class Window>
class Driver : public FormDriver<Window>
{
public:
    using Base = FormDriver<Window>;
    using Base::get;
    using Base::choose;

    Window &open() { return Base::show(std::make_unique<Window>()); }

    DataGrid *grid(const char *name = "listEntries") const { return this->template get<DataGrid>(name); }

    // Chooses the FROM month, day and year from their lists ("MM/DD/YYYY").
    void chooseFrom(const QString &date)
    {
        const QStringList p = date.split(u'/');
        choose("Combo2", p[0]);
        choose("Combo4", p[2]);
        choose("Combo3", p[1]);
    }
    QString toDate() const { return Base::text("Combo5") + u'/' + Base::text("Combo6") + u'/' + Base::text("Combo7"); }
    void search() { clickButton("ButSearch"); }
    void clickButton(const char *name) { Q_EMIT this->template get<StyledButton>(name)->Click(); }
    // Clicks an option button or check box on its box.
    void tick(const char *name)
    {
        QWidget *w = get(name);
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->height() / 2));
    }

    QStringList dayList() const
    {
        QStringList out;
        auto *list = this->template get<QListWidget>("List1");
        for (int i = 0; i < list->count(); ++i)
            out.append(list->item(i)->text());
        return out;
    }
    // The texts of a grid row, cells joined by '|'.
    QString row(int r, const char *gridName = "listEntries") const { return GridRows::row(grid(gridName), r); }
    QStringList rows(const char *gridName = "listEntries") const { return GridRows::rows(grid(gridName)); }
    QStringList headings() const
    {
        QStringList out;
        for (int c = 0; c <= grid()->Cols(); ++c)
            out.append(grid()->ColHeading(c));
        return out;
    }
    QList<int> alignments(int r) const
    {
        QList<int> out;
        for (int c = 0; c <= grid()->Cols(); ++c)
            out.append(grid()->CellAlignment(r, c));
        return out;
    }
    // Makes a grid row current with a click, as the user would.
    void clickRow(int r)
    {
        DataGrid *g = grid();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(20, g->RowTop(r) + g->RowHeightPx() / 2));
        QCOMPARE(g->Row(), r);
    }
    void rightClickRow(int r)
    {
        DataGrid *g = grid();
        QTest::mouseClick(g->viewport(), Qt::RightButton, {}, QPoint(20, g->RowTop(r) + g->RowHeightPx() / 2));
    }
    QAction *menuItem(const char *name) const { return this->template get<QMenu>("menume")->template findChild<QAction *>(QLatin1String(name)); }
    void pressDelete() { QTest::keyClick(grid(), Qt::Key_Delete); }

    // Clicks "Make EXCEL copy" and reads the workbook it opened, which is then removed; a sheet
    // with an error when none was opened.
    Sheet excelCopy()
    {
        clickButton("StyledButton1");
        const auto opened = this->responder.records(Platform::DialogRecord::OpenDocument);
        if (opened.isEmpty()) {
            Sheet none;
            none.error = QStringLiteral("no workbook was opened");
            return none;
        }
        const Sheet sheet = readWorkbook(opened.last().text);
        QFile::remove(opened.last().text);
        return sheet;
    }
    // Prints the open print preview, answering its question, to `pdf`.
    void printPreview(frmPreviewTripExpenses &preview, const QString &pdf)
    {
        this->responder.setPrintOutput(pdf);
        this->responder.answer(Vb::vbOK);
        preview.PrintPL();
    }
};

} // namespace TripListTest
