/*
 * Handles the current cell, row selection, search and keyboard input for the grid. SetCurrentCell
 * moves the current cell and scrolls it toward the view, and SelectRange sets or clears the
 * Selected flag of rows by display position. keyPressEvent sends each key through gridKeyDown and
 * then gridKeyPress; editorKey does the same for keys typed into the text editor and decides
 * whether the editor still gets the key. Keys the grid consumes become row or column moves, edits
 * or check toggles; all other keys reach the host as KeyDown. m_keyHandled stays set from a
 * consumed key until its release, so that key's character does not also start a type-ahead search.
 */
#include "DataGrid.h"

#include "VbError.h"
#include "VbEvents.h"
#include "VbRuntime.h"

#include <QKeyEvent>
#include <QLineEdit>

// The current cell, the selection, the keys and the search by typing.

namespace {

bool isAlphaNumeric(int code)
{
    // Only character codes 1 to 255 take part in type-ahead search.
    return code > 0 && code <= 255 && QChar(code).isLetterOrNumber();
}

// The Like operator for "begins with": ? one character, * any run, # one digit, [list] and
// [!list] one character of (or not of) a list with ranges.
bool likeMatch(QStringView text, QStringView pattern)
{
    // Matching goes left to right. A mismatch goes back to the last *, lets it absorb one more
    // text character and tries again. Example: "AB*" against "ABC" matches A and B, the star then
    // takes the C, and the pattern ends, so the result is true.
    qsizetype t = 0;
    qsizetype p = 0;
    qsizetype starP = -1;
    qsizetype starT = 0;
    auto matchOne = [&](qsizetype &pi, QChar c) -> int {
        // 1 matched, 0 not matched, -1 malformed list
        const QChar pc = pattern.at(pi);
        if (pc == u'?') {
            ++pi;
            return 1;
        }
        if (pc == u'#') {
            ++pi;
            return c.isDigit() ? 1 : 0;
        }
        if (pc == u'[') {
            // A [ without a closing ] makes the whole match fail, not just this character.
            const qsizetype close = pattern.indexOf(u']', pi + 1);
            if (close < 0)
                return -1;
            QStringView list = pattern.mid(pi + 1, close - pi - 1);
            bool negate = false;
            if (!list.isEmpty() && list.at(0) == u'!') {
                negate = true;
                list = list.mid(1);
            }
            bool found = false;
            for (qsizetype i = 0; i < list.size(); ++i) {
                // "a-z" is a range only when a character follows the dash; a dash at the end of
                // the list is matched literally.
                if (i + 2 < list.size() && list.at(i + 1) == u'-') {
                    if (c >= list.at(i) && c <= list.at(i + 2))
                        found = true;
                    i += 2;
                } else if (list.at(i) == c) {
                    found = true;
                }
            }
            pi = close + 1;
            return found != negate ? 1 : 0;
        }
        ++pi;
        return pc == c ? 1 : 0;
    };
    while (t < text.size()) {
        if (p < pattern.size() && pattern.at(p) == u'*') {
            starP = ++p;
            starT = t;
            continue;
        }
        if (p < pattern.size()) {
            qsizetype next = p;
            const int m = matchOne(next, text.at(t));
            if (m < 0)
                return false;
            if (m == 1) {
                p = next;
                ++t;
                continue;
            }
        }
        if (starP < 0)
            return false;
        p = starP;
        t = ++starT;
    }
    // Trailing stars match an empty rest of the text, so "AB" matches "AB*".
    while (p < pattern.size() && pattern.at(p) == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace

// ---- current cell and selection ----------------------------------------------------------------

bool DataGrid::SetCurrentCell(int row, int col, bool scroll)
{
    // With m_ignoreEmpty set, a row whose first cell is empty or only blanks cannot become the
    // current row.
    if (m_ignoreEmpty && row >= 0 && row <= m_lastRow) {
        const GridRow &r = m_rows[size_t(m_order[size_t(row)])];
        if (r.cells.empty() || Vb::trim(r.cells[0].text).isEmpty())
            return false;
    }
    if (row == m_row && col == m_col)
        return false;
    m_col = col;
    m_row = row;
    // Listeners hear of the change before any scrolling happens.
    Q_EMIT RowColChanged();
    if (!scroll)
        return true;

    if (col >= 0) {
        Bounds b = ColumnBounds(col);
        // A left of -1 from ColumnBounds makes the loop scroll left one column at a time. It stops
        // once the column starts at or after the left edge, or after as many steps as there are
        // columns to scroll back.
        if (b.left == -1) {
            const int limit = BarValue(0) - BarMin(0) + 1;
            for (int i = 0; i < limit && b.left <= 0; ++i) {
                setBarValue(0, BarValue(0) - 1);
                b = ColumnBounds(col);
            }
        } else {
            // Stops once the column is the first in view, so a column wider than the view stays.
            const int limit = BarMax(0) - BarValue(0) + 1;
            for (int i = 0; i < limit && b.left + b.width >= viewport()->width() && BarValue(0) < col; ++i) {
                setBarValue(0, BarValue(0) + 1);
                b = ColumnBounds(col);
            }
        }
        if (BarValue(0) == BarMin(0))
            UpdateScrollBars();
    }

    // Vertical scrolling moves the top row by a single row, toward the current row.
    const int top = BarValue(1);
    if (m_row < top)
        setBarValue(1, top - 1);
    else if (m_row > top + ItemsVisible() - 1)
        setBarValue(1, top + 1);
    // Scroll is raised on every scrolled move, even when no scroll bar changed.
    Q_EMIT Scroll();
    return true;
}

bool DataGrid::SelectRange(bool bSelect, int StartRow, int EndRow)
{
    if (m_lastRow < 0)
        return false;
    // -1 means the first or last row. The range may be given in either order and is clamped.
    // Example: 5 to 2 with m_lastRow 3 covers rows 2 and 3.
    if (StartRow == -1)
        StartRow = 0;
    if (EndRow == -1)
        EndRow = m_lastRow;
    const int lo = std::max(std::min(StartRow, EndRow), 0);
    const int hi = std::min(std::max(StartRow, EndRow), m_lastRow);
    if (bSelect) {
        for (int p = lo; p <= hi; ++p)
            m_rows[size_t(m_order[size_t(p)])].flags |= GridFlag::Selected;
        // Selecting reports true for any non-empty range, even if those rows were already
        // selected. Clearing reports true only when some flag actually changed.
        return hi >= lo;
    }
    bool changed = false;
    for (int p = lo; p <= hi; ++p) {
        quint16 &flags = m_rows[size_t(m_order[size_t(p)])].flags;
        if (flags & GridFlag::Selected) {
            flags &= quint16(~GridFlag::Selected);
            changed = true;
        }
    }
    return changed;
}

// These stay at the current value at either end instead of wrapping.
int DataGrid::NextRow() const { return m_row >= m_lastRow ? m_row : m_row + 1; }
int DataGrid::PrevRow() const { return m_row <= 0 ? m_row : m_row - 1; }
int DataGrid::NextCol() const { return m_col >= Cols() ? m_col : m_col + 1; }
int DataGrid::PrevCol() const { return m_col <= 0 ? m_col : m_col - 1; }

// ---- search ------------------------------------------------------------------------------------

int DataGrid::FindItem(const QString &SearchText, qint32 SearchColumn, qint32 SearchMode, bool MatchCase) const
{
    // -1 takes the grid's default search column. The result is a display position, not a storage
    // index.
    const int col = SearchColumn == -1 ? m_searchColumn : SearchColumn;
    if (SearchText.isEmpty() || col < 0 || col > Cols())
        return -1;
    // Without MatchCase both sides are upper-cased before comparing.
    const QString wanted = MatchCase ? SearchText : SearchText.toUpper();
    const QString pattern = wanted + u'*';
    for (int p = 0; p <= m_lastRow; ++p) {
        const GridRow &row = m_rows[size_t(m_order[size_t(p)])];
        if (size_t(col) >= row.cells.size())
            continue;
        const QString text = MatchCase ? row.cells[size_t(col)].text : row.cells[size_t(col)].text.toUpper();
        bool match = false;
        switch (SearchMode) {
        // Mode 0 is equal text. Mode 1 is the first row whose text sorts at or after the search
        // text. Mode 2 is begins-with through likeMatch, where ?, # and [ in the search text act
        // as wildcards. Mode 4 is like mode 1 but the first characters must also agree. Mode 5 is
        // contains. Any other mode finds nothing.
        case 0: match = text == wanted; break;
        case 1: match = QString::compare(text, wanted) >= 0; break;
        case 2: match = likeMatch(text, pattern); break;
        case 4: match = !text.isEmpty() && text.at(0) == wanted.at(0) && QString::compare(text, wanted) >= 0; break;
        case 5: match = text.contains(wanted); break;
        default: break;
        }
        if (match)
            return p;
    }
    return -1;
}

// ---- keys --------------------------------------------------------------------------------------

bool DataGrid::gridKeyDown(int keyCode, int shift)
{
    int targetRow = m_row;
    int targetCol = m_col;
    bool replace = true;
    bool consumed = false;
    const bool shiftHeld = shift & 1;
    const bool ctrlHeld = shift & 2;

    // Redraw stays locked while the key is handled and is unlocked again even when a handler
    // throws.
    LockRedraw(false);
    try {
        switch (keyCode) {
        case 13:
            if (m_editTrigger & 2) {
                consumed = ToggleEdit();
                replace = false;
            }
            break;
        // The edit ends without UpdateCell, so the typed value is not written. Only the grid's own
        // text editor is hidden; a bound control stays visible.
        case 27:
            if (m_editTrigger & 2) {
                // Esc drops the edit; the host still sees the key.
                if (m_editing) {
                    m_editing = false;
                    if (m_editCol < 0 || m_editCol > Cols() || !m_columns[size_t(m_editCol)].boundControl)
                        hideEditor();
                }
                replace = false;
            }
            break;
        case 113:
            if (m_editTrigger & 4) {
                consumed = ToggleEdit();
                replace = false;
            }
            break;
        case 32:
            // The checked flag of the current row flips. m_keyHandled keeps this key's character
            // out of type-ahead search until the key is released.
            if (m_checkBoxes) {
                m_keyHandled = true;
                consumed = true;
                replace = false;
                if (m_row >= 0 && m_row <= m_lastRow) {
                    quint16 &flags = m_rows[size_t(m_order[size_t(m_row)])].flags;
                    flags ^= GridFlag::Checked;
                    Q_EMIT ItemCheckChanged(m_row);
                }
            }
            break;
        case 65:
            if (ctrlHeld && m_multiSelect) {
                m_keyHandled = true;
                consumed = true;
                replace = false;
                SelectRange(true, -1, -1);
                Q_EMIT SelectionChanged();
            }
            break;
        case 38:
        case 40:
            // A refused value from the host leaves the key unconsumed, so nothing moves and the
            // host gets KeyDown. With Shift in a multi-select grid the selection grows instead of
            // being replaced.
            if (UpdateCell()) {
                targetRow = keyCode == 38 ? PrevRow() : NextRow();
                consumed = true;
                replace = !(shiftHeld && m_multiSelect);
            }
            break;
        case 37:
        case 39:
            // While editing, these keys are left to the editor to move its caret.
            if (!m_editing) {
                targetCol = keyCode == 37 ? PrevCol() : NextCol();
                consumed = true;
            }
            break;
        case 33:
            if (UpdateCell()) {
                if (m_row > 0) {
                    // A page moves by one less than the visible rows. Example: 10 visible rows
                    // from row 25 go to row 16, and that row becomes the top row.
                    targetRow = std::max(m_row - ItemsVisible() + 1, 0);
                    setBarValue(1, targetRow);
                }
                consumed = true;
            }
            break;
        case 34:
            if (UpdateCell()) {
                if (m_row < m_lastRow) {
                    targetRow = std::min(m_row + ItemsVisible() - 1, m_lastRow);
                    setBarValue(1, targetRow);
                }
                consumed = true;
            }
            break;
        case 36:
        case 35: {
            const bool home = keyCode == 36;
            // With Shift in a multi-select grid, the selection becomes the current row through the
            // first or last row, and the earlier selection is dropped.
            if (shiftHeld) {
                if (UpdateCell()) {
                    if (m_multiSelect) {
                        SelectRange(false, -1, -1);
                        if (home)
                            SelectRange(true, 0, std::max(m_row, 0));
                        else
                            SelectRange(true, std::max(m_row, 0), m_lastRow);
                        Q_EMIT SelectionChanged();
                    }
                    targetRow = home ? 0 : m_lastRow;
                    setBarValue(1, home ? BarMin(1) : BarMax(1));
                    consumed = true;
                    replace = !m_multiSelect;
                }
            } else if (ctrlHeld) {
                if (UpdateCell()) {
                    targetRow = home ? 0 : m_lastRow;
                    setBarValue(1, home ? BarMin(1) : BarMax(1));
                    consumed = true;
                }
            } else if (!m_editing) {
                targetCol = home ? 0 : Cols();
                setBarValue(0, home ? BarMin(0) : BarMax(0));
                consumed = true;
            }
            break;
        }
        default:
            break;
        }
    } catch (...) {
        LockRedraw(true);
        throw;
    }
    LockRedraw(true);

    // Only keys the grid did not consume are passed to the host as KeyDown.
    if (!consumed) {
        int code = keyCode;
        Q_EMIT KeyDown(code, shift);
        return false;
    }
    // An out-of-range target, for example when the grid has no rows, ends handling with nothing
    // selected.
    if (targetRow < 0 || targetRow > m_lastRow)
        return true;
    bool selectionChanged = false;
    if (replace && targetRow != m_row)
        selectionChanged = SelectRange(false, -1, -1);
    quint16 &flags = m_rows[size_t(m_order[size_t(targetRow)])].flags;
    // The target row is always selected, and SelectionChanged is raised only when its flag was
    // newly set.
    if (!(flags & GridFlag::Selected)) {
        flags |= GridFlag::Selected;
        selectionChanged = true;
        Q_EMIT SelectionChanged();
    }
    const bool moved = SetCurrentCell(targetRow, targetCol, true);
    if (selectionChanged || moved)
        DrawGrid(false);
    return true;
}

bool DataGrid::gridKeyPress(int &keyAscii)
{
    if (!isEnabled())
        return false;
    // These characters are cleared and not reported as KeyPress when the edit trigger handles them
    // as keys.
    if ((keyAscii == 13 || keyAscii == 27) && (m_editTrigger & 2)) {
        keyAscii = 0;
        return false;
    }
    if (!m_keyHandled && !m_editing && isAlphaNumeric(keyAscii)) {
        const qint64 now = m_ticks();
        // Characters typed within 1000 ticks of the last one extend the search text; after a
        // longer pause a new search starts.
        if (!m_searchStarted || now - m_searchTime >= 1000)
            m_searchText = QChar(keyAscii);
        else
            m_searchText += QChar(keyAscii);
        m_searchStarted = true;
        m_searchTime = now;
        // A begins-with, case-insensitive search scrolls the found row to the top without making
        // it the current row.
        const int found = FindItem(m_searchText, m_searchColumn, 4, false);
        if (found >= 0)
            setTopRow(found);
    }
    // The host may change or clear keyAscii in its handler; editorKey reads the new value back.
    Q_EMIT KeyPress(keyAscii);
    return true;
}

void DataGrid::gridKeyUp(int keyCode, int shift)
{
    m_keyHandled = false;
    Q_EMIT KeyUp(keyCode, shift);
}

void DataGrid::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    // A handler may destroy the grid, so the character step runs only while the grid still exists.
    const QPointer<DataGrid> self(this);
    try {
        gridKeyDown(Vb::keyCode(event), Vb::shiftState(event->modifiers()));
        if (self && !event->text().isEmpty()) {
            int ascii = event->text().at(0).unicode();
            gridKeyPress(ascii);
        }
    } catch (const VbError &) {
        // A handler's bad index ends the key; the grid shows no message.
    }
}

void DataGrid::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
    if (event->isAutoRepeat())
        return;
    gridKeyUp(Vb::keyCode(event), Vb::shiftState(event->modifiers()));
}

void DataGrid::editorKey(QKeyEvent *event, bool &eat)
{
    // The grid sees the editor's keys first.
    const QPointer<DataGrid> self(this);
    eat = false;
    try {
        // Keys the grid consumes never reach the editor.
        if (gridKeyDown(Vb::keyCode(event), Vb::shiftState(event->modifiers()))) {
            eat = true;
            return;
        }
        if (!self)
            return;
        if (!event->text().isEmpty()) {
            int ascii = event->text().at(0).unicode();
            const int typed = ascii;
            // A character that is refused or cleared to 0 is eaten. A replaced character is
            // inserted in the editor instead of the typed one.
            if (!gridKeyPress(ascii) || ascii == 0) {
                eat = true;
            } else if (ascii != typed) {
                m_txtEdit->insert(QString(QChar(ascii)));
                eat = true;
            }
        }
        // Once a handler has closed the edit, the hidden editor gets no more keys.
        if (!m_txtEdit->isVisible())
            eat = true;
    } catch (const VbError &) {
        eat = true;
    }
}
