#include "tst_payroll_support.h"

#include "DataGrid.h"
#include "ListPreview.h"
#include "Twips.h"
#include "VbRuntime.h"
#include "clsTablePrint.h"
#include "frmPayrollReport.h"
#include "frmPreviewPayroll.h"
#include "mdlImportLVPR.h"
#include "payroll_ui.h"

#include <QCheckBox>
#include <QScrollBar>

using namespace PayrollTest;

namespace {

constexpr double PageHeight = 16840;
constexpr double Margin = 567;

// A report of a hundred employees, each paid in the current period.
class Fixture : public FormDriver<frmPayrollReport>
{
public:
    explicit Fixture(int persons = 100)
    {
        seedLists();
        for (int i = 1; i <= persons; ++i) {
            const QString name = QStringLiteral("Person %1").arg(i, 3, 10, QLatin1Char('0'));
            addEmployee(QStringLiteral("P-%1").arg(i), name, QStringLiteral("Helper"));
            addPay(name, QString::number(100 + i));
        }
        addEmployee(QStringLiteral("X-1"), QStringLiteral("Earlier Only"), QStringLiteral("Helper"));
        addPay(QStringLiteral("Earlier Only"), QStringLiteral("75"), Earlier);
    }
    ~Fixture() override { qDeleteAll(PayrollUi::openWindows<frmPreviewPayroll>()); }
    frmPayrollReport &open() { return show(std::make_unique<frmPayrollReport>()); }

    DataGrid *list() const { return get<DataGrid>("listEntries"); }
    // Print Preview in the report; the preview it opened.
    frmPreviewPayroll *preview()
    {
        click("ButPrev");
        const QList<frmPreviewPayroll *> open = PayrollUi::openWindows<frmPreviewPayroll>();
        return open.size() == 1 ? open.first() : nullptr;
    }
    QString pdf() const { return QDir(app.path()).filePath(QStringLiteral("report.pdf")); }
};

template <class T>
T *child(QWidget *window, const char *name)
{
    T *w = window->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

} // namespace

class TestPayrollPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The copy into the table printer: shape, header, one font for all, alignments from the first
    // row, widths shared out or taken as twips; the grid stays as it was.
    void importCopiesTheListAndLeavesItAlone()
    {
        DataGrid grid;
        grid.AddColumn(QStringLiteral("   Left"), 100);
        grid.AddColumn(QStringLiteral("Centre"), 50);
        grid.AddColumn(QStringLiteral("Right"), 50);
        grid.AddColumn(QStringLiteral("Other"), 200);
        for (int r = 0; r < 3; ++r)
            grid.AddItem(QStringLiteral("a%1\tb%1\tc%1\td%1").arg(r));
        grid.setCellAlignment(0, 1, 5);
        grid.setCellAlignment(0, 2, 6);
        grid.setCellAlignment(1, 2, 4); // only the first row counts
        grid.setCellFontBold(0, 0, true);
        grid.setRow(2);
        grid.setCol(1);

        clsTablePrint table;
        mdlImportLVPR::ImportGrid(table, grid, 8000, true);
        QCOMPARE((QList<int>{table.Rows(), table.Cols(), table.HeaderRows()}), (QList<int>{3, 4, 1}));
        QVERIFY(!table.HasFooter());
        QCOMPARE(table.HeaderText(0, 0), QStringLiteral("   Left"));
        QCOMPARE(table.TextMatrix(2, 3), QStringLiteral("d2"));
        QCOMPARE((QList<int>{table.ColAlignment(0), table.ColAlignment(1), table.ColAlignment(2), table.ColAlignment(3)}),
                 (QList<int>{0, 1, 2, 0}));
        QCOMPARE((QList<float>{table.ColWidth(0), table.ColWidth(1), table.ColWidth(2), table.ColWidth(3)}),
                 (QList<float>{2000, 1000, 1000, 4000}));
        QVERIFY(table.FontMatrix(0, 0) == table.FontMatrix(2, 3));
        QVERIFY(!table.FontMatrix(0, 0)->bold());
        QVERIFY(!table.HeaderFont(0, 0));
        QCOMPARE((QList<int>{table.LineThickness(), table.HeaderLineThickness()}), (QList<int>{1, 2}));
        QVERIFY(table.PrintHeaderOnEveryPage);
        QCOMPARE(grid.Row(), 2);
        QCOMPARE(grid.Col(), 1);
        QCOMPARE(grid.CellText(2, 3), QStringLiteral("d2"));

        // Without a width to fill, a column keeps the grid's width: pixels made twips.
        mdlImportLVPR::ImportGrid(table, grid, -1, false);
        QCOMPARE(table.ColWidth(0), 1500.0f);
        QCOMPARE(table.ColWidth(3), 3000.0f);
    }

    // A hundred persons take several A4 pages of the picture: a grey line where each page ends,
    // the header again a margin below it, scroll ranges over the whole picture.
    void previewDrawsEveryPageWithItsHeader()
    {
        Fixture f;
        RecordingHost host;
        f.open();
        f.list()->setRow(5);
        frmPreviewPayroll *preview = f.preview();
        QVERIFY(preview);
        QVERIFY(host.calls.contains(QStringLiteral("add frmPreviewPayroll closable")));
        QCOMPARE(f.list()->RowCount(), 108);
        QCOMPARE(f.list()->Row(), 5);

        auto *picture = child<PagePicture>(preview, "picTarget");
        const QImage &image = picture->image();
        const int pages = qRound(picture->heightTwips() / PageHeight);
        QVERIFY(pages >= 2);
        QCOMPARE(picture->heightTwips(), pages * PageHeight);
        QCOMPARE(image.height(), Twips::toPixels(pages * PageHeight));
        // Columns fill the page less its margins, in the list's proportions.
        clsTablePrint &table = preview->cTP();
        float widths = 0;
        for (int c = 0; c < 5; ++c)
            widths += table.ColWidth(c);
        QVERIFY(qAbs(widths - (11907 - 1134)) < 0.5);
        QVERIFY(qAbs(table.ColWidth(1) / widths - 250.0 / 610) < 1e-4);

        const int headerTop = Twips::toPixels(Margin);
        const QImage firstHeader = image.copy(0, headerTop, image.width(), 16);
        QVERIFY(firstHeader != QImage(firstHeader.size(), firstHeader.format()));
        for (int page = 1; page < pages; ++page) {
            const int line = Twips::toPixels(page * PageHeight);
            QCOMPARE(image.pixelColor(3, line), QColor(0x80, 0x80, 0x80));
            QCOMPARE(image.pixelColor(image.width() - 3, line), QColor(0x80, 0x80, 0x80));
            // The page resumes one margin below the line with the same header.
            const int top = Twips::toPixels(page * PageHeight + Margin);
            QCOMPARE(image.copy(0, top, image.width(), 16), firstHeader);
            for (int y = line + 1; y < top - 1; ++y)
                QCOMPARE(image.pixelColor(image.width() / 2, y), QColor(Qt::white));
        }

        auto *vertical = child<QScrollBar>(preview, "vscScroll");
        auto *horizontal = child<QScrollBar>(preview, "hscScroll");
        const int scrollHeight = child<QWidget>(preview, "picScroll")->height();
        QCOMPARE(vertical->maximum(), qRound((17 * 15 + picture->height() * 15 - scrollHeight * 15) / 120.0 + 1));
        vertical->setValue(10);
        horizontal->setValue(3);
        QCOMPARE(picture->pos(), QPoint(-24, -80));

        // A second preview redraws the same list: still one summary block.
        QCOMPARE(f.preview(), preview);
        QCOMPARE(f.list()->RowCount(), 108);
        QCOMPARE(picture->heightTwips(), pages * PageHeight);
    }

    void printsThePagesAfterTheQuestion()
    {
        Fixture f;
        RecordingHost host;
        f.open();
        frmPreviewPayroll *preview = f.preview();
        QVERIFY(preview);
        auto *print = child<StyledButton>(preview, "ButPrev");

        // Cancel prints nothing.
        f.responder.setPrintOutput(f.pdf());
        f.responder.answer(Vb::vbCancel);
        QTest::mouseClick(print, Qt::LeftButton);
        const Platform::DialogRecord question = f.lastMessage();
        QCOMPARE(question.text, QStringLiteral("Print this Payroll Report?"));
        QCOMPARE(question.title, QStringLiteral("Printing"));
        QCOMPARE(question.style, int(Vb::vbOKCancel | Vb::vbInformation));
        QVERIFY(f.responder.records(Platform::DialogRecord::Printer).isEmpty());
        QVERIFY(!QFile::exists(f.pdf()));

        f.responder.answer(Vb::vbOK);
        QTest::mouseClick(print, Qt::LeftButton);
        const int pages = PdfReadback::pageCount(f.pdf());
        QVERIFY(pages >= 2);
        QString all;
        for (int page = 1; page <= pages; ++page) {
            const QString text = PdfReadback::pageLayout(f.pdf(), page);
            QVERIFY2(QRegularExpression(QStringLiteral("Employee Signature +Name +Salary +Deductions +Net Salary")).match(text).hasMatch(),
                     qPrintable(text.left(400)));
            all += text;
        }
        for (int i = 1; i <= 100; ++i)
            QCOMPARE(all.count(QStringLiteral("Person %1").arg(i, 3, 10, QLatin1Char('0'))), 1);
        QVERIFY(QRegularExpression(QStringLiteral("Person 100 +200\\.00 +\\.00 +200\\.00")).match(all).hasMatch());
        QCOMPARE(all.count(QStringLiteral("694 PAYROLL for ") + Period), 1);
        QVERIFY(QRegularExpression(QStringLiteral("Grand Total +15,050\\.00")).match(all).hasMatch());

        // A new period while the preview is open: Print prints the list as it stands, without the
        // summary block, each column as wide as the list's in twips when not fitted to the page.
        f.chooseWithMouse("Combo4", Earlier);
        child<QCheckBox>(preview, "chkColWidth")->setChecked(false);
        QFile::remove(f.pdf());
        f.responder.answer(Vb::vbOK);
        QTest::mouseClick(print, Qt::LeftButton);
        const QString text = PdfReadback::pageLayout(f.pdf(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("Earlier Only +75\\.00 +\\.00 +75\\.00")).match(text).hasMatch());
        QVERIFY(!text.contains(QStringLiteral("Person 001")));
        QVERIFY(!text.contains(QStringLiteral("PAYROLL for")));
        QCOMPARE(preview->cTP().ColWidth(1), 250.0f * 15);
    }

    // After the question, a machine without a default printer, or a printer that cannot be
    // written, is told once and nothing is printed.
    void aReportNotPrintedIsTold_data()
    {
        QTest::addColumn<bool>("noPrinter");
        QTest::addColumn<QString>("told");
        QTest::newRow("no default printer") << true << Platform::noPrinterMessage();
        QTest::newRow("printer cannot be written") << false << "The payroll report could not be printed.";
    }
    void aReportNotPrintedIsTold()
    {
        QFETCH(bool, noPrinter);
        QFETCH(QString, told);
        Fixture f(3);
        RecordingHost host;
        f.open();
        frmPreviewPayroll *preview = f.preview();
        QVERIFY(preview);
        f.responder.setPrintOutput(f.app.file(QStringLiteral("no/such/folder/report.pdf")));
        f.responder.setNoDefaultPrinter(noPrinter);
        f.responder.answer(Vb::vbOK);
        QTest::mouseClick(child<StyledButton>(preview, "ButPrev"), Qt::LeftButton);
        QCOMPARE(f.messages(), (QStringList{"Print this Payroll Report?", told}));
        QVERIFY(!QFile::exists(f.responder.printOutput()));
    }
};

PB_TEST_MAIN(TestPayrollPreview)
#include "tst_payroll_preview.moc"
