#pragma once

#include <QtGlobal>

class QLineEdit;
class QListWidget;

// Services every trucking window shares: the type-ahead and its flags. The windows reach the
// local database through the stores of the data library (src/data), not through this module.
namespace Functions {

// The type-ahead: selects in lstList the first item that begins with txtText's text (ignoring
// case) and, unless bNoAutoComplete is set, completes the text with it and selects the part
// that was not typed. A call made while one runs does nothing.
void AutoComplete(QListWidget *lstList, QLineEdit *txtText);

// Selects the whole text of a text box.
void SelectAll(QLineEdit *txtText);

// Set by Delete or Backspace in a box's key handler: the next completion leaves the text alone.
inline bool bNoAutoComplete = false;
// True while AutoComplete changes the list and the box (list click handlers ignore the change).
inline bool bAutoCompleting = false;
// The payroll report's walk shared with the crew payroll window.
inline bool bPayrollReportOpen = false;
inline qint32 lPayrollRow = 0;

} // namespace Functions
