/*
 * Declares an owner-drawn grid built on QAbstractScrollArea. It keeps its own columns, row
 * records, row order and shared colour table. It paints into an off-screen image that paintEvent
 * only copies, and it runs its own two scroll bars. Public members take display rows and column
 * indexes, while private helpers such as rowRecord reach the stored records. The Redraw flag, set
 * through setRedraw and LockRedraw, decides whether a change repaints at once or is left pending.
 * Stored settings pass through a table of keys, defaults and accessors, and are read, written and
 * tracked for changes.
 */
#pragma once

#include "GridRecords.h"
#include "ImageList.h"
#include "PropertyBag.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QVariant>

#include <functional>
#include <optional>

class QLineEdit;
class QPainter;
class QScrollBar;
class QTimer;

// The program's own owner-drawn list. Rows are addressed by display position (0 to RowCount - 1),
// columns by index 0 to Cols (the index of the last column). Members given an index outside the
// grid throw VbError 9; a value too large for a 16-bit field throws VbError 6. Events are signals
// raised synchronously; arguments passed by reference may be changed by a handler connected
// directly.
class DataGrid : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // The constructor applies every stored default through InitProperties, so a new grid reports
    // no property changes.
    explicit DataGrid(QWidget *parent = nullptr);
    ~DataGrid() override;

    // ---- rows and columns ------------------------------------------------------------------
    int AddColumn(const QString &Caption = QString(), float Width = 0, qint32 Alignment = 4,
                  qint32 DataType = 0, const QString &Format = QString());
    int AddItem(const QString &Item = QString(), qint32 Index = 0, bool Checked = false);
    void RemoveItem(qint32 Index);
    void Clear();
    // Cols is the index of the last column, not a count: three columns give 2, and no columns
    // would give -1.
    int Cols() const { return int(m_columns.size()) - 1; }
    void setCols(qint32 value);
    QString FormatString() const { return m_formatString; }
    void setFormatString(const QString &value);
    // m_lastRow is -1 when the grid is empty, so RowCount and ItemCount both give 0; they are one
    // value under two names.
    int RowCount() const { return m_lastRow + 1; }
    int ItemCount() const { return m_lastRow + 1; }
    int CheckedCount() const;
    int SelectedCount() const;
    void FillBackColor(qint32 Row1, qint32 Row2, qint32 Col1, qint32 Col2, quint32 lColor);
    // CacheIncrement starts at 10.
    int CacheIncrement() const { return m_cacheIncrement; }
    void setCacheIncrement(qint32 value);

    // ---- redraw protocol -------------------------------------------------------------------
    bool Redraw() const { return m_redraw; }
    void setRedraw(bool value);
    void Refresh();
    void DrawGrid(bool bForceRedraw = false);

    // ---- cells (display row, column) ---------------------------------------------------------
    QString CellText(qint32 Row, qint32 Col) const;
    void setCellText(qint32 Row, qint32 Col, const QString &value);
    qint32 CellAlignment(qint32 Row, qint32 Col) const;
    void setCellAlignment(qint32 Row, qint32 Col, qint32 value);
    quint32 CellBackColor(qint32 Row, qint32 Col) const;
    void setCellBackColor(qint32 Row, qint32 Col, quint32 value);
    quint32 CellForeColor(qint32 Row, qint32 Col) const;
    void setCellForeColor(qint32 Row, qint32 Col, quint32 value);
    // Each of these four pairs reads or writes one bit of the cell's flags through cellFlag and
    // setCellFlag, so they share one range check.
    bool CellChecked(qint32 Row, qint32 Col) const { return cellFlag(Row, Col, GridFlag::Checked); }
    void setCellChecked(qint32 Row, qint32 Col, bool value) { setCellFlag(Row, Col, GridFlag::Checked, value); }
    bool CellFontBold(qint32 Row, qint32 Col) const { return cellFlag(Row, Col, GridFlag::Bold); }
    void setCellFontBold(qint32 Row, qint32 Col, bool value) { setCellFlag(Row, Col, GridFlag::Bold, value); }
    bool CellFontItalic(qint32 Row, qint32 Col) const { return cellFlag(Row, Col, GridFlag::Italic); }
    void setCellFontItalic(qint32 Row, qint32 Col, bool value) { setCellFlag(Row, Col, GridFlag::Italic, value); }
    bool CellFontUnderline(qint32 Row, qint32 Col) const { return cellFlag(Row, Col, GridFlag::Underline); }
    void setCellFontUnderline(qint32 Row, qint32 Col, bool value) { setCellFlag(Row, Col, GridFlag::Underline, value); }
    // The setter takes 32 bits but the getter hands back 16, so the class's rule on 16-bit fields
    // applies to the value.
    qint16 CellProgressValue(qint32 Row, qint32 Col) const;
    void setCellProgressValue(qint32 Row, qint32 Col, qint32 value);

    // ---- columns ---------------------------------------------------------------------------
    qint32 ColAlignment(qint32 Index) const;
    void setColAlignment(qint32 Index, qint32 value);
    QString ColFormat(qint32 Index) const;
    void setColFormat(qint32 Index, const QString &value);
    QString ColHeading(qint32 Index) const;
    void setColHeading(qint32 Index, const QString &value);
    qint32 ColType(qint32 Index) const;
    void setColType(qint32 Index, qint32 value);
    QString ColTag(qint32 Index) const;
    void setColTag(qint32 Index, const QString &value);
    bool ColVisible(qint32 Index) const;
    void setColVisible(qint32 Index, bool value);
    float ColWidth(qint32 Index) const;
    void setColWidth(qint32 Index, float value);
    int ColLeft(qint32 Index) const;

    // ---- rows ------------------------------------------------------------------------------
    bool ItemChecked(qint32 Index) const;
    void setItemChecked(qint32 Index, bool value);
    bool ItemSelected(qint32 Index) const;
    void setItemSelected(qint32 Index, bool value);
    qint32 ItemData(qint32 Index) const;
    void setItemData(qint32 Index, qint32 value);
    QString ItemTag(qint32 Index) const;
    void setItemTag(qint32 Index, const QString &value);
    QVariant ItemImage(qint32 Index) const;
    void setItemImage(qint32 Index, const QVariant &value);
    void setItemBackColor(qint32 Index, quint32 value);
    void setItemForeColor(qint32 Index, quint32 value);
    void setItemFontBold(qint32 Index, bool value);
    int ItemsVisible() const;
    int RowTop(qint32 Index) const;

    // ---- current cell, selection, search -----------------------------------------------------
    int Row() const { return m_row; }
    void setRow(qint32 value);
    int Col() const { return m_col; }
    void setCol(qint32 value);
    void setTopRow(qint32 value);
    void EnsureVisible(qint32 lNewRow);
    int FindItem(const QString &SearchText, qint32 SearchColumn = -1, qint32 SearchMode = 0,
                 bool MatchCase = false) const;
    // MouseRow and MouseCol start at -1.
    int MouseRow() const { return m_mouseRow; }
    int MouseCol() const { return m_mouseCol; }
    // lCol and lRow are optional outputs; null skips them.
    QString HitTest(float X, float y, int *lCol = nullptr, int *lRow = nullptr);

    // ---- sorting ---------------------------------------------------------------------------
    void Sort(qint32 Sort = -1, qint32 SortType = -1, qint32 SubSort = -1, qint32 SubSortType = -1);
    void ColSort(qint32 ColIndex, bool SortASC = true);
    // sortColumn and subSortColumn start at -1.
    int sortColumn() const { return m_sortCol; }
    int subSortColumn() const { return m_subSortCol; }

    // ---- editing ---------------------------------------------------------------------------
    void BindControl(qint32 Col, QWidget *Ctrl, qint32 MoveControl = 15);
    void EditCell(qint32 Row, qint32 Col);
    bool UpdateCell();
    bool ToggleEdit();
    bool isEditing() const { return m_editing; }
    // The editor is a line edit inside the viewport, hidden whenever no cell is being edited.
    QLineEdit *editor() const { return m_txtEdit; }

    // ---- settings ----------------------------------------------------------------------------
    qint32 AllowUserResizing() const { return m_allowUserResizing; }
    void setAllowUserResizing(qint32 v);
    // Colours are kept as the quint32 values given and only turned into QColor by VbColor::toColor
    // when drawn.
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 v);
    quint32 BackColorBkg() const { return m_backColorBkg; }
    void setBackColorBkg(quint32 v);
    quint32 BackColorEdit() const { return m_backColorEdit; }
    void setBackColorEdit(quint32 v);
    quint32 BackColorFixed() const { return m_backColorFixed; }
    void setBackColorFixed(quint32 v);
    quint32 BackColorSel() const { return m_backColorSel; }
    void setBackColorSel(quint32 v);
    qint32 BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(qint32 v);
    bool CheckBoxes() const { return m_checkBoxes; }
    void setCheckBoxes(bool v);
    bool ColumnSort() const { return m_columnSort; }
    // setColumnSort only stores the flag: nothing is redrawn and no change is reported.
    void setColumnSort(bool v) { m_columnSort = v; }
    bool DisplayEllipsis() const { return m_displayEllipsis; }
    void setDisplayEllipsis(bool v);
    bool Editable() const { return m_editable; }
    void setEditable(bool v);
    qint32 EditTrigger() const { return m_editTrigger; }
    void setEditTrigger(qint32 v);
    quint32 FocusRectColor() const { return m_focusRectColor; }
    void setFocusRectColor(quint32 v);
    qint32 FocusRectMode() const { return m_focusRectMode; }
    void setFocusRectMode(qint32 v);
    qint32 FocusRectStyle() const { return m_focusRectStyle; }
    void setFocusRectStyle(qint32 v);
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 v);
    quint32 ForeColorEdit() const { return m_foreColorEdit; }
    void setForeColorEdit(quint32 v);
    quint32 ForeColorFixed() const { return m_foreColorFixed; }
    void setForeColorFixed(quint32 v);
    quint32 ForeColorSel() const { return m_foreColorSel; }
    void setForeColorSel(quint32 v);
    quint32 ForeColorTotals() const { return m_foreColorTotals; }
    void setForeColorTotals(quint32 v);
    bool FullRowSelect() const { return m_fullRowSelect; }
    void setFullRowSelect(bool v);
    quint32 GridColor() const { return m_gridColor; }
    void setGridColor(quint32 v);
    quint32 ProgressBarColor() const { return m_progressBarColor; }
    void setProgressBarColor(quint32 v);
    bool GridLines() const { return m_gridLines; }
    void setGridLines(bool v);
    qint32 GridLineWidth() const { return m_gridLineWidth; }
    void setGridLineWidth(qint32 v);
    bool HotHeaderTracking() const { return m_hotHeaderTracking; }
    void setHotHeaderTracking(bool v);
    // The grid keeps its own copy of the list (pictures are shared); nullptr removes it.
    const ::ImageList *ImageList() const { return m_imageList ? &*m_imageList : nullptr; }
    void setImageList(const ::ImageList *list);
    bool MultiSelect() const { return m_multiSelect; }
    void setMultiSelect(bool v);
    qint32 RowHeightMin() const { return m_rowHeightMin; }
    void setRowHeightMin(qint32 v);
    qint32 ScaleUnits() const { return m_scaleUnits; }
    void setScaleUnits(qint32 v);
    bool ScrollTrack() const { return m_scrollTrack; }
    void setScrollTrack(bool v);
    qint32 SearchColumn() const { return m_searchColumn; }
    void setSearchColumn(qint32 v);
    qint32 ThemeColor() const { return m_themeColor; }
    void setThemeColor(qint32 v);
    qint32 ThemeStyle() const { return m_themeStyle; }
    void setThemeStyle(qint32 v);
    bool IgnoreEmpty() const { return m_ignoreEmpty; }
    void setIgnoreEmpty(bool v);
    bool Striped() const { return m_striped; }
    void setStriped(bool v);
    quint32 SBackColor1() const { return m_sBackColor1; }
    void setSBackColor1(quint32 v);
    quint32 SBackColor2() const { return m_sBackColor2; }
    void setSBackColor2(quint32 v);

    // ---- stored settings ---------------------------------------------------------------------
    // A grid placed anew takes every default; a window's grid loads what the window stores.
    void InitProperties();
    // ReadProperties also applies the format string, the theme colour and the scroll bars, and it
    // clears the change tracker last, as InitProperties does.
    void ReadProperties(const PropertyBag &bag);
    // Font is written first and the three FocusRect settings right after DisplayEllipsis; all the
    // others follow the table's order.
    void WriteProperties(PropertyBag &bag) const;
    // The tracker is cleared after InitProperties and ReadProperties, so it holds only changes
    // made after a load.
    const PropertyChangeTracker &propertyChanges() const { return m_changes; }
    // The 44 stored settings in the order they are read; Font's default is the application font.
    static StoredPropertyTable<DataGrid> storedProperties();

    // ---- layout, for the table printer's copies and the tests ---------------------------------
    int HeaderHeightPx() const;
    int RowHeightPx() const;
    // These start at 16, 3 and 12 pixels.
    int headerHeight() const { return m_headerHeight; }
    int textLeft() const { return m_textLeft; }
    int checkBoxSize() const { return m_checkBoxSize; }
    // The shared colour table, read-only (reference counts show which entries are free).
    const std::vector<GridColorEntry> &colorTable() const { return m_colors; }
    // The off-screen image of the last paint (what the screen shows).
    const QImage &image() const { return m_image; }
    // Milliseconds of a monotonic clock for the typing search; tests give their own.
    void setTickSource(std::function<qint64()> ticks) { m_ticks = std::move(ticks); }

Q_SIGNALS:
    void Click();
    void DblClick();
    void KeyDown(int &KeyCode, int Shift);
    void KeyPress(int &KeyAscii);
    void KeyUp(int &KeyCode, int Shift);
    void MouseDown(int Button, int Shift, float X, float y); // never raised
    void MouseMove(int Button, int Shift, float X, float y);
    void MouseUp(int Button, int Shift, float X, float y);
    void ColumnClick(int Col);
    void ColumnSizeChanged(int Col, int MoveControl);
    void CustomSort(bool &Ascending, int &Col, QString &Value1, QString &Value2, bool &Swap);
    void ItemCheckChanged(int Row);
    void ItemCountChanged();
    void MouseEnter();
    void MouseLeave();
    void RowColChanged();
    void Scroll();
    void SelectionChanged();
    void SortComplete();
    void ThemeChanged();
    void EnterCell(); // never raised
    void RequestEdit(int Row, int Col, bool &Cancel);
    void RequestUpdate(int Row, int Col, QString &newValue, bool &Cancel);
    // These three signals come from the drawing code.
    void BeforeDrawGrid(int &StartRow, int &EndRow);
    void BeforeDrawText(int Row, int Col, QString &sNewValue);
    void AfterDrawGrid();

protected:
    // paintEvent never draws the grid; it copies m_image and fills the background while the sizes
    // differ.
    void paintEvent(QPaintEvent *event) override;
    // viewportEvent handles Resize and Leave itself and passes every other event to the base
    // class.
    bool viewportEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // The filter is installed on the cell editor in the constructor.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // records (GridModel.cpp)
    int rowRecord(qint32 displayRow) const; // throws 9
    GridCell &cellAt(qint32 displayRow, qint32 col);
    const GridCell &cellAt(qint32 displayRow, qint32 col) const;
    GridColumn &column(qint32 index);
    const GridColumn &column(qint32 index) const;
    void SetCellColor(int record, int col, int which, quint32 color);
    // The colour table is shared and reference-counted; releaseColorEntry takes the 16-bit index a
    // cell holds.
    int findColorEntry(quint32 back, quint32 fore);
    void releaseColorEntry(qint16 entry);
    static void SetFlag(quint16 &flags, quint16 bits, bool on);
    bool cellFlag(qint32 Row, qint32 Col, quint16 bit) const;
    void setCellFlag(qint32 Row, qint32 Col, quint16 bit, bool value);
    void clearRows();
    void sweepRemovedRows();
    void arrangeRowsInDisplayOrder();
    std::vector<qint32> eventRecordIndexes() const;
    void resetColumns(int lastIndex);
    // LockRedraw(false) begins a lock and LockRedraw(true) ends it; a second begin while locked is
    // ignored.
    void LockRedraw(bool end);
    // RefreshIfRedraw refreshes now or marks the bars and a repaint as pending.
    void RefreshIfRedraw();
    // reportChange passes the key to m_changes as a changed property.
    void reportChange(const char *key);
    int toPixelsX(double value) const;
    int toPixelsY(double value) const;
    double fromPixelsX(int pixels) const;

    // painting (GridPaint.cpp, GridHeader.cpp)
    void UpdateMetrics();
    int paintRows(QPainter &p, int firstCol, int right, int first, int last);
    QColor fillOrFrame(QPainter &p, const QRect &r, quint32 color, bool fill, bool allowStripes, int displayRow);
    static void DrawLine(QPainter &p, int x1, int y1, int x2, int y2, const QColor &color, int width);
    void drawCheckBox(QPainter &p, const QRect &r, bool checked) const;
    void drawCellText(QPainter &p, const QRect &r, const QString &text, int alignment, quint16 flags);
    void drawFocusRect(QPainter &p, int left, int top, int right, int bottom);
    // Bounds gives a column's left edge and its width.
    struct Bounds { int left; int width; };
    Bounds ColumnBounds(int c) const;
    QRect CheckBoxRect(int displayRow, int c, int top) const;
    int DrawHeader();
    void DrawHeaderCell(int col, int state);
    void drawHeaderFace(QPainter &p, QRect &r, int state);
    void DrawSortArrow(QPainter &p, int x, int y, int width, int lines, int direction);
    void DrawGradientHeader(QPainter &p, QRect &r, int state);
    void DrawHeaderFallback(QPainter &p, QRect &r, int state);
    void drawPushButton(QPainter &p, const QRect &r, int state, bool flat);
    void ApplyThemeColor();
    void showImage();
    void ensureImageSize();

    // scroll bars (GridScrollBars.cpp)
    QScrollBar *bar(int which) const;
    int BarValue(int which) const;
    void setBarValue(int which, int value);
    int BarMax(int which) const; // Max plus the page, as the bar stores it
    // BarMin is always 0, because the bars' ranges start there.
    int BarMin(int which) const { return 0; }
    void setBarMax(int which, int max);
    void setBarVisible(int which, bool visible);
    void UpdateScrollBars();
    void scrollStep(int which, int code);

    // keyboard, current cell, selection (GridKeyboard.cpp)
    bool SetCurrentCell(int row, int col, bool scroll);
    bool SelectRange(bool bSelect, int StartRow, int EndRow);
    int NextRow() const;
    int PrevRow() const;
    int NextCol() const;
    int PrevCol() const;
    bool gridKeyDown(int keyCode, int shift);
    bool gridKeyPress(int &keyAscii);
    void gridKeyUp(int keyCode, int shift);

    // mouse (GridMouse.cpp)
    int ColFromX(double X) const;
    int RowFromY(double Y) const;
    void gridMouseDown(int button, int shift, double X, double Y);
    void gridMouseMove(int buttons, int shift, double X, double Y);
    void gridMouseUp(int button, int shift, double X, double Y);
    void gridClick();
    void gridDblClick();
    void AutoScroll(int direction);
    void autoScrollStep();
    void headerClickSort(int col, bool ctrl);
    void setSizingPointer(bool sizing);

    // editing (GridEdit.cpp)
    bool CanEdit() const;
    void MoveEditor();
    void hideEditor();
    void dropEdit();
    void editorKey(QKeyEvent *event, bool &eat);

    // sorting (GridSort.cpp)
    void SortRange(int lo, int hi, int col, qint32 order);
    void SortSubGroups();

    // ---- state -------------------------------------------------------------------------------
    std::vector<GridColumn> m_columns;
    std::vector<GridRow> m_rows;
    // Display rows reach the records in m_rows through rowRecord.
    RowOrder m_order;
    std::vector<GridColorEntry> m_colors;
    // m_lastRow is -1 when there are no rows.
    int m_lastRow = -1;
    int m_removedRows = 0; // slots of removed rows not yet swept away
    quint64 m_nextSerial = 0;
    TextBlocks m_texts;
    // m_row and m_col are -1 when there is no current cell.
    int m_row = -1;
    int m_col = -1;
    qint32 m_cacheIncrement = 10;
    QString m_formatString;

    // Redraw is on by default. RefreshIfRedraw sets both pending flags while redraw is off, and
    // setRedraw consumes or drops them.
    bool m_redraw = true;
    bool m_repaintPending = false;
    bool m_barsPending = false;
    // m_locked and m_lockedRedraw belong to LockRedraw: the lock itself and the Redraw value to
    // restore when it ends.
    bool m_locked = false;
    bool m_lockedRedraw = true;

    // metrics
    int m_checkBoxSize = 12;
    int m_imageLeft = 3;
    int m_textLeft = 3;
    int m_imageTop = 0;
    int m_headerHeight = 16;
    bool m_ellipsisFlag = true;
    // m_image is the whole grid as drawn off-screen; ensureImageSize keeps it the viewport's size
    // on every resize.
    QImage m_image;
    QPainter *m_painter = nullptr;
    // m_hasFocus is changed by the focus events only while the grid is enabled.
    bool m_hasFocus = false;
    // While m_inBarUpdate is set, a viewport resize skips the bar update and the redraw, so
    // UpdateScrollBars is not entered again.
    bool m_inBarUpdate = false;
    bool m_programmaticScroll = false;
    // m_barMax holds each bar's maximum plus its page, as BarMax reports it.
    int m_barMax[2] = {0, 0};
    bool m_barVisible[2] = {false, false};
    int m_barPosBefore[2] = {0, 0};

    // input
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    int m_pressedRow = -1;
    int m_pressedHeader = -1;
    int m_hotHeader = -1;
    // m_resizingCol is -1 when no column is being resized.
    int m_resizingCol = -1;
    int m_resizingLeft = 0;
    bool m_dragging = false;
    int m_autoScrollDir = 0;
    bool m_sizingPointer = false;
    bool m_mouseInside = false;
    bool m_afterDoubleClick = false;
    // The grid owns the timer, which fires every 25 ms while auto-scrolling.
    QTimer *m_autoScrollTimer = nullptr;
    bool m_keyHandled = false;
    // The typing search stamps its text with times from m_ticks.
    QString m_searchText;
    qint64 m_searchTime = 0;
    bool m_searchStarted = false;
    std::function<qint64()> m_ticks;

    // sorting
    int m_sortCol = -1;
    int m_subSortCol = -1;

    // editing
    QLineEdit *m_txtEdit = nullptr;
    bool m_editing = false;
    int m_editRow = -1;
    int m_editCol = -1;
    // QPointer turns null once its widget is destroyed, so a bound control that is gone is never
    // used.
    QPointer<QWidget> m_editorParent;
    QPointer<QWidget> m_editControl;

    // settings
    qint32 m_allowUserResizing = 0;
    // These colours are kept exactly as given; VbColor::toColor turns them into colours when
    // drawn, as paintEvent does with m_backColorBkg.
    quint32 m_backColor = 0x80000005;
    quint32 m_backColorBkg = 0x808080;
    quint32 m_backColorEdit = 0xC0FFFF;
    quint32 m_backColorFixed = 0x8000000F;
    quint32 m_backColorSel = 0x8000000D;
    qint32 m_borderStyle = 1;
    bool m_checkBoxes = false;
    bool m_columnHeaders = true;
    bool m_columnSort = false;
    bool m_displayEllipsis = true;
    bool m_editable = false;
    qint32 m_editTrigger = 2;
    quint32 m_focusRectColor = 0xFFFF;
    qint32 m_focusRectMode = 1;
    qint32 m_focusRectStyle = 1;
    quint32 m_foreColor = 0x80000008;
    quint32 m_foreColorEdit = 0x80000008;
    quint32 m_foreColorFixed = 0x80000012;
    quint32 m_foreColorSel = 0x8000000E;
    quint32 m_foreColorTotals = 255;
    bool m_fullRowSelect = true;
    quint32 m_gridColor = 0xC0C0C0;
    quint32 m_progressBarColor = 0x8080FF;
    bool m_gridLines = true;
    qint32 m_gridLineWidth = 1;
    bool m_hotHeaderTracking = true;
    // m_imageList is an empty optional when no list is set, which makes ImageList() return
    // nullptr.
    std::optional<::ImageList> m_imageList;
    bool m_lockedInput = false; // the stored "Locked"
    bool m_multiSelect = false;
    qint32 m_rowHeightMin = 0;
    qint32 m_scaleUnits = 3;
    bool m_scrollTrack = true;
    qint32 m_searchColumn = 0;
    qint32 m_themeColor = 0;
    qint32 m_themeStyle = 2;
    bool m_ignoreEmpty = false;
    bool m_striped = false;
    quint32 m_sBackColor1 = 0xFFFFFF;
    quint32 m_sBackColor2 = 0xF5F5F5;
    // m_changes records each key passed to reportChange and is cleared after each load.
    PropertyChangeTracker m_changes;
};
