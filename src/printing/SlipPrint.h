#pragma once

#include "WindowPrint.h"

#include <QList>
#include <QPoint>

#include <vector>

class DataGrid;
class QWidget;

// Prints a window laid out as a paper slip (a payslip) whose lists hold more lines than the
// window shows: its controls as they are shown, and each list whole as a table under its
// headings, on as many pages as it takes.
namespace SlipPrint {

// A part of the slip, in the order it is printed: a group of the slip's controls, each drawn as
// shown and where it stands in the window relative to the others; or a list, printed whole,
// with its left edge and first line where the window shows it. Its columns are as wide as the
// window's, or wider where a text needs it; the flexible column gives back what the table then
// takes beyond the list's own width, down to what its own texts need.
struct Part
{
    QList<QWidget *> controls;
    const DataGrid *list = nullptr;
    int flexibleColumn = -1;

    static Part band(QList<QWidget *> controls) { return {std::move(controls), nullptr, -1}; }
    static Part table(const DataGrid *list, int flexibleColumn = -1) { return {{}, list, flexibleColumn}; }
};

// Prints the slip on the default printer, scaled down to the page's width when it is wider.
// Every page begins with the heading (a band, at the top). On the first page each part stands
// where the window shows it unless what came before it has grown into that place; it then
// follows right below. A band that does not fit the rest of a page goes on the next page, and a
// table goes on from page to page, its headings on each.
WindowPrint::Printed print(QWidget *slip, const Part &heading, const std::vector<Part> &parts);

// Widths of a list's columns on paper: each column as shown, or what its texts need when that is
// more. When the columns then take more than the room, the flexible column (if any) gives the
// excess back, down to what its own texts need.
std::vector<double> fitColumns(const std::vector<double> &shown, const std::vector<double> &needed, double room,
                               int flexibleColumn);

} // namespace SlipPrint
