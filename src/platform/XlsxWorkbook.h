#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QStringView>

#include <vector>

struct lxw_format;
struct lxw_workbook;
struct lxw_worksheet;

// A new .xlsx workbook of one sheet, written with libxlsxwriter. Rows go to the file as they are
// written (constant memory), so they are written top to bottom; a cell for a row above the last
// one written is dropped.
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
    // A cell (row and column from 0) as Excel makes what is typed into it (ExcelCell): a number
    // or a date shown as typed, any other text as it is. A column whose numbers or dates would
    // not fit Excel's default width is widened to show them, as Excel does when they are typed.
    void writeTyped(int row, int column, QStringView text);
    // A text cell. Empty texts leave the cell empty; a text the sheet cannot hold (over 32,767
    // characters, a cell beyond the sheet) is skipped.
    void writeText(int row, int column, QStringView text);
    // Writes the file. False when it could not be written; the file is then removed.
    bool close();
    // Why the workbook could not be made or written.
    QString errorString() const { return m_error; }

private:
    const char *utf8(QStringView text);
    lxw_format *numberFormat(const char *pattern);
    void noteShownWidth(int column, qsizetype characters);

    QString m_path;
    QString m_error;
    lxw_workbook *m_book = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    QStringEncoder m_encoder{QStringEncoder::Utf8};
    QByteArray m_buffer;
    std::vector<std::pair<QByteArray, lxw_format *>> m_formats;
    std::vector<double> m_widths; // per column: set, or fitted to its numbers; 0 is Excel's default
};
