#pragma once

// Fonts of the windows (MS Sans Serif, Tahoma, Verdana, Arial) mapped once to fonts that Debian
// ships: Wine's MS Sans Serif and Tahoma, DejaVu Sans for Verdana, Liberation for Arial, Times
// New Roman and Courier New. Call once after the QApplication exists; also sets the default
// window font (MS Sans Serif 8.25 pt).
namespace Fonts {

void install();

} // namespace Fonts
