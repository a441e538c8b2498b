#pragma once

#include <QPoint>
#include <QTimer>

#include <functional>

// The pressed look of the tool and menu buttons is held for a moment after a press. A release
// that comes meanwhile is handled when the hold ends (no sleep, no nested loop); a new press
// first finishes a release still pending.
class PressHold
{
public:
    PressHold(int milliseconds, std::function<void(const QPoint &)> onRelease)
        : m_onRelease(std::move(onRelease))
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(milliseconds);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { finish(); });
    }

    // Call at the start of a press, before the pressed look is drawn.
    void finishPending()
    {
        if (m_pending) {
            m_timer.stop();
            finish();
        }
    }
    // Call once the pressed look is drawn.
    void start() { m_timer.start(); }
    // A release: handled now, or when the hold ends.
    void release(const QPoint &pos)
    {
        if (m_timer.isActive()) {
            m_pending = true;
            m_pendingPos = pos;
            return;
        }
        m_onRelease(pos);
    }

private:
    void finish()
    {
        if (!m_pending)
            return;
        m_pending = false;
        m_onRelease(m_pendingPos);
    }

    QTimer m_timer;
    bool m_pending = false;
    QPoint m_pendingPos;
    std::function<void(const QPoint &)> m_onRelease;
};
