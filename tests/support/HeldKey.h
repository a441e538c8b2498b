#pragma once

// A key held down on an X11 display, replayed as the X server and Qt's display plugin deliver it:
// a fresh key-down, then, after the repeat delay, pairs of key-up and key-down 40 ms apart that
// carry one time each, Qt marking some as repeats and leaving the others unmarked, then the real
// key-up. Every event goes to the widget that has the keyboard at that moment (a box raised by
// one of them takes the rest), and a key-down is tried as a shortcut first.

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace TestSupport {

class HeldKey
{
public:
    explicit HeldKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QString text = QString())
        : m_key(key)
        , m_modifiers(modifiers)
        , m_text(std::move(text))
    {
        if (m_text.isEmpty() && (key == Qt::Key_Return || key == Qt::Key_Enter))
            m_text = QStringLiteral("\r");
    }

    // Where the keys go while no widget has the keyboard.
    void setFallback(QWidget *widget) { m_fallback = widget; }

    // The fresh key-down.
    void press()
    {
        s_time += 500;
        keyDown(false);
    }

    // The repeats: `pairs` pairs of key-up and key-down. Qt marks two pairs in three; the first
    // of every three is unmarked, as Qt leaves a pair whose key-down was not yet queued.
    void repeat(int pairs)
    {
        for (int i = 0; i < pairs; ++i) {
            s_time += i == 0 ? 500 : 40;
            const bool marked = i % 3 != 0;
            keyUp(marked);
            keyDown(marked);
        }
    }

    // The real key-up.
    void release()
    {
        s_time += 40;
        keyUp(false);
    }

    // A whole hold: the fresh key-down, the repeats, the key-up.
    void hold(int pairs)
    {
        press();
        repeat(pairs);
        release();
    }

private:
    QWidget *receiver() const
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        if (QWidget *focus = QApplication::focusWidget())
            return focus;
        if (QWidget *modal = QApplication::activeModalWidget())
            return modal;
        return m_fallback;
    }

    void keyDown(bool marked)
    {
        QWidget *to = receiver();
        if (to && !qt_sendShortcutOverrideEvent(to, s_time, m_key, m_modifiers, m_text, marked))
            send(QEvent::KeyPress, marked);
        QCoreApplication::processEvents();
    }

    void keyUp(bool marked)
    {
        send(QEvent::KeyRelease, marked);
        QCoreApplication::processEvents();
    }

    void send(QEvent::Type type, bool marked) const
    {
        QWidget *to = receiver();
        if (!to)
            return;
        QKeyEvent event(type, m_key, m_modifiers, m_text, marked);
        event.setTimestamp(s_time);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::sendEvent(to, &event);
    }

    // The X server's clock in milliseconds, the same for every held key of the test program.
    static inline ulong s_time = 100000;

    Qt::Key m_key;
    Qt::KeyboardModifiers m_modifiers;
    QString m_text;
    QPointer<QWidget> m_fallback;
};

} // namespace TestSupport
