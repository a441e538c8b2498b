#pragma once

#include <QString>

struct lxw_workbook;
struct lxw_worksheet;

// A new .xlsx workbook of one sheet of plain texts, written with libxlsxwriter. Rows go to the
// file as they are written (constant memory), so they are written top to bottom; a text for a
// row above the last one written is dropped.
class XlsxWorkbook
{
public:
    explicit XlsxWorkbook(const QString &path);
    ~XlsxWorkbook(); // discards a workbook that was not closed
    XlsxWorkbook(const XlsxWorkbook &) = delete;
    XlsxWorkbook &operator=(const XlsxWorkbook &) = delete;

    bool isValid() const { return m_sheet != nullptr; }
    // Width of a sheet column (0 is the first), in characters of the standard font.
    void setColumnWidth(int column, double width);
    // A text into a cell (row and column from 0). Empty texts leave the cell empty; a text the
    // sheet cannot hold (over 32,767 characters, a cell beyond the sheet) is skipped.
    void writeText(int row, int column, const QString &text);
    void writeText(int row, int column, const char *utf8);
    // Writes the file. False when it could not be written; the file is then removed.
    bool close();

private:
    QString m_path;
    lxw_workbook *m_book = nullptr;
    lxw_worksheet *m_sheet = nullptr;
};
