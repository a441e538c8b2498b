// The square styles, the picture and caption, and the colour mixing of StyledButton.
#include "StyledButton.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

#include "StyledButtonRaster.h"
#include "VbColor.h"

using namespace StyledButtonRaster;
using VbColor::rgb;

namespace {

constexpr quint32 kWhite = 0xFFFFFF;

// One segment of a face: a line per row, each in the gradient colour of its step.
// A step whose divisor is 0 (a button too low for it) is skipped.
template <class RowOf, class TOf>
void gradientRows(QImage &image, int firstStep, int lastStep, int x1, int x2, RowOf row, TOf tOf,
                  quint32 from, quint32 to)
{
    // Steps run from firstStep to lastStep inclusive, and row(i) maps each step to its y, so one
    // segment can shift its rows (i + 1) or anchor them at the bottom (H1 - 4 + i).
    for (int i = firstStep; i <= lastStep; ++i) {
        double t = 0;
        // tOf returns false when its divisor is 0; that step draws nothing, and the white fill or
        // the host colour beneath it shows through.
        if (!tOf(i, &t))
            continue;
        const int y = row(i);
        line(image, x1, y, x2, y, gradient(t, from, to));
    }
}

// t = i / d, unless d is 0.
auto over(int d)
{
    // The lambda captures d by value, so the step count it divides by is fixed when over() is
    // called.
    return [d](int i, double *t) {
        if (d == 0)
            return false;
        *t = double(i) / d;
        return true;
    };
}

// The picture's shape in one colour: an icon's opaque pixels, a bitmap's non-white ones.
QImage silhouette(const QPixmap &picture, quint32 bgr)
{
    const QImage source = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    // A pixmap with an alpha channel is treated as an icon and tested by opacity; one without is
    // treated as a bitmap whose white pixels count as background.
    const bool icon = picture.hasAlphaChannel();
    // Pixels outside the shape are written as 0, fully transparent, so only the silhouette covers
    // the back image when it is drawn.
    QImage out(source.size(), QImage::Format_ARGB32);
    const QRgb colour = toRgb(bgr);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        QRgb *o = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            // An icon pixel with alpha 100 is outside the shape and one with alpha 200 is inside;
            // for a bitmap only exact white (0xFFFFFF, alpha ignored) is outside.
            const bool inside = icon ? qAlpha(in[x]) >= 128 : (in[x] & 0xFFFFFF) != 0xFFFFFF;
            o[x] = inside ? colour : 0;
        }
    }
    return out;
}

} // namespace

void StyledButton::DrawButton(int &vState)
{
    // vState is a reference, so a checked button also passes CheckedLook back to the caller, even
    // when nothing is painted.
    if (m_checked)
        vState = CheckedLook;
    if (!m_isReady)
        return;
    // The back image is reallocated only when the widget size has changed; otherwise it is reused
    // and repainted in place.
    if (m_back.size() != size())
        m_back = QImage(size(), QImage::Format_RGB32);
    // A zero-sized widget gives a null image; only a repaint is scheduled and no style paints into
    // it.
    if (m_back.isNull()) {
        update();
        return;
    }
    // Every style starts from white, so a style number outside 0..7 leaves a white face with only
    // the picture and caption on it.
    m_back.fill(Qt::white);
    switch (m_style) {
    case 0: PaintStyle0(vState); break;
    case 1: PaintStyle1(vState); break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 7: PaintRounded(vState); break;
    case 6: PaintStyle6(vState); break;
    default: break;
    }
    DrawIconWCaption(vState);
}

QWidget *StyledButton::hostWindow() const
{
    // The form that holds the button, not a frame or panel in between: the first ancestor of
    // one of the program's own window classes (Qt's containers are all named Q...), else the
    // top-level window.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        // Qt's own classes all start with 'Q', so the first ancestor that is a top-level window or
        // of another class ends the search.
        if (w->isWindow() || w->metaObject()->className()[0] != 'Q')
            return w;
    }
    // This is reached only for a widget with no parent; hostBackColor then reports no colour.
    return nullptr;
}

bool StyledButton::hostBackColor(quint32 *bgr) const
{
    const QWidget *host = hostWindow();
    if (!host)
        return false;
    *bgr = VbColor::fromColor(host->palette().color(host->backgroundRole()));
    return true;
}

void StyledButton::PaintStyle0(int vState)
{
    const int W1 = width() - 1;
    const int H1 = height() - 1;
    quint32 host = 0;
    // With no host the face keeps the white fill as its background.
    if (hostBackColor(&host))
        box(m_back, 0, 0, W1, H1, host);

    auto same = [](int i) { return i; };
    if (vState == Pressed) {
        // Pressed face in three segments: rows 1..4 fade over t = 0, 1/3, 2/3, 1, then the middle
        // rows, then the bottom rows from H1 - 4 downward.
        gradientRows(m_back, 0, 3, 0, W1, [](int i) { return i + 1; }, over(3), rgb(209, 204, 193), rgb(229, 228, 221));
        gradientRows(m_back, 4, H1 - 4, 0, W1, same, over(H1 - 6), rgb(229, 228, 221), rgb(226, 226, 218));
        gradientRows(m_back, 0, 4, 0, W1, [H1](int i) { return H1 - 4 + i; }, over(3), rgb(226, 226, 218),
                     rgb(242, 241, 238));
    } else {
        // The unpressed face starts at x = 1, so column 0 keeps the host colour until the frame is
        // drawn over it.
        gradientRows(m_back, 0, H1 - 3, 1, W1, same, over(H1 - 3), kWhite, rgb(236, 235, 230));
        gradientRows(m_back, 0, 3, 0, W1, [H1](int i) { return H1 - 4 + i; }, over(3), rgb(236, 235, 230),
                     rgb(214, 208, 197));
        // Focus (blue) and hover (orange) share one ring: two full-width rows at the top and two
        // at the bottom, plus side bands 4 pixels wide on the left (0..3) and 3 on the right
        // (W1-2..W1).
        if (vState == Focused || vState == Hover) {
            const bool focused = vState == Focused;
            const quint32 r1 = focused ? rgb(206, 231, 255) : rgb(255, 240, 202);
            const quint32 r2 = focused ? rgb(188, 212, 246) : rgb(253, 216, 137);
            const quint32 r3 = focused ? rgb(137, 173, 228) : rgb(248, 178, 48);
            const quint32 r4 = focused ? rgb(105, 130, 238) : rgb(229, 151, 0);
            line(m_back, 0, 1, W1, 1, r1);
            line(m_back, 0, 2, W1, 2, r2);
            for (int i = 3; i <= H1 - 3; ++i) {
                if (H1 == 0)
                    continue;
                // The sides divide by H1, not by the band height, so they run only part of the way
                // from r2 to r3; with H1 = 19, t goes from 3/19 to 16/19.
                const quint32 c = gradient(double(i) / H1, r2, r3);
                line(m_back, 0, i, 3, i, c);
                line(m_back, W1 - 2, i, W1, i, c);
            }
            line(m_back, 0, H1 - 2, W1, H1 - 2, r3);
            line(m_back, 0, H1 - 1, W1, H1 - 1, r4);
        }
    }
    // The frame is drawn last so its edge and corner pixels lie over the face.
    paintFrame(rgb(122, 149, 168), rgb(37, 87, 131), 0x743C00);
}

void StyledButton::PaintStyle1(int vState)
{
    const int W1 = width() - 1;
    const int H1 = height() - 1;
    quint32 host = 0;
    if (hostBackColor(&host))
        box(m_back, 0, 0, W1, H1, host);

    struct Face
    {
        quint32 a1, a2, b2, c2;
    };
    auto paintFace = [&](const Face &f) {
        gradientRows(m_back, 0, 3, 0, W1, [](int i) { return i + 1; }, over(3), f.a1, f.a2);
        gradientRows(m_back, 4, H1 - 4, 0, W1, [](int i) { return i; }, over(H1 - 6), f.a2, f.b2);
        gradientRows(m_back, 0, 3, 0, W1, [H1](int i) { return H1 - 4 + i; }, over(3), f.b2, f.c2);
    };
    switch (vState) {
    case Pressed:
        paintFace({rgb(220, 218, 209), rgb(231, 230, 224), rgb(225, 224, 216), rgb(235, 234, 229)});
        paintFrame(rgb(215, 215, 204), rgb(179, 179, 168), rgb(157, 157, 146));
        break;
    case Hover:
        paintFace({rgb(254, 254, 253), rgb(252, 252, 249), rgb(238, 237, 229), rgb(215, 210, 198)});
        paintFrame(rgb(232, 232, 221), rgb(216, 216, 205), rgb(206, 206, 195));
        break;
    // A checked button gets a plain white interior inside the frame, with no gradient.
    case CheckedLook:
        box(m_back, 1, 1, W1 - 1, H1 - 1, kWhite);
        paintFrame(rgb(203, 213, 214), rgb(152, 175, 190), rgb(122, 152, 175));
        break;
    // Normal and Focused both fall here; style 1 has no focus look.
    default: // a flat button: only the host's colour shows
        break;
    }
}

void StyledButton::paintFrame(quint32 corner, quint32 diagonal, quint32 edge)
{
    // The four outermost corner pixels keep the host's colour, rounding the corners off.
    const int W1 = width() - 1;
    const int H1 = height() - 1;
    // Each corner is two single pixels and a three-pixel diagonal; the edges then join the
    // diagonals at the ends.
    point(m_back, 1, 0, corner);
    point(m_back, 0, 1, corner);
    line(m_back, 0, 2, 2, 0, diagonal);
    line(m_back, 2, 0, W1 - 2, 0, edge);

    point(m_back, W1 - 1, 0, corner);
    point(m_back, W1, 1, corner);
    line(m_back, W1 - 2, 0, W1, 2, diagonal);
    line(m_back, W1, 2, W1, H1 - 2, edge);

    point(m_back, W1, H1 - 1, corner);
    point(m_back, W1 - 1, H1, corner);
    line(m_back, W1, H1 - 2, W1 - 2, H1, diagonal);
    line(m_back, W1 - 2, H1, 2, H1, edge);

    point(m_back, 1, H1, corner);
    point(m_back, 0, H1 - 1, corner);
    line(m_back, 2, H1, 0, H1 - 2, diagonal);
    line(m_back, 0, H1 - 2, 0, 2, edge);
}

void StyledButton::DrawIconWCaption(int &vState)
{
    const int W = width();
    const int H = height();
    const int picW = m_picture.isNull() ? 0 : m_picture.width();
    const int picH = m_picture.isNull() ? 0 : m_picture.height();
    // The literal caption is measured: an '&' counts although it is not shown.
    const QFontMetrics fm(font());
    const int textW = m_caption.isEmpty() ? 0 : fm.horizontalAdvance(m_caption);
    const int textH = m_caption.isEmpty() ? 0 : fm.height();
    // M is the inset of a left or right picture: with no corner radius and W = 100, picW = 16, px
    // is 8 for PictureLeft and 100 - 8 - 16 = 76 for PictureRight.
    const int M = m_cornerRadius != 0 ? m_cornerRadius : 8;

    // The caption is centred on the whole button whatever the alignment; the windows leave
    // room for a picture on the left with leading blanks.
    int px = 0, py = 0, cx = 0, cy = 0;
    switch (m_pictureAlignment) {
    case PictureAbove:
        px = (W - picW) / 2 + 1;
        // With H = 60, picH = 16 and textH = 14, py = (60 - 30) / 2 + 1 = 16 and cy = |30 + 8 - 7|
        // = 31, so the caption starts where the picture ends.
        py = (H - (picH + textH)) / 2 + 1;
        cx = std::abs(W / 2 - textW / 2);
        cy = std::abs(H / 2 + picH / 2 - textH / 2);
        break;
    case PictureBelow:
        px = (W - picW) / 2;
        py = (H - (picH - textH)) / 2 + 1;
        cx = std::abs(W / 2 - textW / 2);
        cy = std::abs(H / 2 - (picH + textH) / 2);
        break;
    case PictureLeft:
    case PictureRight:
        px = m_pictureAlignment == PictureLeft ? M : W - M - picW;
        py = (H - picH) / 2 + 1;
        cx = std::abs(W / 2 - textW / 2);
        cy = std::abs(H / 2 - textH / 2);
        break;
    default: break;
    }
    // A pressed button shifts picture and caption one pixel right and down, so the contents appear
    // to sink.
    if (vState == Pressed) {
        ++px;
        ++py;
        ++cx;
        ++cy;
    }
    if (!m_caption.isEmpty() && !m_back.isNull())
        drawCaption(cx, cy, vState);
    if (!m_picture.isNull() && !m_back.isNull())
        drawPicture(px, py, vState);
    // Only a repaint is scheduled; the back image is already complete at this point.
    update();
}

void StyledButton::drawCaption(int x, int y, int vState)
{
    QPainter painter(&m_back);
    QFont f = font();
    // Antialiasing is turned off, so caption pixels are all in the chosen colour and never blend
    // with the face.
    f.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(f);
    // '&' underlines the next character and "&&" shows one '&'; no shortcut is made of it.
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextDontClip;
    auto draw = [&](int dx, int dy, quint32 bgr) {
        painter.setPen(VbColor::toColor(bgr));
        // A zero-sized rectangle with TextDontClip places the text's top-left at (x + dx, y + dy)
        // without cutting it.
        painter.drawText(QRect(x + dx, y + dy, 0, 0), flags, m_caption);
    };
    // Being disabled takes priority over hover, so a disabled button never shows its highlight
    // colour.
    if (!m_enabled) {
        // Embossed: a light copy one pixel down and right under a shadow-coloured one.
        draw(1, 1, VbColor::ButtonHighlight);
        draw(0, 0, VbColor::ButtonShadow);
    } else if (vState == Hover && m_captionHighLite) {
        draw(0, 0, m_captionHighLiteColor);
    } else {
        draw(0, 0, m_foreColor);
    }
}

void StyledButton::drawPicture(int x, int y, int vState)
{
    QPainter painter(&m_back);
    if (!m_enabled) {
        // The picture is embossed the same way as the caption: a light silhouette offset by one
        // pixel under a shadow-coloured one.
        painter.drawImage(x + 1, y + 1, silhouette(m_picture, VbColor::ButtonHighlight));
        painter.drawImage(x, y, silhouette(m_picture, VbColor::ButtonShadow));
    } else if (vState == Hover && m_iconHighLite) {
        painter.drawImage(x, y, silhouette(m_picture, m_iconHighLiteColor));
    } else {
        painter.drawPixmap(x, y, m_picture);
    }
}

quint32 StyledButton::BlendColors(quint32 Color1, quint32 Color2, int &Percentage)
{
    // The clamped value is written back to the caller. Mixing rgb(0,0,0) with rgb(200,100,50): 150
    // becomes 100 and gives the second colour, while 50 gives rgb(100,50,25).
    Percentage = std::clamp(Percentage, 0, 100);
    int r1, g1, b1, r2, g2, b2;
    GetRGB(r1, g1, b1, Color1);
    GetRGB(r2, g2, b2, Color2);
    return rgb(r1 + ((r2 - r1) * Percentage) / 100, g1 + ((g2 - g1) * Percentage) / 100,
               b1 + ((b2 - b1) * Percentage) / 100);
}

void StyledButton::GetRGB(int &r, int &g, int &b, quint32 Color)
{
    // After system colours are translated, the low byte is red, then green, then blue: 0x00336699
    // gives r = 0x99, g = 0x66, b = 0x33.
    const quint32 c = VbColor::translate(Color);
    r = int(c & 0xFF);
    g = int((c >> 8) & 0xFF);
    b = int((c >> 16) & 0xFF);
}
