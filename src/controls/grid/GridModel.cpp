/*
 * Holds DataGrid's data: column records, row records with their cells, a gap buffer mapping
 * display positions to records, pooled storage for cell texts and a reference-counted colour table
 * that cells point into. AddItem appends a record and inserts its number into the order.
 * RemoveItem turns the record into a removed slot and erases its order entry, and sweepRemovedRows
 * later compacts the records and renumbers the order. AddItem, SetCellColor and RemoveItem adjust
 * the colour counts so that findColorEntry can reuse entries no cell holds.
 */
#include "DataGrid.h"

#include "VbError.h"
#include "VbRuntime.h"

#include <QStringView>

#include <algorithm>

// The records: columns, rows, display order and the shared colour table.

namespace {

// Uses the same narrowing as the accessors: values outside qint16 throw Overflow.
qint16 toField16(qint32 value)
{
    if (value < -32768 || value > 32767)
        throw VbError(VbError::Overflow);
    return qint16(value);
}

// Twips per unit of the container's scale modes (x and y differ only for characters).
double twipsPerUnit(int scaleMode, bool vertical)
{
    // Example: 1 inch in mode 5 is 1440 twips, which is 96 pixels at 15 twips each.
    switch (scaleMode) {
    case 1: return 1.0;                    // twips
    case 2: return 20.0;                   // points
    case 4: return vertical ? 240.0 : 120.0; // characters
    case 5: return 1440.0;                 // inches
    case 6: return 1440.0 / 25.4;          // millimetres
    case 7: return 1440.0 / 2.54;          // centimetres
    default: return 15.0;                  // pixels (3) and user scales
    }
}

// Splits a row's tab-separated texts into its cells, each a view into the grid's text blocks.
void splitIntoCells(TextBlocks &blocks, const QString &item, std::vector<GridCell> &cells)
{
    // The whole item and a terminating null are copied into one stretch of block storage. Each tab
    // is then overwritten by a null, and every cell text becomes a view into that stretch.
    const qsizetype size = item.size();
    QChar *chars = blocks.room(size + 1);
    std::copy_n(item.constData(), size, chars);
    chars[size] = QChar(0);
    qsizetype start = 0;
    for (size_t k = 0; k < cells.size(); ++k) {
        qsizetype end = start;
        while (end < size && chars[end] != u'\t')
            ++end;
        // A field ends at a tab or at the end of the item. Fields past the last cell are dropped,
        // and when there are fewer fields than cells the remaining cells are left untouched.
        const bool more = end < size;
        if (more)
            chars[end] = QChar(0);
        // Empty fields leave the cell's text as it was. Example: "a\t\tc" over three cells gives
        // "a", an untouched second cell and "c"; over two cells the "c" is dropped.
        if (end > start)
            cells[k].text = blocks.share(chars + start, end - start);
        if (!more)
            break;
        start = end + 1;
    }
}

} // namespace

// ---- text blocks -------------------------------------------------------------------------------

QChar *TextBlocks::room(qsizetype length)
{
    constexpr qsizetype BlockSize = 32768; // characters
    // A request that does not fit starts a new block of 32768 characters, or of the request's
    // length if that is larger. The rest of the old block is left unused, and the strings sharing
    // that block keep it alive.
    if (m_used + length > m_capacity) {
        m_capacity = std::max(BlockSize, length);
        m_block = QString(m_capacity, Qt::Uninitialized);
        // This must happen before any share(), because data() on a shared string would detach it
        // and hand out a copy's pointer.
        m_chars = m_block.data(); // taken while the block is not shared yet
        m_used = 0;
    }
    QChar *chars = m_chars + m_used;
    m_used += length;
    return chars;
}

QString TextBlocks::share(const QChar *chars, qsizetype size)
{
    // Adds a reference to the block's data and wraps the given stretch in a QString over that same
    // data. No characters are copied, and the block stays allocated while any such string lives,
    // even after room or clear replace m_block.
    QString::DataPointer &data = m_block.data_ptr();
    data.d_ptr()->ref();
    return QString(QString::DataPointer(data.d_ptr(), reinterpret_cast<char16_t *>(const_cast<QChar *>(chars)), size));
}

void TextBlocks::clear()
{
    // Only this object's reference is dropped; cell strings made by share keep their blocks.
    m_block = QString();
    m_chars = nullptr;
    m_used = 0;
    m_capacity = 0;
}

// ---- display order -----------------------------------------------------------------------------

void RowOrder::moveGap(size_t position)
{
    // Places the gap (m_gapSize unused slots starting at m_gapStart) right before position by
    // moving the entries in between. Example: for slots a b _ _ c with the gap at 2, moveGap(0)
    // moves a and b into slots 2 and 3, giving _ _ a b c with the gap at 0.
    if (m_gapSize > 0) {
        const auto begin = m_slots.begin();
        if (position < m_gapStart)
            std::move_backward(begin + qsizetype(position), begin + qsizetype(m_gapStart),
                               begin + qsizetype(m_gapStart + m_gapSize));
        else if (position > m_gapStart)
            std::move(begin + qsizetype(m_gapStart + m_gapSize), begin + qsizetype(position + m_gapSize),
                      begin + qsizetype(m_gapStart));
    }
    m_gapStart = position;
}

void RowOrder::insert(size_t position, qint32 record)
{
    // Positions at or past the end go through push_back.
    if (position >= size()) {
        push_back(record);
        return;
    }
    moveGap(position);
    if (m_gapSize == 0) {
        // Room for the next insertions around here.
        const size_t room = std::max<size_t>(16, size() / 16);
        // At least 16 slots, or a sixteenth of the entries, open at position and form the new gap:
        // with 1000 entries that is 62 slots.
        m_slots.insert(m_slots.begin() + qsizetype(position), room, 0);
        m_gapSize = room;
    }
    // The new entry fills the first slot of the gap, so the gap now starts one slot further on.
    m_slots[m_gapStart++] = record;
    --m_gapSize;
}

void RowOrder::erase(size_t position)
{
    if (position + 1 == size() && position >= m_gapStart) {
        m_slots.pop_back(); // the last entry lies behind the gap, in the last slot
    } else {
        // Moving the gap to position leaves the erased entry as the first slot after the gap, and
        // widening the gap by one swallows it.
        moveGap(position);
        ++m_gapSize;
    }
    // A gap larger than the entries left goes, with the memory it held.
    if (m_gapSize > 64 && m_gapSize > size()) {
        // Example: 100 entries left with a gap of 101 slots triggers this; a gap of 64 never does.
        contiguous();
        m_slots.shrink_to_fit();
    }
}

qint32 *RowOrder::contiguous()
{
    // Moving the gap to the end and cutting it off leaves the entries in order in the first slots,
    // so the returned pointer indexes display positions directly until the next insert or erase.
    moveGap(size());
    m_slots.resize(size());
    m_gapSize = 0;
    return m_slots.data();
}

void DataGrid::arrangeRowsInDisplayOrder()
{
    // The records move, their cells and texts stay where they are; removed slots are left out.
    std::vector<GridRow> arranged;
    arranged.reserve(size_t(m_lastRow + 1));
    qint32 *order = m_order.contiguous();
    // The walk follows the order, so removed slots, which no position refers to, are left behind.
    // Afterwards position p names record p.
    for (int p = 0; p <= m_lastRow; ++p) {
        arranged.push_back(std::move(m_rows[size_t(order[p])]));
        order[p] = p;
    }
    m_rows.swap(arranged);
    m_removedRows = 0;
}

// The record index the row events report: the row's place among the rows in the order they
// were added, as if removed rows had closed up and sorting had moved nothing.
std::vector<qint32> DataGrid::eventRecordIndexes() const
{
    // Removed slots are skipped. The live records are sorted by serial, which AddItem hands out in
    // increasing order, and each record's rank becomes its index. Example: records 0 (serial 5), 1
    // (removed) and 2 (serial 3) give indexes 1, -1 and 0.
    std::vector<std::pair<quint64, qint32>> bySerial;
    bySerial.reserve(size_t(m_lastRow + 1));
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (!(m_rows[i].flags & GridFlag::Removed))
            bySerial.emplace_back(m_rows[i].serial, qint32(i));
    }
    std::sort(bySerial.begin(), bySerial.end());
    std::vector<qint32> index(m_rows.size(), -1);
    for (size_t k = 0; k < bySerial.size(); ++k)
        index[size_t(bySerial[k].second)] = qint32(k);
    return index;
}

int DataGrid::toPixelsX(double value) const
{
    return int(Vb::roundHalfEven(value * twipsPerUnit(m_scaleUnits, false) / 15.0));
}

int DataGrid::toPixelsY(double value) const
{
    return int(Vb::roundHalfEven(value * twipsPerUnit(m_scaleUnits, true) / 15.0));
}

double DataGrid::fromPixelsX(int pixels) const
{
    // This is the inverse without rounding: 96 pixels in inches gives 1.0.
    return pixels * 15.0 / twipsPerUnit(m_scaleUnits, false);
}

// ---- addressing --------------------------------------------------------------------------------

int DataGrid::rowRecord(qint32 displayRow) const
{
    // Display positions run from 0 to m_lastRow; any other value throws SubscriptOutOfRange before
    // the order is read.
    if (displayRow < 0 || displayRow > m_lastRow)
        throw VbError(VbError::SubscriptOutOfRange);
    return m_order[size_t(displayRow)];
}

const GridCell &DataGrid::cellAt(qint32 displayRow, qint32 col) const
{
    const GridRow &row = m_rows[size_t(rowRecord(displayRow))];
    // A row added while there were fewer columns has fewer cells, so the column is checked against
    // the row's own cells rather than against Cols().
    if (col < 0 || size_t(col) >= row.cells.size())
        throw VbError(VbError::SubscriptOutOfRange);
    return row.cells[size_t(col)];
}

GridCell &DataGrid::cellAt(qint32 displayRow, qint32 col)
{
    return const_cast<GridCell &>(std::as_const(*this).cellAt(displayRow, col));
}

const GridColumn &DataGrid::column(qint32 index) const
{
    // Cols() serves as the last column index, so index Cols() itself is valid.
    if (index < 0 || index > Cols())
        throw VbError(VbError::SubscriptOutOfRange);
    return m_columns[size_t(index)];
}

GridColumn &DataGrid::column(qint32 index)
{
    return const_cast<GridColumn &>(std::as_const(*this).column(index));
}

void DataGrid::SetFlag(quint16 &flags, quint16 bits, bool on)
{
    flags = on ? quint16(flags | bits) : quint16(flags & ~bits);
}

// ---- columns -----------------------------------------------------------------------------------

void DataGrid::resetColumns(int lastIndex)
{
    m_columns.clear();
    m_columns.resize(size_t(lastIndex) + 1);
}

int DataGrid::AddColumn(const QString &Caption, float Width, qint32 Alignment, qint32 DataType, const QString &Format)
{
    const qint16 alignment = toField16(Alignment);
    const qint16 dataType = toField16(DataType);
    // A grid whose column 0 was never set up counts as having no columns yet.
    int index = 0;
    // Column 0 counts as set up only once its alignment is nonzero, so a first column added with
    // alignment 0 is overwritten by the next AddColumn. This line reads m_columns[0], so at least
    // one column record must exist.
    if (m_columns[0].alignment != 0) {
        index = Cols() + 1;
        // Existing rows keep their cell count; only rows added after this get a cell for the new
        // column.
        m_columns.emplace_back();
    }
    GridColumn &c = m_columns[size_t(index)];
    c.caption = Caption;
    c.width = Width;
    c.pixelWidth = toPixelsX(Width);
    c.alignment = alignment;
    c.sortOrder = 0;
    c.dataType = dataType;
    c.format = Format;
    c.visible = true;
    RefreshIfRedraw();
    return index;
}

void DataGrid::setCols(qint32 value)
{
    // value is the last column index, so 0 leaves one column. The columns are rebuilt empty even
    // when the count does not change.
    if (value < 0)
        throw VbError(VbError::SubscriptOutOfRange);
    resetColumns(value);
}

void DataGrid::setFormatString(const QString &value)
{
    m_formatString = value;
    // An empty string leaves a single default column and also clears every row.
    if (value.isEmpty()) {
        resetColumns(0);
        Clear();
    } else {
        const QStringList parts = value.split(u'|');
        const int m = int(parts.size()) - 1;
        // The columns are rebuilt only when there are too few, so extra columns, and the
        // alignments of columns without a prefix, survive.
        if (Cols() < m)
            resetColumns(m);
        for (int k = 0; k <= m; ++k) {
            GridColumn &c = m_columns[size_t(k)];
            const QString &part = parts.at(k);
            const QChar first = part.isEmpty() ? QChar() : part.at(0);
            // A leading ^, < or > is taken off the caption and sets alignment 5, 4 or 6. Example:
            // "^Name|<Date|Total" gives captions Name, Date and Total with alignments 5, 4 and
            // whatever the third column already had.
            if (first == u'^' || first == u'<' || first == u'>') {
                c.caption = part.mid(1);
                c.alignment = first == u'^' ? 5 : first == u'<' ? 4 : 6;
            } else {
                c.caption = part;
            }
            // Every listed column gets a width of 1000 in ScaleUnits, and its pixel width is
            // cached at once.
            c.width = 1000;
            c.pixelWidth = toPixelsX(1000);
            c.visible = true;
        }
    }
    RefreshIfRedraw();
    reportChange("FormatString");
}

// ---- colour table ------------------------------------------------------------------------------

int DataGrid::findColorEntry(quint32 back, quint32 fore)
{
    int freeEntry = -1;
    for (size_t i = 0; i < m_colors.size(); ++i) {
        const GridColorEntry &e = m_colors[i];
        // An exact back/fore match is returned even when no cell holds it; otherwise the first
        // entry with no references is reused.
        if (e.backColor == back && e.foreColor == fore)
            return int(i);
        if (freeEntry < 0 && e.refCount == 0)
            freeEntry = int(i);
    }
    if (freeEntry < 0) {
        // Entry indexes are 16-bit.
        if (m_colors.size() + 10 > 32768)
            throw VbError(VbError::Overflow);
        freeEntry = int(m_colors.size());
        m_colors.resize(m_colors.size() + 10);
    }
    // The entry returned carries no new reference. The caller must count it before the next
    // lookup, or the same free entry could be handed out for other colours.
    m_colors[size_t(freeEntry)].backColor = back;
    m_colors[size_t(freeEntry)].foreColor = fore;
    return freeEntry;
}

void DataGrid::SetCellColor(int record, int col, int which, quint32 color)
{
    GridCell &cell = m_rows[size_t(record)].cells[size_t(col)];
    const int old = cell.colorEntry;
    quint32 back = 0;
    quint32 fore = 0;
    // A value of 2 replaces the back colour and any other value the fore colour. The other half
    // comes from the cell's current entry or, when it has none, from the grid's colours.
    if (which == 2) {
        back = color;
        fore = old < 0 ? m_foreColor : m_colors[size_t(old)].foreColor;
    } else {
        fore = color;
        back = old < 0 ? m_backColor : m_colors[size_t(old)].backColor;
    }
    const int taken = findColorEntry(back, fore);
    GridRow &row = m_rows[size_t(record)];
    // commonColor marks a row whose cells all share one entry, which lets RemoveItem release them
    // with one subtraction; a cell moving to any other entry ends that mark.
    if (taken != row.commonColor)
        row.commonColor = -1;
    // The counts change only on a real change, so setting the same colour twice leaves them as
    // they are.
    if (taken != old) {
        ++m_colors[size_t(taken)].refCount;
        if (old >= 0)
            --m_colors[size_t(old)].refCount;
    }
    cell.colorEntry = qint16(taken);
}

void DataGrid::releaseColorEntry(qint16 entry)
{
    // Negative entries, which mean no entry, and indexes past the end of the table are ignored.
    if (entry >= 0 && size_t(entry) < m_colors.size())
        --m_colors[size_t(entry)].refCount;
}

void DataGrid::FillBackColor(qint32 Row1, qint32 Row2, qint32 Col1, qint32 Col2, quint32 lColor)
{
    // Empty or inverted ranges do nothing. An out-of-range row or column throws part way and
    // leaves the cells already done recoloured; nothing is redrawn here.
    if (Row1 < 0 || Row2 < Row1 || Col1 < 0 || Col2 < Col1)
        return;
    for (qint32 r = Row1; r <= Row2; ++r) {
        const int record = rowRecord(r);
        for (qint32 c = Col1; c <= Col2; ++c) {
            if (size_t(c) >= m_rows[size_t(record)].cells.size())
                throw VbError(VbError::SubscriptOutOfRange);
            SetCellColor(record, c, 2, lColor);
        }
    }
}

// ---- rows --------------------------------------------------------------------------------------

int DataGrid::AddItem(const QString &Item, qint32 Index, bool Checked)
{
    const int n = m_lastRow + 1;
    const int cellCount = Cols() + 1;

    // Every new cell takes the entry of the grid's own colours; looked up once for the row.
    const int entry = findColorEntry(m_backColor, m_foreColor);

    GridRow row;
    // The new row's height is fixed here; later changes to RowHeightMin leave it as it is.
    row.height = m_rowHeightMin <= 0 ? 16 : toPixelsY(m_rowHeightMin);
    row.cells.resize(size_t(cellCount));
    for (int c = 0; c < cellCount; ++c) {
        row.cells[size_t(c)].alignment = m_columns[size_t(c)].alignment;
        row.cells[size_t(c)].colorEntry = qint16(entry);
    }
    // One lookup serves every cell, so the entry gains cellCount references in one step and the
    // row is marked as common-coloured.
    m_colors[size_t(entry)].refCount += cellCount;
    row.commonColor = qint16(entry);

    // A grid with a single column keeps the whole item, tabs included, as its one text; otherwise
    // the item is split on tabs into block storage.
    if (cellCount <= 1)
        row.cells[0].text = Item;
    else if (!Item.isEmpty())
        splitIntoCells(m_texts, Item, row.cells);
    if (Checked)
        row.flags |= GridFlag::Checked;

    // Serials only grow, so eventRecordIndexes can rank rows by when they were added, whatever
    // their display position.
    row.serial = m_nextSerial++;
    const qint32 record = qint32(m_rows.size());
    m_rows.push_back(std::move(row));
    int position = n;
    // An Index of 0 or below, or at or past the row count, appends. Example: with 5 rows, Index 3
    // places the row at position 3 and returns 3, while Index 0 or 9 returns 5.
    if (Index <= 0 || Index >= n) {
        m_order.push_back(record);
    } else {
        m_order.insert(size_t(Index), record);
        position = Index;
        // An edit in progress at or below the insertion point follows its row down.
        if (m_editing && m_editRow >= Index)
            ++m_editRow;
    }
    m_lastRow = n;

    RefreshIfRedraw();
    // When no row is current yet, the first row becomes current.
    if (m_row < 0 && SetCurrentCell(0, m_col, false))
        DrawGrid(false);
    Q_EMIT ItemCountChanged();
    return position;
}

void DataGrid::RemoveItem(qint32 Index)
{
    // On an empty grid only Index 0 is accepted, and it just clears; any other Index throws.
    if (m_lastRow < 0) {
        if (Index != 0)
            throw VbError(VbError::SubscriptOutOfRange);
        Clear();
        RefreshIfRedraw();
        Q_EMIT ItemCountChanged();
        return;
    }
    const int r = rowRecord(Index);
    {
        const GridRow &gone = m_rows[size_t(r)];
        // A common-coloured row gives back all its cells' references in one subtraction; otherwise
        // each cell releases its own entry.
        if (gone.commonColor >= 0)
            m_colors[size_t(gone.commonColor)].refCount -= qint32(gone.cells.size());
        else
            for (const GridCell &cell : gone.cells)
                releaseColorEntry(cell.colorEntry);
    }
    // Read here, before the flags are overwritten below.
    const bool wasSelected = m_rows[size_t(r)].flags & GridFlag::Selected;

    // An edit of the removed row is dropped; one below it follows its row up.
    if (m_editing) {
        if (m_editRow == Index)
            dropEdit();
        else if (m_editRow > Index)
            --m_editRow;
    }

    // The record stays as a removed slot; the slots are swept away together once they are as
    // many as the rows left, so a removal costs no pass over the rows.
    m_rows[size_t(r)].flags = GridFlag::Removed;
    // Overwriting the flags also drops Checked and Selected, so CheckedCount and SelectedCount,
    // which walk every record, do not count removed slots.
    ++m_removedRows;
    // Slots at the end of the list go at once: no display position refers past them.
    while (!m_rows.empty() && (m_rows.back().flags & GridFlag::Removed)) {
        // Example: with records A, B, C where B is already a removed slot, removing C pops both C
        // and B.
        m_rows.pop_back();
        --m_removedRows;
    }
    m_order.erase(size_t(Index));
    --m_lastRow;

    if (m_lastRow < 0) {
        Clear();
    } else {
        // Sweeping waits until the removed slots exceed both 64 and the number of rows left: with
        // 100 rows left, the 101st slot triggers it.
        if (m_removedRows > 64 && m_removedRows > m_lastRow + 1)
            sweepRemovedRows();
        if (wasSelected) {
            // With MultiSelect the lost selection is reported. Otherwise the row now at Index, or
            // the last row when the removed row was last, becomes selected.
            if (m_multiSelect)
                Q_EMIT SelectionChanged();
            else
                m_rows[size_t(m_order[size_t(std::min(Index, m_lastRow))])].flags |= GridFlag::Selected;
        }
        // Only the current row itself being removed from the end moves the current row up.
        if (Index > m_lastRow && m_row > m_lastRow)
            SetCurrentCell(m_lastRow, m_col, false);
    }

    RefreshIfRedraw();
    // If no row is current while rows remain, the first one becomes current.
    if (m_row < 0 && m_lastRow >= 0 && SetCurrentCell(0, m_col, false))
        DrawGrid(false);
    Q_EMIT ItemCountChanged();
}

void DataGrid::sweepRemovedRows()
{
    if (m_removedRows == 0)
        return;
    // moved maps each old record to its new index, with -1 for removed slots, and the order is
    // renumbered through it. Example: records A, removed, B with order 2, 0 become records A, B
    // with order 1, 0.
    std::vector<qint32> moved(m_rows.size(), -1);
    std::vector<GridRow> kept;
    kept.reserve(m_rows.size() - size_t(m_removedRows));
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].flags & GridFlag::Removed)
            continue;
        moved[i] = qint32(kept.size());
        kept.push_back(std::move(m_rows[i]));
    }
    m_rows.swap(kept);
    qint32 *order = m_order.contiguous();
    for (size_t p = 0; p < m_order.size(); ++p)
        order[p] = moved[size_t(order[p])];
    m_removedRows = 0;
}

void DataGrid::clearRows()
{
    // Swapping with an empty vector releases the row memory, which clear() would keep.
    std::vector<GridRow>().swap(m_rows);
    m_order.clear();
    // The colour table restarts with one default entry, since no cell holds a reference after
    // this.
    m_colors.assign(1, GridColorEntry());
    m_lastRow = -1;
    m_removedRows = 0;
    // The cell strings made from the blocks go with the rows, and each block goes with its last
    // string.
    m_texts.clear();
}

void DataGrid::Clear()
{
    // The edit is dropped first, before its row disappears.
    if (m_editing)
        dropEdit();
    clearRows();
    m_row = -1;
    m_col = -1;
    m_pressedRow = -1;
    m_pressedHeader = -1;
    m_hotHeader = -1;
    m_resizingCol = -1;
    m_sortCol = -1;
    m_subSortCol = -1;
    m_autoScrollDir = 0;
}

void DataGrid::setCacheIncrement(qint32 value)
{
    // The row list grows geometrically underneath; the value is kept for the stored settings.
    m_cacheIncrement = value < 0 ? 1 : value;
    reportChange("CacheIncrement");
}

int DataGrid::CheckedCount() const
{
    int n = 0;
    // Walks every record, removed slots included; their flags hold only Removed, so they never
    // count.
    for (const GridRow &r : m_rows)
        n += (r.flags & GridFlag::Checked) ? 1 : 0;
    return n;
}

int DataGrid::SelectedCount() const
{
    int n = 0;
    for (const GridRow &r : m_rows)
        n += (r.flags & GridFlag::Selected) ? 1 : 0;
    return n;
}
