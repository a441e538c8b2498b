/*
 * Draws a two-row separator whose look comes from four properties. Each setter stores its value,
 * records that property's change and schedules a repaint, and paintEvent reads the stored values
 * directly. The same four values are saved and restored through one static table of stored
 * properties.
 */
#include "XANLine.h"

#include "VbColor.h"

#include <QPainter>

XANLine::XANLine(QWidget *parent)
    : QWidget(parent)
{
    // The two rows drawn by paintEvent fill exactly two pixels, so the height is fixed instead of
    // being taken from the host.
    setFixedHeight(2);
}

void XANLine::setBorderColor1(quint32 New_BorderColor1)
{
    m_color1 = New_BorderColor1;
    PropertyChanged(QStringLiteral("BorderColor1"));
    update();
}

void XANLine::setBorderColor2(quint32 New_BorderColor2)
{
    m_color2 = New_BorderColor2;
    PropertyChanged(QStringLiteral("BorderColor2"));
    update();
}

void XANLine::setBorderStyle1(int New_BorderStyle1)
{
    m_style1 = New_BorderStyle1;
    PropertyChanged(QStringLiteral("BorderStyle1"));
    update();
}

void XANLine::setBorderStyle2(int New_BorderStyle2)
{
    m_style2 = New_BorderStyle2;
    PropertyChanged(QStringLiteral("BorderStyle2"));
    update();
}

const StoredPropertyTable<XANLine> &XANLine::storedProperties()
{
    // The table is built once, on the first call. Its defaults match the member initialisers, so a
    // line that was never changed holds exactly the table's defaults.
    static const StoredPropertyTable<XANLine> table{
        {QStringLiteral("BorderColor1"), QVariant(quint32(0xF6F8F8)),
         [](const XANLine &c) { return QVariant(c.m_color1); },
         [](XANLine &c, const QVariant &v) { c.m_color1 = v.toUInt(); }},
        {QStringLiteral("BorderColor2"), QVariant(quint32(0x80000010)),
         [](const XANLine &c) { return QVariant(c.m_color2); },
         [](XANLine &c, const QVariant &v) { c.m_color2 = v.toUInt(); }},
        {QStringLiteral("BorderStyle1"), QVariant(1),
         [](const XANLine &c) { return QVariant(c.m_style1); },
         [](XANLine &c, const QVariant &v) { c.m_style1 = v.toInt(); }},
        {QStringLiteral("BorderStyle2"), QVariant(1),
         [](const XANLine &c) { return QVariant(c.m_style2); },
         [](XANLine &c, const QVariant &v) { c.m_style2 = v.toInt(); }},
    };
    return table;
}

void XANLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The grey background is painted first, so a row whose style maps to no pen shows this grey.
    p.fillRect(rect(), VbColor::toColor(0xE0E0E0));
    const int right = width() - 1;
    const std::pair<quint32, int> lines[2] = {{m_color1, m_style1}, {m_color2, m_style2}};
    for (int row = 0; row < 2; ++row) {
        const Qt::PenStyle style = VbColor::penStyle(lines[row].second);
        if (style == Qt::NoPen)
            continue;
        // A width of 0 gives a one-pixel cosmetic pen. Row 0 uses the first colour and style, and
        // row 1 uses the second.
        p.setPen(QPen(VbColor::toColor(lines[row].first), 0, style));
        p.drawLine(0, row, right, row);
    }
}
