#pragma once

// Fonts of the windows (MS Sans Serif, Tahoma, Verdana, Arial) mapped once to fonts that Debian
// ships: Wine's Tahoma, DejaVu Sans for Verdana, Liberation Sans for MS Sans Serif and Arial,
// Liberation Serif and Mono for Times New Roman and Courier New. Call once after the QApplication exists; also sets the default
// window font (MS Sans Serif 8.25 pt).
namespace Fonts {

void install();

} // namespace Fonts
