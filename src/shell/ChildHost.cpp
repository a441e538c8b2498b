#include "ChildHost.h"

namespace {
ChildHost::Host *g_host = nullptr;
}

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
