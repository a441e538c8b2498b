#pragma once

// Reads a list window's grid as the user sees it, in display order.

#include "DataGrid.h"

#include <QStringList>

namespace GridRows {

// The cell texts of a row from column `from` to column `to` (the last one when -1), joined by '|'.
inline QString row(const DataGrid *grid, int r, int from = 0, int to = -1)
{
    QStringList cells;
    for (int c = from; c <= (to < 0 ? grid->Cols() : to); ++c)
        cells.append(grid->CellText(r, c));
    return cells.join(u'|');
}

// Every row so.
inline QStringList rows(const DataGrid *grid, int from = 0, int to = -1)
{
    QStringList out;
    for (int r = 0; r < grid->RowCount(); ++r)
        out.append(row(grid, r, from, to));
    return out;
}

// The texts of one column, top to bottom.
inline QStringList column(const DataGrid *grid, int c)
{
    QStringList out;
    for (int r = 0; r < grid->RowCount(); ++r)
        out.append(grid->CellText(r, c));
    return out;
}

} // namespace GridRows
