#include "mdlImportLVTR.h"

#include "DataGrid.h"
#include "Twips.h"
#include "clsTablePrint.h"

#include <vector>

namespace mdlImportLVTR {

QString sReportTitle;

void ImportGrid(const QString &title, clsTablePrint &T, const DataGrid &G, float fitWidth, bool icons)
{
    Q_UNUSED(icons); // the lists print no pictures
    const int lastCol = G.Cols();
    const int rows = G.RowCount();

    T.setHasFooter(false);
    T.setHeaderRows(2);
    T.setCols(lastCol + 1);
    T.setRows(rows);
    T.setLineThickness(1);
    T.setHeaderLineThickness(2);
    // The grid measures in pixels, the table printer in twips.
    T.RowHeightMin = float(Twips::toTwips(G.RowHeightMin()));
    T.HeaderRowHeightMin = T.RowHeightMin;
    T.FooterRowHeightMin = T.RowHeightMin;
    T.setCellXOffset(60);
    T.setCellYOffset(30);
    T.CenterMergedHeader = false;
    T.ResizeCellsToPicHeight = true;
    T.PrintHeaderOnEveryPage = true;

    // The title stands in the third column and "Page No:" in the second-to-last; a list of fewer
    // columns keeps the title in its last column and leaves "Page No:" out where they would meet.
    const int titleCol = std::min(2, lastCol);
    T.setHeaderText(0, titleCol, title);
    if (lastCol - 1 >= 0 && lastCol - 1 != titleCol)
        T.setHeaderText(0, lastCol - 1, QStringLiteral("Page No:"));

    double widthSum = 0;
    std::vector<float> widths;
    for (int c = 0; c <= lastCol; ++c) {
        if (rows > 0) {
            switch (G.CellAlignment(0, c)) {
            case 4: T.setColAlignment(c, 0); break;
            case 5: T.setColAlignment(c, 1); break;
            case 6: T.setColAlignment(c, 2); break;
            default: break;
            }
        }
        widths.push_back(G.ColWidth(c));
        widthSum += G.ColWidth(c);
        T.setHeaderText(1, c, G.ColHeading(c));
    }
    for (int c = 0; c <= lastCol; ++c)
        for (int r = 0; r < rows; ++r)
            T.setTextMatrix(r, c, G.CellText(r, c));
    for (int c = 0; c <= lastCol; ++c) {
        const bool fit = fitWidth > 0 && widthSum > 0;
        T.setColWidth(c, fit ? float(fitWidth * widths[size_t(c)] / widthSum) : widths[size_t(c)] * Twips::PerPixel);
    }
}

} // namespace mdlImportLVTR
