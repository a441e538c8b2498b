#pragma once

#include <QString>

#include <optional>

class DataGrid;
class clsTablePrint;

// Copies a list into the table printer, for the list previews and their print-outs.
namespace GridTable {

struct Layout
{
    // A header row above the headings with this title in the third column and "Page No:" in the
    // second-to-last one; a list of fewer columns keeps the title in its last column and leaves
    // "Page No:" out where they would meet. Without a title the headings are the one header row.
    std::optional<QString> title;
    // Every cell in the grid's font (one font object for all); otherwise the table prints in the
    // output's own font. The bold of single cells is not carried over.
    bool gridFont = false;
};

// Every grid row becomes a table row (texts only) under the header rows, which are printed on
// every page; each column is aligned as the grid's first row. With fitWidth above 0 (twips) the
// columns share that width in the proportions of the grid's widths; otherwise each keeps the
// grid's width, its pixels turned into twips. The grid is only read: its rows, current cell and
// selection stay as they are.
void copy(clsTablePrint &T, const DataGrid &G, float fitWidth, const Layout &layout);

} // namespace GridTable
