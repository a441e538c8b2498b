// Draws the ribbon's three skins (BLACK, BLUE, SILVER) as PNG pictures with the ids and sizes
// the ribbon loads, and the .qrc that lists them. Run it by hand after changing the artwork:
//   pb_make_ribbon_skins <source>/src/controls/ribbon
// Pieces that sit side by side (bar ends and middle, tab ends and middle, frame ends and
// middle, button face ends and middle) are cut from one drawing, so they join without seams.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cstdio>

namespace {

// Holds every colour one skin uses, in the same order as the kPalettes initialisers, so a new
// field needs a value at the same position in all three entries. type names both the output folder
// and the path inside the .qrc.
struct Palette
{
    const char *type;
    QColor titleTop, titleBottom;
    QColor stripTop, stripBottom;
    QColor divider;
    QColor areaTop, areaBottom;
    // The colours of bar rows 138 to 141, from top to bottom.
    QColor edge[4];
    QColor panelTop, panelBottom, panelBorder, bandTop, bandBottom;
    QColor hotTop, hotBottom, hotBorder, hotBandTop, hotBandBottom;
    QColor tabTop, tabBottom, tabBorder;
    QColor hoverTabTop, hoverTabBottom, hoverTabBorder;
    QColor launcher;
    QColor arrow;
    QColor back; // the theme's back colour, main colour of the window background
    bool background; // false: the window background is a single pixel
};

// Three skins, each written to its own folder under skins/.
const Palette kPalettes[] = {
    {"BLACK", QColor(0x3c3c3c), QColor(0x262626), QColor(0x505050), QColor(0x3a3a3a), QColor(0x9a9a9a),
     QColor(0xdadada), QColor(0xc2c2c2), {QColor(0x8c8c8c), QColor(0x6a6a6a), QColor(0x555555), QColor(0x4a4a4a)},
     QColor(0xf5f5f5), QColor(0xdddddd), QColor(0xa0a0a0), QColor(0x616161), QColor(0x454545),
     QColor(0xffffff), QColor(0xeaeaea), QColor(0xb4b4b4), QColor(0x717171), QColor(0x555555),
     QColor(0xfbfbfb), QColor(0xdadada), QColor(0x9a9a9a),
     QColor(0x6e6e6e), QColor(0x545454), QColor(0x8e8e8e),
     QColor(0xd8d8d8), QColor(0x303030), QColor(70, 70, 70), true},
    {"BLUE", QColor(0xe3eefb), QColor(0xc9ddf6), QColor(0xbfdbff), QColor(0xadcdf4), QColor(0x8db2e3),
     QColor(0xdbe7f7), QColor(0xc3d8f1), {QColor(0x8db2e3), QColor(0x9ebfe6), QColor(0x8eb0da), QColor(0x8eb0da)},
     QColor(0xeaf2fd), QColor(0xd4e3f7), QColor(0x9ebfdb), QColor(0xc5dbf3), QColor(0xb2cbe8),
     QColor(0xf6faff), QColor(0xe2edfb), QColor(0xaecbea), QColor(0xd2e3f7), QColor(0xc2d8f1),
     QColor(0xffffff), QColor(0xdbe7f7), QColor(0x8db2e3),
     QColor(0xd9e8fb), QColor(0xc2d8f5), QColor(0x9fbfe8),
     QColor(0x5d83b9), QColor(0x15428b), QColor(142, 176, 218), true},
    {"SILVER", QColor(0xeef0f3), QColor(0xdadee5), QColor(0xe4e7ec), QColor(0xd3d7de), QColor(0xb6bcc6),
     QColor(0xf3f4f6), QColor(0xdde0e6), {QColor(0xb6bcc6), QColor(0xc6cad3), QColor(0xd0d4dd), QColor(0xd0d4dd)},
     QColor(0xfbfbfc), QColor(0xe8eaee), QColor(0xbcc1ca), QColor(0xdcdfe5), QColor(0xcbcfd7),
     QColor(0xffffff), QColor(0xf1f2f5), QColor(0xc8ccd4), QColor(0xe6e8ec), QColor(0xd6d9df),
     QColor(0xffffff), QColor(0xf3f4f6), QColor(0xb6bcc6),
     QColor(0xf0f2f5), QColor(0xdfe2e8), QColor(0xbfc4cd),
     QColor(0x66707c), QColor(0x5c626a), QColor(208, 212, 221), false},
};

// Office-like button faces, the same in every skin.
const QColor kHoverBorder(0xdbce99), kHoverTop1(0xfffbe8), kHoverTop2(0xfff0c2), kHoverLow1(0xffdc72),
    kHoverLow2(0xfff2b8);
// Pressed button face colours: the border, two upper-half stops, then two lower-half stops, in
// drawFace's parameter order.
const QColor kPressBorder(0x8e8165), kPressTop1(0xfdd9ab), kPressTop2(0xfbc58c), kPressLow1(0xfdad4b),
    kPressLow2(0xfde39d);
// The radial glow at the foot of a hovered tab.
const QColor kGlow(0xffd55a);

QColor mix(const QColor &a, const QColor &b, double t)
{
    // A per-channel linear blend: t = 0 gives a, t = 1 gives b, and t = 0.5 gives the midpoint.
    // The result is opaque because no alpha is passed.
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// Colour of the bar at one of its 142 rows.
QColor barRow(const Palette &p, int row)
{
    // Rows 0-25 are the title gradient, 26-48 the tab strip, 49 the divider, 50-137 the category
    // area, and 138-141 the edge rows. For example, row 37 is mix(stripTop, stripBottom, 0.5).
    if (row <= 25)
        return mix(p.titleTop, p.titleBottom, row / 25.0);
    if (row <= 48)
        return mix(p.stripTop, p.stripBottom, (row - 26) / 22.0);
    if (row == 49)
        return p.divider;
    if (row <= 137)
        return mix(p.areaTop, p.areaBottom, (row - 50) / 87.0);
    // Rows past 141 are clamped to the last edge colour.
    return p.edge[qBound(0, row - 138, 3)];
}

QImage blank(int w, int h, const QColor &fill = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(fill);
    return img;
}

// Fills an image with the bar rows it stands on, starting at `firstRow`.
void fillWithBar(QImage &img, const Palette &p, int firstRow)
{
    // Image row y takes bar row firstRow + y, so a piece drawn for that height matches the bar
    // behind it; drawTab passes 26, so its row 0 is the strip's first row.
    QPainter g(&img);
    for (int y = 0; y < img.height(); ++y)
        g.fillRect(0, y, img.width(), 1, barRow(p, firstRow + y));
}

QLinearGradient vertical(double y0, double y1, const QColor &a, const QColor &b)
{
    // The gradient depends only on y, from y0 to y1 in painter coordinates.
    QLinearGradient grad(0, y0, 0, y1);
    grad.setColorAt(0, a);
    grad.setColorAt(1, b);
    return grad;
}

// Bar: 7 + 11 + 7 columns; the category area is a panel with rounded left and right edges.
QImage drawBar(const Palette &p)
{
    // The bar is 25 x 142: columns 0-6 are the left end, 7-17 the middle, and 18-24 the right end,
    // which main cuts apart.
    QImage img = blank(25, 142);
    fillWithBar(img, p, 0);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    // The strip's colour shows round the area's outer corners.
    g.fillRect(QRect(0, 50, 3, 88), barRow(p, 48));
    g.fillRect(QRect(22, 50, 3, 88), barRow(p, 48));
    QPainterPath area;
    // The half-pixel offsets put the 1-pixel outline on whole pixels. The outline starts on row
    // 49, so its top overlaps the divider.
    area.addRoundedRect(QRectF(1.5, 49.5, 22, 88), 3, 3);
    g.fillPath(area, vertical(50, 138, p.areaTop, p.areaBottom));
    g.setPen(QPen(p.divider, 1));
    g.drawPath(area);
    // The edge rows are repainted last so the bottom four rows match barRow exactly.
    for (int i = 0; i < 4; ++i)
        g.fillRect(QRect(0, 138 + i, 25, 1), p.edge[i]);
    return img;
}

// A category frame 4 + 5 + 5 columns, 89 rows: panel, caption band in rows 71-85, bottom edge.
QImage drawFrame(const Palette &p, bool hot)
{
    QImage img = blank(14, 89);
    // The ground is bar rows 50-138, so the frame's rounded corners show the area colours the bar
    // has there.
    fillWithBar(img, p, 50);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    // The box ends at y 86.5, leaving rows 87 and 88 below it for the shadow and the bar ground.
    const QRectF box(0.5, 0.5, 13, 86);
    QPainterPath shape;
    shape.addRoundedRect(box, 3, 3);
    // The panel gradient runs over rows 0-70; the caption band is painted over it next.
    g.fillPath(shape, vertical(0, 70, hot ? p.hotTop : p.panelTop, hot ? p.hotBottom : p.panelBottom));
    g.save();
    // Clipping to the rounded shape keeps the band's lower corners rounded.
    g.setClipPath(shape);
    g.fillRect(QRectF(0, 71, 14, 16), vertical(71, 86, hot ? p.hotBandTop : p.bandTop, hot ? p.hotBandBottom : p.bandBottom));
    g.restore();
    g.setPen(QPen(hot ? p.hotBorder : p.panelBorder, 1));
    g.drawPath(shape);
    // A soft shadow under the frame.
    g.setPen(QPen(QColor(0, 0, 0, 40), 1));
    g.drawLine(QPointF(2, 87.5), QPointF(11, 87.5));
    return img;
}

// A tab: ends of 10 columns and a middle of `midWidth`, 24 rows standing on bar rows 26-49.
QImage drawTab(const Palette &p, int midWidth, bool hover)
{
    // The width is 20 plus the middle; for example, the hover tab with a 37-pixel middle is 57
    // wide and is cut back into 10, 37 and 10.
    const int w = 10 + midWidth + 10;
    QImage img = blank(w, 24);
    fillWithBar(img, p, 26);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The path is left open at the bottom, so the stroke draws no bottom border, while fillPath
    // still fills it as closed.
    shape.moveTo(1.5, 24);
    shape.lineTo(1.5, 5);
    shape.quadTo(1.5, 1.5, 5, 1.5);
    shape.lineTo(w - 5, 1.5);
    shape.quadTo(w - 1.5, 1.5, w - 1.5, 5);
    shape.lineTo(w - 1.5, 24);
    if (hover) {
        g.fillPath(shape, vertical(0, 23, p.hoverTabTop, p.hoverTabBottom));
        // The glow is centred at y 26, just below the image, with a radius of 0.55 of the width,
        // fading to fully transparent. Only rows 12-23 inside the tab are filled with it.
        QRadialGradient glow(w / 2.0, 26, w * 0.55, w / 2.0, 26);
        QColor c = kGlow;
        glow.setColorAt(0, c);
        c.setAlpha(0);
        glow.setColorAt(1, c);
        g.save();
        g.setClipPath(shape);
        g.fillRect(QRectF(0, 12, w, 12), glow);
        g.restore();
        g.setPen(QPen(p.hoverTabBorder, 1));
        g.drawPath(shape);
    } else {
        g.fillPath(shape, vertical(0, 23, p.tabTop, p.tabBottom));
        g.setPen(QPen(p.tabBorder, 1));
        g.drawPath(shape);
        // The current tab opens into the area below it.
        g.fillRect(QRectF(2, 23, w - 4, 1), p.tabBottom);
    }
    return img;
}

// A button face 3 + 49 + 3 columns, 66 rows, on a transparent ground.
QImage drawFace(const QColor &border, const QColor &top1, const QColor &top2, const QColor &low1,
                const QColor &low2)
{
    // The face is 55 x 66 on a transparent ground and is cut into 3, 49 and 3 columns.
    QImage img = blank(55, 66);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0.5, 0.5, 54, 65), 2.5, 2.5);
    QLinearGradient grad(0, 0, 0, 66);
    grad.setColorAt(0, top1);
    // Stops at 0.42 and 0.43 nearly coincide, which gives a hard split about 28 rows down between
    // the upper pair and the lower pair.
    grad.setColorAt(0.42, top2);
    grad.setColorAt(0.43, low1);
    grad.setColorAt(1, low2);
    g.fillPath(shape, grad);
    g.setPen(QPen(border, 1));
    g.drawPath(shape);
    g.setPen(QPen(QColor(255, 255, 255, 110), 1));
    // A faint white highlight line just inside the top border.
    g.drawLine(QPointF(2, 1.5), QPointF(53, 1.5));
    return img;
}

// The dialog launcher (15 x 14) standing in the caption band of a frame (rows 71-84).
QImage drawLauncher(const Palette &p, int look)
{
    QImage img = blank(15, 14);
    QPainter g(&img);
    // The base band runs from bandTop to 90% of the way toward bandBottom over 14 rows. Look 0
    // keeps only this.
    g.fillRect(img.rect(), vertical(0, 14, mix(p.bandTop, p.bandBottom, 0.0), mix(p.bandTop, p.bandBottom, 0.9)));
    if (look == 1) // its category is hovered
        g.fillRect(img.rect(), vertical(0, 14, p.hotBandTop, p.hotBandBottom));
    g.setRenderHint(QPainter::Antialiasing);
    // Look 2 adds a framed face in the hovered button colours.
    if (look == 2) { // under the pointer
        QPainterPath frame;
        frame.addRoundedRect(QRectF(0.5, 0.5, 14, 13), 2, 2);
        g.fillPath(frame, vertical(0, 14, kHoverTop1, kHoverLow1));
        g.setPen(QPen(kHoverBorder.darker(110), 1));
        g.drawPath(frame);
    }
    // Picks the ink colour per look: fixed for look 2, darker launcher colour for look 1, plain
    // launcher colour for look 0.
    const QColor ink = look == 2 ? QColor(0x6b5a2a) : (look == 1 ? p.launcher.darker(125) : p.launcher);
    g.setPen(QPen(ink, 1));
    // Antialiasing is off so the 1-pixel corner bracket lands on whole pixels, then back on for
    // the diagonal arrow.
    g.setRenderHint(QPainter::Antialiasing, false);
    g.drawLine(3, 3, 8, 3);
    g.drawLine(3, 3, 3, 8);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(ink, 1.3));
    g.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
    QPainterPath head;
    head.moveTo(11.5, 11.5);
    head.lineTo(11.5, 7);
    head.lineTo(7, 11.5);
    head.closeSubpath();
    g.fillPath(head, ink);
    return img;
}

// The "more" arrow, 5 x 4: a small triangle with a pale edge below it.
QImage drawArrow(const Palette &p, const QColor &edge)
{
    QImage img = blank(5, 4);
    auto set = [&](int x, int y, const QColor &c) { img.setPixelColor(x, y, c); };
    // The triangle is rows 0-2 (five, three, then one pixel wide). The edge pixels trace its sides
    // and point one row lower.
    for (int x = 0; x < 5; ++x)
        set(x, 0, p.arrow);
    for (int x = 1; x < 4; ++x)
        set(x, 1, p.arrow);
    set(2, 2, p.arrow);
    set(0, 1, edge);
    set(4, 1, edge);
    set(1, 2, edge);
    set(3, 2, edge);
    set(2, 3, edge);
    return img;
}

// The window background: the back colour with a lighter curved sweep across the upper left.
QImage drawBackground(const Palette &p)
{
    // A skin without a background gets one fixed-colour pixel instead of a 499 x 157 drawing; only
    // SILVER sets the flag false.
    if (!p.background)
        return blank(1, 1, QColor(182, 188, 206));
    QImage img = blank(499, 157, p.back);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath sweep;
    sweep.moveTo(0, 0);
    sweep.lineTo(430, 0);
    // The sweep runs from the top edge at x 430, curving down to the left edge at y 128.
    sweep.cubicTo(330, 40, 170, 70, 0, 128);
    sweep.closeSubpath();
    QLinearGradient light(0, 0, 430, 90);
    light.setColorAt(0, p.back.lighter(135));
    light.setColorAt(1, p.back.lighter(104));
    g.fillPath(sweep, light);
    // The same curve, left unclosed, so only the curve is stroked as the sweep's light edge.
    QPainterPath edge;
    edge.moveTo(430, 0);
    edge.cubicTo(330, 40, 170, 70, 0, 128);
    g.setPen(QPen(QColor(255, 255, 255, 70), 2));
    g.drawPath(edge);
    return img;
}

QImage cut(const QImage &img, int x, int w)
{
    // Cuts a full-height slice of columns x to x + w - 1.
    return img.copy(x, 0, w, img.height());
}

bool save(const QImage &img, const QString &dir, int id, QStringList &files, const QString &type)
{
    // For example, type BLUE and id 127 give BLUE/127.png, which is listed as skins/BLUE/127.png.
    const QString name = QStringLiteral("%1/%2.png").arg(type).arg(id);
    // The name is added to files whether or not the save succeeds.
    files << QStringLiteral("skins/") + name;
    return img.save(dir + QLatin1Char('/') + name, "PNG");
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <ribbon source folder>\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString skins = root + QStringLiteral("/skins");
    QStringList files;
    bool ok = true;
    for (const Palette &p : kPalettes) {
        const QString type = QString::fromLatin1(p.type);
        QDir().mkpath(skins + QLatin1Char('/') + type);
        // Folds every save result into ok, so one failure still lets the rest be written.
        auto put = [&](int id, const QImage &img) { ok = save(img, skins, id, files, type) && ok; };

        const QImage bar = drawBar(p);
        // Bar pieces: 101 is the middle (columns 7-17), 102 the left end, and 103 the right end.
        put(101, cut(bar, 7, 11));
        put(102, cut(bar, 0, 7));
        put(103, cut(bar, 18, 7));
        // The launcher looks 0, 1 and 2 get ids 118, 119 and 120.
        for (int look = 0; look < 3; ++look)
            put(118 + look, drawLauncher(p, look));
        // Frame pieces: 121-123 come from the plain frame and 124-126 from the hot frame.
        const QImage frame = drawFrame(p, false), hot = drawFrame(p, true);
        put(121, cut(frame, 0, 4));
        put(122, cut(frame, 4, 5));
        put(123, cut(frame, 9, 5));
        put(124, cut(hot, 0, 4));
        put(125, cut(hot, 4, 4));
        put(126, cut(hot, 9, 5));
        // The two tabs have middles of 18 and 37 and are cut back at their 10 | middle | 10
        // boundaries.
        const QImage tab = drawTab(p, 18, false), over = drawTab(p, 37, true);
        put(127, cut(tab, 0, 10));
        put(128, cut(tab, 10, 18));
        put(129, cut(tab, 28, 10));
        put(130, cut(over, 0, 10));
        put(131, cut(over, 10, 37));
        put(132, cut(over, 47, 10));
        // The two arrows differ only in their edge colour.
        put(133, drawArrow(p, QColor(255, 255, 255, 200)));
        put(134, drawArrow(p, QColor(0xffe08a)));
        // Face pieces: 135-137 are the pressed face and 138-140 the hovered face, each cut 3 | 49
        // | 3.
        const QImage pressed = drawFace(kPressBorder, kPressTop1, kPressTop2, kPressLow1, kPressLow2);
        const QImage hovered = drawFace(kHoverBorder, kHoverTop1, kHoverTop2, kHoverLow1, kHoverLow2);
        put(135, cut(pressed, 0, 3));
        put(136, cut(pressed, 3, 49));
        put(137, cut(pressed, 52, 3));
        put(138, cut(hovered, 0, 3));
        put(139, cut(hovered, 3, 49));
        put(140, cut(hovered, 52, 3));
        put(141, drawBackground(p));
    }

    // The files are listed without an alias, so each is reached as :/ribbon/skins/TYPE/ID.png.
    QFile qrc(root + QStringLiteral("/RibbonSkins.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 1;
    QTextStream out(&qrc);
    out << "<!-- Made by src/resources/tools/make_ribbon_skins.cpp -->\n<RCC>\n  <qresource prefix=\"/ribbon\">\n";
    for (const QString &f : files)
        out << "    <file>" << f << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    // Returns 1 when any PNG failed to save, even though the .qrc was written.
    return ok ? 0 : 1;
}
