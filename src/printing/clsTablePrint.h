#pragma once

#include "TableOutput.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

// What a table holds: its contents and its settings, everything but its connections. A copy
// (clsTablePrint::assign) draws as the original did, whatever is later done to the original.
class clsTablePrintContents
{
public:
    bool PrintHeaderOnEveryPage = false;
    bool CenterMergedHeader = false;
    float RowHeightMin = 0;
    float HeaderRowHeightMin = 0;
    float FooterRowHeightMin = 0;
    bool ResizeCellsToPicHeight = false;

protected:
    qint32 m_rows = 5;
    qint32 m_cols = 2;
    qint32 m_headerRows = 1;
    bool m_hasFooter = true;
    bool m_hasFooterValues = false;
    float m_marginLeft = 0;
    float m_marginTop = 0;
    float m_marginBottom = 0;
    qint16 m_lineThickness = 1;
    qint16 m_headerLineThickness = 1;
    qint16 m_footerLineThickness = 1;
    float m_cellXOffset = 0;
    float m_cellYOffset = 0;

    std::vector<QString> m_text;
    std::vector<TableFont> m_font;
    std::vector<TablePicture> m_picture;
    std::vector<QString> m_headerText;
    std::vector<TableFont> m_headerFont;
    std::vector<qint32> m_colAlignment;
    std::vector<float> m_colWidth;
    std::vector<char> m_mergeCol;
    std::vector<char> m_mergeHeaderCol;
    std::vector<char> m_mergeRow;
    std::vector<char> m_mergeHeaderRow;
    std::vector<QString> m_footerText;
    std::vector<TableFont> m_footerFont;
};

// One printable table: data cells under one or more header rows and over an optional footer
// row, drawn page by page on a TableOutput. Indices count from 0. Lengths are in the output's
// twips; line thicknesses are pixels.
//
// Setting Rows, Cols or HeaderRows rebuilds the table empty (every text, font, picture,
// alignment, merge flag and footer value is lost, every width is 15), so set the counts and
// HasFooter first and fill the table afterwards. Cell setters take a negative index as "all".
// An index outside the table throws VbError 9, an invalid count VbError 380; the table is then
// unchanged.
class clsTablePrint : public QObject, public clsTablePrintContents
{
    Q_OBJECT

public:
    explicit clsTablePrint(QObject *parent = nullptr);

    // Takes the other table's contents and settings; the connections stay.
    void assign(const clsTablePrint &other) { static_cast<clsTablePrintContents &>(*this) = other; }

    // Whole data rows that fit on one page between MarginTop and MarginBottom. Unlike DrawTable
    // it passes errors on (a cell without a font after one with a font, absent footer values).
    float CalcNumRowsPerPage(TableOutput &objOutput, bool bWithHeader = true,
                             std::optional<bool> bWithFooter = std::nullopt);
    // Draws the table from data row lRowToStart on, from the output's CurrentY, numbering the
    // first page lStartPage; raises NewPage between pages. Reports nothing: a step that fails is
    // skipped. The output's font is put back at the end.
    void DrawTable(TableOutput &objOutput, qint32 lRowToStart = 0, qint32 lStartPage = 1);

    class Pages;
    // The pages DrawTable would draw, found without drawing anything: what each page begins
    // with, so that any one page can be drawn later on its own (a preview draws only the pages
    // it shows). NewPage is raised between the pages as DrawTable raises it, and the owner places
    // each page as it would for the drawing. Fonts are applied as in the drawing, on the output.
    Pages LayOut(TableOutput &objOutput, qint32 lRowToStart = 0, qint32 lStartPage = 1);
    // Draws one page of a layout of this table exactly as DrawTable draws it. The output must have
    // the resolution of the output the table was laid out on, and the table must be unchanged.
    void DrawPage(TableOutput &objOutput, const Pages &pages, int page) const;

    qint32 Rows() const { return m_rows; }
    void setRows(qint32 value);
    qint32 Cols() const { return m_cols; }
    void setCols(qint32 value);
    qint32 HeaderRows() const { return m_headerRows; }
    void setHeaderRows(qint32 value);

    QString TextMatrix(qint32 Row, qint32 Col) const;
    void setTextMatrix(qint32 Row, qint32 Col, const QString &value);
    TableFont FontMatrix(qint32 Row, qint32 Col) const;
    void setFontMatrix(qint32 Row, qint32 Col, const TableFont &value);
    TablePicture PictureMatrix(qint32 Row, qint32 Col) const;
    void setPictureMatrix(qint32 Row, qint32 Col, const TablePicture &value);
    QString HeaderText(qint32 Row, qint32 Col) const;
    void setHeaderText(qint32 Row, qint32 Col, const QString &value);
    TableFont HeaderFont(qint32 Row, qint32 Col) const;
    void setHeaderFont(qint32 Row, qint32 Col, const TableFont &value);
    // The font of every data cell of a column (negative: of every data cell); reads row 0's.
    TableFont ColFont(qint32 Col) const;
    void setColFont(qint32 Col, const TableFont &value);

    // 0 left, 1 centred, 2 right, plus further text-call format bits (TableOutput::TextFormat).
    qint32 ColAlignment(qint32 Col) const;
    void setColAlignment(qint32 Col, qint32 value);
    float ColWidth(qint32 Col) const;
    void setColWidth(qint32 Col, float value);
    // Footer values exist only when HasFooter was true at the last rebuild.
    QString FooterText(qint32 Col) const;
    void setFooterText(qint32 Col, const QString &value);
    TableFont FooterFont(qint32 Col) const;
    void setFooterFont(qint32 Col, const TableFont &value);

    // Equal neighbours merge: down a column, along a row, in the header likewise.
    bool MergeCol(qint32 Col) const;
    void setMergeCol(qint32 Col, bool value);
    bool MergeRow(qint32 Row) const;
    void setMergeRow(qint32 Row, bool value);
    bool MergeHeaderCol(qint32 Col) const;
    void setMergeHeaderCol(qint32 Col, bool value);
    bool MergeHeaderRow(qint32 Row) const;
    void setMergeHeaderRow(qint32 Row, bool value);

    bool HasFooter() const { return m_hasFooter; }
    void setHasFooter(bool value) { m_hasFooter = value; }
    float MarginLeft() const { return m_marginLeft; }
    void setMarginLeft(float value) { m_marginLeft = value; }
    float MarginTop() const { return m_marginTop; }
    void setMarginTop(float value) { m_marginTop = value; }
    float MarginBottom() const { return m_marginBottom; }
    void setMarginBottom(float value) { m_marginBottom = value; }
    qint16 LineThickness() const { return m_lineThickness; }
    void setLineThickness(qint16 value) { m_lineThickness = value; }
    qint16 HeaderLineThickness() const { return m_headerLineThickness; }
    void setHeaderLineThickness(qint16 value) { m_headerLineThickness = value; }
    qint16 FooterLineThickness() const { return m_footerLineThickness; }
    void setFooterLineThickness(qint16 value) { m_footerLineThickness = value; }
    float CellXOffset() const { return m_cellXOffset; }
    void setCellXOffset(float value) { m_cellXOffset = value; }
    float CellYOffset() const { return m_cellYOffset; }
    void setCellYOffset(float value) { m_cellYOffset = value; }

Q_SIGNALS:
    // Between two pages. The handler begins a new page on the output; it sets
    // TopMarginAlreadySet when it has placed CurrentY itself (else CurrentY goes to MarginTop),
    // and bCancel to end the drawing. lLastPrintedRow is the last data row drawn so far.
    void NewPage(TableOutput &objOutput, bool &TopMarginAlreadySet, bool &bCancel, qint32 lLastPrintedRow);

private:
    struct Heights
    {
        double row = 0;
        double header = 0;
        double footer = 0;
    };
    struct Page;
    // Where a page begins: the drawing's state at its start.
    struct PageStart
    {
        qint32 lastBefore = -1; // the last data row drawn before the page
        qint32 last = -1;       // the last data row drawn when the page is done
        qint32 number = 1;
        bool fresh = false;     // begun by the owner after NewPage
        double currentY = 0;
        double scaleHeight = 0;
        TableFont font;         // the output's font
        TableFont lastFont;     // the font last handed to the output
    };

    Page startDrawing(TableOutput &out, qint32 lRowToStart, const Heights *heights) const;
    void run(TableOutput &out, qint32 lRowToStart, qint32 lStartPage, Pages *layout);
    void drawPage(TableOutput &out, Page &page, qint32 number, bool fresh) const;

    void rebuild();
    Heights measure(TableOutput &out, TableFont &lastFont, bool passErrors) const;
    void drawHeaderRows(TableOutput &out, Page &page) const;
    double drawDataCells(TableOutput &out, Page &page) const;
    double drawFooter(TableOutput &out, Page &page, double y) const;
    void drawPicture(TableOutput &out, const QImage &picture, qint32 col, const PixelRect &rect, double x, double y) const;

    size_t cell(qint32 row, qint32 col) const { return size_t(row) * size_t(m_cols) + size_t(col); }
    void checkCell(qint32 row, qint32 col, qint32 rows) const;
    // The entry of a per-column or per-row list; an index outside it throws VbError 9.
    template <class List>
    static auto &item(List &list, qint32 index);
    template <class T>
    void fill(std::vector<T> &matrix, qint32 rows, qint32 row, qint32 col, const T &value);
    template <class T>
    void fillColumns(std::vector<T> &list, qint32 col, const T &value);
};

// The pages of a table laid out for drawing (clsTablePrint::LayOut).
class clsTablePrint::Pages
{
public:
    int count() const { return int(m_starts.size()); }
    // The data rows a page takes: first to last (last below first on a page without rows).
    qint32 firstRow(int page) const { return m_starts.at(size_t(page)).lastBefore + 1; }
    qint32 lastRow(int page) const { return m_starts.at(size_t(page)).last; }

private:
    friend class clsTablePrint;
    Heights m_heights;
    std::vector<PageStart> m_starts;
};
