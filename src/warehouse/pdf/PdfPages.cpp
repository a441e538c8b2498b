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

// Draws one paragraph from `top` (page coordinates, y down) and answers where the next starts.
double drawParagraph(QPainter &painter, const QFont &font, const QString &text, double left, double top, double width)
{
    QTextLayout layout(text, font, painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += Pages::kLineHeight;
    }
    layout.endLayout();
    layout.draw(&painter, QPointF(left, top));
    return top + std::max(y, Pages::kLineHeight);
}

} // namespace

Pages::Pages()
    : m_pages(1)
{
}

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
    m_pages[m_current].append({left, top, 0, text});
}

void Pages::drawWrappedText(double left, double top, double width, const QString &text)
{
    m_pages[m_current].append({left, top, width, text});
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
                    const double left = std::min(t.left, page.width() - kEdge - metrics.horizontalAdvance(t.text));
                    painter.drawText(QPointF(left, top + metrics.ascent()), t.text);
                    continue;
                }
                QString text = t.text;
                text.remove(u'\r');
                QStringList paragraphs = text.split(u'\n');
                if (paragraphs.size() > 1 && paragraphs.last().isEmpty())
                    paragraphs.removeLast(); // the break that ends the last line opens no new one
                for (const QString &paragraph : paragraphs)
                    top = drawParagraph(painter, font, paragraph, t.left, top, t.width);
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
