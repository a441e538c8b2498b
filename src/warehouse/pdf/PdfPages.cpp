#include "PdfPages.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>

#include <algorithm>

namespace Pdf {

namespace {

// How far inside the right edge a line that would run past it ends.
constexpr double kEdge = 5;

QFont textFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(10);
    return f;
}

// The paragraphs of a wrapped text: each line break starts one; the break that ends the last
// line opens none.
QStringList paragraphsOf(QString text)
{
    text.remove(u'\r');
    QStringList paragraphs = text.split(u'\n');
    if (paragraphs.size() > 1 && paragraphs.last().isEmpty())
        paragraphs.removeLast();
    return paragraphs;
}

// Lays one paragraph out in lines of `width`, at most `maxLines` of them when that is positive;
// the number of lines (an empty paragraph takes one).
int layOut(QTextLayout &layout, double width, int maxLines)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    // Text beyond the last line laid out is left out.
    while (maxLines <= 0 || lines < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, lines * Pages::kLineHeight));
        ++lines;
    }
    layout.endLayout();
    return std::max(lines, 1);
}

} // namespace

struct Pages::Measure
{
    QByteArray bytes;
    QBuffer buffer{&bytes};
    QPdfWriter writer{&buffer};
    Measure() { writer.setResolution(72); }
};

Pages::Pages()
    : m_pages(1)
{
}

Pages::~Pages() = default;

void Pages::addPages(int count)
{
    for (int i = 0; i < count; ++i)
        m_pages.append(QList<Text>());
}

bool Pages::selectPage(int page)
{
    if (page < 1 || page > pageCount())
        return false;
    m_current = page - 1;
    return true;
}

void Pages::drawText(double left, double top, const QString &text)
{
    m_pages[m_current].append({left, top, 0, text, 0});
}

void Pages::drawWrappedText(double left, double top, double width, const QString &text, int maxLines)
{
    m_pages[m_current].append({left, top, width, text, maxLines});
}

int Pages::wrappedLineCount(double width, const QString &text) const
{
    if (!m_measure)
        m_measure = std::make_unique<Measure>();
    const QFont font = textFont();
    int lines = 0;
    for (const QString &paragraph : paragraphsOf(text)) {
        QTextLayout layout(paragraph, font, &m_measure->writer);
        lines += layOut(layout, width, 0);
    }
    return lines;
}

QByteArray Pages::toPdf() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72); // one unit is one point
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Point));
        const QRectF page = writer.pageLayout().fullRectPoints();
        const QFont font = textFont();
        QPainter painter(&writer);
        painter.setFont(font);
        const QFontMetricsF metrics(font, &writer);
        for (int p = 0; p < pageCount(); ++p) {
            if (p > 0)
                writer.newPage();
            for (const Text &t : m_pages[p]) {
                double top = page.height() - t.top; // the painter's y grows downward
                if (t.width <= 0) {
                    // Moved left to end inside the page, unless that would cut its beginning.
                    const double room = page.width() - kEdge - metrics.horizontalAdvance(t.text);
                    const double left = room >= 0 ? std::min(t.left, room) : t.left;
                    painter.drawText(QPointF(left, top + metrics.ascent()), t.text);
                    continue;
                }
                int linesLeft = t.maxLines;
                for (const QString &paragraph : paragraphsOf(t.text)) {
                    QTextLayout layout(paragraph, font, painter.device());
                    const int lines = layOut(layout, t.width, t.maxLines > 0 ? linesLeft : 0);
                    layout.draw(&painter, QPointF(t.left, top));
                    top += lines * kLineHeight;
                    if (t.maxLines > 0 && (linesLeft -= lines) <= 0)
                        break;
                }
            }
        }
    }
    return bytes;
}

bool Pages::save(const QString &path) const
{
    const QByteArray bytes = toPdf();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace Pdf
