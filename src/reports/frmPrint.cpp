/*
 * Borrows the trip report's list panel onto a white 8.5 x 13 inch page, records it into a
 * QPicture, and prints that picture followed by the window's own image. The constructor recolours
 * the report's grid, saves the geometry and Tab place of the panel and grid, moves the panel into
 * Picture1, and calls fixprintarea to lay out and record the page. printData and pageSetup both go
 * through printSteps: the first on the default printer, the second on a chosen printer once per
 * copy. giveBack runs from closeEvent and again from the destructor, and undoes the borrowing
 * once, guarded by m_borrowed.
 */
#include "frmPrint.h"
#include "ui_frmPrint.h"

#include "DataGrid.h"
#include "Dialogs.h"
#include "Twips.h"
#include "WindowPrint.h"
#include "frmTripReport.h"

#include <QCloseEvent>
#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The page: 8.5 x 13 inches.
constexpr int PageWidth = 12240;
// The sizes are in twips at 1440 per inch: 8.5 × 1440 = 12240 and 13 × 1440 = 18720.
constexpr int PageHeight = 18720;

// Autofill is needed for a plain QWidget to actually paint the white Window colour behind its
// children.
void whiten(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

frmPrint::frmPrint(frmTripReport *report, QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::frmPrint>())
    , m_report(report)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPrint"));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMaximizeButtonHint);
    // The casts give the initializer list a single element type, QWidget *.
    for (QWidget *w : {static_cast<QWidget *>(this), ui->centralwidget, static_cast<QWidget *>(ui->Picture1),
                       static_cast<QWidget *>(ui->Picture2)})
        whiten(w);
    for (const QFileInfo &drive : QDir::drives())
        ui->Drive1->addItem(drive.absolutePath());
    connect(ui->mnuprintdata, &QAction::triggered, this, &frmPrint::printData);
    connect(ui->mnupagesetup, &QAction::triggered, this, &frmPrint::pageSetup);
    connect(ui->mnudefaultprinter, &QAction::triggered, this, &frmPrint::defaultPrinter);
    connect(ui->mnuexit, &QAction::triggered, this, &QWidget::close);

    // Without a report, nothing is borrowed and fixprintarea is not called, so giveBack later does
    // nothing.
    if (!m_report)
        return;
    // Load: the list turns white and its panel, made a page tall, moves onto this window's page.
    DataGrid *grid = m_report->listEntries();
    grid->setBackColorSel(0xFFFFFF);
    grid->setGridColor(0xC0C0C0);
    grid->setBackColorEdit(0xFFFFFF);
    grid->setBackColor(0xFFFFFF);
    m_panel = m_report->Picture1();
    m_panelPlace = m_panel->geometry();
    m_gridPlace = grid->geometry();
    // The Tab place is taken while the panel is still in the report, so giveBack can restore it
    // after the panel is reparented.
    m_panelTabPlace = TabPlace(m_panel);
    // The grid is stretched to 15000 twips (about 10.4 inches) so that it fills the printed page
    // rather than its on-screen height.
    grid->resize(grid->width(), Twips::toPixels(15000));
    m_panel->setParent(ui->Picture1);
    m_panel->setGeometry(Twips::toPixels(20), Twips::toPixels(120), m_panel->width(), Twips::toPixels(15010));
    m_panel->show();
    m_borrowed = true;
    for (int pass = 0; pass < 3; ++pass)
        fixprintarea();
}

frmPrint::~frmPrint()
{
    // A window deleted without being closed still gives the panel back.
    giveBack();
}

void frmPrint::fixprintarea()
{
    if (m_panel)
        whiten(m_panel);
    const QSize page = Twips::sizeToPixels(PageWidth, PageHeight);
    ui->centralwidget->setFixedSize(page);
    adjustSize();
    ui->Picture1->setGeometry(QRect(QPoint(0, 0), page));
    ui->Picture2->setGeometry(QRect(QPoint(0, 0), page));
    ui->Label1->move(page.width() / 2, 0);
    ui->Label2->move(page.width() / 2, page.height() - 2 * ui->Label2->height());
    show();
    if (!m_panel)
        return;
    m_panel->setFocus();
    // The page picture: the panel with its list, kept as drawing commands so its text stays text.
    m_picture = QPicture();
    {
        QPainter painter(&m_picture);
        // Rendered at the panel's own offset inside Picture1, so the picture keeps the 20 × 120
        // twip margin when it is drawn at (0,0) on the printer.
        m_panel->render(&painter, m_panel->pos(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    ui->Picture2->setPicture(m_picture);
}

bool frmPrint::printSteps(QPrinter *chosen)
{
    // The fallback printer exists only for this call. If Platform::useDefaultPrinter cannot set it
    // up, printing stops with false and printFailed is not called.
    QPrinter byDefault(QPrinter::ScreenResolution);
    QPrinter *printer = chosen;
    if (!printer) {
        if (!Platform::useDefaultPrinter(&byDefault))
            return false;
        printer = &byDefault;
    }
    // The page picture as a document of its own, on a page of its size; then the window's own
    // image as a job of its own.
    printer->setPageSize(QPageSize(QSizeF(8.5, 13), QPageSize::Inch, QStringLiteral("8.5 x 13")));
    printer->setFullPage(true);
    WindowPrint::Printed printed = WindowPrint::onPrinter(
        *printer, [this](QPrinter &, QPainter &painter) { painter.drawPicture(QPoint(0, 0), m_picture); });
    // The window image is printed only when the picture job returned Done. A first result that is
    // neither Done nor Failed ends here without a message.
    if (printed == WindowPrint::Printed::Done)
        printed = WindowPrint::asShown(ui->centralwidget, *printer);
    if (printed == WindowPrint::Printed::Failed)
        printFailed();
    return printed == WindowPrint::Printed::Done;
}

void frmPrint::printData()
{
    printSteps(nullptr);
}

void frmPrint::pageSetup()
{
    QPrinter printer(QPrinter::ScreenResolution);
    if (!Platform::choosePrinter(&printer, this))
        return;
    // The steps of Print once for each copy chosen, each a print of its own.
    const int copies = std::max(1, printer.copyCount());
    printer.setCopyCount(1);
    for (int copy = 0; copy < copies; ++copy) {
        if (!printSteps(&printer))
            return;
    }
}

void frmPrint::printFailed()
{
    Vb::MsgBox(QStringLiteral("The page could not be printed."), Vb::vbExclamation, QStringLiteral("Printing"));
}

void frmPrint::defaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    Vb::MsgBox(info.isNull() ? QStringLiteral("No printer is installed.")
                             : QStringLiteral("Default printer: ") + info.printerName(),
               Vb::vbInformation, QStringLiteral("Default Printer"));
}

void frmPrint::giveBack()
{
    if (!m_borrowed)
        return;
    // Cleared first, so the second call, from the destructor after closeEvent, returns at once.
    m_borrowed = false;
    // The QPointers become null if the report or the panel was deleted, leaving nothing to put
    // back.
    if (!m_report || !m_panel)
        return;
    DataGrid *grid = m_report->listEntries();
    // Restores the report's selection and grid colours, then returns the grid and panel to their
    // saved geometry and parent.
    grid->setBackColorSel(0x80C0FF);
    grid->setGridColor(0xA9EEFF);
    grid->setGeometry(m_gridPlace);
    m_panel->setParent(m_report);
    m_panel->setGeometry(m_panelPlace);
    m_panel->show();
    m_panelTabPlace.restore();
}

void frmPrint::closeEvent(QCloseEvent *event)
{
    giveBack();
    event->accept();
}
