#include "ListPreview.h"

#include "Twips.h"
#include "VbColor.h"
#include "VbRuntime.h"

#include <QPaintEvent>
#include <QPrinter>
#include <QScrollBar>

namespace {

// The picture is drawn at the screen's standard resolution: 15 twips to a pixel.
constexpr int DotsPerMeter96 = 3780;

int pixels(double twips)
{
    return Twips::toPixels(twips);
}

} // namespace

// ---- the page picture ---------------------------------------------------------------------------

PagePicture::PagePicture(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PagePicture::setSizeTwips(double width, double height)
{
    m_width = width;
    m_height = height;
    m_image = QImage();
    resizeImage();
}

void PagePicture::grow(double twips)
{
    m_height += twips;
    resizeImage();
}

void PagePicture::resizeImage()
{
    QImage image(std::max(1, pixels(m_width)), std::max(1, pixels(m_height)), QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeter96);
    image.setDotsPerMeterY(DotsPerMeter96);
    image.fill(Qt::white);
    if (!m_image.isNull()) {
        QPainter copy(&image);
        copy.drawImage(0, 0, m_image);
    }
    m_image = std::move(image);
    resize(m_image.size());
    update();
}

void PagePicture::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect r = event->rect();
    p.fillRect(r, Qt::white);
    p.drawImage(r.topLeft(), m_image, r);
}

// ---- the preview --------------------------------------------------------------------------------

ListPreview::ListPreview(QWidget *picScroll, PagePicture *picTarget, QScrollBar *hscScroll, QScrollBar *vscScroll,
                         QObject *parent)
    : QObject(parent)
    , m_scroll(picScroll)
    , m_picture(picTarget)
    , m_hsc(hscScroll)
    , m_vsc(vscScroll)
{
    // The handler changes the flags it is given: it must run inside DrawTable.
    connect(&m_table, &clsTablePrint::NewPage, this, &ListPreview::NewPage, Qt::DirectConnection);
    m_hsc->setMinimum(0);
    m_vsc->setMinimum(0);
    connect(m_hsc, &QScrollBar::valueChanged, this, [this](int position) {
        m_picture->move(pixels(-ScrollStep * position), m_picture->y());
    });
    connect(m_vsc, &QScrollBar::valueChanged, this, [this](int position) {
        m_picture->move(m_picture->x(), pixels(-ScrollStep * position));
    });
}

void ListPreview::SetPageSize()
{
    m_picture->setSizeTwips(PageWidth, PageHeight);
    SetScrollRanges();
}

void ListPreview::SetScrollRanges()
{
    const auto twips = [](int px) { return double(Twips::toTwips(px)); };
    const QRect inner = m_scroll->contentsRect();
    const double h = (twips(m_vsc->width()) + twips(m_picture->width()) - twips(inner.width())) / ScrollStep + 1;
    const double v = (twips(m_hsc->height()) + twips(m_picture->height()) - twips(inner.height())) / ScrollStep + 1;
    m_hsc->setMaximum(std::max(0, int(Vb::roundHalfEven(h))));
    m_vsc->setMaximum(std::max(0, int(Vb::roundHalfEven(v))));
}

void ListPreview::prepareTable()
{
    m_table.setMarginBottom(float(Margin));
    m_table.setMarginLeft(float(Margin));
    m_table.setMarginTop(float(Margin));
}

void ListPreview::drawTable(const Fill &fill, bool fitToPage)
{
    // Drawn again from one page: a picture left taller by an earlier drawing would hide the breaks.
    SetPageSize();
    fill(m_table, fitToPage ? float(m_picture->widthTwips() - WidthReserve) : -1.0f);
    prepareTable();
    if (!m_painter.begin(&m_picture->image()))
        return;
    {
        TableOutput out(&m_painter);
        out.setScaleHeight(m_picture->heightTwips());
        out.setCurrentY(Margin);
        m_table.DrawTable(out, 0, 1);
    }
    m_painter.end();
    m_picture->update();
}

ListPreview::Printed ListPreview::printTable(const Fill &fill, bool fitToPage)
{
    return WindowPrint::onDefaultPrinter(QPrinter::HighResolution, [&](QPrinter &printer, QPainter &painter) {
        TableOutput out(&painter);
        fill(m_table, fitToPage ? float(out.twipsX(printer.width()) - WidthReserve) : -1.0f);
        prepareTable();
        out.setCurrentY(Margin);
        m_printer = &printer;
        m_table.DrawTable(out, 0, 1);
        m_printer = nullptr;
    });
}

void ListPreview::NewPage(TableOutput &objOutput, bool &TopMarginAlreadySet, bool &bCancel, qint32 lLastPrintedRow)
{
    Q_UNUSED(bCancel);
    Q_UNUSED(lLastPrintedRow);
    if (m_printer) {
        // The table printer goes to its top margin itself.
        m_printer->newPage();
        return;
    }
    // One more A4 page below the last, a grey line where the last one ends, and the table goes on
    // a margin below it.
    const double pageEnd = m_picture->heightTwips();
    m_painter.end();
    m_picture->grow(PageHeight);
    m_painter.begin(&m_picture->image());
    objOutput.setPainter(&m_painter);
    objOutput.setScaleHeight(m_picture->heightTwips());
    m_painter.save();
    m_painter.setPen(QPen(VbColor::toColor(PageBreakColor), 1));
    const int y = objOutput.toPixelsY(pageEnd);
    m_painter.drawLine(0, y, m_picture->image().width() - 1, y);
    m_painter.restore();
    objOutput.setCurrentY(pageEnd + Margin);
    TopMarginAlreadySet = true;
    SetScrollRanges();
}
