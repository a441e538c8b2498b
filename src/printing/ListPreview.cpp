#include "ListPreview.h"

#include "Twips.h"
#include "VbColor.h"
#include "VbRuntime.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>

namespace {

// The picture is drawn at the screen's standard resolution: 15 twips to a pixel.
constexpr int DotsPerMeter96 = 3780;

int pixels(double twips)
{
    return Twips::toPixels(twips);
}

// Pages drawn and kept: the two a view shows at most, and one more for scrolling back.
constexpr size_t KeptPages = 3;

} // namespace

// ---- the page picture ---------------------------------------------------------------------------

QImage PagePicture::whiteImage(int width, int height)
{
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeter96);
    image.setDotsPerMeterY(DotsPerMeter96);
    image.fill(Qt::white);
    return image;
}

PagePicture::PagePicture(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PagePicture::setPageDrawer(PageDrawer drawer)
{
    m_drawer = std::move(drawer);
    m_drawn.clear();
    update();
}

void PagePicture::setPages(double width, double height, int count)
{
    m_width = width;
    m_pageHeight = height;
    m_count = count;
    m_drawn.clear();
    resizeToPages();
}

void PagePicture::addPage()
{
    ++m_count;
    resizeToPages();
}

void PagePicture::resizeToPages()
{
    resize(std::max(1, pixels(m_width)), std::max(1, pixels(heightTwips())));
    update();
}

int PagePicture::pageTop(int page) const
{
    return pixels(page * m_pageHeight);
}

QRect PagePicture::pageRect(int index) const
{
    const int top = pageTop(index);
    return QRect(0, top, std::max(1, pixels(m_width)), pageTop(index + 1) - top);
}

const QImage &PagePicture::page(int index, const QRect &wanted) const
{
    auto it = std::find_if(m_drawn.begin(), m_drawn.end(), [index](const Drawn &d) { return d.page == index; });
    if (it == m_drawn.end()) {
        if (m_drawn.size() >= KeptPages)
            m_drawn.erase(m_drawn.begin());
        const QRect whole = pageRect(index);
        m_drawn.push_back({index, whiteImage(whole.width(), whole.height()), QRegion()});
    } else if (std::next(it) != m_drawn.end()) {
        std::rotate(it, std::next(it), m_drawn.end());
    }
    Drawn &d = m_drawn.back();
    const QRegion missing = QRegion(wanted & pageRect(index)) - d.shown;
    if (!missing.isEmpty() && m_drawer) {
        // The drawer works in the picture's pixels; the page is a window onto them.
        QPainter painter(&d.image);
        painter.translate(0, -pageTop(index));
        painter.setClipRegion(missing);
        m_drawer(painter, index);
    }
    d.shown += missing;
    return d.image;
}

QImage PagePicture::image() const
{
    QImage whole = whiteImage(pixels(m_width), pixels(heightTwips()));
    QPainter painter(&whole);
    for (int i = 0; i < m_count; ++i)
        painter.drawImage(0, pageTop(i), page(i, pageRect(i)));
    return whole;
}

void PagePicture::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect r = event->rect();
    p.fillRect(r, Qt::white);
    if (m_count == 0 || m_pageHeight <= 0)
        return;
    // The pages the area meets, each drawn as far as it shows.
    int first = std::clamp(int(r.top() * Twips::PerPixel / m_pageHeight), 0, m_count - 1);
    while (first > 0 && pageTop(first) > r.top())
        --first;
    while (first + 1 < m_count && pageTop(first + 1) <= r.top())
        ++first;
    for (int i = first; i < m_count && pageTop(i) <= r.bottom(); ++i)
        p.drawImage(0, pageTop(i), page(i, r));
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
    // The handler changes the flags it is given: it must run inside DrawTable and LayOut.
    connect(&m_table, &clsTablePrint::NewPage, this, &ListPreview::NewPage, Qt::DirectConnection);
    m_picture->setPageDrawer([this](QPainter &painter, int page) { drawPage(painter, page); });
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
    m_pages = {};
    m_picture->setPages(PageWidth, PageHeight, 1);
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

namespace {

void setMargins(clsTablePrint &table)
{
    table.setMarginBottom(float(ListPreview::Margin));
    table.setMarginLeft(float(ListPreview::Margin));
    table.setMarginTop(float(ListPreview::Margin));
}

} // namespace

void ListPreview::drawTable(const Fill &fill, bool fitToPage)
{
    // Laid out again from one page: a picture left taller by an earlier drawing would hide the
    // breaks.
    SetPageSize();
    fill(m_table, fitToPage ? float(m_picture->widthTwips() - WidthReserve) : -1.0f);
    setMargins(m_table);
    m_shownKept = false;
    m_shown.assign(clsTablePrint()); // no copy held
    // Measured on a surface of the picture's resolution on which nothing is kept.
    QImage surface = PagePicture::whiteImage(1, 1);
    QPainter painter;
    if (!painter.begin(&surface))
        return;
    TableOutput out(&painter);
    out.setScaleHeight(m_picture->heightTwips());
    out.setCurrentY(Margin);
    m_pages = m_table.LayOut(out, 0, 1);
    painter.end();
}

void ListPreview::drawPage(QPainter &painter, int page)
{
    if (page >= m_pages.count())
        return;
    TableOutput out(&painter);
    if (painter.hasClipping())
        out.setDrawnArea(painter.clipBoundingRect().toAlignedRect());
    if (page > 0) {
        // The grey line where the page before ends.
        painter.save();
        painter.setPen(QPen(VbColor::toColor(PageBreakColor), 1));
        const int y = m_picture->pageTop(page);
        painter.drawLine(0, y, pixels(m_picture->widthTwips()) - 1, y);
        painter.restore();
    }
    shownTable().DrawPage(out, m_pages, page);
}

ListPreview::Printed ListPreview::printTable(const Fill &fill, bool fitToPage)
{
    if (!m_shownKept) {
        m_shown.assign(m_table);
        m_shownKept = true;
    }
    return WindowPrint::onDefaultPrinter(QPrinter::HighResolution, [&](QPrinter &printer, QPainter &painter) {
        TableOutput out(&painter);
        fill(m_table, fitToPage ? float(out.twipsX(printer.width()) - WidthReserve) : -1.0f);
        setMargins(m_table);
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
    // One more A4 page below the last (its grey line is drawn with the page), and the table goes
    // on a margin below where the last one ends.
    const double pageEnd = m_picture->heightTwips();
    m_picture->addPage();
    objOutput.setScaleHeight(m_picture->heightTwips());
    objOutput.setCurrentY(pageEnd + Margin);
    TopMarginAlreadySet = true;
    SetScrollRanges();
}
