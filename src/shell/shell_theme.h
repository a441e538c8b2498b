#pragma once

#include <QString>

// The colour theme kept in the per-user settings: the executable's name as application,
// section "APPThemes", value "XThemes", holding "0" (black), "1" (blue) or "2" (silver).
namespace ShellTheme {

enum Theme { Black = 0, Blue = 1, Silver = 2 };

// The theme number of a stored text: the number the text begins with, halves to even; empty,
// non-numeric, out-of-range or too large for an Integer gives black.
int parseTheme(const QString &stored);

// The stored text ("" when missing) and the theme read from it.
QString storedThemeText();
int readTheme();
// Stores the theme number as text.
void writeTheme(int theme);

} // namespace ShellTheme
