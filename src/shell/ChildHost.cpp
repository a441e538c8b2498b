/*
 * Forwards module windows' child requests to one registered host, kept in a file-level pointer,
 * and does nothing while no host is set. It also gives windows the host's background picture and
 * back colour. A widget that declares a writable "Picture" or "BackColor" property receives the
 * value through that property. Any other widget gets a palette fill and, for the picture, an event
 * filter object that is found again by its object name, so repeated calls reuse it. giveLook reads
 * both values from the host and applies the picture first, then the colour.
 */
#include "ChildHost.h"

#include "VbColor.h"

#include <QEvent>
#include <QMetaProperty>
#include <QPainter>
#include <QWidget>

namespace {

// Set by setHost and read by every forwarding call; while it is null those calls do nothing and
// moduleWindow returns nullptr.
ChildHost::Host *g_host = nullptr;

// Paints a window's picture at its top-left corner, after the back colour is filled and before
// the window's own painting, as a form's Picture is shown.
class PicturePainter : public QObject
{
public:
    // Parented to the window, so it is deleted with it; the object name is what setPicture
    // searches for, so a second call reuses this filter instead of stacking another.
    explicit PicturePainter(QWidget *window)
        : QObject(window)
    {
        setObjectName(QStringLiteral("pb_picturePainter"));
        window->installEventFilter(this);
    }
    void setPicture(const QPixmap &picture) { m_picture = picture; }

protected:
    // The filter sees the Paint event before the window's own paintEvent, so the picture lies
    // under whatever the window paints. Returning false always lets the event go on. Comparing
    // with the parent ignores any other object the filter might watch.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_picture.isNull() && watched == parent()) {
            QPainter painter(static_cast<QWidget *>(watched));
            painter.drawPixmap(0, 0, m_picture);
        }
        return false;
    }

private:
    QPixmap m_picture;
};

// Only a property declared in the meta-object counts; a dynamic property set earlier with
// setProperty is not found by indexOfProperty, so it does not divert the value.
bool hasWritableProperty(const QObject *object, const char *name)
{
    const int index = object->metaObject()->indexOfProperty(name);
    return index >= 0 && object->metaObject()->property(index).isWritable();
}

} // namespace

void ChildHost::setHost(Host *host)
{
    g_host = host;
}

ChildHost::Host *ChildHost::host()
{
    return g_host;
}

void ChildHost::AddChild(QWidget *child, bool closeButton)
{
    if (g_host)
        g_host->AddChild(child, closeButton);
}

void ChildHost::ActivateChild(QWidget *child)
{
    if (g_host)
        g_host->ActivateChild(child);
}

void ChildHost::RemoveChild(const QString &formName)
{
    if (g_host)
        g_host->RemoveChild(formName);
}

QWidget *ChildHost::moduleWindow(const QString &name)
{
    return g_host ? g_host->ModuleWindow(name) : nullptr;
}

void ChildHost::setPicture(QWidget *window, const QPixmap &picture)
{
    if (!window)
        return;
    if (hasWritableProperty(window, "Picture")) {
        window->setProperty("Picture", picture);
        return;
    }
    // The cast guards against some other direct child that happens to carry the same object name;
    // only a PicturePainter is reused.
    auto *painter = dynamic_cast<PicturePainter *>(
        window->findChild<QObject *>(QStringLiteral("pb_picturePainter"), Qt::FindDirectChildrenOnly));
    if (!painter)
        painter = new PicturePainter(window);
    painter->setPicture(picture);
    // Auto-fill makes Qt paint the palette's Window colour first, which gives the picture its back
    // colour underneath.
    window->setAutoFillBackground(true);
    // Schedules a repaint so a changed picture shows without waiting for the next paint.
    window->update();
}

void ChildHost::setBackColor(QWidget *widget, quint32 color)
{
    if (!widget)
        return;
    if (hasWritableProperty(widget, "BackColor")) {
        widget->setProperty("BackColor", color);
        return;
    }
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, VbColor::toColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void ChildHost::giveLook(QWidget *window)
{
    if (!g_host || !window)
        return;
    // Both fallback paths turn auto-fill on, so a plain widget ends up with the colour filled and
    // the picture drawn over it.
    setPicture(window, g_host->LoadBackground());
    setBackColor(window, g_host->BackColor());
}
