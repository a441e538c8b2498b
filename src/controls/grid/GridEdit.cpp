#include "DataGrid.h"

#include "VbColor.h"
#include "VbError.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

// In-place editing: the grid's own borderless text box over the cell, or a control of the host
// window bound to the column. The host may refuse to open an edit (RequestEdit) or to take its
// value (RequestUpdate); a refused value keeps the edit open.

namespace {

qint16 toField16(qint32 value)
{
    if (value < -32768 || value > 32767)
        throw VbError(VbError::Overflow);
    return qint16(value);
}

} // namespace

bool DataGrid::CanEdit() const
{
    return m_editable && !m_lockedInput && m_lastRow >= 0;
}

void DataGrid::BindControl(qint32 Col, QWidget *Ctrl, qint32 MoveControl)
{
    GridColumn &c = column(Col);
    const qint16 flags = toField16(MoveControl);
    c.boundControl = Ctrl;
    c.moveFlags = flags;
}

void DataGrid::EditCell(qint32 Row, qint32 Col)
{
    if (Row < 0 || Row > m_lastRow || Col < 0 || Col > Cols())
        return;
    if (m_editing && !UpdateCell())
        return;
    if (!CanEdit() || m_columns[size_t(Col)].dataType == GridType::CheckBox)
        return;
    bool cancel = false;
    Q_EMIT RequestEdit(Row, Col, cancel);
    if (cancel || Row > m_lastRow || Col > Cols())
        return;
    m_editCol = Col;
    m_editRow = Row;

    if (QWidget *ctrl = m_columns[size_t(Col)].boundControl) {
        // The control is brought into the window that holds the grid, where it stays.
        QWidget *host = parentWidget();
        if (host && ctrl->parentWidget() != host) {
            ctrl->setParent(host);
            m_editorParent = host;
        } else {
            m_editorParent = nullptr;
        }
        MoveEditor();
        ctrl->setEnabled(true);
        ctrl->setVisible(true);
        ctrl->raise();
        ctrl->installEventFilter(this);
        m_editControl = ctrl;
        ctrl->setFocus(Qt::OtherFocusReason);
        m_editing = true;
        return;
    }

    MoveEditor();
    const GridCell &cell = cellAt(Row, Col);
    const int a = cell.alignment;
    Qt::Alignment align = Qt::AlignRight;
    if (a == 0 || a == 4 || a == 8)
        align = Qt::AlignLeft;
    else if (a == 1 || a == 5 || a == 9)
        align = Qt::AlignHCenter;
    m_txtEdit->setAlignment(align | Qt::AlignVCenter);
    QPalette pal = m_txtEdit->palette();
    pal.setColor(QPalette::Base, VbColor::toColor(m_backColorEdit));
    pal.setColor(QPalette::Text, VbColor::toColor(m_foreColorEdit));
    m_txtEdit->setPalette(pal);
    QFont f = font();
    f.setBold(cell.flags & GridFlag::Bold);
    f.setItalic(cell.flags & GridFlag::Italic);
    f.setUnderline(cell.flags & GridFlag::Underline);
    m_txtEdit->setFont(f);
    // The stored value, not the text drawn through the column's format.
    m_txtEdit->setText(cell.text);
    m_txtEdit->selectAll();
    m_txtEdit->show();
    m_txtEdit->setFocus(Qt::OtherFocusReason);
    m_editing = true;
}

void DataGrid::MoveEditor()
{
    if (m_editCol < 0 || m_editCol > Cols() || m_editRow < 0 || m_editRow > m_lastRow)
        return;
    const Bounds b = ColumnBounds(m_editCol);
    const int top = RowTop(m_editRow);
    const int h = m_rows[size_t(m_order[size_t(m_editRow)])].height;
    const int g = m_gridLineWidth;
    QWidget *ctrl = m_columns[size_t(m_editCol)].boundControl;
    if (!ctrl) {
        m_txtEdit->setGeometry(b.left + g, top + g, std::max(b.width - g, 0), std::max(h - g, 0));
        return;
    }
    const quint16 flags = quint16(m_columns[size_t(m_editCol)].moveFlags);
    // The grid's client area within the control's parent (the grid's border included).
    const QPoint origin = ctrl->parentWidget()
                              ? ctrl->parentWidget()->mapFromGlobal(viewport()->mapToGlobal(QPoint(0, 0)))
                              : viewport()->mapToGlobal(QPoint(0, 0));
    QRect r = ctrl->geometry();
    if (flags & 4)
        r.moveLeft(origin.x() + b.left + g);
    if (flags & 8)
        r.moveTop(origin.y() + top + g);
    if (flags & 1)
        r.setHeight(std::max(h - g, 0));
    if (flags & 2)
        r.setWidth(std::max(b.width - g, 0));
    ctrl->setGeometry(r);
}

void DataGrid::hideEditor()
{
    if (m_txtEdit->isVisible()) {
        if (m_txtEdit->hasFocus())
            setFocus(Qt::OtherFocusReason);
        m_txtEdit->hide();
    }
    if (m_editControl) {
        QWidget *ctrl = m_editControl;
        m_editControl = nullptr;
        ctrl->removeEventFilter(this);
        if (ctrl->hasFocus())
            setFocus(Qt::OtherFocusReason);
        ctrl->setVisible(false);
    }
}

void DataGrid::dropEdit()
{
    // The edited row is gone: nothing is written anywhere.
    m_editing = false;
    hideEditor();
    m_editRow = -1;
    m_editCol = -1;
}

bool DataGrid::UpdateCell()
{
    if (!m_editing)
        return true;
    const bool bound = m_editCol >= 0 && m_editCol <= Cols() && m_columns[size_t(m_editCol)].boundControl;
    QString newValue;
    bool ask = true;
    if (!bound) {
        newValue = m_txtEdit->text();
        try {
            ask = newValue != cellAt(m_editRow, m_editCol).text;
        } catch (const VbError &) {
            dropEdit();
            return true;
        }
    }
    if (ask) {
        bool cancel = false;
        const QPointer<DataGrid> self(this);
        Q_EMIT RequestUpdate(m_editRow, m_editCol, newValue, cancel);
        if (!self)
            return false;
        if (cancel)
            return false;
        // The host's handler may have removed the row, which dropped the edit.
        if (!m_editing)
            return true;
    }
    LockRedraw(false);
    m_editing = false;
    hideEditor();
    try {
        cellAt(m_editRow, m_editCol).text = newValue;
    } catch (const VbError &) {
    }
    LockRedraw(true);
    RefreshIfRedraw();
    return true;
}

bool DataGrid::ToggleEdit()
{
    if (!CanEdit())
        return false;
    if (m_editing)
        UpdateCell();
    else if (m_row != -1 && m_col != -1)
        EditCell(m_row, m_col);
    return true;
}

bool DataGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_txtEdit) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            bool eat = false;
            editorKey(static_cast<QKeyEvent *>(event), eat);
            // The editor takes the key itself here, so that a key it ignores does not travel on
            // to the grid and reach the host a second time.
            if (!eat && m_txtEdit->isVisible())
                static_cast<QObject *>(m_txtEdit)->event(event);
            event->accept();
            return true;
        }
        case QEvent::KeyRelease: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (!key->isAutoRepeat())
                keyReleaseEvent(key);
            return false;
        }
        case QEvent::FocusOut: {
            // Leaving the editor for another control keeps the value; a click into the grid
            // leaves that to the grid's mouse handling.
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (m_editing && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
                && QApplication::focusWidget() != this) {
                try {
                    UpdateCell();
                } catch (const VbError &) {
                }
            }
            return false;
        }
        default:
            return false;
        }
    }
    if (watched == m_editControl && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (m_editing && !m_mouseInside && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            try {
                UpdateCell();
            } catch (const VbError &) {
            }
        }
        return false;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}
