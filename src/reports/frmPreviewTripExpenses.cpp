#include "frmPreviewTripExpenses.h"
#include "ui_frmPreviewTripExpenses.h"

#include "ChildHost.h"
#include "DataGrid.h"
#include "Dialogs.h"
#include "TableOutput.h"
#include "Twips.h"
#include "VbColor.h"
#include "VbRuntime.h"
#include "clsTablePrint.h"
#include "mdlImportLVTR.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPrinter>

namespace {

// Twips of the page picture and of the printed page.
constexpr int PageWidth = 11907;  // A4
constexpr int PageHeight = 16840; // A4; the picture grows by this much per page
constexpr int Margin = 567;       // 1 cm
constexpr int WidthReserve = 1134; // the two side margins
constexpr int ScrollStep = 120;
constexpr quint32 PageBreakColor = 0x808080;

// The one preview that is open.
QPointer<frmPreviewTripExpenses> &openPreview()
{
    static QPointer<frmPreviewTripExpenses> preview;
    return preview;
}

QImage blankPage(int width, int height)
{
    QImage page(width, height, QImage::Format_RGB32);
    page.setDotsPerMeterX(3780); // 96 dots to the inch, as the screen
    page.setDotsPerMeterY(3780);
    page.fill(Qt::white);
    return page;
}

} // namespace

frmPreviewTripExpenses::frmPreviewTripExpenses(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::frmPreviewTripExpenses>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPreviewTripExpenses"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    QPalette white = ui->picTarget->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    ui->picTarget->setPalette(white);

    connect(ui->hscScroll, &QScrollBar::valueChanged, this, [this](int p) {
        ui->picTarget->move(-Twips::toPixels(ScrollStep * p), ui->picTarget->y());
    });
    connect(ui->vscScroll, &QScrollBar::valueChanged, this, [this](int p) {
        ui->picTarget->move(ui->picTarget->x(), -Twips::toPixels(ScrollStep * p));
    });
    connect(ui->ButPrev, &StyledButton::Click, this, &frmPreviewTripExpenses::PrintPL);

    SetPageSize();
    cTP = new clsTablePrint(this);
    connect(cTP, &clsTablePrint::NewPage, this, &frmPreviewTripExpenses::newPage, Qt::DirectConnection);
}

frmPreviewTripExpenses::~frmPreviewTripExpenses() = default;

frmPreviewTripExpenses *frmPreviewTripExpenses::current()
{
    return openPreview();
}

frmPreviewTripExpenses *frmPreviewTripExpenses::Open(DataGrid *source)
{
    QPointer<frmPreviewTripExpenses> &preview = openPreview();
    if (!preview)
        preview = new frmPreviewTripExpenses;
    preview->m_source = source;
    if (source)
        preview->TransferDataList(*source);
    ChildHost::AddChild(preview, true);
    return preview;
}

void frmPreviewTripExpenses::Form_Activate()
{
    ChildHost::ActivateChild(this);
}

void frmPreviewTripExpenses::closeEvent(QCloseEvent *event)
{
    if (!m_unloaded) {
        m_unloaded = true;
        ChildHost::RemoveChild(objectName());
    }
    event->accept();
}

void frmPreviewTripExpenses::SetPageSize()
{
    m_page = blankPage(Twips::toPixels(PageWidth), Twips::toPixels(PageHeight));
    showPage();
    SetScrollRanges();
}

void frmPreviewTripExpenses::showPage()
{
    ui->picTarget->setPixmap(QPixmap::fromImage(m_page));
    ui->picTarget->resize(m_page.size());
}

void frmPreviewTripExpenses::SetScrollRanges()
{
    auto range = [](int pixels) {
        return std::max(0, int(Vb::roundHalfEven(double(Twips::toTwips(pixels)) / ScrollStep + 1)));
    };
    ui->hscScroll->setMaximum(
        range(ui->vscScroll->width() + ui->picTarget->width() - ui->picScroll->contentsRect().width()));
    ui->vscScroll->setMaximum(
        range(ui->hscScroll->height() + ui->picTarget->height() - ui->picScroll->contentsRect().height()));
}

void frmPreviewTripExpenses::TransferDataList(const DataGrid &G)
{
    const float fit = ui->chkColWidth->isChecked() ? float(Twips::toTwips(ui->picTarget->width()) - WidthReserve) : -1;
    mdlImportLVTR::ImportGrid(mdlImportLVTR::sReportTitle, *cTP, G, fit, ui->chkIcons->isChecked());
    cTP->setMarginBottom(Margin);
    cTP->setMarginLeft(Margin);
    cTP->setMarginTop(Margin);

    m_page = blankPage(Twips::toPixels(PageWidth), Twips::toPixels(PageHeight));
    QPainter painter(&m_page);
    painter.setFont(ui->picTarget->font());
    painter.setPen(Qt::black);
    m_pagePainter = &painter;
    TableOutput out(&painter);
    out.setCurrentY(Margin);
    cTP->DrawTable(out, 0, 1);
    m_pagePainter = nullptr;
    painter.end();
    showPage();
    SetScrollRanges();
}

void frmPreviewTripExpenses::newPage(TableOutput &out, bool &topMarginAlreadySet, bool &cancel, qint32 lastPrintedRow)
{
    Q_UNUSED(cancel);
    Q_UNUSED(lastPrintedRow);
    if (m_printer) {
        m_printer->newPage();
        return;
    }
    if (!m_pagePainter)
        return;
    // One more A4 page below the last: the picture grows, a grey line marks the boundary and the
    // next page starts a top margin below it.
    const int bottom = m_page.height();
    QImage taller = blankPage(m_page.width(), bottom + Twips::toPixels(PageHeight));
    m_pagePainter->end();
    {
        QPainter copy(&taller);
        copy.drawImage(0, 0, m_page);
    }
    m_page = taller;
    m_pagePainter->begin(&m_page);
    out.setPainter(m_pagePainter);
    const double y = Twips::toTwips(bottom);
    const QColor ink = out.ForeColor();
    out.setForeColor(VbColor::toColor(PageBreakColor));
    out.Line(0, y, Twips::toTwips(m_page.width()), y);
    out.setForeColor(ink);
    out.setCurrentY(y + Margin);
    topMarginAlreadySet = true;
    showPage();
    SetScrollRanges();
}

void frmPreviewTripExpenses::PrintPL()
{
    if (Vb::MsgBox(QStringLiteral("Print this Trip Expense Report?"), Vb::vbOKCancel | Vb::vbInformation,
                   QStringLiteral("Print"))
        != Vb::vbOK)
        return;
    QPrinter printer(QPrinter::HighResolution);
    if (!Platform::defaultPrinter(&printer)) {
        Vb::MsgBox(QStringLiteral("No printer is installed."), Vb::vbExclamation, QStringLiteral("Print"));
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    painter.setFont(ui->picTarget->font());
    TableOutput out(&painter);
    // The list as it is now; a list whose window has gone prints as last copied.
    if (m_source) {
        const float fit = ui->chkColWidth->isChecked() ? float(out.twipsX(painter.device()->width()) - WidthReserve) : -1;
        mdlImportLVTR::ImportGrid(mdlImportLVTR::sReportTitle, *cTP, *m_source, fit, ui->chkIcons->isChecked());
    }
    cTP->setMarginBottom(Margin);
    cTP->setMarginLeft(Margin);
    cTP->setMarginTop(Margin);
    out.setCurrentY(Margin);
    m_printer = &printer;
    cTP->DrawTable(out, 0, 1);
    m_printer = nullptr;
    painter.end();
}
