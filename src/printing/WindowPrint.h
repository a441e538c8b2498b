#pragma once

#include <QPoint>
#include <QPrinter>

#include <functional>

class QPainter;
class QWidget;

// Printing on the system's default printer, and printing a part of a window as it is shown.
namespace WindowPrint {

// How a print job ended: printed, the machine has no default printer (the user has been told),
// or the printer could not be written.
enum class Printed { Done, NoPrinter, Failed };

using Draw = std::function<void(QPrinter &, QPainter &)>;

// One print job drawn with the painter on the default printer (a printer of that resolution).
Printed onDefaultPrinter(QPrinter::PrinterMode mode, const Draw &draw);
// One print job on a printer already set up (say one the user chose).
Printed onPrinter(QPrinter &printer, const Draw &draw);

// Prints the widget (a ticket, a payslip) as it is shown, its text the size it has on screen and
// scaled down to the page when it is larger: on the default printer, or on the printer given.
Printed asShown(QWidget *page);
Printed asShown(QWidget *page, QPrinter &printer);

// Draws the widget as it is shown, its top-left corner at `at`. It is recorded first: drawn
// straight onto a printer a widget becomes one picture, recorded it keeps its text as text.
void drawWidget(QPainter &painter, QWidget *widget, const QPoint &at = QPoint());

} // namespace WindowPrint
