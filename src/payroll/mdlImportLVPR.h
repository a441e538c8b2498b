#pragma once

class clsTablePrint;
class DataGrid;

// Copies the payroll report's list into a table printer for its preview and its print-out.
namespace mdlImportLVPR {

// The grid's headings become the one header row (repeated on every page), its rows the table's
// rows, every cell in the grid's font (the bold of single cells is not carried over), each
// column aligned as the grid's first row. With fitWidth above 0 (twips) the columns share that
// width in the proportions of the grid's columns; otherwise each keeps the grid's width. The grid
// is only read: its rows, current cell and selection stay as they are. bIcons is not used.
void ImportGrid(clsTablePrint &T, const DataGrid &G, float fitWidth, bool bIcons);

} // namespace mdlImportLVPR
