#pragma once

// A fresh warehouse database with the program's warehouse connection open on it, and the GIN
// list window driven as a user would drive it.

#include "FormDriver.h"
#include "TestSupport.h"
#include "frmGINList.h"
#include "modWMSFunction.h"

#include <QDateEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>

namespace WarehouseTest {

// The warehouse database of one test; cnLomag is open on it until the end of the test.
class Lomag
{
public:
    Lomag()
    {
        if (!db.isValid())
            return;
        opened = WarehouseConnection::open(modWMSFunction::kLomagConnection, db.values(),
                                           modWMSFunction::kConnectionTimeOut);
    }
    ~Lomag()
    {
        modWMSFunction::closeConnections();
        modWMSFunction::resetOptionValues();
    }
    bool ready() const { return db.isValid() && opened; }
    // Ends the program's connection from the server's side, as a network failure would.
    bool dropProgramConnection()
    {
        return db.exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                      "WHERE datname = current_database() AND pid <> pg_backend_pid()"));
    }

    TestSupport::WarehouseDb db;
    bool opened = false;
};

// Four goods issue notes of March 2026 (shown newest first: 13, 12, 11, 10), items of notes 10
// and 11, one received note, and one carrier's tracking link.
inline bool seedNotes(Lomag &lomag)
{
    return lomag.db.exec(QStringLiteral(
        "INSERT INTO dbo.wmsNote (idGIN, Kind, nDate, GIN, Account, Forwarder, TransportNumber, ShipDate, Invoice,"
        " InvDate, po, Status, Certs) VALUES"
        " (10, 'GIN', '2026-03-02 09:15', 'AB 12/26 - M1', 'Santos Grocery', 'O''Neil Freight', 'TN100',"
        "  '2026-03-03', '3001', '2026-03-02', 'PO-771', 'Shipped', 'Complete'),"
        " (11, 'GIN', '2026-03-04 14:40', 'GIN/0002/2026', 'Dela Cruz', 'Nobody Carriers', 'LBC-55501', NULL,"
        "  ' 3002 ', NULL, ' PO-772 ', 'Packed', 'Missing'),"
        " (12, 'GIN', '2026-03-05 08:05', 'GIN/0003/2026', 'Santos Grocery', 'DHL', '', NULL, '', NULL, '',"
        "  'Open', ''),"
        " (13, 'GIN', '2026-03-31 23:59:59', 'GIN/0004/2026', 'Acme', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),"
        " (20, 'GRN', '2026-03-03 10:00', 'GRN/0001/2026', 'Pacific Bearings', 'DHL', '99', NULL, NULL, NULL,"
        "  NULL, 'Received', '');"
        "INSERT INTO dbo.wmsNoteItem (idGIN, Nr, Part_Number, ItemDescription, Qty, LotNumberIL, BatchNumnerIL,"
        " CertificateNumIL) VALUES"
        " (10, 1, 'BRG-6204', 'Ball bearing', 12, 'L-11', 'B-441', 'C-1001'),"
        " (10, 2, 'SEAL-35', 'Oil seal', 24, ' L-12 ', 'B-442', ' C-1002 '),"
        " (10, 3, 'FLT-9', 'Oil filter', 6, 'L-09', 'B-310', 'C-1003'),"
        " (11, 1, 'BLT-A42', 'V-belt', 10, 'L-10', 'B-221', 'C-2001');"
        "INSERT INTO dbo.tslForwarder (ForwarderName, DirectLink) VALUES"
        " ('O''Neil Freight', 'https://track.example/?n=')"));
}

// Rows of lvGIN after showing March 2026.
enum SeededRow { Note13 = 0, Note12 = 1, Note11 = 2, Note10 = 3 };

// The option folders under the application folder, with the certificates of items C-1001,
// C-1002 and C-2001 (C-1003 has none).
inline void setFolders(const TestSupport::TempAppFolder &app)
{
    const QString root = app.path() + u'/';
    modWMSFunction::sCurrentCertsFilePath = root + QStringLiteral("certs/");
    modWMSFunction::sGinFilePath = root + QStringLiteral("gin/");
    modWMSFunction::sVouchersFilePath = root + QStringLiteral("vouchers/");
    modWMSFunction::sPOFilePath = root + QStringLiteral("po/");
    modWMSFunction::sInvoicesFilePath = root + QStringLiteral("invoices/");
    for (const char *c : {"C-1001", "C-1002", "C-2001"})
        app.writeFile(QStringLiteral("certs/") + QLatin1String(c) + QStringLiteral(".pdf"), "%PDF-1.4\n");
}

#define PB_NEED_LOMAG(lomag)                                                                         \
    do {                                                                                             \
        PB_SKIP_WITHOUT_POSTGRES();                                                                  \
        QVERIFY2((lomag).ready(), qPrintable((lomag).db.error()));                                   \
    } while (0)

// The rows of a list, each as its column texts joined by '|'.
inline QStringList rows(const QTreeWidget *list, int columns = -1)
{
    QStringList out;
    const int n = columns < 0 ? list->columnCount() : columns;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < n; ++c)
            cells.append(list->topLevelItem(r)->text(c));
        out.append(cells.join(u'|'));
    }
    return out;
}

class GinListDriver : public FormDriver<frmGINList>
{
public:
    frmGINList &open(std::unique_ptr<frmGINList> w = std::make_unique<frmGINList>()) { return show(std::move(w)); }

    QTreeWidget *notes() const { return get<QTreeWidget>("lvGIN"); }
    QTreeWidget *items() const { return get<QTreeWidget>("lvGINItems"); }
    QTabWidget *tabs() const { return get<QTabWidget>("SSTab1"); }
    QString status() const { return label("Panel1")->text(); }

    // Picks the range in the two pickers and presses "Show".
    void showRange(const QDate &from, const QDate &to)
    {
        get<QDateEdit>("DTFrom")->setDate(from);
        get<QDateEdit>("DTTo")->setDate(to);
        click("cmdQuoteSearchByLog");
    }
    QPoint rowCentre(QTreeWidget *list, int row) const
    {
        return list->visualItemRect(list->topLevelItem(row)).center();
    }
    void clickRow(QTreeWidget *list, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(list->viewport(), button, Qt::NoModifier, rowCentre(list, row));
    }
    void doubleClickRow(QTreeWidget *list, int row)
    {
        doubleClickAt(list, rowCentre(list, row));
    }
    // A double click as the desktop delivers one: press, release, double click, release.
    void doubleClickAt(QTreeWidget *list, const QPoint &p)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    }
    // Right-clicks a row of a list (or the empty part below the rows when row is -1) and picks
    // an entry of the menu that pops up.
    void menu(QTreeWidget *list, int row, const char *entry)
    {
        const QPoint p = row < 0 ? QPoint(5, list->viewport()->height() - 3) : rowCentre(list, row);
        QTest::mouseClick(list->viewport(), Qt::RightButton, Qt::NoModifier, p);
        QMenu *m = window->findChild<QMenu *>(list == notes() ? QStringLiteral("mnuMenu") : QStringLiteral("mnuGINCerts"));
        QVERIFY(m);
        QTRY_VERIFY(m->isVisible());
        QAction *a = m->findChild<QAction *>(QLatin1String(entry));
        QVERIFY2(a && a->isVisible(), entry);
        QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(a).center());
        QTRY_VERIFY(!m->isVisible());
    }
    // What the openers were handed, in order.
    QStringList opened(Platform::DialogRecord::Kind kind) const
    {
        QStringList out;
        for (const auto &r : responder.records(kind))
            out.append(r.text);
        return out;
    }
};

} // namespace WarehouseTest
