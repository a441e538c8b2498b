#include "DataGrid.h"
#include "Dialogs.h"
#include "GridExport.h"
#include "TestSupport.h"
#include "Workbook.h"

namespace {

using TestSupport::readWorkbook;
using TestSupport::Sheet;

const QString NameHeading = QString(25, u' ') + QStringLiteral("Name");

// Texts as a list shows them, and what the sheet must hold for each: "n" a number, "d" a date
// (the value as yyyy-MM-dd), "s" the text itself.
struct TypedCase
{
    const char *text;
    const char *type;
    QVariant value;
};

const TypedCase TypedCases[] = {
    // amounts and counts as the lists format them
    {"1,500.00", "n", 1500.0},
    {"-1,250.00", "n", -1250.0},
    {".00", "n", 0.0},
    {"-.50", "n", -0.5},
    {"750.50", "n", 750.5},
    {"1,200", "n", 1200.0},
    {"1,234,567.89", "n", 1234567.89},
    {"12", "n", 12.0},
    {"0", "n", 0.0},
    {"-7", "n", -7.0},
    {"0.50", "n", 0.5},
    {"1500.5", "n", 1500.5},
    {"123456789012", "n", 123456789012.0},
    {"05/01/2008", "d", QDate(2008, 5, 1)},
    {"5/1/2008", "d", QDate(2008, 5, 1)},
    {"12/31/1999", "d", QDate(1999, 12, 31)},
    // codes, names and texts Excel would change or does not read as numbers stay as shown
    {"0012", "s", {}},
    {"00.5", "s", {}},
    {"E-1", "s", {}},
    {"1E5", "s", {}},
    {"ABC-123", "s", {}},
    {"Ñiño Cruz", "s", {}},
    {"1,50", "s", {}},
    {"1,5000", "s", {}},
    {",500", "s", {}},
    {"1,500.", "s", {}},
    {"1.2.3", "s", {}},
    {"-", "s", {}},
    {".", "s", {}},
    {"-.00", "s", {}},
    {" 1,500.00", "s", {}},
    {"1 500", "s", {}},
    {"+5", "s", {}},
    {"(1,250.00)", "s", {}},
    {"50%", "s", {}},
    {"1234567890123456", "s", {}},
    {"0.1234567890123456", "s", {}},
    {"02/30/2008", "s", {}},
    {"13/01/2008", "s", {}},
    {"05/01/1899", "s", {}},
    {"05/01/08", "s", {}},
    {"05-01-2008", "s", {}},
};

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
        QCOMPARE(sheet.types[1], (QStringList{"s", "s", "n"}));
        QCOMPARE(sheet.types[4], (QStringList{"", "s", "n"}));
        QCOMPARE(TestSupport::sumOf(sheet, 2, 1, 4), sheet.values[4][2].toDouble());
        QCOMPARE(sheet.widths.keys(), QStringList{"B"});
        QVERIFY(qAbs(sheet.widths.value(QStringLiteral("B")) - 30) < 1);

        QCOMPARE(grid->Row(), 1);
        QCOMPARE(grid->Col(), 2);
        QCOMPARE(grid->RowCount(), 4);
        QCOMPARE((QStringList{grid->CellText(0, 1), grid->CellText(1, 1), grid->CellText(3, 1)}), before);
    }

    // Each cell is what Excel makes of its text typed in, shown exactly as the list shows it.
    // A column whose numbers would not fit Excel's default width is widened to show them.
    void cellsAsExcelMakesThem()
    {
        auto grid = std::make_unique<DataGrid>();
        grid->AddColumn(QStringLiteral("Typed"), 80);
        grid->AddColumn(QStringLiteral("Short"), 80);
        for (const TypedCase &c : TypedCases)
            grid->AddItem(QString::fromUtf8(c.text) + QStringLiteral("\t12"));
        Platform::ScriptedResponder responder;
        const QString path = GridExport::toExcel(*grid, 0, QStringLiteral("Typed"));
        const Sheet sheet = readWorkbook(path);
        QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
        QCOMPARE(sheet.rows.size(), int(std::size(TypedCases)) + 1);
        for (int i = 0; i < int(std::size(TypedCases)); ++i) {
            const TypedCase &c = TypedCases[i];
            const QString text = QString::fromUtf8(c.text);
            QCOMPARE(sheet.rows[i + 1][0], text);
            QVERIFY2(sheet.types[i + 1][0] == QLatin1String(c.type), c.text);
            if (c.value.isValid())
                QVERIFY2(sheet.values[i + 1][0] == c.value, c.text);
        }
        // The money form: no zero before the point, as the lists show amounts.
        QCOMPARE(sheet.formats[1][0], QStringLiteral("#,###.00"));
        QCOMPARE(sheet.formats[14][0], QStringLiteral("mm/dd/yyyy"));
        QCOMPARE(sheet.widths.keys(), QStringList{"A"});
        // The longest number with one character to spare; a long text does not widen it.
        QVERIFY(sheet.widths.value(QStringLiteral("A")) >= 13);
        QVERIFY(sheet.widths.value(QStringLiteral("A")) < 18);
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
