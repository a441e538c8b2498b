#pragma once

#include <QPrinter>

#include <functional>

class QPainter;
class QWidget;

// Printing on the system's default printer, and printing a part of a window as it is shown.
namespace WindowPrint {

// How a print job ended: printed, the machine has no default printer (the user has been told),
// or the printer could not be written.
enum class Printed { Done, NoPrinter, Failed };

// Draws the job with the painter on the default printer (a printer of that resolution).
Printed onDefaultPrinter(QPrinter::PrinterMode mode, const std::function<void(QPrinter &, QPainter &)> &draw);

// Prints the widget (a ticket, a payslip) as it is shown on the default printer, its text the size
// it has on screen and scaled down to the page when it is larger.
Printed asShown(QWidget *page);

} // namespace WindowPrint
