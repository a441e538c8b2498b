#include "HeldKeys.h"

#include "SeenControls.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace {

const char FreshKeysOnly[] = "pbFreshKeysOnly";

// Sees every key event of the application: the key-up of an X11 repeat may reach one window and
// its key-down another (the box the key-up's click raised).
class KeyWatch : public QObject
{
public:
    using QObject::QObject;

    bool isHeld(const QKeyEvent *event) const
    {
        if (event->isAutoRepeat())
            return true;
        const quint64 time = event->timestamp();
        if (time == 0)
            return false;
        const auto up = m_lastKeyUp.constFind(event->key());
        return up != m_lastKeyUp.cend() && *up == time;
    }

    bool deliveringHeld() const { return m_deliveringHeld; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyRelease: {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->timestamp() != 0)
                m_lastKeyUp.insert(key->key(), key->timestamp());
            m_deliveringHeld = false;
            break;
        }
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            m_deliveringHeld = isHeld(key);
            if (!m_deliveringHeld || !watched->isWidgetType())
                break;
            const auto *widget = static_cast<QWidget *>(watched);
            if (answersBox(widget, key)) {
                // Taken as the box's own key, so that no shortcut is tried with it; its key press
                // then ends here as well.
                if (event->type() == QEvent::ShortcutOverride)
                    key->accept();
                return true;
            }
            if (event->type() == QEvent::KeyPress && pressesButton(widget, key))
                return true;
            break;
        }
        case QEvent::Shortcut:
            // The shortcut try of a held key-down comes right after its override event.
            if (m_deliveringHeld && !repeats(watched))
                return true;
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A key that would answer a box waiting for a fresh press: Enter and Escape, any key on one
    // of its buttons, and any key in a message box (a button's letter answers it). Text typed
    // into an entry box and moves through a picker's list still repeat.
    static bool answersBox(const QWidget *widget, const QKeyEvent *key)
    {
        const QWidget *window = widget->window();
        if (!window->property(FreshKeysOnly).toBool())
            return false;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return true;
        default:
            return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QMessageBox *>(window);
        }
    }

    // A key that presses a button (Qt clicks it on the key-up of Space, or on Enter): a button
    // pressed again by an unmarked repeat would click once more on the next unmarked key-up.
    static bool pressesButton(const QWidget *widget, const QKeyEvent *key)
    {
        const auto *button = qobject_cast<const QAbstractButton *>(widget);
        if (!button || button->autoRepeat())
            return false;
        switch (key->key()) {
        case Qt::Key_Space:
        case Qt::Key_Select:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return true;
        default:
            return false;
        }
    }

    // The owner of a shortcut (a QAction, a QShortcut, a button's mnemonic) says whether it
    // fires again while its keys are held.
    static bool repeats(const QObject *owner)
    {
        const QVariant autoRepeat = owner->property("autoRepeat");
        return !autoRepeat.isValid() || autoRepeat.toBool();
    }

    QHash<int, quint64> m_lastKeyUp;
    bool m_deliveringHeld = false;
};

QPointer<KeyWatch> g_watch;

void watchKeys()
{
    QCoreApplication *app = QCoreApplication::instance();
    auto *watch = new KeyWatch(app);
    app->installEventFilter(watch);
    g_watch = watch;
    // The other rule every window's keyboard follows, watched from the same moment.
    SeenControls::watch(app);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchKeys)

namespace HeldKeys {

bool isHeld(const QKeyEvent *event)
{
    return g_watch ? g_watch->isHeld(event) : event->isAutoRepeat();
}

bool deliveringHeldKey()
{
    return g_watch && g_watch->deliveringHeld();
}

void takeFreshKeysOnly(QWidget *window)
{
    window->setProperty(FreshKeysOnly, true);
}

} // namespace HeldKeys
