#include "DataGrid.h"

#include "VbError.h"

#include <QScrollBar>
#include <QWheelEvent>

// The two scroll bars: the vertical position is the display position of the first row drawn,
// the horizontal one the index of the first column drawn. Both have a page of 5 and a line of 1;
// a bar whose Max is m lets the position run from 0 to m + 1.

namespace {
constexpr int LargeChange = 5;
}

QScrollBar *DataGrid::bar(int which) const
{
    return which == 0 ? horizontalScrollBar() : verticalScrollBar();
}

int DataGrid::BarValue(int which) const
{
    return bar(which)->value();
}

void DataGrid::setBarValue(int which, int value)
{
    const bool saved = m_programmaticScroll;
    m_programmaticScroll = true;
    bar(which)->setValue(value);
    m_programmaticScroll = saved;
}

int DataGrid::BarMax(int which) const
{
    return m_barMax[which] + LargeChange;
}

void DataGrid::setBarMax(int which, int max)
{
    m_barMax[which] = max;
    const bool saved = m_programmaticScroll;
    m_programmaticScroll = true;
    bar(which)->setRange(0, std::max(max + 1, 0));
    m_programmaticScroll = saved;
}

void DataGrid::setBarVisible(int which, bool visible)
{
    m_barVisible[which] = visible;
    const Qt::ScrollBarPolicy policy = visible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (which == 0) {
        if (horizontalScrollBarPolicy() != policy)
            setHorizontalScrollBarPolicy(policy);
    } else if (verticalScrollBarPolicy() != policy) {
        setVerticalScrollBarPolicy(policy);
    }
}

void DataGrid::UpdateScrollBars()
{
    if (m_inBarUpdate)
        return;
    m_inBarUpdate = true;
    // Showing one bar narrows the room for the other; a second pass settles both.
    for (int pass = 0; pass < 2; ++pass) {
        const bool hBefore = m_barVisible[0];
        const bool vBefore = m_barVisible[1];

        int sum = 0;
        for (const GridColumn &c : m_columns)
            if (c.visible)
                sum += c.pixelWidth;
        bool showH = false;
        if (viewport()->width() < sum) {
            setBarMax(0, Cols() - 1);
            showH = true;
        } else {
            setBarMax(0, Cols());
            // A view scrolled sideways can still be scrolled back.
            showH = BarValue(0) > BarMin(0);
        }
        setBarVisible(0, showH);

        const int fit = ItemsVisible();
        bool showV = false;
        if (RowCount() > fit) {
            setBarMax(1, RowCount() - 1 - fit);
            showV = true;
        } else {
            setBarMax(1, RowCount() - 1);
            showV = BarValue(1) > BarMin(1);
        }
        setBarVisible(1, showV);

        if (m_barVisible[0] == hBefore && m_barVisible[1] == vBefore)
            break;
    }
    m_inBarUpdate = false;
    ensureImageSize();
}

void DataGrid::scrollContentsBy(int, int)
{
    // Moves made by the grid itself repaint where they are made; only the user's scrolling
    // (bar clicks, drags, the bar's menu) comes here.
    if (m_programmaticScroll)
        return;
    bool redraw = true;
    if (horizontalScrollBar()->isSliderDown() || verticalScrollBar()->isSliderDown())
        redraw = m_scrollTrack;
    try {
        UpdateCell();
    } catch (const VbError &) {
    }
    if (redraw)
        DrawGrid(true);
    Q_EMIT Scroll();
}

void DataGrid::scrollStep(int which, int code)
{
    const int before[2] = {BarValue(0), BarValue(1)};
    const int value = BarValue(which);
    switch (code) {
    case 0: // one line up or left
        if (m_barVisible[which])
            setBarValue(which, std::max(value - 1, BarMin(which)));
        break;
    case 1: // one line down or right
        if (m_barVisible[which])
            setBarValue(which, std::min(value + 1, BarMax(which)));
        break;
    case 2: setBarValue(which, value - LargeChange); break;
    case 3: setBarValue(which, value + LargeChange); break;
    case 6: setBarValue(which, BarMin(which)); break;
    case 7: setBarValue(which, BarMax(which)); break;
    default: break;
    }
    if (BarValue(0) == before[0] && BarValue(1) == before[1])
        return;
    try {
        UpdateCell();
    } catch (const VbError &) {
    }
    DrawGrid(true);
    Q_EMIT Scroll();
}

void DataGrid::wheelEvent(QWheelEvent *event)
{
    // One line per wheel message, whatever the distance; Ctrl turns the wheel sideways.
    const int delta = event->angleDelta().y();
    event->accept();
    if (delta == 0)
        return;
    scrollStep((event->modifiers() & Qt::ControlModifier) ? 0 : 1, delta < 0 ? 1 : 0);
}
