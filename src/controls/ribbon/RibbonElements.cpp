/*
 * Keeps the ribbon's pieces as one array of Element per Part, each starting with a design-time
 * element 0. It also keeps a stacking list of ElementRef from back to front, which hitTest walks.
 * create appends hidden copies of element 0 at an array's end and places them in front; destroy
 * removes only the last one. Lookups and setters ignore indexes that do not exist, and operator()
 * sends writes to a scratch element instead. Places and sizes are in twips: pixelRect converts
 * them for hit tests, and setPicture and setText resize elements from their picture or measured
 * text.
 */
#include "RibbonElements.h"

#include "Twips.h"

#include <QFontMetrics>

namespace Ribbon {

namespace {

// The names are indexed by the Part value, so their order must follow the enum exactly.
const char *const kPartNames[PartCount] = {
    "TabMouse",       "Tab_caption",    "Tab_left",           "Tab_center",        "Tab_right",
    "Tab_left_over",  "Tab_center_over", "Tab_right_over",    "CatMouse",          "Cat_Caption",
    "Cat_Left_off",   "Cat_Center_off", "Cat_Right_off",      "Cat_Left_on",       "Cat_Center_on",
    "Cat_Right_on",   "Cat_Dlg",        "Cat_Dlg_on",         "Cat_Dlg_over",      "ButMouse",
    "Button_Caption", "Button_Icon",    "Button_left",        "Button_center",     "Button_right",
    "Button_left_over", "Button_center_over", "Button_right_over", "Glip_off",     "Glip_on",
    "Barra2",         "BarraLeft",      "BarraRight",
};

QFont verdana(double points)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(points);
    return f;
}

// The width and height are in twips. A stretched image keeps this size when setPicture gives it a
// picture.
Element image(double width, double height, bool stretch = false)
{
    Element e;
    e.width = width;
    e.height = height;
    e.stretch = stretch;
    return e;
}

Element label(double width, double height)
{
    Element e;
    e.isLabel = true;
    e.width = width;
    e.height = height;
    return e;
}

// A caption starts at size zero, and setText later sizes it from its text.
Element captionLabel(double points, bool centered)
{
    Element e = label(0, 0);
    e.autoSize = true;
    e.centered = centered;
    e.font = verdana(points);
    return e;
}

// Element 0 of every array as the control is created: sizes before any skin is applied.
Element designElement(Part part)
{
    // Example: TabMouse starts as a hidden label 735 by 360 twips. Every element starts hidden
    // except the three bar pieces.
    switch (part) {
    case Part::TabMouse: return label(735, 360);
    case Part::Tab_caption: return captionLabel(9.75, false);
    case Part::Tab_left:
    case Part::Tab_right:
    case Part::Tab_left_over:
    case Part::Tab_right_over: return image(150, 360);
    case Part::Tab_center:
    case Part::Tab_center_over: return image(270, 360, true);
    case Part::CatMouse: return label(375, 1350);
    case Part::Cat_Caption: return captionLabel(9.75, false);
    case Part::Cat_Left_off:
    case Part::Cat_Left_on:
    case Part::Cat_Center_on: return image(60, 1335, part == Part::Cat_Center_on);
    case Part::Cat_Center_off: return image(75, 1335, true);
    case Part::Cat_Right_off:
    case Part::Cat_Right_on: return image(75, 1335);
    case Part::Cat_Dlg:
    case Part::Cat_Dlg_on:
    case Part::Cat_Dlg_over: return image(225, 210);
    case Part::ButMouse: return label(375, 990);
    case Part::Button_Caption: return captionLabel(6.75, true);
    case Part::Button_Icon: return image(615, 495);
    case Part::Button_left:
    case Part::Button_right:
    case Part::Button_left_over:
    case Part::Button_right_over: return image(45, 990);
    case Part::Button_center:
    case Part::Button_center_over: return image(735, 990, true);
    case Part::Glip_off:
    case Part::Glip_on: return image(75, 60);
    case Part::Barra2: {
        Element e = image(30720, 2130, true);
        // The bar starts 390 twips above the ribbon's top edge and is the only stretched piece
        // shown from creation.
        e.top = -390;
        e.visible = true;
        return e;
    }
    case Part::BarraLeft:
    case Part::BarraRight: {
        Element e = image(105, 2130);
        e.left = part == Part::BarraLeft ? 0 : 480;
        e.top = -390;
        e.visible = true;
        return e;
    }
    case Part::Count: break;
    }
    // Count, or any value outside the enum, gives a default hidden element of size zero.
    return {};
}

// Stacking at creation, from the front.
const Part kCreationStackingFromFront[] = {
    Part::ButMouse,        Part::Glip_on,           Part::Glip_off,          Part::Button_left_over,
    Part::Button_center_over, Part::Button_right_over, Part::Cat_Dlg_over,    Part::Cat_Dlg_on,
    Part::Cat_Dlg,         Part::Button_Icon,       Part::Button_Caption,    Part::Button_right,
    Part::Button_center,   Part::Button_left,       Part::TabMouse,          Part::Tab_caption,
    Part::Tab_right,       Part::Tab_center,        Part::Tab_left,          Part::Tab_left_over,
    Part::Tab_center_over, Part::Tab_right_over,    Part::CatMouse,          Part::Cat_Caption,
    Part::Cat_Right_on,    Part::Cat_Center_on,     Part::Cat_Left_on,       Part::Cat_Right_off,
    Part::Cat_Left_off,    Part::Cat_Center_off,    Part::BarraLeft,         Part::BarraRight,
    Part::Barra2,
};
// Each part needs exactly one creation entry, since the constructor adds one stacking reference
// per array.
static_assert(std::size(kCreationStackingFromFront) == PartCount);

} // namespace

QString partName(Part part)
{
    const int i = int(part);
    // An out-of-range Part gives a null QString.
    return i >= 0 && i < PartCount ? QString::fromLatin1(kPartNames[i]) : QString();
}

QRect Element::pixelRect() const
{
    return {Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width), Twips::toPixels(height)};
}

QStringList labelLines(const QString &text)
{
    QString t = text;
    // CR LF is replaced first so it breaks the line once. Example: "a\r\nb" gives two lines, not
    // three with an empty one between.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

QSize measureText(const QString &text, const QFont &font)
{
    const QFontMetrics fm(font);
    const QStringList lines = labelLines(text);
    int width = 0;
    for (const QString &line : lines)
        width = qMax(width, fm.horizontalAdvance(line));
    return {width, fm.height() * int(lines.size())};
}

Elements::Elements()
{
    // Every array is created holding its element 0, so highest() is never below 0.
    for (int p = 0; p < PartCount; ++p)
        m_arrays[size_t(p)].append(designElement(Part(p)));
    // The table lists parts front first, so it is walked in reverse: Barra2 ends up at the back
    // and ButMouse at the front.
    for (auto it = std::rbegin(kCreationStackingFromFront); it != std::rend(kCreationStackingFromFront); ++it)
        m_stacking.append({*it, 0});
}

Element *Elements::at(Part part, int index)
{
    auto &array = m_arrays[size_t(part)];
    // A negative or past-the-end index gives null.
    return index >= 0 && index < array.size() ? &array[index] : nullptr;
}

const Element *Elements::at(Part part, int index) const
{
    const auto &array = m_arrays[size_t(part)];
    return index >= 0 && index < array.size() ? &array[index] : nullptr;
}

Element &Elements::operator()(Part part, int index)
{
    if (Element *e = at(part, index))
        return *e;
    // The scratch element is reset on each miss, so a layout step never reads leftovers from an
    // earlier missing element, and its writes are thrown away.
    m_scratch = Element();
    return m_scratch;
}

bool Elements::create(Part part, int index)
{
    auto &array = m_arrays[size_t(part)];
    // Only the next index is accepted. Example: with elements 0 to 2, create(part, 3) succeeds
    // while 2 or 4 return false.
    if (index != array.size() || array.isEmpty())
        return false;
    Element copy = array.first();
    // The copy takes element 0's picture, size, font and tag, but starts hidden whatever element 0
    // shows.
    copy.visible = false;
    array.append(copy);
    // A new element is appended at the end of the stacking list, which puts it in front of
    // everything made before it.
    m_stacking.append({part, index});
    return true;
}

bool Elements::destroy(Part part, int index)
{
    auto &array = m_arrays[size_t(part)];
    // Arrays only grow and shrink at their end; an element in the middle stays.
    if (index < 1 || index != array.size() - 1)
        return false;
    // Element 0 can never go, since index 0 fails the check above.
    array.removeLast();
    m_stacking.removeOne(ElementRef{part, index});
    return true;
}

void Elements::bringToFront(Part part, int index)
{
    if (!at(part, index))
        return;
    const ElementRef ref{part, index};
    // Moving a reference to the end of the list puts it in front for hitTest.
    m_stacking.removeOne(ref);
    m_stacking.append(ref);
}

void Elements::setPicture(Part part, int index, const QPixmap &picture)
{
    Element *e = at(part, index);
    if (!e)
        return;
    e->picture = picture;
    // A stretched piece keeps the size the layout gave it; any other takes the picture's pixel
    // size in twips. A null picture leaves the size unchanged.
    if (!e->stretch && !picture.isNull()) {
        e->width = Twips::toTwips(picture.width());
        e->height = Twips::toTwips(picture.height());
    }
}

void Elements::setText(Part part, int index, const QString &text)
{
    Element *e = at(part, index);
    if (!e)
        return;
    e->text = text;
    // Only a label with autoSize set is resized from the new text.
    autoSize(*e);
}

void Elements::setVisible(Part part, int index, bool visible)
{
    if (Element *e = at(part, index))
        e->visible = visible;
}

bool Elements::isVisible(Part part, int index) const
{
    const Element *e = at(part, index);
    return e && e->visible;
}

void Elements::autoSize(Element &e) const
{
    if (!e.isLabel || !e.autoSize)
        return;
    // A measure set with setTextMeasure replaces the font metrics, so tests get fixed sizes.
    const QSize px = m_measure ? m_measure(e.text, e.font) : measureText(e.text, e.font);
    e.width = Twips::toTwips(px.width());
    e.height = Twips::toTwips(px.height());
}

std::optional<ElementRef> Elements::hitTest(const QPoint &pixel) const
{
    // Walking from the end of the list visits the front piece first, so the topmost shown piece
    // wins and hidden pieces are never hit.
    for (auto it = m_stacking.crbegin(); it != m_stacking.crend(); ++it) {
        const Element *e = at(it->part, it->index);
        if (e && e->visible && e->pixelRect().contains(pixel))
            return *it;
    }
    return std::nullopt;
}

} // namespace Ribbon
