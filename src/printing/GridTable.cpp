/*
 * Copies a DataGrid into a clsTablePrint. The table gets one header row for the headings, plus a
 * title row above them when the layout has a title. Row heights and column widths are turned from
 * the grid's pixels into twips. Texts, headings, alignments taken from the first row and an
 * optional shared font are written before the column widths are set.
 */
#include "GridTable.h"

#include "DataGrid.h"
#include "Twips.h"
#include "clsTablePrint.h"

#include <memory>
#include <optional>

namespace {

// Grid alignments (4 left, 5 centre, 6 right) as the table printer's (0, 1, 2).
std::optional<qint32> tableAlignment(qint32 gridAlignment)
{
    // Any other grid alignment gives no value, so the column keeps the table printer's own
    // alignment.
    switch (gridAlignment) {
    case 4: return 0;
    case 5: return 1;
    case 6: return 2;
    default: return std::nullopt;
    }
}

} // namespace

void GridTable::copy(clsTablePrint &T, const DataGrid &G, float fitWidth, const Layout &layout)
{
    const qint32 rows = G.RowCount();
    const qint32 lastCol = G.Cols();
    const qint32 headingRow = layout.title ? 1 : 0;

    T.setHasFooter(false);
    T.setRows(rows);
    T.setCols(lastCol + 1);
    T.setHeaderRows(headingRow + 1);
    T.setLineThickness(1);
    T.setHeaderLineThickness(2);
    // The grid measures in pixels, the table printer in twips.
    const float rowHeight = float(Twips::toTwips(G.RowHeightMin()));
    T.RowHeightMin = rowHeight;
    T.HeaderRowHeightMin = rowHeight;
    T.FooterRowHeightMin = rowHeight;
    T.setCellXOffset(60);
    T.setCellYOffset(30);
    T.CenterMergedHeader = false;
    T.ResizeCellsToPicHeight = true;
    T.PrintHeaderOnEveryPage = true;

    if (layout.title) {
        // With two columns (lastCol 1), the title goes in column 1 and "Page No:" in column 0.
        // With one column (lastCol 0), "Page No:" is left out.
        const qint32 titleCol = std::min(2, lastCol);
        T.setHeaderText(0, titleCol, *layout.title);
        if (lastCol - 1 >= 0 && lastCol - 1 != titleCol)
            T.setHeaderText(0, lastCol - 1, QStringLiteral("Page No:"));
    }

    double widthSum = 0;
    for (qint32 c = 0; c <= lastCol; ++c) {
        // An empty list has no first row to take the alignment from.
        if (rows > 0) {
            if (const auto alignment = tableAlignment(G.CellAlignment(0, c)))
                T.setColAlignment(c, *alignment);
        }
        widthSum += G.ColWidth(c);
        T.setHeaderText(headingRow, c, G.ColHeading(c));
    }

    if (layout.gridFont)
        T.setFontMatrix(-1, -1, std::make_shared<QFont>(G.font()));
    for (qint32 c = 0; c <= lastCol; ++c) {
        for (qint32 r = 0; r < rows; ++r)
            T.setTextMatrix(r, c, G.CellText(r, c));
    }

    for (qint32 c = 0; c <= lastCol; ++c) {
        // For example, with fitWidth 9000 and grid widths 100 and 200, the columns get 3000 and
        // 6000. If widthSum is 0, the pixel widths are used instead, so nothing is divided by
        // zero.
        if (fitWidth > 0 && widthSum > 0)
            T.setColWidth(c, float(fitWidth * G.ColWidth(c) / widthSum));
        else
            T.setColWidth(c, G.ColWidth(c) * Twips::PerPixel);
    }
}
