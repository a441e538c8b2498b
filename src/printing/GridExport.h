#pragma once

#include <QDateTime>
#include <QString>

class DataGrid;

// The list windows' copy of their grid into a workbook ("Make EXCEL copy"). The grid is only
// read: its rows, current cell and selection stay as they are.
namespace GridExport {

// Writes the grid into a new workbook at path: the column headings in sheet row 1, every row in
// display order below them, grid column c in sheet column c + 1, and sheet column widenColumn
// (1 is the first) 30 characters wide. Each cell is what Excel makes of its text typed in
// (XlsxWorkbook::writeTyped): amounts and dates become numbers and dates shown as in the list,
// every other text (headings with their leading blanks, names, codes) stays as it is. False,
// with the reason, when the file could not be written.
bool writeGrid(const DataGrid &grid, int widenColumn, const QString &path, QString *error = nullptr);

// Writes the grid into a new workbook in the system's temporary folder, named after the window's
// title and the time, and opens it with the desktop's program. A workbook that cannot be written
// is reported (title "Error") with its folder and leaves no file; one that cannot be opened is
// kept and reported as "Can't open Excel." with its path. Returns the path of the workbook
// written, empty when none was.
QString toExcel(const DataGrid &grid, int widenColumn, const QString &windowTitle);

// "<title> yyyy-MM-dd hh.mm.ss.xlsx", with characters that file names cannot hold replaced.
QString fileName(const QString &windowTitle, const QDateTime &time);

} // namespace GridExport
