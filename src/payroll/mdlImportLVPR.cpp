#include "mdlImportLVPR.h"

#include "DataGrid.h"
#include "Twips.h"
#include "clsTablePrint.h"

#include <memory>
#include <optional>

namespace mdlImportLVPR {

namespace {

// Grid alignments (4 left, 5 centre, 6 right) as the table printer's (0, 1, 2).
std::optional<qint32> tableAlignment(qint32 gridAlignment)
{
    switch (gridAlignment) {
    case 4: return 0;
    case 5: return 1;
    case 6: return 2;
    default: return std::nullopt;
    }
}

} // namespace

void ImportGrid(clsTablePrint &T, const DataGrid &G, float fitWidth, bool bIcons)
{
    Q_UNUSED(bIcons);
    const qint32 rows = G.RowCount();
    const qint32 cols = G.Cols() + 1;

    T.setHasFooter(false);
    T.setRows(rows);
    T.setCols(cols);
    T.setHeaderRows(1);

    T.setLineThickness(1);
    T.setHeaderLineThickness(qint16(2 * T.LineThickness()));
    // The grid measures in pixels, the table printer in twips.
    const float rowHeight = float(Twips::toTwips(G.RowHeightMin()));
    T.RowHeightMin = rowHeight;
    T.FooterRowHeightMin = rowHeight;
    T.HeaderRowHeightMin = rowHeight;
    T.setCellXOffset(60);
    T.setCellYOffset(30);
    T.CenterMergedHeader = false;
    T.ResizeCellsToPicHeight = true;
    T.PrintHeaderOnEveryPage = true;

    double widthSum = 0;
    for (qint32 c = 0; c < cols; ++c) {
        // An empty list has no first row to take the alignment from.
        if (rows > 0) {
            if (const auto alignment = tableAlignment(G.CellAlignment(0, c)))
                T.setColAlignment(c, *alignment);
        }
        widthSum += G.ColWidth(c);
        T.setHeaderText(0, c, G.ColHeading(c));
    }

    // One font object for every cell: a later change of it would show in all of them.
    T.setFontMatrix(-1, -1, std::make_shared<QFont>(G.font()));
    for (qint32 c = 0; c < cols; ++c) {
        for (qint32 r = 0; r < rows; ++r)
            T.setTextMatrix(r, c, G.CellText(r, c));
    }

    for (qint32 c = 0; c < cols; ++c) {
        if (fitWidth > 0 && widthSum > 0)
            T.setColWidth(c, float(fitWidth * G.ColWidth(c) / widthSum));
        else
            T.setColWidth(c, G.ColWidth(c) * Twips::PerPixel);
    }
}

} // namespace mdlImportLVPR
