/*
 * Drives StyledButton with synthetic mouse and key events and checks the results in several ways.
 * Each case builds a Form: a shown, active window holding one button whose signals are logged by
 * name. The checks cover pixels of the button's painted back image, its window mask, the logged
 * signal order, and the values it writes to and reads from a PropertyBag. Data-driven cases fill a
 * table in their *_data slot, and the matching slot fetches each row. The Form constructor clears
 * the log after setup, so each test sees only the signals its own actions caused.
 */
#include <QtTest>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <memory>

#include "StyledButton.h"
#include "TestSupport.h"
#include "ui_tst_styledbutton_form.h"

namespace {

// Corner pixels outside the painted frame read back as this colour in the button's back image, so
// a row expecting kHost checks that a corner stays unpainted.
constexpr QRgb kHost = 0xFF0A141E; // RGB(10, 20, 30), the form's back colour

// A form with one 95 x 31 button, shown and active, as a window would hold it.
struct Form
{
    // Declared first so it is destroyed last. The destructor body releases a held press while the
    // window is still alive, and then destroying the window deletes the child button.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // Not owned here; the window, as its parent, deletes it.
    StyledButton *button = nullptr;
    // Signal names in the order they fired. MouseDown and MouseUp carry their arguments; MouseMove
    // carries none.
    QStringList log;

    // The defaults, style 0 and 95 x 31, are the size that every pixel table and coordinate in
    // these tests assumes.
    explicit Form(int style = 0, QSize size = {95, 31})
    {
        // The 240 x 120 window leaves room for the park point (230,110) and for button-local
        // points like (150,15), which lie outside the button but inside the window.
        window->resize(240, 120);
        QPalette pal = window->palette();
        pal.setColor(QPalette::Window, QColor(kHost));
        window->setPalette(pal);
        button = new StyledButton(window.get());
        button->setObjectName(QStringLiteral("cmdSave"));
        button->setGeometry(QRect(QPoint(20, 20), size));
        // An empty caption keeps text ink out of the face pixels. Without it the caption would be
        // the object name, as storedValues shows.
        button->setCaption(QString());
        button->setStyle(style);
        // Connected before show so nothing is missed. Whatever show and activation emit is then
        // cleared below.
        record();
        window->setFocusPolicy(Qt::StrongFocus);
        window->show();
        window->activateWindow();
        // Focus and hover cases need an active window, or focus changes and enter/leave would not
        // arrive.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->setFocus(); // the button starts without the focus
        // The pointer starts away from the button (a move to where it already is is dropped).
        QTest::mouseMove(window.get(), QPoint(230, 110));
        // Drops whatever show, activation and the park move logged, so each test's log starts
        // empty.
        log.clear();
    }

    ~Form()
    {
        // A press left held by a test is let go, or the next tests would drag.
        if (QGuiApplication::mouseButtons() & Qt::LeftButton)
            QTest::mouseRelease(window.get(), Qt::LeftButton, {}, QPoint(230, 110));
    }
    // The signal lambdas capture this, so a copy would own the same window while its own log
    // stayed empty.
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    // The button is the context object of every connection, so the connections end when the button
    // is deleted. The lambdas write into this Form's log.
    void record()
    {
        // For example, a left press at (47,15) with no modifiers logs "MouseDown(1,0,47,15)". A
        // float of 47.0 prints as 47 through arg().
        auto args = [](int b, int s, float x, float y) { return QStringLiteral("(%1,%2,%3,%4)").arg(b).arg(s).arg(x).arg(y); };
        QObject::connect(button, &StyledButton::Click, button, [this] { log << "Click"; });
        QObject::connect(button, &StyledButton::DblClick, button, [this] { log << "DblClick"; });
        QObject::connect(button, &StyledButton::MouseEnter, button, [this] { log << "MouseEnter"; });
        QObject::connect(button, &StyledButton::MouseLeave, button, [this] { log << "MouseLeave"; });
        // Logged without coordinates so log comparisons stay the same whatever point the pointer
        // moved through.
        QObject::connect(button, &StyledButton::MouseMove, button, [this](int, int, float, float) { log << "MouseMove"; });
        QObject::connect(button, &StyledButton::MouseDown, button,
                         [this, args](int b, int s, float x, float y) { log << "MouseDown" + args(b, s, x, y); });
        QObject::connect(button, &StyledButton::MouseUp, button,
                         [this, args](int b, int s, float x, float y) { log << "MouseUp" + args(b, s, x, y); });
    }

    // Reads the button's back image in button coordinates, so (0,0) is the button's own top-left
    // corner, not the window's.
    QRgb pixel(int x, int y) const { return button->backImage().pixel(x, y); }
    // A prefix match in log order: "MouseDown" keeps "MouseDown(1,0,47,15)", while "Click" does
    // not keep "DblClick".
    QStringList only(const QStringList &prefixes) const
    {
        QStringList out;
        for (const QString &e : log)
            for (const QString &p : prefixes)
                if (e.startsWith(p))
                    out << e;
        return out;
    }
    // A move event as the window system delivers it, with buttons and keys held.
    void moveWith(QPoint pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        // Sent straight to the button, so the held buttons and modifiers it reports are exactly
        // those passed. A move changes no button, hence NoButton.
        QMouseEvent move(QEvent::MouseMove, pos, button->mapToGlobal(pos), Qt::NoButton, buttons, keys);
        QApplication::sendEvent(button, &move);
    }
    void leave()
    {
        // A bare Leave event that can arrive without any earlier enter, which tests whether leave
        // handling copes with no hover.
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(button, &e);
    }
};

QString rgbText(QRgb c)
{
    // A mismatch prints as two readable strings instead of two integers. Alpha is dropped, so only
    // the red, green and blue channels are compared.
    return QStringLiteral("RGB(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// The box around every pixel of one colour, or a null box.
QRect inkOf(const QImage &image, QRgb colour, const QRect &area)
{
    // Each hit's 1 x 1 rect is united in; uniting with the starting null rect yields the hit
    // itself. For example, hits at (8,11) and (17,20) give QRect(8,11,10,10). The colour must
    // carry alpha 255, as qRgb gives, to match a pixel.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

QPixmap solidPicture(QColor colour, QSize size = {10, 10})
{
    // One flat colour, so inkOf can find where it was drawn. The default 10 x 10 matches the
    // QSize(10,10) expected in contentPlacement.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return QPixmap::fromImage(image);
}

// Stored as int in the data tables and cast back by the test slots.
enum Look { AtRest, Hovered, Pressed, Focused, Disabled };

void bringInto(Form &f, Look look)
{
    // Hovered and Pressed act at (47,15), the centre of a 95 x 31 button. Pressed leaves the
    // button held, and the Form destructor releases it. Focused takes focus from the window, which
    // had it.
    switch (look) {
    case AtRest: break;
    case Hovered: QTest::mouseMove(f.button, QPoint(47, 15)); break;
    case Pressed: QTest::mousePress(f.button, Qt::LeftButton, {}, QPoint(47, 15)); break;
    case Focused: f.button->setFocus(); break;
    case Disabled: f.button->setEnabled(false); break;
    }
}

} // namespace

class TestStyledButton : public QObject
{
    Q_OBJECT

private slots:
    void style0Face_data();
    void style0Face();
    void roundedFace_data();
    void roundedFace();
    void roundedShape_data();
    void roundedShape();
    void contentPlacement_data();
    void contentPlacement();
    void disabledEmbossesCaptionAndPicture();
    void mnemonicCaptionCentredOnLiteralText();
    void clickAndEnter_data();
    void clickAndEnter();
    void dragOutPaintsNormalThenFocused();
    void hoverTracking();
    void hoverNeedsAFreeMoveInside();
    void propertySetters();
    void colorMixing();
    void storedValues();
    void pointerFollowsLoadedValues();
    void formFromDesigner();
    void tinyButtonsDrawWithoutFault();
};

void TestStyledButton::style0Face_data()
{
    QTest::addColumn<int>("look");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("expected");

    // Frame pixels expected in several looks. For example, both the hovered and the disabled rows
    // expect diagonal at (1,1), showing the frame is drawn over each look's lines.
    const QRgb corner = qRgb(122, 149, 168), diagonal = qRgb(37, 87, 131), edge = qRgb(0, 60, 116);
    // Also expected beside the hover strips at (3,10) and (91,10): the left strip covers columns 1
    // and 2 only, and the right strip starts at 92.
    const QRgb faceRow10 = qRgb(248, 248, 246);
    struct Row
    {
        const char *name;
        Look look;
        QPoint at;
        QRgb colour;
    };
    const Row rows[] = {
        {"rest: outer corner keeps the form's colour", AtRest, {0, 0}, kHost},
        {"rest: last corner keeps the form's colour", AtRest, {94, 30}, kHost},
        {"rest: corner point", AtRest, {1, 0}, corner},
        {"rest: corner diagonal", AtRest, {1, 1}, diagonal},
        {"rest: top edge", AtRest, {2, 0}, edge},
        {"rest: left edge", AtRest, {0, 10}, edge},
        {"rest: right edge", AtRest, {94, 10}, edge},
        {"rest: bottom edge", AtRest, {47, 30}, edge},
        {"rest: face top", AtRest, {47, 1}, qRgb(254, 254, 254)},
        {"rest: face row 10", AtRest, {47, 10}, faceRow10},
        {"rest: face column 1", AtRest, {1, 10}, faceRow10},
        {"rest: bottom band", AtRest, {47, 27}, qRgb(229, 226, 219)},
        {"rest: bottom band end", AtRest, {47, 29}, qRgb(214, 208, 197)},
        {"hover: first line", Hovered, {47, 1}, qRgb(255, 240, 202)},
        {"hover: second line", Hovered, {47, 2}, qRgb(253, 216, 137)},
        {"hover: left strip", Hovered, {1, 10}, qRgb(251, 203, 107)},
        {"hover: left strip inner", Hovered, {2, 10}, qRgb(251, 203, 107)},
        {"hover: face beside strip", Hovered, {3, 10}, faceRow10},
        {"hover: right strip", Hovered, {92, 10}, qRgb(251, 203, 107)},
        {"hover: face beside right strip", Hovered, {91, 10}, faceRow10},
        {"hover: line above bottom", Hovered, {47, 28}, qRgb(248, 178, 48)},
        {"hover: last line", Hovered, {47, 29}, qRgb(229, 151, 0)},
        {"hover: frame over the lines", Hovered, {1, 1}, diagonal},
        {"hover: outer corner", Hovered, {0, 0}, kHost},
        {"focused: first line", Focused, {47, 1}, qRgb(206, 231, 255)},
        {"focused: second line", Focused, {47, 2}, qRgb(188, 212, 246)},
        {"focused: left strip", Focused, {1, 10}, qRgb(171, 199, 240)},
        {"focused: line above bottom", Focused, {47, 28}, qRgb(137, 173, 228)},
        {"focused: last line", Focused, {47, 29}, qRgb(105, 130, 238)},
        {"pressed: first row", Pressed, {47, 1}, qRgb(209, 204, 193)},
        {"pressed: second row", Pressed, {47, 2}, qRgb(216, 212, 202)},
        {"pressed: middle", Pressed, {47, 10}, qRgb(228, 227, 220)},
        {"pressed: lower band", Pressed, {47, 27}, qRgb(231, 231, 225)},
        {"pressed: last row", Pressed, {47, 29}, qRgb(242, 241, 238)},
        {"pressed: top edge", Pressed, {47, 0}, edge},
        {"pressed: outer corner", Pressed, {0, 0}, kHost},
        {"disabled: face as at rest", Disabled, {47, 10}, faceRow10},
        {"disabled: no strip", Disabled, {1, 10}, faceRow10},
        {"disabled: frame", Disabled, {1, 1}, diagonal},
    };
    // The look goes in as int to match the column type declared above.
    for (const Row &r : rows)
        QTest::newRow(r.name) << int(r.look) << r.at << r.colour;
}

void TestStyledButton::style0Face()
{
    QFETCH(int, look);
    QFETCH(QPoint, at);
    QFETCH(QRgb, expected);
    // Style 0, empty caption, default size: only the frame and face are painted.
    Form f;
    bringInto(f, Look(look));
    QCOMPARE(rgbText(f.pixel(at.x(), at.y())), rgbText(expected));
}

void TestStyledButton::roundedFace_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("look");
    QTest::addColumn<int>("borderBrightness");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("expected");

    const QRgb up = qRgb(80, 153, 233); // &HE99950
    QTest::newRow("style 2: face") << 2 << int(AtRest) << 100 << QPoint(6, 8) << up;
    QTest::newRow("style 2: light band") << 2 << int(AtRest) << 100 << QPoint(47, 8) << qRgb(212, 230, 250);
    // The +100, 0 and -100 rows set the ring to white, to the face colour and to black. Its colour
    // thus follows border brightness across the whole range.
    QTest::newRow("style 2: ring, white at +100") << 2 << int(AtRest) << 100 << QPoint(1, 15) << qRgb(255, 255, 255);
    QTest::newRow("style 2: ring mirrored") << 2 << int(AtRest) << 100 << QPoint(94, 15) << qRgb(255, 255, 255);
    QTest::newRow("style 2: ring in face colour at 0") << 2 << int(AtRest) << 0 << QPoint(1, 15) << up;
    // At brightness 0 the face takes another colour when hovered. Disabled paints grey and a pale
    // band no matter which colours are set.
    QTest::newRow("style 2: hover colour") << 2 << int(Hovered) << 0 << QPoint(6, 8) << qRgb(144, 192, 255);
    QTest::newRow("style 2: disabled grey") << 2 << int(Disabled) << 0 << QPoint(6, 8) << qRgb(192, 192, 176);
    QTest::newRow("style 2: disabled band") << 2 << int(Disabled) << 0 << QPoint(47, 8) << qRgb(240, 240, 236);
    // Style 3 puts its light band in row 5, where style 2 has it in row 8.
    QTest::newRow("style 3: light band") << 3 << int(AtRest) << -100 << QPoint(47, 5) << qRgb(205, 226, 249);
    QTest::newRow("style 3: ring, black at -100") << 3 << int(AtRest) << -100 << QPoint(1, 15) << qRgb(0, 0, 0);
    QTest::newRow("style 3: ring mirrored") << 3 << int(AtRest) << -100 << QPoint(94, 15) << qRgb(0, 0, 0);
}

void TestStyledButton::roundedFace()
{
    QFETCH(int, style);
    QFETCH(int, look);
    QFETCH(int, borderBrightness);
    QFETCH(QPoint, at);
    QFETCH(QRgb, expected);
    Form f(style);
    // Set before the look is brought in, so the repaint that look causes uses this brightness.
    f.button->setBorderBrightness(borderBrightness);
    bringInto(f, Look(look));
    QCOMPARE(rgbText(f.pixel(at.x(), at.y())), rgbText(expected));
}

void TestStyledButton::roundedShape_data()
{
    QTest::addColumn<int>("style");
    // A span of (-1,-1) marks a row with no pixel inside the shape.
    QTest::addColumn<QList<QPoint>>("spans"); // row -> first..last pixel of the window shape

    // Rows 0, 1, 2, 8, 15 and 30 of a 95 x 31 button; the first row is always outside.
    QTest::newRow("style 2, radius 16") << 2 << QList<QPoint>{{-1, -1}, {13, 82}, {10, 85}, {3, 92}, {1, 94}, {13, 82}};
    // With the smaller radius the shape is already full width (1..94) by row 8.
    QTest::newRow("style 3, radius 12") << 3 << QList<QPoint>{{-1, -1}, {9, 86}, {7, 88}, {1, 94}, {1, 94}, {9, 86}};
}

void TestStyledButton::roundedShape()
{
    QFETCH(int, style);
    QFETCH(QList<QPoint>, spans);
    Form f(style);
    // Rounded styles install this region as the widget mask; style 0 clears it again below.
    const QRegion shape = f.button->mask();
    const int rows[] = {0, 1, 2, 8, 15, 30};
    for (int i = 0; i < 6; ++i) {
        // Intersecting with a one-row strip and taking the bounding rect gives that row's first
        // and last inside pixel.
        const QRect row = (shape & QRect(0, rows[i], 95, 1)).boundingRect();
        const QPoint span = row.isEmpty() ? QPoint(-1, -1) : QPoint(row.left(), row.right());
        QCOMPARE(span, spans[i]);
    }
    // The rectangle count is pinned exactly. A shape covering the same spans but built from
    // another set of rectangles fails here.
    QCOMPARE(shape.rectCount(), 30);

    // A square style takes the shape away again.
    f.button->setStyle(0);
    QVERIFY(f.button->mask().isEmpty());
}

void TestStyledButton::contentPlacement_data()
{
    QTest::addColumn<int>("alignment");
    // Alignment 2 places the picture left and 3 places it right. For right, 95 - 8 - 10 = 77
    // leaves an 8-pixel margin. Alignment 0 centres the picture: (95-10)/2+1 = 43 across and
    // (31-10)/2+1 = 11 down.
    QTest::addColumn<int>("firstStyle"); // a rounded style applied before Style 0 keeps its radius
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QPoint>("picture");

    QTest::newRow("left, margin 8") << 2 << 0 << false << QPoint(8, 11);
    QTest::newRow("left, pressed moves 1 right and down") << 2 << 0 << true << QPoint(9, 12);
    // Style 3 first gives a margin of 12, the same as style 3's radius in roundedShape; starting
    // at style 0 gives 8.
    QTest::newRow("left, margin of the last radius") << 2 << 3 << false << QPoint(12, 11);
    QTest::newRow("right") << 3 << 0 << false << QPoint(95 - 8 - 10, 11);
    QTest::newRow("above caption") << 0 << 0 << false << QPoint((95 - 10) / 2 + 1, (31 - 10) / 2 + 1);
    // Alignment 5 is none of 0, 2 or 3 and lands at the top left. A press shifts it by (1,1), as
    // it does the left placement.
    QTest::newRow("any other alignment: top left") << 5 << 0 << false << QPoint(0, 0);
    QTest::newRow("any other alignment, pressed") << 5 << 0 << true << QPoint(1, 1);
}

void TestStyledButton::contentPlacement()
{
    QFETCH(int, alignment);
    QFETCH(int, firstStyle);
    QFETCH(bool, pressed);
    QFETCH(QPoint, picture);
    // Building the Form with firstStyle and then setting style 0 lets the earlier style's radius
    // carry into style 0's margins.
    Form f(firstStyle);
    f.button->setStyle(0);
    f.button->setPicture(solidPicture(Qt::red));
    f.button->setPictureAlignment(alignment);
    // setStyle(0) and setPictureAlignment(0) on values already held do not repaint (see
    // propertySetters). The unpressed rows therefore force a repaint.
    if (pressed)
        QTest::mousePress(f.button, Qt::LeftButton, {}, QPoint(47, 15));
    else
        f.button->setCaption(QString()); // repaint at rest
    // The red box must equal the 10 x 10 square exactly, so the picture is drawn at full size and
    // not clipped.
    QCOMPARE(inkOf(f.button->backImage(), qRgb(255, 0, 0), QRect(0, 0, 95, 31)), QRect(picture, QSize(10, 10)));
}

void TestStyledButton::disabledEmbossesCaptionAndPicture()
{
    Form f;
    // The leading spaces move the text right of the picture, into the area searched from x = 20
    // below.
    f.button->setCaption(QStringLiteral("      &Save"));
    f.button->setPictureAlignment(StyledButton::PictureLeft);
    f.button->setPicture(solidPicture(Qt::red));
    // Skips the 3-pixel frame band so that frame colours are not counted as ink.
    const QRect inside(3, 3, 89, 25);
    // While enabled, the caption draws black ink.
    QVERIFY(!inkOf(f.button->backImage(), qRgb(0, 0, 0), inside).isNull());

    f.button->setEnabled(false);
    const QImage &image = f.button->backImage();
    QVERIFY(inkOf(image, qRgb(255, 0, 0), inside).isNull());
    // Once disabled, neither the red picture nor the black text remains.
    QVERIFY(inkOf(image, qRgb(0, 0, 0), inside).isNull());
    // The picture: its shadow where it stood, its light copy one pixel down and right.
    QCOMPARE(rgbText(image.pixel(8, 11)), rgbText(qRgb(160, 160, 160)));
    // The picture's light copy spans (9,12) to (18,21): (17,20) shifted by (1,1).
    QCOMPARE(rgbText(image.pixel(18, 21)), rgbText(qRgb(255, 255, 255)));
    // The caption is drawn the same way.
    const QRect shadow = inkOf(image, qRgb(160, 160, 160), QRect(20, 3, 72, 25));
    const QRect light = inkOf(image, qRgb(255, 255, 255), QRect(20, 3, 72, 25));
    QVERIFY(!shadow.isNull());
    // The caption's light copy ends one pixel right of and one pixel below its shadow, as the
    // picture's does.
    QCOMPARE(light.bottomRight(), shadow.bottomRight() + QPoint(1, 1));

    // A disabled button that takes the focus knows it but keeps its look.
    const QImage before = image;
    f.button->setFocus();
    QVERIFY(f.button->hasFocus());
    QCOMPARE(f.button->backImage(), before);
}

void TestStyledButton::mnemonicCaptionCentredOnLiteralText()
{
    Form f;
    // The button's own font, in which the caption is drawn.
    const QFontMetrics fm(f.button->font());
    f.button->setCaption(QStringLiteral("&Delete"));
    const QRect withMark = inkOf(f.button->backImage(), qRgb(0, 0, 0), QRect(3, 3, 89, 25));
    // Centred on the width of "&Delete", though the '&' is not shown but underlines the D.
    const int left = 95 / 2 - fm.horizontalAdvance(QStringLiteral("&Delete")) / 2;
    // The 2-pixel tolerance allows for the first glyph's left bearing.
    QVERIFY2(withMark.left() >= left && withMark.left() <= left + 2, qPrintable(QString::number(withMark.left())));
    // The ink ends within the width of "Delete", as the '&' is not drawn.
    QVERIFY(withMark.right() < left + fm.horizontalAdvance(QStringLiteral("Delete")) + 2);
    const int underline = withMark.bottom();
    // The lowest black row is the underline under the D, so a pixel just right of the ink's left
    // edge is black there.
    QVERIFY(f.pixel(withMark.left() + 1, underline) == qRgb(0, 0, 0));

    // "&&" shows one literal '&', so the ink spans nearly the full width of "R&D".
    f.button->setCaption(QStringLiteral("R&&D"));
    const QRect both = inkOf(f.button->backImage(), qRgb(0, 0, 0), QRect(3, 3, 89, 25));
    QVERIFY(both.width() >= fm.horizontalAdvance(QStringLiteral("R&D")) - 2);
}

// MouseDown and MouseUp log the mouse button (1 left, 2 right), the shift state and the point.
// Enter reports the point as (0,0).
void TestStyledButton::clickAndEnter_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QStringList>("events");

    const QStringList all = {"Click", "DblClick", "MouseDown", "MouseUp"};
    QTest::newRow("mouse click") << "click" << true
                                 << QStringList{"MouseDown(1,0,47,15)", "MouseUp(1,0,47,15)", "Click"};
    // The second press of a double click logs no MouseDown and no second Click, only DblClick and
    // then MouseUp.
    QTest::newRow("double click: one Click") << "double" << true
                                             << QStringList{"MouseDown(1,0,47,15)", "MouseUp(1,0,47,15)", "Click",
                                                            "DblClick", "MouseUp(1,0,47,15)"};
    QTest::newRow("Enter") << "enter" << true << QStringList{"MouseDown(1,0,0,0)", "MouseUp(1,0,0,0)", "Click"};
    // Each repeated key-down logs another MouseDown. Repeated key-ups do not click; only the final
    // real release does.
    QTest::newRow("held Enter repeats the press") << "held enter" << true
                                                  << QStringList{"MouseDown(1,0,0,0)", "MouseDown(1,0,0,0)",
                                                                 "MouseDown(1,0,0,0)", "MouseUp(1,0,0,0)", "Click"};
    QTest::newRow("keypad Enter") << "keypad enter" << true
                                  << QStringList{"MouseDown(1,0,0,0)", "MouseUp(1,0,0,0)", "Click"};
    // Enter's key-up clicks only after the key-down of the same press reached the button: the
    // key-up of an Enter that answered a box raised by the click is no press of its own.
    QTest::newRow("a key-up of Enter alone") << "enter up" << true << QStringList{};
    QTest::newRow("repeats of an Enter held from elsewhere") << "held enter from elsewhere" << true << QStringList{};
    // A key-down that arrives while disabled does not count as the start of a press.
    QTest::newRow("Enter pressed while disabled, released once enabled") << "enter down disabled" << true
                                                                        << QStringList{};
    // Losing the focus between key-down and key-up forgets the press: MouseDown is logged with no
    // MouseUp or Click.
    QTest::newRow("Enter pressed, the focus away and back, released")
        << "enter focus away" << true << QStringList{"MouseDown(1,0,0,0)"};
    QTest::newRow("Enter twice: two clicks") << "enter twice" << true
                                             << QStringList{"MouseDown(1,0,0,0)", "MouseUp(1,0,0,0)", "Click",
                                                            "MouseDown(1,0,0,0)", "MouseUp(1,0,0,0)", "Click"};
    QTest::newRow("Space does nothing") << "space" << true << QStringList{};
    // Only the left button clicks; the right button logs down and up alone.
    QTest::newRow("right button: no Click") << "right" << true
                                            << QStringList{"MouseDown(2,0,47,15)", "MouseUp(2,0,47,15)"};
    // MouseUp reports the outside point, and no Click follows.
    QTest::newRow("released outside: no Click") << "release outside" << true
                                                << QStringList{"MouseDown(1,0,47,15)", "MouseUp(1,0,150,15)"};
    // A disabled button emits none of the four signals for any of these actions.
    QTest::newRow("disabled: mouse click") << "click" << false << QStringList{};
    QTest::newRow("disabled: double click") << "double" << false << QStringList{};
    QTest::newRow("disabled: Enter") << "enter" << false << QStringList{};
}

void TestStyledButton::clickAndEnter()
{
    QFETCH(QString, action);
    QFETCH(bool, enabled);
    QFETCH(QStringList, events);
    Form f;
    f.button->setEnabled(enabled);
    // A disabled button can still take the focus (see disabledEmbossesCaptionAndPicture), so keys
    // reach it in the disabled rows.
    f.button->setFocus();
    StyledButton *b = f.button;
    const QPoint at(47, 15);
    if (action == "click") {
        QTest::mouseClick(b, Qt::LeftButton, {}, at);
    } else if (action == "double") {
        // Sent through the window so that the event path produces a real double-click. mapTo turns
        // (47,15) into window point (67,35).
        QTest::mouseDClick(f.window->windowHandle(), Qt::LeftButton, {}, b->mapTo(f.window.get(), at));
    } else if (action == "enter") {
        QTest::keyClick(b, Qt::Key_Return);
    } else if (action == "keypad enter") {
        QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier);
    } else if (action == "held enter" || action == "held enter from elsewhere") {
        // From elsewhere: the key-down went to another window (a box the click raised).
        if (action == "held enter")
            QTest::keyPress(b, Qt::Key_Return);
        // Two repeat pairs add two MouseDowns to the first press, three in all for "held enter".
        for (int i = 0; i < 2; ++i) {
            // The key's repeats arrive as press/release pairs marked as repeats.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
            QApplication::sendEvent(b, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r", true);
            QApplication::sendEvent(b, &release);
        }
        // The real key-up that ends the held Enter.
        QTest::keyRelease(b, Qt::Key_Return);
    } else if (action == "enter up") {
        QTest::keyRelease(b, Qt::Key_Return);
    } else if (action == "enter down disabled") {
        b->setEnabled(false);
        QTest::keyPress(b, Qt::Key_Return);
        b->setEnabled(true);
        QTest::keyRelease(b, Qt::Key_Return);
    } else if (action == "enter focus away") {
        QTest::keyPress(b, Qt::Key_Return);
        f.window->setFocus();
        b->setFocus();
        QTest::keyRelease(b, Qt::Key_Return);
    } else if (action == "enter twice") {
        QTest::keyClick(b, Qt::Key_Return);
        QTest::keyClick(b, Qt::Key_Return);
    } else if (action == "space") {
        QTest::keyClick(b, Qt::Key_Space);
    } else if (action == "right") {
        QTest::mouseClick(b, Qt::RightButton, {}, at);
    } else if (action == "release outside") {
        QTest::mousePress(b, Qt::LeftButton, {}, at);
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(150, 15));
    }
    // Filtered to the four click signals, so MouseMove and MouseEnter entries from pointer moves
    // do not disturb the comparison.
    QCOMPARE(f.only({"Click", "DblClick", "MouseDown", "MouseUp"}), events);
}

void TestStyledButton::dragOutPaintsNormalThenFocused()
{
    Form f;
    QTest::mouseMove(f.button, QPoint(47, 15));
    QTest::mousePress(f.button, Qt::LeftButton, {}, QPoint(47, 15));
    QTest::mouseMove(f.button, QPoint(150, 15)); // left button held
    // While the press is dragged outside, the left strip shows the plain face colour, not a
    // pressed or hovered look.
    QCOMPARE(rgbText(f.pixel(1, 10)), rgbText(qRgb(248, 248, 246)));
    QTest::mouseRelease(f.button, Qt::LeftButton, {}, QPoint(150, 15));
    // After release the focused strip colour shows, so the press gave the button focus.
    QCOMPARE(rgbText(f.pixel(1, 10)), rgbText(qRgb(171, 199, 240)));
    // An exact match on "Click", so "DblClick" would not satisfy it.
    QVERIFY(!f.log.contains("Click"));
}

void TestStyledButton::hoverTracking()
{
    Form f;
    QTest::mouseMove(f.button, QPoint(47, 15));
    // The button's own move event comes first, then the hover starts.
    QCOMPARE(f.only({"MouseMove", "MouseEnter"}), (QStringList{"MouseMove", "MouseEnter"}));
    // The first line now shows the hover colour from the style 0 table.
    QCOMPARE(rgbText(f.pixel(47, 1)), rgbText(qRgb(255, 240, 202)));
    QTest::mouseMove(f.button, QPoint(50, 16));
    // Moving again inside the button does not enter again.
    QCOMPARE(f.log.count("MouseEnter"), 1);

    // Moving to a point of the window outside the button's rect ends the hover.
    QTest::mouseMove(f.window.get(), QPoint(5, 5));
    QCOMPARE(f.log.last(), QStringLiteral("MouseLeave"));
    // The first line is back to the resting face colour.
    QCOMPARE(rgbText(f.pixel(47, 1)), rgbText(qRgb(254, 254, 254)));

    // Leaving a focused button leaves the focused look.
    f.button->setFocus();
    QTest::mouseMove(f.button, QPoint(47, 15));
    QTest::mouseMove(f.window.get(), QPoint(5, 5));
    // The focused first-line colour, not the resting one.
    QCOMPARE(rgbText(f.pixel(47, 1)), rgbText(qRgb(206, 231, 255)));

    // A disabled button still follows the pointer, without move events of its own.
    f.button->setEnabled(false);
    f.log.clear();
    QTest::mouseMove(f.button, QPoint(47, 15));
    QTest::mouseMove(f.window.get(), QPoint(5, 5));
    // Only enter and leave are logged: no MouseMove while disabled.
    QCOMPARE(f.log, (QStringList{"MouseEnter", "MouseLeave"}));

    // No leave is reported for a hover that never started.
    f.log.clear();
    f.leave();
    QVERIFY(f.log.isEmpty());
}

void TestStyledButton::hoverNeedsAFreeMoveInside()
{
    Form f;
    // A move in row 0 or column 0 does not start the hover.
    f.moveWith({47, 0}, Qt::NoButton); // first row
    f.moveWith({0, 15}, Qt::NoButton); // first column
    f.moveWith({47, 15}, Qt::LeftButton); // a drag coming in
    QVERIFY(!f.log.contains("MouseEnter"));
    // The same drag with Shift held does start the hover.
    f.moveWith({47, 15}, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(f.log.count("MouseEnter"), 1);
    // After the leave, a new free move can enter again.
    f.leave();
    // A move in the last row and column counts as inside, unlike row 0 and column 0.
    f.moveWith({94, 30}, Qt::NoButton); // the last column and row are inside
    QCOMPARE(f.log.count("MouseEnter"), 2);
}

void TestStyledButton::propertySetters()
{
    Form f;
    StyledButton *b = f.button;
    // Resets the change notes so later checks see only the calls made in this test.
    b->clearPropertyChanges();

    // Schemes 1 to 6 set the four colours; 0 and 7 leave them.
    b->setColorScheme(5);
    // Scheme 5 sets the up colour to 0x8000 at once.
    QCOMPARE(b->ColorButtonUp(), 0x8000u);
    b->setColorScheme(2);
    QCOMPARE(b->ColorScheme(), 2);
    QCOMPARE(b->ColorButtonUp(), 0xD09060u);
    QCOMPARE(b->ColorButtonHover(), 0xE06000u);
    QCOMPARE(b->ColorButtonDown(), 0xA98050u);
    QCOMPARE(b->ColorBright(), 0xFFFAFAu);
    // Schemes 7 and 0 are stored as the number but keep the colours scheme 2 set.
    b->setColorScheme(7);
    QCOMPARE(b->ColorScheme(), 7);
    QCOMPARE(b->ColorButtonUp(), 0xD09060u);
    b->setColorScheme(0);
    QCOMPARE(b->ColorBright(), 0xFFFAFAu);

    // A colour of its own leaves the scheme.
    b->setColorScheme(3);
    b->clearPropertyChanges();
    // Setting one colour directly resets the scheme to 0 and notes both properties as changed.
    b->setColorButtonUp(0x123456);
    QCOMPARE(b->ColorButtonUp(), 0x123456u);
    QCOMPARE(b->ColorScheme(), 0);
    QVERIFY(b->isPropertyChanged("m_ColorScheme"));
    QVERIFY(b->isPropertyChanged("m_ColorButtonUp"));

    // The setter limits brightness to -100..100, while loading does not (see storedValues).
    b->setBorderBrightness(150);
    QCOMPARE(b->BorderBrightness(), 100);
    b->setBorderBrightness(-150);
    QCOMPARE(b->BorderBrightness(), -100);

    // Setting Style or PictureAlignment to its value neither notes nor repaints.
    QTest::mouseMove(b, QPoint(47, 15));
    b->clearPropertyChanges();
    b->setStyle(0);
    b->setPictureAlignment(0);
    QVERIFY(!b->anyPropertyChanged());
    // The hover colour still showing proves that no repaint took place.
    QCOMPARE(rgbText(f.pixel(47, 1)), rgbText(qRgb(255, 240, 202)));
    b->setPictureAlignment(1);
    QVERIFY(b->isPropertyChanged("PictureAlignment"));
    // The repaint caused by a real change gives the resting colour at (47,1), though the pointer
    // has not left.
    QCOMPARE(rgbText(f.pixel(47, 1)), rgbText(qRgb(254, 254, 254)));

    // The highlight properties are noted but do not repaint.
    QTest::mouseMove(f.window.get(), QPoint(5, 5));
    // Leaving and coming back restores the hover look before the highlight setters run.
    QTest::mouseMove(b, QPoint(47, 15));
    b->setCaptionHighLite(true);
    b->setIconHighLiteColor(0xFF);
    // Still the hover colour: the highlight setters did not repaint.
    QCOMPARE(rgbText(f.pixel(47, 1)), rgbText(qRgb(255, 240, 202)));

    // Checked repaints with its own look; Style 1 shows it as a white face in a frame.
    b->setStyle(1);
    b->setChecked(true);
    QCOMPARE(rgbText(f.pixel(47, 10)), rgbText(qRgb(255, 255, 255)));
    // Style 1 checked draws a frame colour along the top edge.
    QCOMPARE(rgbText(f.pixel(47, 0)), rgbText(qRgb(122, 152, 175)));
    b->setChecked(false);
    QCOMPARE(rgbText(f.pixel(47, 10)), rgbText(qRgb(246, 246, 241))); // hovered: Style 1 hover face
}

void TestStyledButton::colorMixing()
{
    int pct = 50;
    // BlendColors takes pct by reference. At 50%, each channel of black and white gives 255*50/100
    // = 127, which is 0x7F.
    QCOMPARE(StyledButton::BlendColors(0, 0xFFFFFF, pct), 0x7F7F7Fu);
    pct = 150;
    // A pct of 150 is clamped to 100, written back, and returns the second colour unchanged.
    QCOMPARE(StyledButton::BlendColors(0x102030, 0x405060, pct), 0x405060u);
    QCOMPARE(pct, 100);
    pct = -5;
    // A pct of -5 is clamped to 0 and returns the first colour.
    QCOMPARE(StyledButton::BlendColors(0x102030, 0x405060, pct), 0x102030u);
    QCOMPARE(pct, 0);
    pct = 100;
    QCOMPARE(StyledButton::BlendColors(0, 0x8000000F, pct), 0xF0F0F0u); // button face

    int r = -1, g = -1, b = -1;
    StyledButton::GetRGB(r, g, b, 0x8000000F);
    // GetRGB resolves the same value to 240 in each channel, matching BlendColors above.
    QCOMPARE(QList<int>({r, g, b}), QList<int>({240, 240, 240}));
    StyledButton::GetRGB(r, g, b, 0x00302010);
    // The low byte is red, the next byte green, then blue: 0x302010 gives r = 0x10, g = 0x20, b =
    // 0x30.
    QCOMPARE(QList<int>({r, g, b}), QList<int>({0x10, 0x20, 0x30}));
}

void TestStyledButton::storedValues()
{
    QWidget host;
    // A new button starts with the values of a button placed on a form.
    StyledButton fresh(&host);
    fresh.setObjectName(QStringLiteral("StyledButton1"));
    // With no caption set, the caption follows the object name given after construction.
    QCOMPARE(fresh.Caption(), QStringLiteral("StyledButton1"));
    QVERIFY(fresh.Enabled());
    QCOMPARE(fresh.ColorButtonUp(), 0xE99950u);
    QCOMPARE(fresh.ColorButtonDown(), 0xE99950u);
    QCOMPARE(fresh.ColorButtonHover(), 0xFFC090u);
    QCOMPARE(fresh.ColorBright(), 0xFFEDB0u);
    QCOMPARE(fresh.IconHighLiteColor(), 0u);
    // A new button's default size is 122 x 89.
    QCOMPARE(fresh.size(), QSize(122, 89));
    QVERIFY(!fresh.anyPropertyChanged());

    // Saving writes the always-written keys and leaves out values equal to their defaults.
    PropertyBag saved;
    fresh.WriteProperties(saved);
    for (const char *key : {"DisplayHand", "ColorScheme", "BorderBrightness", "ColorBright", "ColorButtonDown",
                            "ColorButtonUp", "ColorButtonHover", "Checked", "Caption", "IconHighLiteColor", "Font"})
        QVERIFY2(saved.contains(key), key);
    for (const char *key : {"Enabled", "Style", "PictureAlignment", "ForeColor", "Picture", "IconHighLite"})
        QVERIFY2(!saved.contains(key), key);

    // Loading assigns the values as stored: no limits, no scheme colours, no change notes.
    StyledButton loaded(&host);
    // Checked is set before loading to show that a key missing from the bag leaves the current
    // value.
    loaded.setChecked(true);
    loaded.clearPropertyChanges();
    loaded.ReadProperties(PropertyBag{{"BorderBrightness", 150},
                                      {"ColorScheme", 2},
                                      {"ColorButtonUp", 0x123456},
                                      {"Enabled", false},
                                      {"Style", 3}});
    // 150 is accepted as stored, though the setter would limit it to 100.
    QCOMPARE(loaded.BorderBrightness(), 150);
    QCOMPARE(loaded.ColorScheme(), 2);
    QCOMPARE(loaded.ColorButtonUp(), 0x123456u);
    // The down colour keeps its default, because loading scheme 2 does not apply the scheme's
    // colours.
    QCOMPARE(loaded.ColorButtonDown(), 0xE99950u);
    // After loading without this key it reads 0xFF00, where a fresh button reports 0.
    QCOMPARE(loaded.IconHighLiteColor(), 0xFF00u);
    // With no Caption key and no object name, the caption loads as "StyledButton".
    QCOMPARE(loaded.Caption(), QStringLiteral("StyledButton"));
    QVERIFY(loaded.Checked()); // no "Checked" stored: kept
    QVERIFY(!loaded.Enabled());
    QCOMPARE(loaded.Style(), 3);
    QVERIFY(!loaded.anyPropertyChanged());

    // What one button saves, another loads back.
    PropertyBag bag;
    // Leading spaces and the '&' are written and read back unchanged.
    loaded.setCaption(QStringLiteral("   &Save"));
    loaded.setPicture(solidPicture(Qt::blue, {4, 4}));
    loaded.WriteProperties(bag);
    StyledButton copy(&host);
    copy.ReadProperties(bag);
    QCOMPARE(copy.Caption(), QStringLiteral("   &Save"));
    QCOMPARE(copy.BorderBrightness(), 150);
    QCOMPARE(copy.Style(), 3);
    QVERIFY(copy.Checked());
    // The picture's pixels survive the round trip through the bag.
    QCOMPARE(copy.Picture().toImage().pixel(2, 2), qRgb(0, 0, 255));
    QCOMPARE(copy.font(), loaded.font());
}

void TestStyledButton::pointerFollowsLoadedValues()
{
    QWidget host;
    StyledButton b(&host);
    // Loading applies DisplayHand to the cursor.
    b.ReadProperties(PropertyBag{{"DisplayHand", true}});
    QCOMPARE(b.cursor().shape(), Qt::PointingHandCursor);
    b.setDisplayHand(false); // takes effect at the next loading only
    QCOMPARE(b.cursor().shape(), Qt::PointingHandCursor);
    // Loading again, with an empty bag, re-applies the cursor, which is now the arrow.
    b.ReadProperties(PropertyBag{});
    QCOMPARE(b.cursor().shape(), Qt::ArrowCursor);
}

void TestStyledButton::formFromDesigner()
{
    QWidget form;
    Ui::frmButtonForm ui;
    // uic-generated setup creates the two StyledButtons with the properties given in the form.
    ui.setupUi(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    auto *save = form.findChild<StyledButton *>(QStringLiteral("cmdSave"));
    auto *remove = form.findChild<StyledButton *>(QStringLiteral("cmdDelete"));
    QVERIFY(save && remove);
    QCOMPARE(save->Caption(), QStringLiteral("   &Save"));
    QCOMPARE(save->PictureAlignment(), 2);
    // cmdDelete has no caption of its own, so its caption is its object name.
    QCOMPARE(remove->Caption(), QStringLiteral("cmdDelete")); // no caption given: its name
    QVERIFY(!remove->isEnabled());
    // The form gives only cmdDelete the hand cursor.
    QCOMPARE(remove->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(save->cursor().shape(), Qt::ArrowCursor);

    int saves = 0;
    int deletes = 0;
    QObject::connect(save, &StyledButton::Click, &form, [&] { ++saves; });
    QObject::connect(remove, &StyledButton::Click, &form, [&] { ++deletes; });
    QTest::mouseClick(save, Qt::LeftButton, {}, QPoint(40, 15));
    // The disabled cmdDelete emits no Click.
    QTest::mouseClick(remove, Qt::LeftButton, {}, QPoint(40, 15));
    QCOMPARE(saves, 1);
    QCOMPARE(deletes, 0);
    remove->setEnabled(true);
    QTest::mouseClick(remove, Qt::LeftButton, {}, QPoint(40, 15));
    QCOMPARE(deletes, 1);

    // A handler that closes the window from the click is safe.
    auto *doomed = new StyledButton(&form);
    doomed->setGeometry(10, 45, 95, 31);
    doomed->show();
    // The MouseUp handler deletes the button while it is still handling the mouse event.
    QObject::connect(doomed, &StyledButton::MouseUp, &form, [doomed] { delete doomed; });
    QPointer<StyledButton> watch(doomed);
    // (50,60) in form coordinates falls inside doomed's rect from (10,45) to (104,75).
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(50, 60));
    // QPointer turns null once the button is deleted, showing the handler ran. Reaching this line
    // means the button survived its own deletion during the event.
    QVERIFY(watch.isNull());
}

void TestStyledButton::tinyButtonsDrawWithoutFault()
{
    // Heights too small for the colour steps skip those steps.
    const QSize sizes[] = {{1, 1}, {2, 3}, {95, 4}, {95, 7}, {3, 40}, {0, 0}};
    for (const QSize &size : sizes) {
        // Styles 0 to 8 reach beyond the styles the pixel tables cover.
        for (int style = 0; style <= 8; ++style) {
            Form f(style, size);
            // The centre point; for a 0 x 0 button it is (0,0).
            const QPoint inside(size.width() / 2, size.height() / 2);
            QTest::mouseMove(f.button, inside);
            QTest::mouseClick(f.button, Qt::LeftButton, {}, inside);
            f.button->setEnabled(false);
            // The back image always matches the widget size, including 0 x 0, after hover, click
            // and disable.
            QCOMPARE(f.button->backImage().size(), size);
        }
    }
}

PB_TEST_MAIN(TestStyledButton)
#include "tst_styledbutton.moc"
