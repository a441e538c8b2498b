/*
 * Holds a table's contents and layout before printing: cell texts, fonts and pictures, header
 * cells, column alignment and widths, merge flags and an optional footer, each in its own vector.
 * Body and header cells live in flat vectors indexed through cell(). Each change of rows, columns
 * or header rows runs rebuild, which resets every vector to defaults, so contents must be set
 * after the size.
 */
#include "clsTablePrint.h"

#include "VbError.h"

clsTablePrint::clsTablePrint(QObject *parent)
    : QObject(parent)
{
    rebuild();
}

void clsTablePrint::rebuild()
{
    // The sizes are multiplied as size_t, so rows times columns cannot overflow qint32.
    const size_t cells = size_t(m_rows) * size_t(m_cols);
    const size_t cols = size_t(m_cols);
    const size_t headerCells = size_t(m_headerRows) * cols;
    m_text.assign(cells, QString());
    m_font.assign(cells, nullptr);
    m_picture.assign(cells, nullptr);
    m_headerText.assign(headerCells, QString());
    m_headerFont.assign(headerCells, nullptr);
    m_colAlignment.assign(cols, 0);
    m_colWidth.assign(cols, 15.0f);
    m_mergeCol.assign(cols, 0);
    m_mergeHeaderCol.assign(cols, 0);
    m_mergeRow.assign(size_t(m_rows), 0);
    m_mergeHeaderRow.assign(size_t(m_headerRows), 0);
    // The footer vectors hold one entry per column only when the table has a footer. Otherwise
    // they stay empty and every footer accessor throws.
    m_hasFooterValues = m_hasFooter;
    m_footerText.assign(m_hasFooter ? cols : 0, QString());
    m_footerFont.assign(m_hasFooter ? cols : 0, nullptr);
}

void clsTablePrint::setRows(qint32 value)
{
    // Zero rows are allowed, but columns and header rows need at least one.
    if (value < 0)
        throw VbError(VbError::InvalidPropertyValue);
    m_rows = value;
    rebuild();
}

void clsTablePrint::setCols(qint32 value)
{
    if (value <= 0)
        throw VbError(VbError::InvalidPropertyValue);
    m_cols = value;
    rebuild();
}

void clsTablePrint::setHeaderRows(qint32 value)
{
    if (value <= 0)
        throw VbError(VbError::InvalidPropertyValue);
    m_headerRows = value;
    rebuild();
}

// ---- index rules ---------------------------------------------------------------------------

void clsTablePrint::checkCell(qint32 row, qint32 col, qint32 rows) const
{
    // The row limit is a parameter so the same check serves body and header cells.
    if (row < 0 || row >= rows || col < 0 || col >= m_cols)
        throw VbError(VbError::SubscriptOutOfRange);
}

template <class List>
auto &clsTablePrint::item(List &list, qint32 index)
{
    // A reference is returned so the merge setters can write through it.
    if (index < 0 || index >= qint32(list.size()))
        throw VbError(VbError::SubscriptOutOfRange);
    return list[size_t(index)];
}

// A negative row or column stands for all of them; an index beyond the table sets nothing.
template <class T>
void clsTablePrint::fill(std::vector<T> &matrix, qint32 rows, qint32 row, qint32 col, const T &value)
{
    // An index at or past the end throws SubscriptOutOfRange before anything is written. With 3
    // columns, col -1 fills columns 0 to 2 and col 3 throws.
    if (row >= rows || col >= m_cols)
        throw VbError(VbError::SubscriptOutOfRange);
    const qint32 r0 = row < 0 ? 0 : row;
    const qint32 r1 = row < 0 ? rows : row + 1;
    const qint32 c0 = col < 0 ? 0 : col;
    const qint32 c1 = col < 0 ? m_cols : col + 1;
    for (qint32 r = r0; r < r1; ++r)
        for (qint32 c = c0; c < c1; ++c)
            matrix[cell(r, c)] = value;
}

template <class T>
void clsTablePrint::fillColumns(std::vector<T> &list, qint32 col, const T &value)
{
    // An empty list throws even for -1, which is how footer setters fail when the table has no
    // footer.
    if (col >= qint32(list.size()) || list.empty())
        throw VbError(VbError::SubscriptOutOfRange);
    if (col < 0)
        std::fill(list.begin(), list.end(), value);
    else
        list[size_t(col)] = value;
}

// ---- cells -----------------------------------------------------------------------------------

QString clsTablePrint::TextMatrix(qint32 Row, qint32 Col) const
{
    checkCell(Row, Col, m_rows);
    return m_text[cell(Row, Col)];
}

void clsTablePrint::setTextMatrix(qint32 Row, qint32 Col, const QString &value)
{
    fill(m_text, m_rows, Row, Col, value);
}

TableFont clsTablePrint::FontMatrix(qint32 Row, qint32 Col) const
{
    checkCell(Row, Col, m_rows);
    return m_font[cell(Row, Col)];
}

void clsTablePrint::setFontMatrix(qint32 Row, qint32 Col, const TableFont &value)
{
    fill(m_font, m_rows, Row, Col, value);
}

TablePicture clsTablePrint::PictureMatrix(qint32 Row, qint32 Col) const
{
    checkCell(Row, Col, m_rows);
    return m_picture[cell(Row, Col)];
}

void clsTablePrint::setPictureMatrix(qint32 Row, qint32 Col, const TablePicture &value)
{
    fill(m_picture, m_rows, Row, Col, value);
}

QString clsTablePrint::HeaderText(qint32 Row, qint32 Col) const
{
    checkCell(Row, Col, m_headerRows);
    return m_headerText[cell(Row, Col)];
}

void clsTablePrint::setHeaderText(qint32 Row, qint32 Col, const QString &value)
{
    fill(m_headerText, m_headerRows, Row, Col, value);
}

TableFont clsTablePrint::HeaderFont(qint32 Row, qint32 Col) const
{
    checkCell(Row, Col, m_headerRows);
    return m_headerFont[cell(Row, Col)];
}

void clsTablePrint::setHeaderFont(qint32 Row, qint32 Col, const TableFont &value)
{
    fill(m_headerFont, m_headerRows, Row, Col, value);
}

TableFont clsTablePrint::ColFont(qint32 Col) const
{
    // Only row 0 is read, so with zero rows this throws.
    return FontMatrix(0, Col);
}

void clsTablePrint::setColFont(qint32 Col, const TableFont &value)
{
    // The font goes to every body row of the column, and to all columns when Col is negative.
    fill(m_font, m_rows, -1, Col, value);
}

// ---- columns, rows and footer ------------------------------------------------------------------

qint32 clsTablePrint::ColAlignment(qint32 Col) const
{
    return item(m_colAlignment, Col);
}

void clsTablePrint::setColAlignment(qint32 Col, qint32 value)
{
    fillColumns(m_colAlignment, Col, value);
}

float clsTablePrint::ColWidth(qint32 Col) const
{
    return item(m_colWidth, Col);
}

void clsTablePrint::setColWidth(qint32 Col, float value)
{
    fillColumns(m_colWidth, Col, value);
}

QString clsTablePrint::FooterText(qint32 Col) const
{
    return item(m_footerText, Col);
}

void clsTablePrint::setFooterText(qint32 Col, const QString &value)
{
    fillColumns(m_footerText, Col, value);
}

TableFont clsTablePrint::FooterFont(qint32 Col) const
{
    return item(m_footerFont, Col);
}

void clsTablePrint::setFooterFont(qint32 Col, const TableFont &value)
{
    fillColumns(m_footerFont, Col, value);
}

bool clsTablePrint::MergeCol(qint32 Col) const
{
    return item(m_mergeCol, Col);
}

void clsTablePrint::setMergeCol(qint32 Col, bool value)
{
    // Merge flags take exactly one index: -1 does not fill them and throws like any index out of
    // range.
    item(m_mergeCol, Col) = value;
}

bool clsTablePrint::MergeRow(qint32 Row) const
{
    return item(m_mergeRow, Row);
}

void clsTablePrint::setMergeRow(qint32 Row, bool value)
{
    item(m_mergeRow, Row) = value;
}

bool clsTablePrint::MergeHeaderCol(qint32 Col) const
{
    return item(m_mergeHeaderCol, Col);
}

void clsTablePrint::setMergeHeaderCol(qint32 Col, bool value)
{
    item(m_mergeHeaderCol, Col) = value;
}

bool clsTablePrint::MergeHeaderRow(qint32 Row) const
{
    return item(m_mergeHeaderRow, Row);
}

void clsTablePrint::setMergeHeaderRow(qint32 Row, bool value)
{
    item(m_mergeHeaderRow, Row) = value;
}
