/*
 * Carries a table's drawing onto a QPainter. Lengths come in as twips and become device pixels
 * through the device's logical DPI, which setPainter reads. setPainter and applyFont keep the
 * cached metrics, the line height and the per-character advance table in step with the painter's
 * font. applyPen reapplies colour and line width whenever either changes. DrawText either places a
 * single line by hand or hands the text to Qt's boxed layout. Texts, lines, boxes and pictures
 * skip drawing when drawing is off or they lie outside the drawn area, and texts still report
 * their height.
 */
#include "TableOutput.h"

#include "Twips.h"
#include "VbError.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

bool hasLineBreak(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// CR LF, a lone CR and a lone LF each end a line.
QString withQtLineBreaks(QString text)
{
    if (!text.contains(u'\r'))
        return text;
    // CR LF has to become LF before lone CRs are replaced; in the other order "\r\n" would turn
    // into two LFs and add an empty line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

int lineCount(const QString &text)
{
    // An empty text still counts as one line. A CR followed by LF counts once because the LF is
    // skipped: "a\r\nb\rc" gives 3.
    int lines = 1;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = text.at(i);
        if (ch == u'\r') {
            ++lines;
            if (i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
        } else if (ch == u'\n') {
            ++lines;
        }
    }
    return lines;
}

double imageDpiX(const QImage &image)
{
    // A picture with no stored resolution is taken as 96 dpi. The factor 0.0254 turns dots per
    // metre into dots per inch: 3780 dots/m gives about 96.0.
    return image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 96.0;
}

double imageDpiY(const QImage &image)
{
    return image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * 0.0254 : 96.0;
}

} // namespace

// m_font is made before setPainter runs because applyFont, called from it, dereferences m_font.
TableOutput::TableOutput(QPainter *painter)
    : m_font(std::make_shared<QFont>(painter->font()))
{
    setPainter(painter);
}

void TableOutput::setPainter(QPainter *painter)
{
    m_painter = painter;
    QPaintDevice *device = painter->device();
    m_dpiX = device->logicalDpiX();
    m_dpiY = device->logicalDpiY();
    // ScaleHeight is reset to the whole device height in twips, so a caller wanting a smaller page
    // area must set it after this call.
    m_scaleHeight = twipsY(device->height());
    applyFont();
    applyPen();
}

void TableOutput::setFont(const TableFont &font)
{
    // Construction makes a font and null is refused here, so m_font is never null.
    if (!font)
        throw VbError(VbError::InvalidPropertyValue);
    m_font = font;
    applyFont();
}

void TableOutput::applyFont()
{
    m_painter->setFont(*m_font);
    // The painter completes the font from the device's (a font that names only its family takes
    // the device's size); measure what is drawn.
    m_metrics = m_painter->fontMetrics();
    m_lineHeightPx = m_metrics.height();
    m_charMetrics = QFontMetricsF(m_painter->font(), m_painter->device());
    // The cached advances belong to the previous font, so they are cleared. One average character
    // width is kept as room for kerning.
    m_charAdvance.fill(-1);
    m_kerningRoom = m_charMetrics.averageCharWidth();
}

bool TableOutput::surelyFits(const QString &text, int width) const
{
    // The characters' own advances, plus an average character for what kerning may add: a text
    // within that never reaches past the width, and is drawn without being shaped twice.
    qreal sum = m_kerningRoom;
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        // Characters outside Latin-1 give up at once, and the text is then measured in full by the
        // caller.
        if (code >= m_charAdvance.size())
            return false;
        float &advance = m_charAdvance[code];
        if (advance < 0)
            advance = float(std::max<qreal>(0, m_charMetrics.horizontalAdvance(ch)));
        sum += advance;
        // The loop stops as soon as the sum passes the width. With a room of 7 and advances of 6,
        // two characters make 19 and fit a width of 20; a third makes 25 and does not.
        if (sum > width)
            return false;
    }
    return true;
}

void TableOutput::setDrawWidth(int pixels)
{
    m_drawWidth = pixels;
    applyPen();
}

void TableOutput::setForeColor(const QColor &color)
{
    m_foreColor = color;
    applyPen();
}

void TableOutput::applyPen()
{
    QPen pen(m_foreColor);
    // A width of 0 is drawn one pixel wide.
    pen.setWidth(std::max(1, m_drawWidth));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    m_painter->setPen(pen);
    // With no brush, drawRect draws outlines only.
    m_painter->setBrush(Qt::NoBrush);
}

double TableOutput::TextHeight(const QString &text) const
{
    // Two lines of 16 px at 96 dpi give 32 * 1440 / 96 = 480 twips.
    return twipsY(double(lineCount(text)) * m_lineHeightPx);
}

int TableOutput::TextHeightPixels(const QString &text) const
{
    return lineCount(text) * m_lineHeightPx;
}

int TableOutput::toPixelsX(double twips) const
{
    return Twips::toPixels(twips, m_dpiX);
}

int TableOutput::toPixelsY(double twips) const
{
    return Twips::toPixels(twips, m_dpiY);
}

double TableOutput::pictureWidth(const QImage &picture)
{
    // 200 pixels at 96 dpi give 200 * 1440 / 96 = 3000 twips.
    return picture.width() * 1440.0 / imageDpiX(picture);
}

double TableOutput::pictureHeight(const QImage &picture)
{
    return picture.height() * 1440.0 / imageDpiY(picture);
}

int TableOutput::DrawText(const QString &text, PixelRect &rect, qint32 format)
{
    const bool wordBreak = format & WordBreak;
    const bool singleLine = format & SingleLine;
    const bool mnemonic = !(format & NoPrefix) && text.contains(u'&');
    const QFontMetrics &fm = m_metrics;

    int flags = 0;
    // The low two bits hold the horizontal alignment; the value 3 falls to left.
    switch (format & 3) {
    case Center: flags |= Qt::AlignHCenter; break;
    case Right: flags |= Qt::AlignRight; break;
    default: flags |= Qt::AlignLeft; break;
    }
    // Vertical alignment applies only to a single line; text of several lines always starts at the
    // top.
    if (singleLine)
        flags |= (format & VCenter) ? Qt::AlignVCenter : (format & Bottom) ? Qt::AlignBottom : Qt::AlignTop;
    else
        flags |= Qt::AlignTop;
    if (singleLine)
        flags |= Qt::TextSingleLine;
    if (wordBreak && !singleLine)
        flags |= Qt::TextWordWrap;
    if (mnemonic)
        flags |= Qt::TextShowMnemonic;

    // A single-line text is passed unchanged; otherwise CR and CR LF become LF for Qt.
    const QString shown = singleLine ? text : withQtLineBreaks(text);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;

    if (format & CalcRect) {
        int textHeight = (singleLine ? 1 : lineCount(text)) * m_lineHeightPx;
        int textWidth = 0;
        if (wordBreak && !singleLine) {
            // Qt lays the text out in the rectangle's width with an effectively unlimited height.
            // Its bounding box gives both extents. The width is at least 1 so the layout is never
            // given zero room.
            const QRect bound = fm.boundingRect(QRect(0, 0, std::max(width, 1), 1 << 20), flags, shown);
            textHeight = bound.height();
            textWidth = bound.width();
        } else {
            for (const QString &line : shown.split(u'\n'))
                textWidth = std::max(textWidth, fm.horizontalAdvance(line));
        }
        rect.right = rect.left + textWidth;
        rect.bottom = rect.top + textHeight;
        return textHeight;
    }

    // A text may reach a line past its rectangle (overhangs, no clip); beyond that it shows
    // nothing of itself.
    if (!m_drawing || outsideArea(QRectF(rect.left, rect.top, width, height), m_lineHeightPx + 2))
        return (singleLine ? 1 : lineCount(text)) * m_lineHeightPx;
    // A text that is skipped above still returns its height, so callers can go on laying out.
    const bool clip = !(format & NoClip);
    // A clipped text in an empty rectangle draws nothing and reports one line.
    if (clip && (width <= 0 || height <= 0))
        return m_lineHeightPx;

    if (!wordBreak && !mnemonic && (singleLine || !hasLineBreak(text))) {
        // One line: placed by hand, which spares the layout of a boxed text for every cell. A
        // left-aligned text that surely fits needs no measuring.
        const bool left = (format & 3) != Center && (format & 3) != Right;
        // A left-aligned text that surely fits leaves advance at 0. Centred and right-aligned
        // texts are always measured because x depends on the advance.
        const bool fits = left && surelyFits(text, width);
        const int advance = fits ? 0 : fm.horizontalAdvance(text);
        double x = rect.left;
        if ((format & 3) == Center)
            x = rect.left + (width - advance) / 2.0;
        else if ((format & 3) == Right)
            x = rect.right - advance;
        double top = rect.top;
        if (singleLine && (format & VCenter))
            top = rect.top + (height - m_lineHeightPx) / 2.0;
        else if (singleLine && (format & Bottom))
            top = rect.bottom - m_lineHeightPx;
        // The painter state is saved and a clip set only when the text is wider than the rectangle
        // or the line taller. A text that surely fits never counts as wider.
        const bool overflows = (!fits && advance > width) || m_lineHeightPx > height;
        if (clip && overflows) {
            m_painter->save();
            m_painter->setClipRect(QRect(rect.left, rect.top, width, height), Qt::IntersectClip);
        }
        // drawText at a point takes the baseline, hence the top plus the ascent.
        m_painter->drawText(QPointF(x, top + fm.ascent()), text);
        if (clip && overflows)
            m_painter->restore();
        return m_lineHeightPx;
    }

    if (!clip)
        flags |= Qt::TextDontClip;
    QRect bound;
    m_painter->drawText(QRect(rect.left, rect.top, width, height), flags, shown, &bound);
    // The height comes from Qt's layout here, not from counting lines.
    return bound.height();
}

bool TableOutput::outsideArea(const QRectF &pixels, qreal spill) const
{
    // A null area counts as covering everything. The rectangle is widened by spill on each side,
    // so a pen or overhang reaching over the area's edge is still drawn.
    return !m_area.isNull() && !pixels.adjusted(-spill, -spill, spill, spill).intersects(QRectF(m_area));
}

void TableOutput::BoxPixels(int x1, int y1, int x2, int y2)
{
    if (!m_drawing)
        return;
    // Odd widths are centred on the pixels' middles so that one-pixel lines stay sharp.
    const double o = (std::max(1, m_drawWidth) % 2) ? 0.5 : 0.0;
    // Corners are normalized, so they may be given in any order.
    const QRectF r(QPointF(std::min(x1, x2) + o, std::min(y1, y2) + o), QPointF(std::max(x1, x2) + o, std::max(y1, y2) + o));
    if (outsideArea(r, m_drawWidth + 1))
        return;
    m_painter->drawRect(r);
}

void TableOutput::Line(double x1, double y1, double x2, double y2)
{
    if (!m_drawing)
        return;
    const double o = (std::max(1, m_drawWidth) % 2) ? 0.5 : 0.0;
    const QPointF from(toPixelsX(x1) + o, toPixelsY(y1) + o), to(toPixelsX(x2) + o, toPixelsY(y2) + o);
    if (outsideArea(QRectF(from, to).normalized(), m_drawWidth + 1))
        return;
    m_painter->drawLine(from, to);
}

void TableOutput::Box(double x1, double y1, double x2, double y2)
{
    BoxPixels(toPixelsX(x1), toPixelsY(y1), toPixelsX(x2), toPixelsY(y2));
}

void TableOutput::PaintPicture(const QImage &picture, double x, double y, double width, double height)
{
    if (!m_drawing || width <= 0 || height <= 0 || picture.isNull())
        return;
    // Both rectangles stand for the same length in twips, one in device pixels and one in the
    // picture's own pixels. The picture is therefore drawn at its own resolution, uncropped only
    // when the twips cover all of it.
    const QRectF target(toPixelsX(x), toPixelsY(y), width * m_dpiX / 1440.0, pixelsY(height));
    if (outsideArea(target, 1))
        return;
    const QRectF source(0, 0, width * imageDpiX(picture) / 1440.0, height * imageDpiY(picture) / 1440.0);
    m_painter->drawImage(target, picture, source);
}
