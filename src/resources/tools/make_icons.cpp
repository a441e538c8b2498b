// Draws the main window's ribbon button icons (32 x 32 PNG, numbered by their image-list
// index) and the .qrc that lists them. Run it by hand after changing the artwork:
//   pb_make_icons <source>/src/resources

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// The default outline for shape(). It also colours the truck chassis and the swatch blob's
// outline.
const QColor kInk(0x2b3440);

QLinearGradient vgrad(const QRectF &r, const QColor &top, const QColor &bottom)
{
    // The gradient spans exactly the given rect, so its ends sit on the shape's top and bottom
    // edges at any size.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// This is the common fill for every shape: a lighter tint of fill at the top, fading to fill at
// the bottom, then a 1-pixel outline. It leaves the pen set to the outline, so later line drawing
// sets its own pen.
void shape(QPainter &g, const QPainterPath &path, const QColor &fill, const QColor &outline = kInk)
{
    const QRectF r = path.boundingRect();
    g.fillPath(path, vgrad(r, fill.lighter(135), fill));
    g.setPen(QPen(outline, 1));
    g.drawPath(path);
}

QPainterPath rounded(const QRectF &r, double radius)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

QPainterPath circle(const QPointF &c, double r)
{
    QPainterPath p;
    p.addEllipse(c, r, r);
    return p;
}

// Draws a truck about 28 x 17.6 units at (x, y), with every unit multiplied by scale. The cab is
// red whatever body colour is passed.
void truck(QPainter &g, double x, double y, double scale, const QColor &body)
{
    // Maps truck units to pixels. Zero-size rects below are used only to map a single point
    // through topLeft().
    auto R = [&](double a, double b, double w, double h) { return QRectF(x + a * scale, y + b * scale, w * scale, h * scale); };
    shape(g, rounded(R(0, 0, 17, 12), 1), body);                      // cargo box
    QPainterPath cab;
    cab.moveTo(R(18, 3, 0, 0).topLeft());
    cab.lineTo(R(24, 3, 0, 0).topLeft());
    cab.lineTo(R(28, 8, 0, 0).topLeft());
    cab.lineTo(R(28, 13, 0, 0).topLeft());
    cab.lineTo(R(18, 13, 0, 0).topLeft());
    cab.closeSubpath();
    shape(g, cab, QColor(0xd64541));
    shape(g, rounded(R(20.5, 4.5, 4, 3.5), 0.5), QColor(0xcfe8ff));    // window
    // The chassis is drawn after the box and cab so it covers their lower edges; the wheels come
    // last so they sit on top of it.
    g.fillRect(R(0, 12, 28, 2), kInk);                               // chassis
    for (double wx : {5.0, 23.0})
        shape(g, circle(R(wx, 15, 0, 0).topLeft(), 2.6 * scale), QColor(0x444444), Qt::black);
}

// Measured from the head centre in units of s: shoulders 7s to each side, torso bottom 14s below,
// head radius 4s. The torso is drawn first so the head overlaps it.
void person(QPainter &g, const QPointF &head, double s, const QColor &shirt)
{
    QPainterPath body;
    body.moveTo(head.x() - 7 * s, head.y() + 14 * s);
    body.cubicTo(head.x() - 7 * s, head.y() + 6 * s, head.x() + 7 * s, head.y() + 6 * s, head.x() + 7 * s,
                 head.y() + 14 * s);
    body.closeSubpath();
    shape(g, body, shirt);
    shape(g, circle(head, 4 * s), QColor(0xf2c291), QColor(0x7a5230));
}

void document(QPainter &g, const QRectF &r, int lines = 4)
{
    QPainterPath page;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - 5, r.top());
    page.lineTo(r.right(), r.top() + 5);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    shape(g, page, QColor(0xeef2f6), QColor(0x5a6570));
    g.setPen(QPen(QColor(0x8fa3b8), 1));
    for (int i = 0; i < lines; ++i) {
        const double y = r.top() + 7.5 + i * 3;
        // A line is skipped once it would come within 2 pixels of the bottom. For example, icon
        // 23's page (top 2.5, bottom 21.5) keeps lines at 10, 13, 16 and 19, since each is below
        // 19.5.
        if (y < r.bottom() - 2)
            g.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
    }
}

// A round badge in the lower right corner: '+', '-', check mark or 'x'.
void badge(QPainter &g, char sign, const QColor &color, const QPointF &c = QPointF(24.5, 24.5))
{
    shape(g, circle(c, 6.5), color, color.darker(160));
    g.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // An unknown sign draws the disc only. The cases use 'v' for the check mark.
    switch (sign) {
    case '+':
        g.drawLine(QPointF(c.x() - 3.5, c.y()), QPointF(c.x() + 3.5, c.y()));
        g.drawLine(QPointF(c.x(), c.y() - 3.5), QPointF(c.x(), c.y() + 3.5));
        break;
    case '-':
        g.drawLine(QPointF(c.x() - 3.5, c.y()), QPointF(c.x() + 3.5, c.y()));
        break;
    case 'v': {
        QPainterPath tick;
        tick.moveTo(c.x() - 3.5, c.y());
        tick.lineTo(c.x() - 1, c.y() + 2.8);
        tick.lineTo(c.x() + 3.5, c.y() - 3);
        g.drawPath(tick);
        break;
    }
    case 'x':
        g.drawLine(QPointF(c.x() - 3, c.y() - 3), QPointF(c.x() + 3, c.y() + 3));
        g.drawLine(QPointF(c.x() + 3, c.y() - 3), QPointF(c.x() - 3, c.y() + 3));
        break;
    }
}

// The outline is 16 segments alternating between the full radius (teeth) and 0.78 of it (gaps).
// Each segment is trimmed by 0.08 radians at both ends, so the joining lines form sloped flanks.
void gear(QPainter &g, const QPointF &c, double r, const QColor &color)
{
    QPainterPath p;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        // Each step spans pi/8 radians, so 16 steps close a full turn.
        const double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
        const double rr = i % 2 == 0 ? r : r * 0.78;
        const QPointF p0(c.x() + rr * std::cos(a0 + 0.08), c.y() + rr * std::sin(a0 + 0.08));
        const QPointF p1(c.x() + rr * std::cos(a1 - 0.08), c.y() + rr * std::sin(a1 - 0.08));
        if (i == 0)
            p.moveTo(p0);
        else
            p.lineTo(p0);
        p.lineTo(p1);
    }
    p.closeSubpath();
    // Under the odd-even rule set below, this circle of 0.32 r becomes a hole in the hub.
    p.addEllipse(c, r * 0.32, r * 0.32);
    p.setFillRule(Qt::OddEvenFill);
    shape(g, p, color);
}

void coin(QPainter &g, const QPointF &c, double r)
{
    shape(g, circle(c, r), QColor(0xe8b923), QColor(0x8a6a0a));
    g.setPen(QPen(QColor(0xfff1b0), 1));
    // The inner ring sits 2.5 pixels inside the rim.
    g.drawEllipse(c, r - 2.5, r - 2.5);
}

void banknote(QPainter &g, const QRectF &r)
{
    shape(g, rounded(r, 1), QColor(0x7cc47c), QColor(0x2f6b2f));
    g.setPen(QPen(QColor(0x2f6b2f), 1));
    // The centre circle's radius is 0.28 of the note's height, so it scales with the note.
    g.drawEllipse(r.center(), r.height() * 0.28, r.height() * 0.28);
}

// Draws a disc centred in the icon with a bold 19-pixel white glyph. If the named family is
// absent, Qt's font matching picks another font.
void glyphCircle(QPainter &g, const QColor &color, const QString &text)
{
    shape(g, circle(QPointF(16, 16), 13.5), color, color.darker(170));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(19);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, text);
}

void swatch(QPainter &g, const QColor &top, const QColor &bottom)
{
    // A palette with three colour dots and the theme's colour as the main blob.
    QPainterPath pal;
    // Under odd-even fill, the small second ellipse becomes the palette's thumb hole.
    pal.addEllipse(QRectF(2.5, 4.5, 27, 23));
    pal.addEllipse(QRectF(17, 17, 6, 6));
    pal.setFillRule(Qt::OddEvenFill);
    shape(g, pal, QColor(0xe9d8b8), QColor(0x7d6440));
    // The three paint dots are the same in every theme; only the blob takes the theme's colours.
    for (auto [x, y, c] : {std::tuple{9.0, 11.0, QColor(0xd64541)}, std::tuple{16.0, 9.0, QColor(0x3c8dde)},
                           std::tuple{23.0, 11.5, QColor(0x51b04a)}})
        shape(g, circle(QPointF(x, y), 2.6), c, c.darker(150));
    QPainterPath blob;
    blob.addEllipse(QRectF(6, 15, 10, 9));
    // The blob is filled with the theme's own two colours directly, not through shape(), so no
    // lightened tint is added.
    g.fillPath(blob, vgrad(blob.boundingRect(), top, bottom));
    g.setPen(QPen(kInk, 1));
    g.drawPath(blob);
}

using Painter = std::function<void(QPainter &)>;

// In image-list order (index 1 first).
const Painter kIcons[] = {
    // 1 trip records: a truck on a ledger with a pencil
    [](QPainter &g) {
        // The ledger is drawn first so the truck and the pencil overlap it. All six lines fit
        // above the page's lower limit.
        document(g, QRectF(3.5, 2.5, 20, 26), 6);
        truck(g, 8, 15, 0.72, QColor(0x3c8dde));
        // A slanted pencil whose point is at (18, 19), resting on the page.
        QPainterPath pencil;
        pencil.moveTo(29, 6);
        pencil.lineTo(31, 8);
        pencil.lineTo(21, 18);
        pencil.lineTo(18, 19);
        pencil.lineTo(19, 16);
        pencil.closeSubpath();
        shape(g, pencil, QColor(0xf0a830));
    },
    // 2 trip status: a truck with a check mark
    [](QPainter &g) {
        // At scale 1 the truck spans x 1.5 to 29.5, and the badge covers its lower right.
        truck(g, 1.5, 5, 1.0, QColor(0x3c8dde));
        badge(g, 'v', QColor(0x2e9e44));
    },
    // 3 trip entry: a truck with a plus
    [](QPainter &g) {
        truck(g, 1.5, 5, 1.0, QColor(0xf0a830));
        badge(g, '+', QColor(0x2e9e44));
    },
    // 4 employee registration: a person with a plus
    [](QPainter &g) {
        person(g, QPointF(13, 8), 1.35, QColor(0x3c8dde));
        badge(g, '+', QColor(0x2e9e44));
    },
    // 5 employee records: two persons
    [](QPainter &g) {
        // The smaller person behind is drawn first so the front person overlaps it.
        person(g, QPointF(20.5, 8), 1.15, QColor(0x7e57c2));
        person(g, QPointF(11, 11), 1.3, QColor(0x3c8dde));
    },
    // 6 log off: a door with an arrow leaving it
    [](QPainter &g) {
        // Door first, then handle, then the arrow, which overlaps the door's right edge.
        shape(g, rounded(QRectF(5.5, 3.5, 14, 25), 1), QColor(0xa0703c), QColor(0x5a3a18));
        shape(g, circle(QPointF(16.5, 16.5), 1.3), QColor(0xf0d060));
        QPainterPath arrow;
        arrow.moveTo(16, 14);
        arrow.lineTo(24, 14);
        arrow.lineTo(24, 10);
        arrow.lineTo(31, 16.5);
        arrow.lineTo(24, 23);
        arrow.lineTo(24, 19);
        arrow.lineTo(16, 19);
        arrow.closeSubpath();
        shape(g, arrow, QColor(0x2e9e44), QColor(0x1b5e28));
    },
    // 7 close: a red power disc with a cross
    [](QPainter &g) {
        shape(g, circle(QPointF(16, 16), 13.5), QColor(0xd33b36), QColor(0x7a1714));
        // The pen is set here because shape() left its outline pen active.
        g.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
        g.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
    },
    // 8 deductions: coins with a minus
    [](QPainter &g) {
        coin(g, QPointF(11, 20), 8);
        coin(g, QPointF(15, 12), 8);
        badge(g, '-', QColor(0xd33b36));
    },
    // 9 crew payroll: a person over a banknote
    [](QPainter &g) {
        banknote(g, QRectF(2.5, 17.5, 27, 12));
        person(g, QPointF(16, 5.5), 1.05, QColor(0x3c8dde));
    },
    // 10 office personnel: an office building with a person
    [](QPainter &g) {
        // An immediately called lambda builds a square-cornered rectangle path, which none of the
        // helpers makes.
        shape(g, QPainterPath([] {
                  QPainterPath p;
                  p.addRect(QRectF(3.5, 3.5, 15, 25));
                  return p;
              }()),
              QColor(0x8aa2bb), QColor(0x3d4d5e));
        g.setPen(Qt::NoPen);
        // Five rows by three columns of windows, 2.5 pixels wide on a 4.5-pixel pitch; for
        // example, row 4, column 2 sits at (14.5, 24).
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                g.fillRect(QRectF(5.5 + c * 4.5, 6 + r * 4.5, 2.5, 2.5), QColor(0xdff0ff));
        person(g, QPointF(24, 15), 0.95, QColor(0x7e57c2));
    },
    // 11 adjustments: three sliders
    [](QPainter &g) {
        // The tracks lie at y 7, 16 and 25, and the knobs are centred at x 20, 10 and 17.
        for (int i = 0; i < 3; ++i) {
            const double y = 7 + i * 9;
            g.setPen(QPen(QColor(0x5a6570), 2, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(QPointF(4, y), QPointF(28, y));
            const double x = i == 0 ? 20 : i == 1 ? 10 : 17;
            shape(g, rounded(QRectF(x - 3, y - 4.5, 6, 9), 1.5), QColor(0xf0a830), QColor(0x7a4f08));
        }
    },
    // 12 trip expense: a receipt with a fuel drop
    [](QPainter &g) {
        QPainterPath receipt;
        receipt.moveTo(5.5, 2.5);
        receipt.lineTo(22.5, 2.5);
        receipt.lineTo(22.5, 29.5);
        // The zigzag bottom has six points stepping left by 17/6 pixels, alternating between y
        // 27.5 and 29.5; for example, the first is at x ≈ 21.08.
        for (int i = 0; i < 6; ++i)
            receipt.lineTo(22.5 - (i + 0.5) * 17.0 / 6, i % 2 == 0 ? 27.5 : 29.5);
        receipt.lineTo(5.5, 29.5);
        receipt.closeSubpath();
        shape(g, receipt, QColor(0xf4f4ee), QColor(0x6a6a60));
        g.setPen(QPen(QColor(0x9a9a90), 1));
        for (int i = 0; i < 5; ++i)
            g.drawLine(QPointF(8, 7.5 + i * 3.5), QPointF(20, 7.5 + i * 3.5));
        QPainterPath drop;
        // The drop's tip is at (25, 14), and its round bottom spans x 19 to 31.
        drop.moveTo(25, 14);
        drop.cubicTo(29, 20, 31, 23, 31, 25);
        drop.cubicTo(31, 31, 19, 31, 19, 25);
        drop.cubicTo(19, 23, 21, 20, 25, 14);
        shape(g, drop, QColor(0xd33b36), QColor(0x7a1714));
    },
    // 13 payroll report: a page with a bar chart
    [](QPainter &g) {
        // With zero lines the page stays blank, so the bars are the only marks on it.
        document(g, QRectF(3.5, 2.5, 23, 27), 0);
        const QColor bars[] = {QColor(0x3c8dde), QColor(0x2e9e44), QColor(0xf0a830), QColor(0xd33b36)};
        const double heights[] = {8, 14, 10, 17};
        // The bars stand on y 26 and rise by their heights; for example, the fourth spans x 20.5
        // to 24 and y 9 to 26.
        for (int i = 0; i < 4; ++i)
            shape(g, rounded(QRectF(7 + i * 4.5, 26 - heights[i], 3.5, heights[i]), 0.5), bars[i], bars[i].darker(160));
    },
    // 14 truck personnels: a truck with its driver
    [](QPainter &g) {
        truck(g, 1.5, 12, 0.85, QColor(0x3c8dde));
        person(g, QPointF(22, 5.5), 0.9, QColor(0xf0a830));
    },
    // 15 salaries and wages: a stack of banknotes with a coin
    [](QPainter &g) {
        // Each note is offset 2 right and 5 down, and later notes are drawn over earlier ones, so
        // the front note is the lowest.
        banknote(g, QRectF(2.5, 5.5, 22, 11));
        banknote(g, QRectF(4.5, 10.5, 22, 11));
        banknote(g, QRectF(6.5, 15.5, 22, 11));
        coin(g, QPointF(24, 24), 6);
    },
    // 16 customers: an address card
    [](QPainter &g) {
        shape(g, rounded(QRectF(1.5, 6.5, 29, 20), 2), QColor(0xe4ecf4), QColor(0x4a5a6a));
        person(g, QPointF(9, 12), 0.8, QColor(0x2e9e44));
        g.setPen(QPen(QColor(0x7f93a8), 1.5));
        for (int i = 0; i < 3; ++i)
            g.drawLine(QPointF(17, 12 + i * 4), QPointF(27, 12 + i * 4));
    },
    // 17 theme black
    [](QPainter &g) { swatch(g, QColor(0x6a6a6a), QColor(0x1e1e1e)); },
    // 18 theme blue
    [](QPainter &g) { swatch(g, QColor(0xcfe2fb), QColor(0x6d9bd6)); },
    // 19 theme silver
    [](QPainter &g) { swatch(g, QColor(0xf4f5f7), QColor(0xaeb4bf)); },
    // 20 help
    [](QPainter &g) { glyphCircle(g, QColor(0x3c8dde), QStringLiteral("?")); },
    // 21 about
    [](QPainter &g) { glyphCircle(g, QColor(0x2e9e44), QStringLiteral("i")); },
    // 22 options: a gear
    [](QPainter &g) { gear(g, QPointF(16, 16), 13.5, QColor(0x8a96a3)); },
    // 23 goods issue notes: a parcel with a list
    [](QPainter &g) {
        // The list page is drawn first so the parcel overlaps its lower left.
        document(g, QRectF(14.5, 2.5, 15, 19), 4);
        QPainterPath box;
        box.addRect(QRectF(2.5, 13.5, 17, 15));
        shape(g, box, QColor(0xc8965a), QColor(0x6a4418));
        // A lighter tape band down the parcel's middle.
        g.fillRect(QRectF(9, 13.5, 4, 15), QColor(0xe8c898));
        // The badge is moved off its default centre so it clears the parcel's edge.
        badge(g, 'v', QColor(0x3c8dde), QPointF(25, 25.5));
    },
};

} // namespace

int main(int argc, char *argv[])
{
    // A QGuiApplication must exist before QPainter can use fonts, which glyphCircle needs.
    QGuiApplication app(argc, argv);
    // Bad arguments exit with 2, which keeps them apart from write failures, which exit with 1.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <resources source folder>\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    // Creates the icons folder and any missing parents. If that cannot be done, it shows up
    // through the save results below.
    QDir().mkpath(root + QStringLiteral("/icons"));
    QStringList files;
    bool ok = true;
    int index = 1;
    // Each file number is the entry's position in kIcons, so inserting or reordering entries
    // renumbers every later icon and shifts the image-list indices.
    for (const Painter &draw : kIcons) {
        // The transparent ARGB ground means only the drawn shapes are opaque in the PNG.
        QImage img(32, 32, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        {
            QPainter g(&img);
            g.setRenderHint(QPainter::Antialiasing);
            g.setRenderHint(QPainter::TextAntialiasing);
            draw(g);
        }
        // Names are zero-padded to two digits (index 3 gives icons/03.png), the same pattern
        // RibbonIcons::imageList reads.
        const QString name = QStringLiteral("icons/%1.png").arg(index++, 2, 10, QLatin1Char('0'));
        // The save runs before the && so every icon is still written after a failure, while ok
        // remembers that any save failed.
        ok = img.save(root + QLatin1Char('/') + name, "PNG") && ok;
        files << name;
    }
    QFile qrc(root + QStringLiteral("/icons.qrc"));
    // Returns 1 without writing the .qrc; the PNGs already written stay in place.
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 1;
    QTextStream out(&qrc);
    out << "<!-- Made by tools/make_icons.cpp -->\n<RCC>\n  <qresource prefix=\"/icons\">\n";
    for (const QString &f : files)
        out << "    <file alias=\"" << f.mid(6) << "\">" << f << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    // Returns 1 when any PNG failed to save, even though the .qrc was written.
    return ok ? 0 : 1;
}
