/*
 * Draws and runs the start-up splash: a frameless, always-on-top window painted with a sky
 * gradient and a road, three 48-pixel icon tiles drawn in code, and a fade driven by the member
 * timer. The constructor starts the timer at once. Each Timer1_Timer tick lowers the opacity, and
 * the last tick closes the window and opens the main window. Escape or losing activation only
 * disables input and keeps the timer running. closeEvent refuses every close until the fade has
 * finished.
 */
#include "frmSplash2.h"
#include "ui_frmSplash2.h"

#include "modWMSFunction.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace {

const QColor kInk(0x1d, 0x3a, 0x5f);
const QColor kAccent(0xf2, 0xa5, 0x1a);

// Every icon shares this base: a transparent 48 by 48 pixmap with a white tile inset one pixel and
// rounded by 8, then the caller's drawing on top. The pen starts as NoPen, so shapes drawn before
// a callback sets a pen have no outline.
QPixmap picture(const std::function<void(QPainter &)> &draw)
{
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, 46, 46), 8, 8);
    draw(p);
    return pm;
}

QPixmap truckPicture()
{
    return picture([](QPainter &p) {
        p.setBrush(kInk);
        p.drawRect(QRectF(6, 16, 22, 16));
        p.drawRect(QRectF(29, 22, 11, 10));
        p.setBrush(kAccent);
        p.drawEllipse(QPointF(14, 35), 4, 4);
        p.drawEllipse(QPointF(34, 35), 4, 4);
    });
}

QPixmap cratePicture()
{
    return picture([](QPainter &p) {
        p.setBrush(kAccent);
        p.drawRect(QRectF(10, 12, 28, 24));
        p.setPen(QPen(kInk, 2));
        p.drawLine(QPointF(10, 20), QPointF(38, 20));
        p.drawLine(QPointF(24, 12), QPointF(24, 36));
    });
}

QPixmap documentPicture()
{
    return picture([](QPainter &p) {
        p.setPen(QPen(kInk, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(14, 8, 20, 30));
        // y steps through 15, 21 and 27; the next step, 33, passes 31, so the page gets three text
        // lines.
        for (int y = 15; y <= 31; y += 6)
            p.drawLine(QPointF(18, y), QPointF(30, y));
    });
}

} // namespace

frmSplash2::frmSplash2(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , ui(std::make_unique<Ui::frmSplash2>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // Locks the window at the size the designer form gave it in setupUi.
    setFixedSize(size());
    ui->Image1->setPixmap(truckPicture());
    ui->Image2->setPixmap(cratePicture());
    ui->Image3->setPixmap(documentPicture());
    QFont bold(QStringLiteral("Tahoma"));
    bold.setPointSize(14);
    bold.setBold(true);
    ui->Label1->setFont(bold);
    QPalette light = palette();
    light.setColor(QPalette::WindowText, Qt::white);
    ui->Label1->setPalette(light);
    ui->lblVersion->setPalette(light);

    // The fade starts with the window and ticks once start-up has handed over to the event loop.
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setParent(this);
    Timer1.setInterval(300);
    connect(&Timer1, &QTimer::timeout, this, &frmSplash2::Timer1_Timer);
    Timer1.start();
}

frmSplash2::~frmSplash2() = default;

void frmSplash2::Timer1_Timer()
{
    // The start value 256 is clamped to 255 so the first tick shows full opacity. The ticks then
    // show 255, 206, 156, 106 and 56 out of 255, and the fifth tick leaves 6, which is below 25.
    setWindowOpacity(qMin<int>(m_fade, 255) / 255.0);
    m_fade = qint16(m_fade - 50);
    if (m_fade >= 25)
        return;
    Timer1.stop();
    // Set before close() because closeEvent ignores the close while m_faded is false.
    m_faded = true;
    close();
    modWMSFunction::ShowMainWindow();
}

void frmSplash2::UnloadSplash()
{
    setEnabled(false);
    if (!Timer1.isActive())
        Timer1.start();
}

void frmSplash2::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(0x2b, 0x5c, 0x8a));
    sky.setColorAt(1, kInk);
    p.fillRect(rect(), sky);
    // A road running into the picture, the same artwork as the small pictures.
    QPainterPath road;
    // For a 400 by 300 window the road's top edge runs from x 168 to 232 at y 186, and its bottom
    // edge from 40 to 360.
    road.moveTo(width() * 0.42, height() * 0.62);
    road.lineTo(width() * 0.58, height() * 0.62);
    road.lineTo(width() * 0.9, height());
    road.lineTo(width() * 0.1, height());
    road.closeSubpath();
    p.fillPath(road, QColor(0x14, 0x26, 0x3d));
    p.setPen(QPen(kAccent, 3, Qt::DashLine));
    p.drawLine(QPointF(width() * 0.5, height() * 0.64), QPointF(width() * 0.5, height()));
    p.setPen(QPen(QColor(0x0b, 0x17, 0x26), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1)); // the fixed single border
}

void frmSplash2::showEvent(QShowEvent *event)
{
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    QWidget::showEvent(event);
}

void frmSplash2::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        UnloadSplash();
}

void frmSplash2::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        UnloadSplash();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmSplash2::closeEvent(QCloseEvent *event)
{
    // Only the end of the fade closes the splash; the main window follows it.
    if (!m_faded) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
