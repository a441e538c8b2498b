#include "DataGrid.h"
#include "Dialogs.h"
#include "GridExport.h"
#include "TestSupport.h"
#include "Workbook.h"

namespace {

using TestSupport::readWorkbook;
using TestSupport::Sheet;

const QString NameHeading = QString(25, u' ') + QStringLiteral("Name");

// A payroll-like list: 3 columns, two persons, a blank row and a total row.
std::unique_ptr<DataGrid> makeGrid(bool withRows = true)
{
    auto grid = std::make_unique<DataGrid>();
    grid->AddColumn(QStringLiteral("Code"), 60);
    grid->AddColumn(NameHeading, 200);
    grid->AddColumn(QStringLiteral("   Amount"), 90);
    if (!withRows)
        return grid;
    grid->AddItem(QStringLiteral("E2\tÑiño Cruz\t1,500.00"));
    grid->AddItem(QStringLiteral("E1\tSantos\t750.50"));
    grid->ColSort(0); // display order differs from the order of adding
    grid->AddItem(QString());
    grid->AddItem(QStringLiteral("\t  Grand Total\t2,250.50"));
    return grid;
}

} // namespace

class TestGridExport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_temp;
    QByteArray m_oldTemp;

    QStringList tempFiles() const { return QDir(m_temp.path()).entryList(QDir::Files); }

private Q_SLOTS:
    void initTestCase()
    {
        m_oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
        QCOMPARE(QDir::tempPath(), m_temp.path());
    }
    void cleanupTestCase() { qputenv("TMPDIR", m_oldTemp); }
    void cleanup()
    {
        for (const QString &f : tempFiles())
            QFile::remove(QDir(m_temp.path()).filePath(f));
    }

    // The workbook holds the headings as they are and every row in display order, the chosen
    // column widened; it is opened with the desktop's program; the grid is left as it was.
    void copiesTheListAndOpensIt()
    {
        auto grid = makeGrid();
        grid->setRow(1);
        grid->setCol(2);
        const QStringList before{grid->CellText(0, 1), grid->CellText(1, 1), grid->CellText(3, 1)};
        Platform::ScriptedResponder responder;
        const QString path = GridExport::toExcel(*grid, 2, QStringLiteral("Payroll Report"));

        QVERIFY(!path.isEmpty());
        QCOMPARE(QFileInfo(path).absolutePath(), m_temp.path());
        QVERIFY(QFileInfo(path).fileName().startsWith(QStringLiteral("Payroll Report ")));
        QCOMPARE(QFileInfo(path).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
        const auto opened = responder.records(Platform::DialogRecord::OpenDocument);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].text, path);
        QVERIFY(responder.messages().isEmpty());

        const Sheet sheet = readWorkbook(path);
        QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
        const QList<QStringList> expected{
            {"Code", NameHeading, "   Amount"},
            {"E1", "Santos", "750.50"},
            {"E2", "Ñiño Cruz", "1,500.00"},
            {"", "", ""},
            {"", "  Grand Total", "2,250.50"},
        };
        QCOMPARE(sheet.rows, expected);
        QCOMPARE(sheet.widths.keys(), QStringList{"B"});
        QVERIFY(qAbs(sheet.widths.value(QStringLiteral("B")) - 30) < 1);

        QCOMPARE(grid->Row(), 1);
        QCOMPARE(grid->Col(), 2);
        QCOMPARE(grid->RowCount(), 4);
        QCOMPARE((QStringList{grid->CellText(0, 1), grid->CellText(1, 1), grid->CellText(3, 1)}), before);
    }

    // A list of headings only: the headings alone, and the column is widened all the same.
    void headingsOnly()
    {
        auto grid = makeGrid(false);
        Platform::ScriptedResponder responder;
        const QString path = GridExport::toExcel(*grid, 3, QStringLiteral("Trip Status"));
        const Sheet sheet = readWorkbook(path);
        QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
        QCOMPARE(sheet.rows, (QList<QStringList>{{"Code", NameHeading, "   Amount"}}));
        QCOMPARE(sheet.widths.keys(), QStringList{"C"});
    }

    // A workbook that cannot be written or opened: "Can't open Excel." (OK only, the program's
    // title) and no file left behind.
    void failures_data()
    {
        QTest::addColumn<bool>("unwritableFolder");
        QTest::newRow("the desktop cannot open it") << false;
        QTest::newRow("the temporary folder cannot be written") << true;
    }
    void failures()
    {
        QFETCH(bool, unwritableFolder);
        auto grid = makeGrid();
        Platform::ScriptedResponder responder;
        QTemporaryDir elsewhere;
        if (unwritableFolder) {
            // Root may write anywhere: a "folder" that is a file cannot be written by anyone.
            const QString notAFolder = elsewhere.filePath(QStringLiteral("file"));
            QFile file(notAFolder);
            QVERIFY(file.open(QIODevice::WriteOnly));
            qputenv("TMPDIR", QFile::encodeName(notAFolder));
        } else {
            responder.answerOpenFailure();
        }
        const QString path = GridExport::toExcel(*grid, 2, QStringLiteral("Payroll Report"));
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
        QCOMPARE(path, QString());
        const auto messages = responder.records(Platform::DialogRecord::Message);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].text, QStringLiteral("Can't open Excel."));
        QCOMPARE(messages[0].title, QStringLiteral("PayrollBilling"));
        QCOMPARE(messages[0].style, int(Vb::vbOKOnly));
        QCOMPARE(responder.records(Platform::DialogRecord::OpenDocument).size(), unwritableFolder ? 0 : 1);
        QCOMPARE(tempFiles(), QStringList());
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Payroll Report" << "Payroll Report 2024-05-01 13.04.05.xlsx";
        QTest::newRow("characters files cannot hold") << " Trips 05/01: A*B? " << "Trips 05_01_ A_B_ 2024-05-01 13.04.05.xlsx";
        QTest::newRow("no title") << "" << "List 2024-05-01 13.04.05.xlsx";
    }
    void fileNames()
    {
        QFETCH(QString, title);
        QFETCH(QString, expected);
        QCOMPARE(GridExport::fileName(title, QDateTime(QDate(2024, 5, 1), QTime(13, 4, 5))), expected);
    }

    // Two copies within one second get two workbooks.
    void secondCopyGetsItsOwnFile()
    {
        auto grid = makeGrid();
        Platform::ScriptedResponder responder;
        const QString first = GridExport::toExcel(*grid, 2, QStringLiteral("Trip Report"));
        const QString second = GridExport::toExcel(*grid, 2, QStringLiteral("Trip Report"));
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        QVERIFY(first != second);
        QCOMPARE(readWorkbook(second).rows.size(), 5);
    }
};

PB_TEST_MAIN(TestGridExport)
#include "tst_gridexport.moc"
