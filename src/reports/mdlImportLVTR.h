#pragma once

#include <QString>

class DataGrid;
class clsTablePrint;

// The copy of a trip list into the table printer for its print preview.
namespace mdlImportLVTR {

// The title line of the printed trip list; each list window sets it just before it opens the
// preview, and the preview reads it whenever it builds the table.
extern QString sReportTitle;

// Copies the grid into the table printer (`GridTable::copy`) under two header rows: the title row
// ("Page No:" in the second-to-last column), then the grid's column headings. The table prints in
// the output's own font; fitWidth -1 keeps the grid's widths.
void ImportGrid(const QString &title, clsTablePrint &T, const DataGrid &G, float fitWidth, bool icons);

} // namespace mdlImportLVTR
