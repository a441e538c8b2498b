/*
 * Turns mouse input on the viewport into grid behaviour: column resizing, header presses and
 * sorting, the row check gutter, check box cells, row selection, drag selection and auto-scroll.
 * The Qt event overrides map buttons and modifiers and call gridMouseDown, gridMouseMove and
 * gridMouseUp. Those handlers share the press state m_pressedRow, m_pressedHeader, m_resizingCol
 * and m_dragging. A move with no button pressed arms a resize, a press starts a drag, and the
 * release or HitTest clears all of it. Pixel positions become cells through ColFromX and RowFromY,
 * which both count from the scrolled-in first column and row.
 */
#include "DataGrid.h"

#include "VbError.h"
#include "VbEvents.h"
#include "VbRuntime.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

// Clicks, drags, header presses, column resizing, the check gutter and hit testing. Coordinates
// are pixels of the client area.

// ---- geometry ----------------------------------------------------------------------------------

int DataGrid::ColFromX(double X) const
{
    // Walks the visible columns from the first one scrolled into view, adding up their widths. X
    // belongs to the column whose span (left, left + width] holds it. With widths 50 and 80
    // starting at column 0, X = 50 gives 0, X = 51 gives 1, and X = 131 gives -1. X = 0 matches no
    // column.
    int left = 0;
    for (int c = BarValue(0); c <= Cols(); ++c) {
        const GridColumn &col = m_columns[size_t(c)];
        if (!col.visible)
            continue;
        if (left < X && X <= left + col.pixelWidth)
            return c;
        left += col.pixelWidth;
    }
    return -1;
}

// Returns -1 for the header band and for positions below the last row. Without headers, a Y far
// enough above the viewport yields values below -1, which gridMouseUp tells apart.
int DataGrid::RowFromY(double Y) const
{
    // The standard row height is used, not the heights of the single rows.
    int r = 0;
    if (m_columnHeaders) {
        const int header = HeaderHeightPx();
        if (Y <= header)
            return -1;
        // With a 20-pixel header, 18-pixel rows and top row 5, Y = 40 gives (40 - 20) / 18 = 1,
        // plus 5, so row 6.
        r = int(Vb::roundHalfEven(Y - header)) / RowHeightPx() + BarValue(1);
    } else {
        r = int(Vb::roundHalfEven(Y)) / RowHeightPx() - 1 + BarValue(1);
    }
    return r > m_lastRow ? -1 : r;
}

// Fills lCol and lRow only when both a column and a row are hit; otherwise both stay -1 and the
// text is empty. Either pointer may be null.
QString DataGrid::HitTest(float X, float y, int *lCol, int *lRow)
{
    if (lCol)
        *lCol = -1;
    if (lRow)
        *lRow = -1;
    QString result;
    if (!m_lockedInput) {
        const int c = ColFromX(X);
        const int r = RowFromY(y);
        if (c != -1 && r >= 0) {
            if (lCol)
                *lCol = c;
            if (lRow)
                *lRow = r;
            result = CellText(r, c);
        }
    }
    // Whether or not anything was hit, any pending resize, drag and auto-scroll are cancelled.
    m_resizingCol = -1;
    m_dragging = false;
    m_autoScrollDir = 0;
    m_autoScrollTimer->stop();
    return result;
}

// Caches the cursor state so the viewport cursor changes only on a real transition, not on every
// move.
void DataGrid::setSizingPointer(bool sizing)
{
    if (sizing == m_sizingPointer)
        return;
    m_sizingPointer = sizing;
    if (sizing)
        viewport()->setCursor(Qt::SizeHorCursor);
    else
        viewport()->unsetCursor();
}

// ---- handlers ----------------------------------------------------------------------------------

void DataGrid::gridMouseDown(int button, int shift, double X, double Y)
{
    // Button 0, locked input and an empty grid (m_lastRow below 0) are all ignored.
    if (button == 0 || m_lockedInput || m_lastRow < 0)
        return;
    m_autoScrollDir = 0;
    m_autoScrollTimer->stop();
    const int c = ColFromX(X);
    m_pressedRow = RowFromY(Y);
    bool selectionChanged = false;

    if (button == 1) {
        m_dragging = true;
        // The header band is tested against the cached m_headerHeight, which UpdateMetrics sets.
        if (Y < m_headerHeight) {
            // With the sizing pointer the press starts a column resize instead.
            if (!m_sizingPointer) {
                m_pressedHeader = c;
                if (c != -1) {
                    // Draws the header cell in its pressed look (state 3). gridMouseMove and
                    // gridMouseUp return it to normal.
                    DrawHeaderCell(c, 3);
                    showImage();
                }
            }
        } else if (m_pressedRow != -1) {
            // A press on a row first goes through UpdateCell. If that fails, the press is dropped
            // before any selection change.
            if (!UpdateCell())
                return;
            GridRow &row = m_rows[size_t(m_order[size_t(m_pressedRow)])];
            // The 15-pixel row check gutter only toggles the row's Checked flag. It ends the drag
            // and leaves the selection and current cell as they are.
            if (m_checkBoxes && X <= 15) {
                m_dragging = false;
                row.flags ^= GridFlag::Checked;
                Q_EMIT ItemCheckChanged(m_pressedRow);
                DrawGrid(false);
                return;
            }
            bool repaint = false;
            // In a check box column, only a press inside the centred square toggles the cell, the
            // same square CheckBoxRect paints. For width 60, left 100 and a 16-pixel box, that
            // square spans X 122 to 138.
            if (c != -1 && m_columns[size_t(c)].dataType == GridType::CheckBox) {
                const GridColumn &col = m_columns[size_t(c)];
                const int size = m_checkBoxSize;
                const int left = int(Vb::roundHalfEven(col.pixelWidth / 2.0 + col.pixelLeft - size / 2.0));
                const int top = RowTop(m_pressedRow);
                if (X >= left && X <= left + size && Y >= top && Y <= top + size) {
                    repaint = true;
                    bool cancel = false;
                    const int pressed = m_pressedRow;
                    // Handlers can set cancel to veto the toggle. They may also remove rows, so
                    // the row index is checked again and the row looked up afresh.
                    Q_EMIT RequestEdit(pressed, c, cancel);
                    if (!cancel && pressed <= m_lastRow) {
                        GridRow &target = m_rows[size_t(m_order[size_t(pressed)])];
                        if (size_t(c) < target.cells.size())
                            target.cells[size_t(c)].flags ^= GridFlag::Checked;
                    }
                }
            }
            // Checked again because the RequestEdit handlers may have shrunk the grid.
            if (m_pressedRow > m_lastRow)
                return;
            GridRow &pressedRow = m_rows[size_t(m_order[size_t(m_pressedRow)])];
            // Shift with multi-select selects the range from the current row (or row 0 when there
            // is none) to the pressed row. Ctrl toggles just the pressed row, first clearing the
            // others in single-select mode.
            if ((shift & 1) && m_multiSelect) {
                SelectRange(false, -1, -1);
                SelectRange(true, m_row == -1 ? 0 : m_row, m_pressedRow);
                selectionChanged = true;
            } else if (shift & 2) {
                if (!m_multiSelect)
                    SelectRange(false, -1, -1);
                pressedRow.flags ^= GridFlag::Selected;
                selectionChanged = true;
            } else if (!(pressedRow.flags & GridFlag::Selected)) {
                // A plain press on a selected row keeps the whole selection.
                SelectRange(false, -1, -1);
                pressedRow.flags |= GridFlag::Selected;
                selectionChanged = true;
            }
            // SetCurrentCell reports whether the current cell moved. One redraw then covers a
            // toggled box, a selection change or a move.
            const bool moved = SetCurrentCell(m_pressedRow, c, false);
            if (repaint || selectionChanged || moved)
                DrawGrid(false);
        }
    } else if (m_pressedRow != -1 && UpdateCell()) {
        // Any other button makes the row current and the only selected row.
        SetCurrentCell(m_pressedRow, c, false);
        SelectRange(false, -1, -1);
        if (m_pressedRow <= m_lastRow)
            m_rows[size_t(m_order[size_t(m_pressedRow)])].flags |= GridFlag::Selected;
        DrawGrid(false);
        selectionChanged = true;
    }
    if (selectionChanged)
        Q_EMIT SelectionChanged();
}

// A grid with fewer than two rows gets no move handling at all.
void DataGrid::gridMouseMove(int buttons, int shift, double X, double Y)
{
    if (m_lockedInput || m_lastRow < 1)
        return;
    m_mouseCol = ColFromX(X);
    m_mouseRow = RowFromY(Y);
    // A MouseMove handler may destroy the control, so the guard is checked before any member is
    // touched again.
    const QPointer<DataGrid> self(this);
    Q_EMIT MouseMove(buttons, shift, float(X), float(Y));
    if (!self)
        return;

    if (m_pressedHeader != -1) {
        // The pressed header keeps its pressed look only while the pointer is back over that same
        // header cell; otherwise it is drawn normal (state 1).
        DrawHeaderCell(m_pressedHeader, (m_mouseRow == -1 && m_mouseCol == m_pressedHeader) ? 3 : 1);
        showImage();
    }

    if (buttons == 0) {
        if (m_hotHeaderTracking) {
            // Hot tracking redraws the header plainly when the pointer leaves the header band. It
            // marks the new cell (state 2) when the pointer moves onto another column.
            if (Y >= m_headerHeight) {
                if (m_hotHeader != -1) {
                    DrawHeader();
                    showImage();
                }
            } else if (m_mouseCol != m_hotHeader) {
                DrawHeader();
                DrawHeaderCell(m_mouseCol, 2);
                m_hotHeader = m_mouseCol;
                showImage();
            }
        }
        m_resizingCol = -1;
        bool sizing = false;
        // A column edge can be grabbed only in the header band and only when m_allowUserResizing
        // is 1 or 4.
        if (m_mouseRow == -1 && (m_allowUserResizing == 1 || m_allowUserResizing == 4)) {
            int edge = 0;
            for (int c = BarValue(0); c <= Cols(); ++c) {
                const GridColumn &col = m_columns[size_t(c)];
                if (!col.visible)
                    continue;
                const int left = edge;
                edge += col.pixelWidth;
                // The grab zone is 4 pixels on each side of a column's right edge, bounds
                // excluded. With a 60-pixel first column, X from 57 to 63 arms column 0 with
                // m_resizingLeft 0.
                if (edge - 4 < X && X < edge + 4) {
                    m_resizingCol = c;
                    m_resizingLeft = left;
                    sizing = true;
                    break;
                }
            }
        }
        setSizingPointer(sizing);
        return;
    }

    if (!(buttons & 1))
        return;
    if (m_resizingCol != -1) {
        // The new width is the pointer's distance from the column's left edge, for example X 120.4
        // minus left 0 gives 120. Widths under 2 pixels are ignored, so a column cannot be
        // collapsed by dragging.
        const int w = int(Vb::roundHalfEven(X - m_resizingLeft));
        if (w < 2)
            return;
        GridColumn &col = m_columns[size_t(m_resizingCol)];
        col.pixelWidth = w;
        // Both the pixel width and the width in the control's own units are kept in step.
        col.width = float(fromPixelsX(w));
        DrawGrid(false);
        Q_EMIT ColumnSizeChanged(m_resizingCol, col.moveFlags);
        // ColumnSizeChanged handlers may destroy the control, so the guard is checked before
        // moving the editor.
        if (self && m_editing)
            MoveEditor();
        return;
    }
    if (m_pressedRow == -1 || !m_dragging)
        return;
    // Dragging above or below the viewport hands over to the timer-driven AutoScroll; inside it,
    // the selection follows the pointer directly.
    if (Y < 0) {
        AutoScroll(1);
    } else if (Y > viewport()->height()) {
        AutoScroll(2);
    } else if (shift == 0 && m_mouseRow != -1) {
        // The first move back inside only stops the auto-scroll. Selection tracking resumes on the
        // next move.
        if (m_autoScrollDir != 0) {
            // The pointer has come back into the grid.
            m_autoScrollDir = 0;
            m_autoScrollTimer->stop();
            return;
        }
        SelectRange(false, -1, -1);
        // Multi-select extends from the pressed row to the row under the pointer; single-select
        // follows the pointer row alone.
        SelectRange(true, m_multiSelect ? m_pressedRow : m_mouseRow, m_mouseRow);
        if (SetCurrentCell(m_mouseRow, m_mouseCol, false)) {
            Q_EMIT SelectionChanged();
            DrawGrid(false);
        }
    }
}

void DataGrid::gridMouseUp(int button, int shift, double X, double Y)
{
    if (button == 1) {
        // The release row replaces m_pressedRow, so code run after the release sees where the
        // button went up.
        const int row = RowFromY(Y);
        m_pressedRow = row;
        if (m_resizingCol != -1) {
            // A finished resize changes the total width, so the scroll bars are updated before the
            // redraw.
            UpdateScrollBars();
            DrawGrid(false);
            setSizingPointer(false);
        } else if (row == -1) {
            // Press and release on one header: a header click. Elsewhere in this area nothing.
            const int c = ColFromX(X);
            if (c != -1 && c == m_pressedHeader) {
                if (m_columnSort) {
                    // The Ctrl bit of shift picks the secondary sort in headerClickSort.
                    headerClickSort(c, shift & 2);
                } else {
                    DrawHeader();
                    showImage();
                    Q_EMIT ColumnClick(c);
                }
            }
        } else if (row < -1) {
            // RowFromY gives values below -1 only without headers and well above the viewport.
            // Redrawing the header there clears any pressed look.
            DrawHeader();
            showImage();
        } else if (m_dragging) {
            // The row under the release (a one-row grid keeps no MouseRow from moves). A press in
            // the check gutter ended the drag there and leaves the current row alone.
            m_mouseCol = ColFromX(X);
            m_mouseRow = row;
            if (SetCurrentCell(m_mouseRow, m_mouseCol, false))
                DrawGrid(false);
        }
    }
    // The drag state is reset on every release, whichever button it was. This happens before
    // MouseUp is raised, so its handlers see a settled grid.
    m_dragging = false;
    m_autoScrollDir = 0;
    m_autoScrollTimer->stop();
    m_pressedHeader = -1;
    m_resizingCol = -1;
    Q_EMIT MouseUp(button, shift, float(X), float(Y));
}

void DataGrid::headerClickSort(int col, bool ctrl)
{
    // Ctrl with a primary sort column sets or keeps the secondary column and re-sorts with the
    // primary column's stored order. Choosing a different column resets that column's sortOrder to
    // 0 before it is used.
    if (ctrl && m_sortCol != -1) {
        if (col != m_subSortCol)
            m_columns[size_t(col)].sortOrder = 0;
        m_subSortCol = col;
        Sort(-1, m_columns[size_t(m_sortCol)].sortOrder, -1, -1);
    } else {
        // A plain click on a new column makes it primary with a reset order and drops the
        // secondary column. A click on the current primary column keeps both.
        if (col != m_sortCol) {
            m_columns[size_t(col)].sortOrder = 0;
            m_subSortCol = -1;
        }
        m_sortCol = col;
        Sort(-1, -1, -1, m_subSortCol != -1 ? m_columns[size_t(m_subSortCol)].sortOrder : -1);
    }
}

void DataGrid::gridClick()
{
    // Bit 8 of m_editTrigger toggles editing on a single click; bit 16 does so on a double click,
    // but only over a row.
    if (m_editTrigger & 8)
        ToggleEdit();
    Q_EMIT Click();
}

void DataGrid::gridDblClick()
{
    if ((m_editTrigger & 16) && m_mouseRow != -1)
        ToggleEdit();
    Q_EMIT DblClick();
}

// ---- drag auto-scroll --------------------------------------------------------------------------

void DataGrid::AutoScroll(int direction)
{
    // One row every 25 ms on a timer; moves back into the grid, a press, a release and HitTest
    // set the direction to 0, which stops it.
    if (m_autoScrollDir == direction && m_autoScrollTimer->isActive())
        return;
    // One step runs at once. The timer starts only if neither that step nor its signal handlers
    // reset the direction.
    m_autoScrollDir = direction;
    autoScrollStep();
    if (m_autoScrollDir == direction)
        m_autoScrollTimer->start();
}

// Each tick moves the top row by one and extends or moves the selection with it.
void DataGrid::autoScrollStep()
{
    const int top = BarValue(1);
    if (m_autoScrollDir == 1) {
        if (top <= BarMin(1)) {
            m_autoScrollTimer->stop();
            return;
        }
        // The value is read back after setting it, since the scroll bar may clamp it.
        setBarValue(1, top - 1);
        const int newTop = BarValue(1);
        if (m_multiSelect) {
            // Scrolling up, multi-select adds the new top row to the selection, while
            // single-select makes it the current and only selected row.
            SelectRange(true, newTop, newTop);
        } else {
            m_row = newTop;
            SelectRange(false, -1, -1);
            SelectRange(true, newTop, newTop);
        }
    } else if (m_autoScrollDir == 2) {
        // Stops at the last position the bar can take.
        if (top >= verticalScrollBar()->maximum()) {
            m_autoScrollTimer->stop();
            return;
        }
        // Scrolling down, single-select moves to the last visible row. With new top 10, 15 visible
        // rows and last row 100, m_row becomes 24.
        const int v = ItemsVisible();
        setBarValue(1, top + 1);
        const int newTop = BarValue(1);
        if (m_multiSelect) {
            SelectRange(true, newTop, std::min(newTop + v, m_lastRow));
        } else {
            m_row = std::min(newTop + v - 1, m_lastRow);
            SelectRange(false, -1, -1);
            SelectRange(true, m_row, m_row);
        }
    } else {
        m_autoScrollTimer->stop();
        return;
    }
    // Handlers of each signal may destroy the control, so the guard is checked before the next
    // one. Scroll comes last, after the redraw.
    const QPointer<DataGrid> self(this);
    Q_EMIT RowColChanged();
    if (!self)
        return;
    Q_EMIT SelectionChanged();
    if (!self)
        return;
    DrawGrid(false);
    Q_EMIT Scroll();
}

// ---- Qt events ---------------------------------------------------------------------------------

void DataGrid::mousePressEvent(QMouseEvent *event)
{
    // The event is always accepted so it does not travel on to a parent widget. A VbError from the
    // handler chain is caught so it does not leave the Qt event handler.
    event->accept();
    try {
        gridMouseDown(Vb::mouseButton(event->button()), Vb::shiftState(event->modifiers()), event->position().x(),
                      event->position().y());
    } catch (const VbError &) {
    }
}

void DataGrid::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const QPointer<DataGrid> self(this);
    try {
        gridMouseMove(Vb::mouseButtons(event->buttons()), Vb::shiftState(event->modifiers()), event->position().x(),
                      event->position().y());
    } catch (const VbError &) {
    }
    // The first move over the grid announces the mouse.
    if (self && !m_mouseInside) {
        m_mouseInside = true;
        Q_EMIT MouseEnter();
    }
}

void DataGrid::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const QPointer<DataGrid> self(this);
    // The flag is read and cleared before the release is handled, so only the release right after
    // a double click is affected.
    const bool afterDoubleClick = m_afterDoubleClick;
    m_afterDoubleClick = false;
    try {
        gridMouseUp(Vb::mouseButton(event->button()), Vb::shiftState(event->modifiers()), event->position().x(),
                    event->position().y());
        // A click is a press and a release over the grid; the release of a double click is not.
        if (self && !afterDoubleClick && viewport()->rect().contains(event->position().toPoint()))
            gridClick();
    } catch (const VbError &) {
    }
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    // Qt follows a double click with a release. This flag stops that release from raising Click as
    // well.
    m_afterDoubleClick = true;
    try {
        gridDblClick();
    } catch (const VbError &) {
    }
}
