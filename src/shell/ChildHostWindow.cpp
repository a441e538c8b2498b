/*
 * Base of module windows: it reports activation to the host, runs Form_Unload and drops its tab on
 * the first close only, and keeps an optional title bar as wide as itself.
 */
#include "ChildHostWindow.h"

#include "ChildHost.h"

#include <QCloseEvent>

ChildHost::Window::Window(QWidget *parent)
    : QWidget(parent)
{
}

void ChildHost::Window::Form_Activate()
{
    ChildHost::ActivateChild(this);
}

void ChildHost::Window::closeEvent(QCloseEvent *event)
{
    if (!m_unloaded) {
        m_unloaded = true;
        Form_Unload();
        ChildHost::RemoveChild(objectName());
    }
    event->accept();
}

void ChildHost::Window::resizeEvent(QResizeEvent *event)
{
    if (m_titleBar)
        m_titleBar->resize(width(), m_titleBar->height());
    QWidget::resizeEvent(event);
}
