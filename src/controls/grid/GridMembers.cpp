/*
 * Implements DataGrid's public cell, column and row accessors, the pixel measures taken from row
 * and header heights, the current-cell moves and the property lets. Cell and row accessors take
 * display positions, which rowRecord and cellAt map to records and check, throwing
 * SubscriptOutOfRange; column accessors check through column(). Most setters change one field and
 * then call DrawGrid(false) or RefreshIfRedraw, and the property lets also pass their property's
 * name to reportChange. Colour setters go through SetCellColor, which keeps the reference counts
 * of the shared colour table.
 */
#include "DataGrid.h"

#include "VbColor.h"
#include "VbError.h"
#include "VbRuntime.h"

#include <QFrame>
#include <QScrollBar>

// The public accessors of cells, columns and rows, the computed members and the property lets.

namespace {

// Narrows a value to the 16-bit fields of cells and columns, throwing Overflow instead of
// wrapping: 40000 throws, while -32768 passes.
qint16 toField16(qint32 value)
{
    if (value < -32768 || value > 32767)
        throw VbError(VbError::Overflow);
    return qint16(value);
}

} // namespace

// ---- cells -------------------------------------------------------------------------------------

QString DataGrid::CellText(qint32 Row, qint32 Col) const
{
    // Reading outside the grid gives the first row's text of that column.
    try {
        return cellAt(Row, Col).text;
    } catch (const VbError &) {
        // The fallback goes through cellAt again, so an empty grid or a bad column still throws.
        return cellAt(0, Col).text;
    }
}

void DataGrid::setCellText(qint32 Row, qint32 Col, const QString &value)
{
    // The new string replaces whatever view into the shared text blocks AddItem gave the cell.
    cellAt(Row, Col).text = value;
    DrawGrid(false);
}

qint32 DataGrid::CellAlignment(qint32 Row, qint32 Col) const
{
    return cellAt(Row, Col).alignment;
}

void DataGrid::setCellAlignment(qint32 Row, qint32 Col, qint32 value)
{
    GridCell &cell = cellAt(Row, Col);
    cell.alignment = toField16(value);
    DrawGrid(false);
}

quint32 DataGrid::CellBackColor(qint32 Row, qint32 Col) const
{
    const GridCell &cell = cellAt(Row, Col);
    // A negative entry means the cell holds no entry in the colour table, so it shows the grid's
    // current BackColor.
    return cell.colorEntry < 0 ? m_backColor : m_colors[size_t(cell.colorEntry)].backColor;
}

void DataGrid::setCellBackColor(qint32 Row, qint32 Col, quint32 value)
{
    // This call is made only for its check. SetCellColor indexes the record's cells without bounds
    // checks, so the row and column are validated here first.
    cellAt(Row, Col);
    // A value of 2 makes SetCellColor replace the back colour and keep the fore colour of the
    // cell's current entry.
    SetCellColor(rowRecord(Row), Col, 2, value);
    DrawGrid(false);
}

quint32 DataGrid::CellForeColor(qint32 Row, qint32 Col) const
{
    const GridCell &cell = cellAt(Row, Col);
    return cell.colorEntry < 0 ? m_foreColor : m_colors[size_t(cell.colorEntry)].foreColor;
}

void DataGrid::setCellForeColor(qint32 Row, qint32 Col, quint32 value)
{
    cellAt(Row, Col);
    // Any value other than 2 makes SetCellColor replace the fore colour and keep the back colour.
    SetCellColor(rowRecord(Row), Col, 4, value);
    DrawGrid(false);
}

bool DataGrid::cellFlag(qint32 Row, qint32 Col, quint16 bit) const
{
    return (cellAt(Row, Col).flags & bit) != 0;
}

void DataGrid::setCellFlag(qint32 Row, qint32 Col, quint16 bit, bool value)
{
    SetFlag(cellAt(Row, Col).flags, bit, value);
    DrawGrid(false);
}

qint16 DataGrid::CellProgressValue(qint32 Row, qint32 Col) const
{
    const GridCell &cell = cellAt(Row, Col);
    // Progress bar cells keep their percentage in the flags field, so any other column type reads
    // as 0 rather than as raw flag bits.
    if (Col > Cols() || m_columns[size_t(Col)].dataType != GridType::ProgressBar)
        return 0;
    return qint16(cell.flags);
}

void DataGrid::setCellProgressValue(qint32 Row, qint32 Col, qint32 value)
{
    GridCell &cell = cellAt(Row, Col);
    if (Col > Cols() || m_columns[size_t(Col)].dataType != GridType::ProgressBar)
        return;
    // The value is clamped to 0..100, so 150 stores 100 and -5 stores 0. It overwrites every flag
    // bit of the cell.
    cell.flags = quint16(std::clamp(value, 0, 100));
    DrawGrid(false);
}

// ---- columns -----------------------------------------------------------------------------------

qint32 DataGrid::ColAlignment(qint32 Index) const { return column(Index).alignment; }

void DataGrid::setColAlignment(qint32 Index, qint32 value)
{
    GridColumn &c = column(Index);
    c.alignment = toField16(value); // cells keep the alignment they were given
    DrawGrid(false);
}

QString DataGrid::ColFormat(qint32 Index) const { return column(Index).format; }

void DataGrid::setColFormat(qint32 Index, const QString &value)
{
    column(Index).format = value;
    DrawGrid(false);
}

QString DataGrid::ColHeading(qint32 Index) const { return column(Index).caption; }

void DataGrid::setColHeading(qint32 Index, const QString &value)
{
    column(Index).caption = value;
    DrawGrid(false);
}

qint32 DataGrid::ColType(qint32 Index) const { return column(Index).dataType; }

void DataGrid::setColType(qint32 Index, qint32 value)
{
    GridColumn &c = column(Index);
    c.dataType = toField16(value);
}

QString DataGrid::ColTag(qint32 Index) const { return column(Index).tag; }

void DataGrid::setColTag(qint32 Index, const QString &value) { column(Index).tag = value; }

bool DataGrid::ColVisible(qint32 Index) const { return column(Index).visible; }

void DataGrid::setColVisible(qint32 Index, bool value)
{
    column(Index).visible = value;
    DrawGrid(false);
}

float DataGrid::ColWidth(qint32 Index) const { return column(Index).width; }

void DataGrid::setColWidth(qint32 Index, float value)
{
    GridColumn &c = column(Index);
    c.width = value;
    // The pixel width is cached with the current ScaleUnits, and setScaleUnits does not recompute
    // it, so ScaleUnits must be set before widths. Example: in twips, 1000 / 15 = 66.7, which
    // gives 67 pixels.
    c.pixelWidth = toPixelsX(value);
    DrawGrid(false);
}

int DataGrid::ColLeft(qint32 Index) const
{
    // Validates the index, throwing SubscriptOutOfRange, before ColumnBounds is asked for it.
    column(Index);
    return ColumnBounds(Index).left;
}

// ---- rows --------------------------------------------------------------------------------------

bool DataGrid::ItemChecked(qint32 Index) const
{
    // Index is a display position that rowRecord maps to a record, so the flag stays with its row
    // when sorting changes the order.
    return m_rows[size_t(rowRecord(Index))].flags & GridFlag::Checked;
}

void DataGrid::setItemChecked(qint32 Index, bool value)
{
    SetFlag(m_rows[size_t(rowRecord(Index))].flags, GridFlag::Checked, value);
    DrawGrid(false);
}

bool DataGrid::ItemSelected(qint32 Index) const
{
    return m_rows[size_t(rowRecord(Index))].flags & GridFlag::Selected;
}

void DataGrid::setItemSelected(qint32 Index, bool value)
{
    // Other rows are left alone and no event is raised, whatever MultiSelect says.
    SetFlag(m_rows[size_t(rowRecord(Index))].flags, GridFlag::Selected, value);
    DrawGrid(false);
}

qint32 DataGrid::ItemData(qint32 Index) const { return m_rows[size_t(rowRecord(Index))].itemData; }

void DataGrid::setItemData(qint32 Index, qint32 value) { m_rows[size_t(rowRecord(Index))].itemData = value; }

QString DataGrid::ItemTag(qint32 Index) const { return m_rows[size_t(rowRecord(Index))].tag; }

void DataGrid::setItemTag(qint32 Index, const QString &value) { m_rows[size_t(rowRecord(Index))].tag = value; }

QVariant DataGrid::ItemImage(qint32 Index) const
{
    return m_rows[size_t(rowRecord(Index))].image;
}

void DataGrid::setItemImage(qint32 Index, const QVariant &value)
{
    GridRow &row = m_rows[size_t(rowRecord(Index))];
    double number = 0;
    bool numeric = false;
    if (value.typeId() == QMetaType::QString)
        numeric = Vb::regionalNumber(value.toString(), &number);
    else
        number = value.toDouble(&numeric);
    // Non-numeric values and numbers outside the qint32 range reset the image to 0 and return
    // without a redraw.
    if (!numeric || number < -2147483648.0 || number > 2147483647.0) {
        // Our image lists are read by index only: a key never names an image.
        row.image = 0;
        return;
    }
    row.image = qint32(Vb::roundHalfEven(number));
    DrawGrid(false);
}

void DataGrid::setItemBackColor(qint32 Index, quint32 value)
{
    // Each column from 0 to Cols() goes through setCellBackColor, so each cell is checked,
    // recoloured and redrawn in turn. A row holding fewer cells than there are columns throws part
    // way, and the cells before that point keep the new colour.
    for (int c = 0; c <= Cols(); ++c)
        setCellBackColor(Index, c, value);
    DrawGrid(false);
}

void DataGrid::setItemForeColor(qint32 Index, quint32 value)
{
    // Each cell goes through setCellForeColor, with the same per-cell checks and redraws.
    for (int c = 0; c <= Cols(); ++c)
        setCellForeColor(Index, c, value);
    DrawGrid(false);
}

void DataGrid::setItemFontBold(qint32 Index, bool value)
{
    // Each cell goes through setCellFontBold in turn.
    for (int c = 0; c <= Cols(); ++c)
        setCellFontBold(Index, c, value);
    DrawGrid(false);
}

// ---- computed members --------------------------------------------------------------------------

int DataGrid::RowHeightPx() const
{
    // A RowHeightMin of 0 or less means a fixed 16 pixels, the same height AddItem gives new rows
    // in that case.
    return m_rowHeightMin <= 0 ? 16 : toPixelsY(m_rowHeightMin);
}

int DataGrid::HeaderHeightPx() const
{
    // The header is never lower than a row. Example: a font height of 13 gives 17, which beats the
    // default row height of 16.
    return std::max(int(Vb::roundHalfEven(fontMetrics().height() + 4)), RowHeightPx());
}

int DataGrid::ItemsVisible() const
{
    const int area = viewport()->height() - HeaderHeightPx() - (m_borderStyle == 1 ? 4 : 0);
    // The result is rounded, so a row that is more than half shown counts. Example: a viewport of
    // 300, a header of 17 and border style 1 leave 279, and 279 / 16 = 17.4 gives 17.
    return int(Vb::roundHalfEven(double(area) / RowHeightPx()));
}

int DataGrid::RowTop(qint32 Index) const
{
    int y = HeaderHeightPx();
    // Sums the heights of the rows from the position BarValue(1) returns (taken as at least 0) up
    // to the one before Index, capped at the last row. An Index at or above that position gives
    // the header height alone.
    const int last = std::min(Index - 1, m_lastRow);
    for (int p = std::max(BarValue(1), 0); p <= last; ++p)
        y += m_rows[size_t(m_order[size_t(p)])].height;
    return y;
}

// ---- moving the current cell -------------------------------------------------------------------

void DataGrid::setRow(qint32 value)
{
    // Redraws only when SetCurrentCell reports a change.
    if (SetCurrentCell(value, m_col, false))
        DrawGrid(false);
}

void DataGrid::setCol(qint32 value)
{
    if (SetCurrentCell(m_row, value, false))
        DrawGrid(false);
}

void DataGrid::setTopRow(qint32 value)
{
    // The bar is capped at BarMax(1), but the current cell still goes to the requested row.
    // SetCurrentCell gets true here, where setRow and setCol pass false.
    setBarValue(1, std::min(value, BarMax(1)));
    SetCurrentCell(value, m_col, true);
    DrawGrid(false);
}

void DataGrid::EnsureVisible(qint32 lNewRow)
{
    // setRow goes first, so the current cell moves even when the bar stays where it is.
    setRow(lNewRow);
    const int before = BarValue(1);
    setBarValue(1, lNewRow);
    // The picture follows the new top row.
    if (BarValue(1) != before)
        DrawGrid(false);
}

// ---- property lets -----------------------------------------------------------------------------

void DataGrid::setAllowUserResizing(qint32 v)
{
    m_allowUserResizing = v;
    reportChange("AllowUserResizing");
}

void DataGrid::setBackColor(quint32 v)
{
    // Cells with a negative colour entry follow this at once. Cells of rows already added keep the
    // entry they took from the old colour; rows added later pick up the new one.
    m_backColor = v;
    DrawGrid(false);
    reportChange("BackColor");
}

void DataGrid::setBackColorBkg(quint32 v)
{
    m_backColorBkg = v;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, VbColor::toColor(v));
    pal.setColor(QPalette::Base, VbColor::toColor(v));
    setPalette(pal);
    RefreshIfRedraw();
    reportChange("BackColorBkg");
}

void DataGrid::setBackColorEdit(quint32 v)
{
    m_backColorEdit = v;
    reportChange("BackColorEdit");
}

void DataGrid::setBackColorFixed(quint32 v)
{
    m_backColorFixed = v;
    reportChange("BackColorFixed");
}

void DataGrid::setBackColorSel(quint32 v)
{
    m_backColorSel = v;
    RefreshIfRedraw();
    reportChange("BackColorSel");
}

void DataGrid::setBorderStyle(qint32 v)
{
    m_borderStyle = v;
    // Style 1 gives a sunken 2-pixel panel, which ItemsVisible allows for; every other value
    // removes the frame.
    if (v == 1) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    reportChange("BorderStyle");
}

void DataGrid::setCheckBoxes(bool v)
{
    m_checkBoxes = v;
    RefreshIfRedraw();
    reportChange("Checkboxes");
}

void DataGrid::setDisplayEllipsis(bool v)
{
    m_displayEllipsis = v;
    RefreshIfRedraw();
    reportChange("DisplayEllipsis");
}

void DataGrid::setEditable(bool v)
{
    m_editable = v;
    reportChange("Editable");
}

void DataGrid::setEditTrigger(qint32 v)
{
    m_editTrigger = v;
    reportChange("EditTrigger");
}

void DataGrid::setFocusRectColor(quint32 v)
{
    m_focusRectColor = v;
    reportChange("FocusRectColor");
}

void DataGrid::setFocusRectMode(qint32 v)
{
    m_focusRectMode = v;
    RefreshIfRedraw();
    reportChange("FocusRectMode");
}

void DataGrid::setFocusRectStyle(qint32 v)
{
    m_focusRectStyle = v;
    RefreshIfRedraw();
    reportChange("FocusRectStyle");
}

void DataGrid::setForeColor(quint32 v)
{
    // Stored without a redraw. Like BackColor, it reaches cells without a colour entry and rows
    // added later.
    m_foreColor = v;
    reportChange("ForeColor");
}

void DataGrid::setForeColorEdit(quint32 v)
{
    m_foreColorEdit = v;
    reportChange("ForeColorEdit");
}

void DataGrid::setForeColorFixed(quint32 v)
{
    m_foreColorFixed = v;
    reportChange("ForeColorFixed");
}

void DataGrid::setForeColorSel(quint32 v)
{
    m_foreColorSel = v;
    RefreshIfRedraw();
    reportChange("ForeColorSel");
}

void DataGrid::setForeColorTotals(quint32 v)
{
    m_foreColorTotals = v;
    RefreshIfRedraw();
    reportChange("ForeColorTotals");
}

void DataGrid::setFullRowSelect(bool v)
{
    m_fullRowSelect = v;
    RefreshIfRedraw();
    reportChange("FullRowSelect");
}

void DataGrid::setGridColor(quint32 v)
{
    m_gridColor = v;
    DrawGrid(false);
    reportChange("GridColor");
}

void DataGrid::setProgressBarColor(quint32 v)
{
    m_progressBarColor = v;
    DrawGrid(false);
    reportChange("ProgressBarColor");
}

void DataGrid::setGridLines(bool v)
{
    m_gridLines = v;
    RefreshIfRedraw();
    reportChange("GridLines");
}

void DataGrid::setGridLineWidth(qint32 v)
{
    m_gridLineWidth = v;
    DrawGrid(false);
    reportChange("GridLineWidth");
}

void DataGrid::setHotHeaderTracking(bool v)
{
    m_hotHeaderTracking = v;
    // When tracking is turned off while a picture exists, the header is drawn again and shown at
    // once.
    if (!v && !m_image.isNull()) {
        DrawHeader();
        showImage();
    }
    reportChange("HotHeaderTracking");
}

void DataGrid::setImageList(const ::ImageList *list)
{
    // A null list resets the grid's own list. Unlike the other lets, this one passes nothing to
    // reportChange.
    if (list)
        m_imageList = *list;
    else
        m_imageList.reset();
    RefreshIfRedraw();
}

void DataGrid::setMultiSelect(bool v)
{
    m_multiSelect = v;
    // Turning MultiSelect off calls SelectRange(false, -1, -1) and redraws; turning it on leaves
    // the selection as it is.
    if (!v) {
        SelectRange(false, -1, -1);
        RefreshIfRedraw();
    }
    reportChange("MultiSelect");
}

void DataGrid::setRowHeightMin(qint32 v)
{
    // Rows already added keep the height AddItem gave them. The new value reaches RowHeightPx and
    // rows added later.
    m_rowHeightMin = v;
    RefreshIfRedraw();
    reportChange("RowHeightMin");
}

void DataGrid::setScaleUnits(qint32 v)
{
    // Column pixel widths already cached by AddColumn, setColWidth or setFormatString are not
    // recalculated.
    m_scaleUnits = v;
    reportChange("ScaleUnits");
}

void DataGrid::setScrollTrack(bool v)
{
    m_scrollTrack = v;
    reportChange("ScrollTrack");
}

void DataGrid::setSearchColumn(qint32 v)
{
    m_searchColumn = v;
    reportChange("SearchColumn");
}

void DataGrid::setIgnoreEmpty(bool v)
{
    m_ignoreEmpty = v;
    reportChange("IgnoreEmpty");
}

void DataGrid::setStriped(bool v)
{
    // The striping lets only store their value; none of them redraws.
    m_striped = v;
    reportChange("Striped");
}

void DataGrid::setSBackColor1(quint32 v)
{
    m_sBackColor1 = v;
    reportChange("SBackColor1");
}

void DataGrid::setSBackColor2(quint32 v)
{
    m_sBackColor2 = v;
    reportChange("SBackColor2");
}
