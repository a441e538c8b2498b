#include "mdlImportLVTR.h"

#include "GridTable.h"

namespace mdlImportLVTR {

QString sReportTitle;

void ImportGrid(const QString &title, clsTablePrint &T, const DataGrid &G, float fitWidth, bool icons)
{
    Q_UNUSED(icons); // the lists print no pictures
    GridTable::copy(T, G, fitWidth, {title, false});
}

} // namespace mdlImportLVTR
