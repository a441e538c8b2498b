#pragma once

#include <QPrinter>

#include <functional>

class QPainter;
class QWidget;

// Printing on the printer the user chooses, and printing a part of a window as it is shown.
namespace WindowPrint {

// How a print job ended: printed, no printer chosen, or the printer could not be written.
enum class Printed { Done, Cancelled, Failed };

// Lets the user choose a printer (a printer of that resolution), then draws the job with the
// painter on it.
Printed onChosenPrinter(QPrinter::PrinterMode mode, QWidget *parent,
                        const std::function<void(QPrinter &, QPainter &)> &draw);

// Prints the widget (a ticket, a payslip) as it is shown, its text the size it has on screen and
// scaled down to the page when it is larger.
Printed asShown(QWidget *page, QWidget *parent);

} // namespace WindowPrint
