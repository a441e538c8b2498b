/*
 * Implements the grid's construction, its stored settings and its redraw protocol, and routes Qt's
 * viewport, focus and theme events to the grid's own drawing. Every picture is drawn off-screen by
 * DrawGrid into m_image, and paintEvent only copies it. setRedraw, RefreshIfRedraw and LockRedraw
 * share the flags m_redraw, m_repaintPending and m_barsPending. Because of these flags, work asked
 * for while redraw is off is replayed when it is turned on again.
 */
#include "DataGrid.h"

#include "VbColor.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

#include <chrono>

// Life cycle, the redraw protocol and the routing of Qt's events to the grid's handlers.

DataGrid::DataGrid(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The grid shows and hides its two bars itself, so Qt's own policies stay off.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int which = 0; which < 2; ++which) {
        QScrollBar *b = bar(which);
        b->setSingleStep(1);
        b->setPageStep(5);
        b->setRange(0, 1);
        // With ScrollTrack off, dragging a bar does not repaint; the grid is drawn once, when the
        // slider is let go.
        connect(b, &QAbstractSlider::sliderReleased, this, [this] {
            if (!m_scrollTrack)
                DrawGrid(true);
        });
    }

    // The default clock gives milliseconds of steady_clock for the typing search; setTickSource
    // replaces it.
    m_ticks = [] {
        return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count());
    };

    // The editor is a child of the viewport, hidden until editing. The event filter lets the grid
    // see its keys first.
    m_txtEdit = new QLineEdit(viewport());
    m_txtEdit->setObjectName(QStringLiteral("txtEdit"));
    m_txtEdit->setFrame(false);
    m_txtEdit->hide();
    m_txtEdit->installEventFilter(this);

    m_autoScrollTimer = new QTimer(this);
    // The timer's timeout drives autoScrollStep every 25 ms.
    m_autoScrollTimer->setInterval(25);
    connect(m_autoScrollTimer, &QTimer::timeout, this, &DataGrid::autoScrollStep);

    // Columns and rows exist before InitProperties, whose setters may redraw or update the bars.
    resetColumns(0);
    Clear();
    InitProperties();
}

DataGrid::~DataGrid() = default;

void DataGrid::InitProperties()
{
    // The loaded values are passed through setBackColorBkg and setBorderStyle, and the metrics are
    // rebuilt. Clearing the tracker last keeps the defaults from counting as changes.
    initStoredProperties(*this, storedProperties());
    setBackColorBkg(m_backColorBkg);
    setBorderStyle(m_borderStyle);
    UpdateMetrics();
    m_changes.clearPropertyChanges();
}

void DataGrid::ReadProperties(const PropertyBag &bag)
{
    readStoredProperties(*this, bag, storedProperties());
    setBackColorBkg(m_backColorBkg);
    setBorderStyle(m_borderStyle);
    // Unlike InitProperties, a load also applies the format string, the theme colour and the
    // scroll bars.
    setFormatString(m_formatString);
    UpdateMetrics();
    ApplyThemeColor();
    UpdateScrollBars();
    m_changes.clearPropertyChanges();
}

void DataGrid::WriteProperties(PropertyBag &bag) const
{
    // Saved in the order the original wrote them; the keys and defaults are those it reads.
    const auto table = storedProperties();
    // The helper writes every table entry with that key, using the same getter and default as the
    // main loop.
    auto write = [&](const QString &key) {
        for (const auto &p : table)
            if (p.key == key)
                bag.WriteProperty(p.key, p.get(*this), p.defaultValue);
    };
    // The resulting order is Font first, then the table's order. The three FocusRect keys come
    // right after DisplayEllipsis, so without a DisplayEllipsis entry they are never written.
    write(QStringLiteral("Font"));
    for (const auto &p : table) {
        if (p.key == QLatin1String("Font") || p.key == QLatin1String("FocusRectMode")
            || p.key == QLatin1String("FocusRectColor") || p.key == QLatin1String("FocusRectStyle"))
            continue;
        bag.WriteProperty(p.key, p.get(*this), p.defaultValue);
        if (p.key == QLatin1String("DisplayEllipsis")) {
            write(QStringLiteral("FocusRectMode"));
            write(QStringLiteral("FocusRectColor"));
            write(QStringLiteral("FocusRectStyle"));
        }
    }
}

void DataGrid::reportChange(const char *key)
{
    m_changes.PropertyChanged(QLatin1String(key));
}

// ---- redraw protocol ---------------------------------------------------------------------------

void DataGrid::setRedraw(bool value)
{
    if (value) {
        m_redraw = true;
        // Turning redraw on replays what RefreshIfRedraw left pending: the bars first, then the
        // metrics and a repaint.
        if (m_barsPending)
            UpdateScrollBars();
        if (m_repaintPending) {
            UpdateMetrics();
            DrawGrid(false);
        }
    } else {
        m_redraw = false;
        // Turning it off drops any pending work, so only requests made after this point are
        // replayed.
        m_repaintPending = false;
        m_barsPending = false;
    }
    reportChange("Redraw");
}

void DataGrid::Refresh()
{
    UpdateMetrics();
    UpdateScrollBars();
    DrawGrid(true);
}

void DataGrid::RefreshIfRedraw()
{
    if (m_redraw) {
        Refresh();
    } else {
        // While redraw is off, a refresh only marks both pending, for setRedraw(true) to catch up.
        m_repaintPending = true;
        m_barsPending = true;
    }
}

void DataGrid::LockRedraw(bool end)
{
    // No nesting: a second begin while locked does nothing.
    if (!end) {
        if (m_locked)
            return;
        m_locked = true;
        // The state before the lock is saved and restored at its end directly, not through
        // setRedraw. Ending the lock therefore replays no pending work, and begin and end must be
        // paired.
        m_lockedRedraw = m_redraw;
        m_redraw = false;
    } else {
        m_locked = false;
        m_redraw = m_lockedRedraw;
    }
}

// ---- Qt events ---------------------------------------------------------------------------------

void DataGrid::paintEvent(QPaintEvent *)
{
    // The picture is drawn off-screen by DrawGrid; a paint only shows it.
    QPainter p(viewport());
    const QRect area = viewport()->rect();
    // A background fill is needed only while the image does not match the viewport's size, for
    // example before a resize has been handled.
    if (m_image.size() != area.size())
        p.fillRect(area, VbColor::toColor(m_backColorBkg));
    if (!m_image.isNull())
        p.drawImage(0, 0, m_image);
}

bool DataGrid::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
        // The image is resized even during a bar update. The bars and picture are redone only
        // outside one, since showing a bar resizes the viewport from within UpdateScrollBars.
        ensureImageSize();
        if (!m_inBarUpdate) {
            UpdateScrollBars();
            // A grid made larger would otherwise show an empty strip until the next change.
            DrawGrid(false);
        }
        // Returning true keeps the base class from handling these events.
        return true;
    case QEvent::Leave:
        m_mouseInside = false;
        if (!m_image.isNull()) {
            // Redrawing the header clears any hot-tracked header cell now that the mouse has left.
            DrawHeader();
            showImage();
        }
        Q_EMIT MouseLeave();
        return true;
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void DataGrid::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // A disabled grid keeps its focus state and picture unchanged.
    if (isEnabled()) {
        m_hasFocus = true;
        DrawGrid(true);
    }
}

void DataGrid::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    if (isEnabled()) {
        m_hasFocus = false;
        DrawGrid(true);
    }
}

void DataGrid::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::ThemeChange) {
        DrawGrid(true);
        Q_EMIT ThemeChanged();
    }
}
