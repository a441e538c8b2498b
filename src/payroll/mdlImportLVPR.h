#pragma once

class clsTablePrint;
class DataGrid;

// Copies the payroll report's list into a table printer for its preview and its print-out.
namespace mdlImportLVPR {

// Copies the grid into the table printer (`GridTable::copy`): its headings are the one header
// row, every cell in the grid's font. bIcons is not used.
void ImportGrid(clsTablePrint &T, const DataGrid &G, float fitWidth, bool bIcons);

} // namespace mdlImportLVPR
