#pragma once

#include <QColor>
#include <QtGlobal>

// Colours as the program stores them: &H00BBGGRR (red in the low byte). A value with the top
// bit set (&H800000nn) names system colour nn, translated through a fixed palette so that the
// program looks the same on every desktop.
namespace VbColor {

enum SystemColor : quint32 {
    ScrollBars = 0x80000000,
    Desktop = 0x80000001,
    ActiveTitleBar = 0x80000002,
    InactiveTitleBar = 0x80000003,
    MenuBar = 0x80000004,
    WindowBackground = 0x80000005,
    WindowFrame = 0x80000006,
    MenuText = 0x80000007,
    WindowText = 0x80000008,
    TitleBarText = 0x80000009,
    ActiveBorder = 0x8000000A,
    InactiveBorder = 0x8000000B,
    ApplicationWorkspace = 0x8000000C,
    Highlight = 0x8000000D,
    HighlightText = 0x8000000E,
    ButtonFace = 0x8000000F,
    ButtonShadow = 0x80000010,
    GrayText = 0x80000011,
    ButtonText = 0x80000012,
    InactiveCaptionText = 0x80000013,
    ButtonHighlight = 0x80000014,
    DarkShadow3D = 0x80000015,
    Light3D = 0x80000016,
    InfoText = 0x80000017,
    InfoBackground = 0x80000018,
};

// RGB(r, g, b) as a stored colour value.
constexpr quint32 rgb(int r, int g, int b)
{
    return quint32(r & 0xFF) | (quint32(g & 0xFF) << 8) | (quint32(b & 0xFF) << 16);
}

// The stored value translated to the current colour (system colours through the palette).
QColor toColor(quint32 value);
// The translated value as &H00BBGGRR (what OleTranslateColor gives).
quint32 translate(quint32 value);
// A colour as a stored value.
quint32 fromColor(const QColor &color);

// The pen of a border or line style (0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot,
// 5 dash-dot-dot, 6 inside solid).
inline Qt::PenStyle penStyle(int borderStyle)
{
    switch (borderStyle) {
    case 0: return Qt::NoPen;
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

inline int red(quint32 bgr) { return int(bgr & 0xFF); }
inline int green(quint32 bgr) { return int((bgr >> 8) & 0xFF); }
inline int blue(quint32 bgr) { return int((bgr >> 16) & 0xFF); }

} // namespace VbColor
