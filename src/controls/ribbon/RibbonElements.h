#pragma once

#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSizeF>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// The ribbon is drawn by many small pieces (images and labels) kept in arrays, each with an
// element 0 made at creation and further elements copied from it by the layouts. They are
// plain data painted by the ribbon itself, so a layout run from a click handler never frees a
// widget that is still handling an event.
namespace Ribbon {

enum class Part : int {
    TabMouse,
    Tab_caption,
    Tab_left,
    Tab_center,
    Tab_right,
    Tab_left_over,
    Tab_center_over,
    Tab_right_over,
    CatMouse,
    Cat_Caption,
    Cat_Left_off,
    Cat_Center_off,
    Cat_Right_off,
    Cat_Left_on,
    Cat_Center_on,
    Cat_Right_on,
    Cat_Dlg,
    Cat_Dlg_on,
    Cat_Dlg_over,
    ButMouse,
    Button_Caption,
    Button_Icon,
    Button_left,
    Button_center,
    Button_right,
    Button_left_over,
    Button_center_over,
    Button_right_over,
    Glip_off,
    Glip_on,
    Barra2,
    BarraLeft,
    BarraRight,
    Count
};

constexpr int PartCount = int(Part::Count);

QString partName(Part part);

// One piece; places and sizes in twips relative to the ribbon.
struct Element
{
    bool isLabel = false;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool visible = false;
    // image
    QPixmap picture;
    bool stretch = false;
    // label
    QString text;
    QFont font;
    quint32 foreColor = 0x80000012; // &HBBGGRR or a system colour
    bool autoSize = false;
    bool centered = false;
    // both
    QString tag;
    QString toolTip;

    double right() const { return left + width; }
    QRect pixelRect() const;
};

struct ElementRef
{
    Part part;
    int index;
    bool operator==(const ElementRef &o) const { return part == o.part && index == o.index; }
};

// Size of a label's text in pixels; the ribbon measures with the label's font unless a test
// fixes the metrics.
using TextMeasure = std::function<QSize(const QString &text, const QFont &font)>;
QSize measureText(const QString &text, const QFont &font);
// The lines a label shows: CR LF (or a lone CR or LF) breaks a line.
QStringList labelLines(const QString &text);

class Elements
{
public:
    Elements();

    // Element i of an array, or null when it does not exist.
    Element *at(Part part, int index);
    const Element *at(Part part, int index) const;
    // Element i for a layout step; a step on a missing element writes to a scratch element and
    // so is skipped, as every layout step is on its own.
    Element &operator()(Part part, int index);
    // Highest existing index of an array (0 from creation on).
    int highest(Part part) const { return int(m_arrays[size_t(part)].size()) - 1; }

    // Creates element `index` as a hidden copy of element 0, in front of everything; false when
    // it exists already or would leave a gap.
    bool create(Part part, int index);
    // Destroys element `index` (never element 0); false when it does not exist.
    bool destroy(Part part, int index);
    void bringToFront(Part part, int index);

    void setPicture(Part part, int index, const QPixmap &picture);
    void setText(Part part, int index, const QString &text);
    void setVisible(Part part, int index, bool visible);
    bool isVisible(Part part, int index) const;

    void setTextMeasure(TextMeasure measure) { m_measure = std::move(measure); }

    // Back to front.
    const QList<ElementRef> &stacking() const { return m_stacking; }
    // The front-most shown element under a point in pixels.
    std::optional<ElementRef> hitTest(const QPoint &pixel) const;

private:
    void autoSize(Element &e) const;

    std::array<QList<Element>, PartCount> m_arrays;
    QList<ElementRef> m_stacking;
    TextMeasure m_measure;
    Element m_scratch;
};

} // namespace Ribbon
