/*
 * Writes a one-sheet .xlsx file through libxlsxwriter. ExcelCell::read decides whether each cell
 * is a number, a date or text, and each number-format pattern is created once and then reused.
 * Column widths are collected while cells are written and applied in close, just before the
 * workbook is written out. After close, the book and sheet handles are null and further writes do
 * nothing. A failed close deletes the partly written file.
 */
#include "XlsxWorkbook.h"

#include "ExcelCell.h"

#include <QFile>

#include <xlsxwriter.h>

#include <algorithm>

namespace {

// Excel's default column is 8.43 characters wide: a number or date of more characters would
// show as "####". Such a column gets its longest shown value and one character to spare.
constexpr qsizetype DefaultWidthCharacters = 8;

} // namespace

XlsxWorkbook::XlsxWorkbook(const QString &path)
    : m_path(path)
{
    lxw_workbook_options options{};
    // In constant-memory mode libxlsxwriter keeps only the current row in memory, so cells go in
    // row order.
    options.constant_memory = LXW_TRUE;
    const QByteArray name = QFile::encodeName(path);
    m_book = workbook_new_opt(name.constData(), &options);
    if (m_book)
        m_sheet = workbook_add_worksheet(m_book, nullptr);
    // Without a sheet, every write is skipped and m_error tells why.
    if (!m_sheet)
        m_error = QStringLiteral("The workbook could not be started.");
}

XlsxWorkbook::~XlsxWorkbook()
{
    if (m_book)
        lxw_workbook_free(m_book);
}

void XlsxWorkbook::setColumnWidth(int column, double width)
{
    // Columns outside the sheet's range are ignored; the vector grows with zeros, which mean no
    // width was set.
    if (column < 0 || column >= LXW_COL_MAX)
        return;
    if (size_t(column) >= m_widths.size())
        m_widths.resize(size_t(column) + 1, 0);
    m_widths[size_t(column)] = width;
}

const char *XlsxWorkbook::utf8(QStringView text)
{
    // The buffer is reused on every call, so the returned pointer holds only until the next call.
    // The one byte beyond the encoder's worst case holds the terminator.
    const qsizetype needed = m_encoder.requiredSpace(text.size()) + 1;
    if (m_buffer.size() < needed)
        m_buffer.resize(needed);
    char *end = m_encoder.appendToBuffer(m_buffer.data(), text);
    *end = '\0';
    return m_buffer.constData();
}

lxw_format *XlsxWorkbook::numberFormat(const char *pattern)
{
    // An empty pattern means General and needs no format. Any other pattern is looked up among
    // those made before and is created only once, so cells with the same pattern share one format.
    // A failed creation is cached as null too.
    if (!*pattern)
        return nullptr; // General
    for (const auto &[known, format] : m_formats)
        if (known == pattern)
            return format;
    lxw_format *format = workbook_add_format(m_book);
    if (format)
        format_set_num_format(format, pattern);
    m_formats.emplace_back(QByteArray(pattern), format);
    return format;
}

void XlsxWorkbook::noteShownWidth(int column, qsizetype characters)
{
    // Eight characters or fewer fit the default column. Example: "1,234,567.89" has 12 characters
    // and widens its column to 13.
    if (characters <= DefaultWidthCharacters)
        return;
    if (size_t(column) >= m_widths.size())
        m_widths.resize(size_t(column) + 1, 0);
    // A width set for the column stays when it is wide enough.
    m_widths[size_t(column)] = std::max(m_widths[size_t(column)], double(characters + 1));
}

void XlsxWorkbook::writeTyped(int row, int column, QStringView text)
{
    if (!m_sheet || row < 0 || column < 0 || text.isEmpty())
        return;
    // Text that ExcelCell::read takes as a number or date is written as such with its number
    // format. Anything else goes out as a string and leaves the column width alone.
    const ExcelCell::Typed cell = ExcelCell::read(text);
    lxw_error result = LXW_NO_ERROR;
    switch (cell.kind) {
    case ExcelCell::Typed::Number:
        result = worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(column), cell.number,
                                        numberFormat(cell.format));
        break;
    case ExcelCell::Typed::Date: {
        lxw_datetime date{cell.year, cell.month, cell.day, 0, 0, 0};
        result = worksheet_write_datetime(m_sheet, lxw_row_t(row), lxw_col_t(column), &date, numberFormat(cell.format));
        break;
    }
    case ExcelCell::Typed::Text:
        writeText(row, column, text);
        return;
    }
    // Only a cell that was actually written widens its column, by the length of the text as given.
    if (result == LXW_NO_ERROR)
        noteShownWidth(column, text.size());
}

void XlsxWorkbook::writeText(int row, int column, QStringView text)
{
    if (m_sheet && row >= 0 && column >= 0 && !text.isEmpty())
        worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(column), utf8(text), nullptr);
}

bool XlsxWorkbook::close()
{
    if (!m_book)
        return false;
    // Widths are set only now, once every cell is known, and only for columns with a positive
    // width.
    for (size_t c = 0; c < m_widths.size(); ++c)
        if (m_widths[c] > 0)
            worksheet_set_column(m_sheet, lxw_col_t(c), lxw_col_t(c), m_widths[c], nullptr);
    const lxw_error result = workbook_close(m_book); // frees the workbook in every case
    m_book = nullptr;
    m_sheet = nullptr;
    if (result != LXW_NO_ERROR) {
        m_error = QString::fromUtf8(lxw_strerror(result));
        // A failed close deletes whatever was written, so no broken file stays at the path;
        // m_error keeps the library's text.
        QFile::remove(m_path);
        return false;
    }
    return true;
}
