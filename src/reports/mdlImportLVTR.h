#pragma once

#include <QString>

class DataGrid;
class clsTablePrint;

// The copy of a trip list into the table printer for its print preview.
namespace mdlImportLVTR {

// The title line of the printed trip list; each list window sets it just before it opens the
// preview, and the preview reads it whenever it builds the table.
extern QString sReportTitle;

// Copies the grid into the table printer under two header rows: the title in the third column
// and "Page No:" in the second-to-last one, then the grid's column headings. Every grid row is a
// table row, texts only (the table prints in the output's own font); column alignments follow
// the grid's first row; fitWidth (twips) above 0 shares that width among the columns in the
// proportions of the grid's widths, -1 keeps the grid's widths, its pixels turned into twips. The
// grid is only read.
void ImportGrid(const QString &title, clsTablePrint &T, const DataGrid &G, float fitWidth, bool icons);

} // namespace mdlImportLVTR
