#include "XlsxWorkbook.h"

#include <QFile>

#include <xlsxwriter.h>

XlsxWorkbook::XlsxWorkbook(const QString &path)
    : m_path(path)
{
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    const QByteArray name = QFile::encodeName(path);
    m_book = workbook_new_opt(name.constData(), &options);
    if (m_book)
        m_sheet = workbook_add_worksheet(m_book, nullptr);
}

XlsxWorkbook::~XlsxWorkbook()
{
    if (m_book)
        lxw_workbook_free(m_book);
}

void XlsxWorkbook::setColumnWidth(int column, double width)
{
    if (m_sheet && column >= 0)
        worksheet_set_column(m_sheet, lxw_col_t(column), lxw_col_t(column), width, nullptr);
}

void XlsxWorkbook::writeText(int row, int column, const QString &text)
{
    if (m_sheet && !text.isEmpty())
        writeText(row, column, text.toUtf8().constData());
}

void XlsxWorkbook::writeText(int row, int column, const char *utf8)
{
    if (m_sheet && row >= 0 && column >= 0 && utf8 && *utf8)
        worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(column), utf8, nullptr);
}

bool XlsxWorkbook::close()
{
    if (!m_book)
        return false;
    const lxw_error result = workbook_close(m_book); // frees the workbook in every case
    m_book = nullptr;
    m_sheet = nullptr;
    if (result != LXW_NO_ERROR) {
        QFile::remove(m_path);
        return false;
    }
    return true;
}
