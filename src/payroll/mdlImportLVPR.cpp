/*
 * Passes the report's grid to GridTable::copy to build the printable table.
 */
#include "mdlImportLVPR.h"

#include "GridTable.h"

namespace mdlImportLVPR {

void ImportGrid(clsTablePrint &T, const DataGrid &G, float fitWidth, bool bIcons)
{
    Q_UNUSED(bIcons);
    GridTable::copy(T, G, fitWidth, {std::nullopt, true});
}

} // namespace mdlImportLVPR
