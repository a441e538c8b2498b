#include "frmPreviewTripExpenses.h"
#include "frmTripStatus.h"
#include "HeldKey.h"
#include "mdlImportLVTR.h"
#include "StandInOpener.h"
#include "triplist_support.h"

#include <QRegularExpression>

using namespace TripListTest;
using TestSupport::HeldKey;

namespace {

// Three trips on the first day (one billed, one not, one without gate pass), an empty trip,
// a trip of another truck on the third day, and a trip outside the range.
void seed()
{
    addTrip({"05/01/2008", "ABC-123", "G1", " Abacus   (2) ", " 120 "});
    addTrip({"05/01/2008", "ABC-123", "G2", "Zeta Foods   (1)", "80"});
    addTrip({"05/01/2008", "WNG-777", "", "Abacus   (3)", "40"});
    addTrip({"05/02/2008", "ABC-123", "G7", "EMPTY", "EMPTY"});
    addTrip({"05/03/2008", "WNG-777", "g5", "Zeta Foods   (2)", "10"});
    addTrip({"05/09/2008", "ABC-123", "G6", "Late", "1"});
    addBilling("05/01/2008", "ABC-123", "g1", "Abacus", "120", "INV-100");
    addBilling("05/01/2008", "ABC-123", "G1", "Abacus", "120", "INV-999");
    addBilling("05/02/2008", "ABC-123", "G7", "Empty run", "0", "INV-7");
    addBilling("05/03/2008", "wng-777", "G5", "Zeta", "10", "");
    addBilling("05/03/2008", "WNG-777", "G8", "Zeta", "5", "INV-8");
    addBilling("05/03/2008", "WNG-777", "", "Nobody", "1", "");
    addTruck("ABC-123");
    addTruck("WNG-777");
}

const QString Blank = QStringLiteral("|||||");

// TMPDIR for the lifetime of the object.
class TemporaryFolderSetting
{
public:
    explicit TemporaryFolderSetting(const QString &folder)
        : m_old(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TemporaryFolderSetting() { qputenv("TMPDIR", m_old); }

private:
    QByteArray m_old;
};

// A folder no file can be made in. Root writes through permissions: there the kernel's sysfs,
// where nobody makes files, stands for it.
QString readOnlyFolder(const QTemporaryDir &temp)
{
    const QString folder = temp.filePath(QStringLiteral("read-only"));
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(folder + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return folder;
    probe.remove();
    return QStringLiteral("/sys");
}

QStringList workbooksIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
}

} // namespace

class TestTripStatus : public QObject
{
    Q_OBJECT

    std::unique_ptr<Driver<frmTripStatus>> d;

    void openAndChooseRange()
    {
        seed();
        d->open();
        d->chooseFrom(QStringLiteral("05/01/2008"));
        QCOMPARE(d->toDate(), QStringLiteral("05/07/2008"));
    }

private Q_SLOTS:
    void init() { d = std::make_unique<Driver<frmTripStatus>>(); }
    void cleanup() { d.reset(); }

    void opensEmptyWithYearLists()
    {
        d->open();
        QCOMPARE(d->items("Combo4").first(), QStringLiteral("2006"));
        QCOMPARE(d->items("Combo7").last(), QStringLiteral("2050"));
        QCOMPARE(d->items("Combo3").size(), 31);
        for (const char *box : {"Combo2", "Combo3", "Combo4", "Combo5", "Combo6", "Combo7"})
            QVERIFY(d->text(box).isEmpty());
        QCOMPARE(d->text("lblRecSum"), QStringLiteral("Records"));
        QVERIFY(d->get<QRadioButton>("Option1")->isChecked());
        QVERIFY(!d->get("Combo1")->isVisible());
        QVERIFY(d->get<QCheckBox>("Check1")->isChecked());
        QVERIFY(!d->get<QCheckBox>("Check2")->isChecked());
        QCOMPARE(d->grid()->RowCount(), 0);
        // A search with an empty FROM box does nothing and says nothing.
        d->search();
        QCOMPARE(d->grid()->RowCount(), 0);
        QVERIFY(d->messages().isEmpty());
    }

    // Trip tickets of the range: the day on its first row only, the empty trip left out, each
    // state in its colours, the closing blank row, the count and the counter.
    void listsTripTicketsWithTheirBillingState()
    {
        openAndChooseRange();
        d->search();
        QCOMPARE(d->dayList().size(), 7);
        QCOMPARE(d->headings(), (QStringList{"        Date", "    Plate", " Gate Pass", "      Custumer", "    Cases",
                                             " Status"}));
        QCOMPARE(d->rows(), (QStringList{"05/01/2008|ABC-123|G1|Abacus   (2)|120|Billed in INV-100",
                                         "|ABC-123|G2|Zeta Foods   (1)|80|Not yet Billed",
                                         "|WNG-777||Abacus   (3)|40|No Gate Pass",
                                         "05/03/2008|WNG-777|g5|Zeta Foods   (2)|10|Billed in ", Blank}));
        DataGrid *g = d->grid();
        const quint32 colours[][2] = {{0xFF0000, 0x00FF00}, {0x00FFFF, 0x0000FF}, {0xFF0000, 0x00FFFF}, {0xFF0000, 0x00FF00}};
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(g->CellForeColor(r, 5), colours[r][0]);
            QCOMPARE(g->CellBackColor(r, 5), colours[r][1]);
            QCOMPARE(d->alignments(r), (QList<int>{4, 4, 5, 4, 6, 5}));
        }
        QCOMPARE(d->text("NumberTR"), QStringLiteral("4"));
        QCOMPARE(d->text("lblRecSum"), QStringLiteral("Record 1 of 5"));
        d->clickRow(2);
        QCOMPARE(d->text("lblRecSum"), QStringLiteral("Record 3 of 5"));
        QCOMPARE(g->width(), 675); // 10125 twips below 22 rows
    }

    // Billings of the range, each looked up among the trip tickets by gate pass; a source box
    // unticked without ticking the other lists the billings too.
    void listsBillingsWithTheirTripState()
    {
        openAndChooseRange();
        d->tick("Check2");
        QVERIFY(!d->get<QCheckBox>("Check1")->isChecked());
        d->search();
        const QStringList billings{"05/01/2008|ABC-123|g1|Abacus|120|Trip Found",
                                   "|ABC-123|G1|Abacus|120|Trip Found",
                                   "05/02/2008|ABC-123|G7|Empty run|0|Trip Found",
                                   "05/03/2008|wng-777|G5|Zeta|10|Trip Found",
                                   "|WNG-777|G8|Zeta|5|Trip Not Found",
                                   "|WNG-777||Nobody|1|No Gate Pass",
                                   Blank};
        QCOMPARE(d->rows(), billings);
        QCOMPARE(d->grid()->CellForeColor(4, 5), 0x00FFFFu);
        QCOMPARE(d->grid()->CellBackColor(4, 5), 0x0000FFu);
        QCOMPARE(d->text("NumberTR"), QStringLiteral("6"));

        d->tick("Check2");
        QVERIFY(!d->get<QCheckBox>("Check1")->isChecked() && !d->get<QCheckBox>("Check2")->isChecked());
        d->search();
        QCOMPARE(d->rows(), billings);
        d->tick("Check1");
        d->search();
        QCOMPARE(d->text("NumberTR"), QStringLiteral("4"));
    }

    void plateFilter()
    {
        openAndChooseRange();
        d->tick("Option2");
        QVERIFY(d->get("Combo1")->isVisible());
        QCOMPARE(d->items("Combo1"), (QStringList{"ABC-123", "WNG-777"}));
        // Choosing a plate searches at once.
        d->choose("Combo1", QStringLiteral("WNG-777"));
        QCOMPARE(d->rows(), (QStringList{"05/01/2008|WNG-777||Abacus   (3)|40|No Gate Pass",
                                         "05/03/2008|WNG-777|g5|Zeta Foods   (2)|10|Billed in ", Blank}));
        // An empty plate lists only trips stored without one.
        d->combo("Combo1")->setEditText(QString());
        d->search();
        QCOMPARE(d->rows(), (QStringList{Blank}));
        QCOMPARE(d->text("NumberTR"), QStringLiteral("0"));
        d->tick("Option1");
        QVERIFY(!d->get("Combo1")->isVisible());
        d->search();
        QCOMPARE(d->text("NumberTR"), QStringLiteral("4"));
    }

    // A range past day 31 goes on in the TO month; one that is not valid is said and lists nothing.
    void rangesAcrossMonthsAndInvalidRanges()
    {
        seed();
        addTrip({"04/30/2008", "ABC-123", "A1", "April", "1"});
        d->open();
        d->chooseFrom(QStringLiteral("04/28/2008"));
        QCOMPARE(d->toDate(), QStringLiteral("05/04/2008"));
        d->search();
        QCOMPARE(d->dayList(), (QStringList{"04/28/2008", "04/29/2008", "04/30/2008", "04/31/2008", "05/01/2008",
                                            "05/02/2008", "05/03/2008", "05/04/2008"}));
        QCOMPARE(d->text("NumberTR"), QStringLiteral("5"));

        d->combo("Combo6")->setEditText(QStringLiteral("45"));
        d->search();
        QCOMPARE(d->lastMessage().text, QStringLiteral("Please choose a valid TO day: 01 to 31."));
        QVERIFY(d->dayList().isEmpty());
        QCOMPARE(d->text("NumberTR"), QStringLiteral("5")); // the list stays as it was
        d->combo("Combo2")->setEditText(QStringLiteral("13"));
        d->search();
        QCOMPARE(d->messages().size(), 2);
        QVERIFY(d->lastMessage().text.startsWith(QStringLiteral("Please choose a valid FROM date")));
    }

    void widthFollowsTheRowCount()
    {
        d->open();
        for (int i = 0; i < 22; ++i)
            addTrip({"06/10/2008", "ABC-123", "", "C", "1"});
        d->chooseFrom(QStringLiteral("06/10/2008"));
        d->search();
        QCOMPARE(d->text("NumberTR"), QStringLiteral("22"));
        QCOMPARE(d->grid()->width(), 695); // 10420 twips from 22 rows on
        LocalDbTest::exec(QStringLiteral("DELETE FROM TripInfo WHERE rowid = (SELECT MAX(rowid) FROM TripInfo)"));
        d->search();
        QCOMPARE(d->grid()->width(), 675);
    }

    // Delete acts on the trip of the chosen row, by the Delete button, the Delete key and the
    // popup; No changes nothing; rows without a trip answer "Record Not Found!".
    void deletesTheChosenTrip()
    {
        openAndChooseRange();
        d->search();
        d->clickRow(1);
        d->responder.answer(Vb::vbNo);
        d->clickButton("ButDelete");
        QCOMPARE(d->lastMessage().text, QStringLiteral("Delete this Record?"));
        QCOMPARE(d->lastMessage().title, QStringLiteral("Delete"));
        QCOMPARE(d->grid()->RowCount(), 5);
        QCOMPARE(LocalDbTest::rows("TripInfo").size(), 6);

        d->responder.answer(Vb::vbYes);
        d->clickButton("ButDelete");
        QCOMPARE(d->grid()->RowCount(), 4);
        QCOMPARE(d->row(1), QStringLiteral("|WNG-777||Abacus   (3)|40|No Gate Pass"));
        QCOMPARE(storedGatePasses(), (QStringList{"G1", "", "G7", "g5", "G6"}));
        QCOMPARE(d->text("NumberTR"), QStringLiteral("3"));

        d->clickRow(1);
        d->responder.answer(Vb::vbYes);
        d->pressDelete();
        d->clickRow(0);
        d->responder.answer(Vb::vbYes);
        d->menuItem("mnuDelTRec")->trigger();
        QCOMPARE(LocalDbTest::rows("TripInfo").size(), 3);
        QCOMPARE(d->rows(), (QStringList{"05/03/2008|WNG-777|g5|Zeta Foods   (2)|10|Billed in ", Blank}));

        const int before = int(d->messages().size());
        d->clickRow(1);
        d->clickButton("ButDelete");
        QCOMPARE(d->messages().size(), before + 1);
        QCOMPARE(d->lastMessage().text, QStringLiteral("Record Not Found!"));
        QCOMPARE(d->lastMessage().title, QStringLiteral("Not Found"));
        QCOMPARE(LocalDbTest::rows("TripInfo").size(), 3);
    }

    // The list after a delete is that of the trips left: the day's next trip shows the day, and
    // the count is theirs; the place in the list stays.
    void aDeleteListsTheTripsLeft()
    {
        openAndChooseRange();
        d->search();
        d->clickRow(0);
        d->responder.answer(Vb::vbYes);
        d->clickButton("ButDelete");
        QCOMPARE(d->rows(), (QStringList{"05/01/2008|ABC-123|G2|Zeta Foods   (1)|80|Not yet Billed",
                                         "|WNG-777||Abacus   (3)|40|No Gate Pass",
                                         "05/03/2008|WNG-777|g5|Zeta Foods   (2)|10|Billed in ", Blank}));
        QCOMPARE(d->text("NumberTR"), QStringLiteral("3"));
        QCOMPARE(d->grid()->Row(), 0);
        QCOMPARE(d->text("lblRecSum"), QStringLiteral("Record 1 of 4"));
    }

    void billedTripsAreNoTripsToDelete()
    {
        openAndChooseRange();
        d->tick("Check2");
        d->search();
        d->clickRow(0);
        d->clickButton("ButDelete");
        QCOMPARE(d->messages(), QStringList{"Record Not Found!"});
        QCOMPARE(LocalDbTest::rows("TripInfo").size(), 6);
    }

    // A trip deleted by someone else after it was listed is not found; one that cannot be
    // deleted is said, and the row stays.
    void deleteOfATripGoneOrRefused()
    {
        openAndChooseRange();
        d->search();
        LocalDbTest::exec(QStringLiteral("DELETE FROM TripInfo WHERE ECOde = 'G1'"));
        d->clickRow(0);
        d->clickButton("ButDelete");
        QCOMPARE(d->messages(), QStringList{"Record Not Found!"});

        LocalDbTest::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON TripInfo BEGIN SELECT RAISE(ABORT, 'no'); END"));
        d->clickRow(1);
        d->responder.answer(Vb::vbYes);
        d->clickButton("ButDelete");
        QCOMPARE(d->lastMessage().title, QStringLiteral("Error"));
        QCOMPARE(d->grid()->RowCount(), 5);
        QCOMPARE(LocalDbTest::rows("TripInfo").size(), 5);
    }

    // A listed trip deleted elsewhere, whose rowid a new trip then took: Delete and a new date
    // leave the new trip alone.
    void aTripThatTookTheRowidOfAListedTripIsLeftAlone()
    {
        addTrip({"05/01/2008", "ABC-123", "A1", "Abacus", "10"});
        addTrip({"05/01/2008", "ABC-123", "B1", "Zeta Foods", "20"});
        d->open();
        d->chooseFrom(QStringLiteral("05/01/2008"));
        d->search();
        QCOMPARE(d->text("NumberTR"), QStringLiteral("2"));
        replaceLastTrip(QStringLiteral("C1"));

        d->clickRow(1);
        d->responder.answer(Vb::vbYes);
        d->clickButton("ButDelete");
        QCOMPARE(d->messages(), QStringList{"Record Not Found!"});
        d->responder.clear();
        d->clickRow(1);
        d->responder.answer(Vb::vbYes);
        d->responder.answerText(QStringLiteral("05/03/2008"));
        d->menuItem("mnuEdte")->trigger();
        QCOMPARE(d->messages(), QStringList{"Record Not Found!"});
        QCOMPARE(storedGatePasses(), (QStringList{"A1", "C1"}));
        QCOMPARE(storedDates(), (QStringList{"05/01/2008", "05/01/2008"}));

        // The trip still as listed is deleted.
        d->responder.clear();
        d->search();
        d->clickRow(0);
        d->responder.answer(Vb::vbYes);
        d->clickButton("ButDelete");
        QCOMPARE(storedGatePasses(), QStringList{"C1"});
    }

    // Enter on Delete asks once: the key-up of the Enter that answered the question (its key-down
    // closed the box) is no press of the button, nor are the repeats of that Enter held down.
    void enterOnDeleteAsksOnce_data()
    {
        QTest::addColumn<int>("repeats");
        QTest::newRow("answered with a short Enter") << 0;
        QTest::newRow("answered with a held Enter") << 3;
    }
    void enterOnDeleteAsksOnce()
    {
        QFETCH(int, repeats);
        openAndChooseRange();
        d->search();
        d->clickRow(0);
        auto *button = d->get<StyledButton>("ButDelete");
        button->setFocus();
        d->responder.answer(Vb::vbYes);
        QTest::keyPress(button, Qt::Key_Return);
        QTest::keyRelease(button, Qt::Key_Return); // the click: "Delete this Record?"
        for (int i = 0; i < repeats; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(button, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(button, &release);
        }
        QTest::keyRelease(button, Qt::Key_Return); // the answering Enter's key-up
        QCOMPARE(d->messages(), QStringList{"Delete this Record?"});
        QCOMPARE(storedGatePasses(), (QStringList{"G2", "", "G7", "g5", "G6"}));
        QCOMPARE(d->grid()->RowCount(), 4);
    }

    // A key held down on an X display: after its first key-down come pairs of key-up and key-down
    // with one time each, only some marked as repeats. Delete still asks once and deletes one
    // trip: clicked and answered with a held Enter, pressed by a held Enter, or asked for by the
    // Delete key held on the list.
    void aHeldKeyDeletesOneTrip_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("clicked, answered with a held Enter") << "click";
        QTest::newRow("Enter held on the button") << "enter";
        QTest::newRow("Delete held on the list") << "delete";
    }
    void aHeldKeyDeletesOneTrip()
    {
        QFETCH(QString, how);
        openAndChooseRange();
        d->search();
        d->clickRow(0);
        auto *button = d->get<StyledButton>("ButDelete");
        HeldKey key(how == "delete" ? Qt::Key_Delete : Qt::Key_Return);
        d->responder.answer(Vb::vbYes);
        if (how == "click") {
            // The question is up; the key-down of Enter answers it.
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        } else {
            QWidget *focus = how == "enter" ? static_cast<QWidget *>(button) : d->grid();
            focus->setFocus();
            key.press();
        }
        key.repeat(12);
        key.release();
        QCOMPARE(d->messages(), QStringList{"Delete this Record?"});
        QCOMPARE(storedGatePasses(), (QStringList{"G2", "", "G7", "g5", "G6"}));
        QCOMPARE(d->grid()->RowCount(), 4);
    }

    // "Edit Trip Date" gives the chosen trip the typed date and searches again; Cancel, an empty
    // or a malformed date change nothing.
    void redatesTheChosenTrip()
    {
        openAndChooseRange();
        d->search();
        d->rightClickRow(1);
        QTRY_VERIFY(d->get<QMenu>("menume")->isVisible());
        d->get<QMenu>("menume")->hide();
        QVERIFY(!d->menuItem("mnuEtEX")->isEnabled());

        for (const QString &answer : {QString(), QStringLiteral("5/3/2008"), QStringLiteral("02/30/2008")}) {
            d->clickRow(1);
            d->responder.answer(Vb::vbYes);
            if (answer.isEmpty())
                d->responder.answerCancel();
            else
                d->responder.answerText(answer);
            d->menuItem("mnuEdte")->trigger();
            QCOMPARE(storedDates(), (QStringList{"05/01/2008", "05/01/2008", "05/01/2008", "05/02/2008", "05/03/2008",
                                                 "05/09/2008"}));
            QCOMPARE(d->grid()->RowCount(), 5);
        }
        QCOMPARE(d->responder.records(Platform::DialogRecord::Input).first().text,
                 QStringLiteral("Enter the the date.  Format: MM/DD/YYYY Example: 11/22/2007 "));
        QCOMPARE(d->responder.records(Platform::DialogRecord::Input).first().title, QStringLiteral("Enter Date"));

        d->clickRow(1);
        d->responder.answer(Vb::vbNo);
        d->menuItem("mnuEdte")->trigger();
        QCOMPARE(d->lastMessage().text, QStringLiteral("Edit this Record?"));

        d->clickRow(1);
        d->responder.answer(Vb::vbYes);
        d->responder.answerText(QStringLiteral(" 05/03/2008 "));
        d->menuItem("mnuEdte")->trigger();
        QCOMPARE(storedDates(), (QStringList{"05/01/2008", "05/03/2008", "05/01/2008", "05/02/2008", "05/03/2008",
                                             "05/09/2008"}));
        QCOMPARE(d->rows(), (QStringList{"05/01/2008|ABC-123|G1|Abacus   (2)|120|Billed in INV-100",
                                         "|WNG-777||Abacus   (3)|40|No Gate Pass",
                                         "05/03/2008|ABC-123|G2|Zeta Foods   (1)|80|Not yet Billed",
                                         "|WNG-777|g5|Zeta Foods   (2)|10|Billed in ", Blank}));
    }

    // The preview shows this list under its title; printed, every page carries the two header
    // rows, and every listed row is printed once, in order.
    void previewPrintsTheListWithTwoHeaderRowsOnEveryPage()
    {
        d->open();
        for (int i = 0; i < 130; ++i)
            addTrip({"05/02/2008", "ABC-123", qPrintable(QStringLiteral("GP%1").arg(i, 3, 10, QLatin1Char('0'))), "Abacus", "12"});
        d->chooseFrom(QStringLiteral("05/01/2008"));
        d->search();
        d->clickButton("ButPrev");
        QCOMPARE(mdlImportLVTR::sReportTitle, QStringLiteral("05-01-07, 2008 --- Total TRIPS: 130"));
        std::unique_ptr<frmPreviewTripExpenses> preview(frmPreviewTripExpenses::current());
        QVERIFY(preview);
        // Three A4 pages on the picture, each but the last ended by a grey line.
        QCOMPARE(preview->page().height(), 3368); // three A4 pages of 16840 twips
        QCOMPARE(preview->page().pixelColor(400, 1123), QColor(0x80, 0x80, 0x80));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("status.pdf"));
        d->responder.setPrintOutput(pdf);
        d->responder.answer(Vb::vbCancel);
        Q_EMIT preview->findChild<StyledButton *>(QStringLiteral("ButPrev"))->Click();
        QCOMPARE(d->lastMessage().text, QStringLiteral("Print this Trip Expense Report?"));
        QCOMPARE(d->lastMessage().title, QStringLiteral("Print"));
        QVERIFY(!QFile::exists(pdf));

        d->responder.answer(Vb::vbOK);
        Q_EMIT preview->findChild<StyledButton *>(QStringLiteral("ButPrev"))->Click();
        const QStringList pages = PdfReadback::pageLayouts(pdf);
        QVERIFY(pages.size() >= 2);
        QList<int> printed;
        for (const QString &page : pages) {
            QVERIFY2(page.contains(QStringLiteral("Page No:")), qPrintable(page.left(400)));
            QVERIFY(page.contains(QStringLiteral("TRIPS")));
            QVERIFY(QRegularExpression(QStringLiteral("Date +Plate +Gate Pass +Custumer +Cases +Status")).match(page).hasMatch());
            const QRegularExpression row(QStringLiteral("ABC-123 +GP(\\d{3}) +Abacus +12 +No"));
            for (auto it = row.globalMatch(page); it.hasNext();)
                printed.append(it.next().captured(1).toInt());
        }
        QCOMPARE(printed.size(), 130);
        for (int i = 0; i < printed.size(); ++i)
            QCOMPARE(printed[i], i);
    }

    void excelCopyOfTheList()
    {
        openAndChooseRange();
        d->search();
        const Sheet sheet = d->excelCopy();
        QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
        QCOMPARE(sheet.rows.first(), d->headings());
        QCOMPARE(sheet.rows.size(), 5); // the headings and the trips; the closing row is blank
        QCOMPARE(sheet.rows[1].join(u'|'), d->row(0));
        QCOMPARE(sheet.rows[4].join(u'|'), d->row(3));
        QCOMPARE(sheet.types[1], (QStringList{"d", "s", "s", "s", "n", "s"}));
        QCOMPARE(sheet.widths.keys(), (QStringList{"A", "C"}));
        QVERIFY(qAbs(sheet.widths.value(QStringLiteral("C")) - 30) < 1);
    }

    // A copy no program opens is kept and named; one that cannot be written names the folder
    // and leaves nothing behind; a missing temporary folder is not replaced by the current one.
    void excelCopyThatFails_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("no program opens it") << "open";
        QTest::newRow("read-only temporary folder") << "read-only";
        QTest::newRow("missing temporary folder") << "missing";
    }
    void excelCopyThatFails()
    {
        QFETCH(QString, failure);
        QTemporaryDir temp;
        QString folder = temp.path();
        if (failure == u"read-only")
            folder = readOnlyFolder(temp);
        else if (failure == u"missing")
            folder = temp.filePath(QStringLiteral("gone"));
        const TemporaryFolderSetting setting(folder);
        openAndChooseRange();
        d->search();
        if (failure == u"open")
            d->responder.answerOpenFailure();

        d->clickButton("StyledButton1");

        const auto boxes = d->responder.records(Platform::DialogRecord::Message);
        QCOMPARE(boxes.size(), 1);
        const auto opened = d->responder.records(Platform::DialogRecord::OpenDocument);
        if (failure == u"open") {
            QCOMPARE(opened.size(), 1);
            const QString path = opened[0].text;
            QCOMPARE(boxes[0].text, QStringLiteral("Can't open Excel.\n\nThe copy was written to %1; open it with a "
                                                   "spreadsheet program.").arg(path));
            QCOMPARE(boxes[0].title, QStringLiteral("PayrollBilling"));
            QCOMPARE(boxes[0].style, int(Vb::vbOKOnly));
            QCOMPARE(QFileInfo(path).absolutePath(), QDir(folder).canonicalPath());
            QCOMPARE(readWorkbook(path).rows.size(), 5);
        } else {
            QVERIFY(opened.isEmpty());
            QVERIFY2(boxes[0].text.startsWith(
                         QStringLiteral("The Excel copy could not be written in the folder %1 (").arg(folder)),
                     qPrintable(boxes[0].text));
            QCOMPARE(boxes[0].title, QStringLiteral("Error"));
            QCOMPARE(boxes[0].style, int(Vb::vbCritical));
            if (failure == u"read-only" && folder != u"/sys")
                QCOMPARE(workbooksIn(folder), QStringList());
        }
        QCOMPARE(workbooksIn(QDir::currentPath()), QStringList());
        QCOMPARE(workbooksIn(d->app.path()), QStringList());
    }

    // The desktop's opener may take seconds to give up: the window does not wait for it, and
    // the user is told where the copy is when it does.
    void excelCopyWhoseOpenerFailsLate()
    {
        QTemporaryDir temp;
        const TemporaryFolderSetting setting(temp.path());
        TestSupport::StandInOpener opener;
        opener.waitForRelease(3);
        openAndChooseRange();
        d->search();
        d->responder.setDesktopOpener(true);

        d->clickButton("StyledButton1");

        const auto opened = d->responder.records(Platform::DialogRecord::OpenDocument);
        QCOMPARE(opened.size(), 1);
        const QString path = opened[0].text;
        QTRY_COMPARE(opener.arguments(), QStringList{path});
        QVERIFY(d->responder.messages().isEmpty());

        opener.release();
        QTRY_COMPARE_WITH_TIMEOUT(d->responder.messages(),
                                  QStringList{QStringLiteral("Can't open Excel.\n\nThe copy was written to %1; open "
                                                             "it with a spreadsheet program.").arg(path)},
                                  15000);
        QCOMPARE(readWorkbook(path).rows.size(), 5);
    }

    void refreshSearchesWithTheBoxesAsTheyAre()
    {
        openAndChooseRange();
        d->search();
        addTrip({"05/04/2008", "ABC-123", "G9", "New", "3"});
        d->menuItem("mnuRef")->trigger();
        QCOMPARE(d->text("NumberTR"), QStringLiteral("5"));
        d->combo("Combo2")->setEditText(QString());
        addTrip({"05/04/2008", "ABC-123", "G10", "Newer", "3"});
        d->menuItem("mnuRef")->trigger();
        QCOMPARE(d->text("NumberTR"), QStringLiteral("5"));
    }
};

PB_TEST_MAIN(TestTripStatus)
#include "tst_tripstatus.moc"
