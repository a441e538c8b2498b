#include "VbColor.h"

namespace {

// The default system colours of the desktop the program was made for, as RGB values.
constexpr QRgb kSystemPalette[] = {
    0xC8C8C8, // 0 scroll bars
    0x000000, // 1 desktop
    0x99B4D1, // 2 active title bar
    0xBFCDDB, // 3 inactive title bar
    0xF0F0F0, // 4 menu bar
    0xFFFFFF, // 5 window background
    0x646464, // 6 window frame
    0x000000, // 7 menu text
    0x000000, // 8 window text
    0x000000, // 9 title bar text
    0xB4B4B4, // 10 active border
    0xF4F7FC, // 11 inactive border
    0xABABAB, // 12 application workspace
    0x3399FF, // 13 highlight
    0xFFFFFF, // 14 highlight text
    0xF0F0F0, // 15 button face
    0xA0A0A0, // 16 button shadow
    0x6D6D6D, // 17 grey text
    0x000000, // 18 button text
    0x434E54, // 19 inactive caption text
    0xFFFFFF, // 20 button highlight
    0x696969, // 21 3D dark shadow
    0xE3E3E3, // 22 3D light
    0x000000, // 23 tool tip text
    0xFFFFE1, // 24 tool tip background
    0x000000, // 25 (unused)
    0x0066CC, // 26 hot-track
    0xB9D1EA, // 27 active title gradient
    0xD7E4F2, // 28 inactive title gradient
    0x3399FF, // 29 menu highlight
    0xF0F0F0, // 30 menu bar (flat)
};

} // namespace

quint32 VbColor::translate(quint32 value)
{
    if (value & 0x80000000u) {
        const quint32 index = value & 0xFFu;
        const QRgb c = index < std::size(kSystemPalette) ? kSystemPalette[index] : 0x000000;
        return rgb(qRed(c), qGreen(c), qBlue(c));
    }
    return value & 0x00FFFFFFu;
}

QColor VbColor::toColor(quint32 value)
{
    const quint32 v = translate(value);
    return QColor(red(v), green(v), blue(v));
}

quint32 VbColor::fromColor(const QColor &color)
{
    return rgb(color.red(), color.green(), color.blue());
}
