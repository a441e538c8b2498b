#pragma once

#include <QPixmap>
#include <QString>

class QWidget;

// What a module window needs of the main window's child registry. The main window registers
// itself as the host; without a host (a window tested on its own) the calls do nothing.
namespace ChildHost {

class Host
{
public:
    virtual ~Host() = default;
    // Opens a window as a child, one tab per window name.
    virtual void AddChild(QWidget *child, bool closeButton) = 0;
    // Makes the child's tab current.
    virtual void ActivateChild(QWidget *child) = 0;
    // Drops the tab of the window of that name (called when a child is unloaded).
    virtual void RemoveChild(const QString &formName) = 0;
    // The ribbon's current background picture and back colour (&HBBGGRR), handed to children.
    virtual QPixmap LoadBackground() const = 0;
    virtual quint32 BackColor() const = 0;
    // The main window's side tab `index` expanded or collapsed.
    virtual void setSideTabExpanded(int index, bool expanded) = 0;
    // The open module window of that name, or a new one (not yet added as a child); nullptr when
    // the program has no window of that name.
    virtual QWidget *ModuleWindow(const QString &name) { return nullptr; }
};

void setHost(Host *host);
Host *host();

void AddChild(QWidget *child, bool closeButton);
void ActivateChild(QWidget *child);
void RemoveChild(const QString &formName);
// A module window by name, as the host gives it; nullptr without a host. Windows open windows
// of other libraries this way, without including their headers.
QWidget *moduleWindow(const QString &name);

// The look a window receives from outside: its background picture (drawn at the top-left
// corner over the back colour) and its back colour (&HBBGGRR). A window or control that
// declares a writable property "Picture" (QPixmap) or "BackColor" (quint32) gets the value
// through it; any other widget gets it painted for it (palette and a picture painter).
void setPicture(QWidget *window, const QPixmap &picture);
void setBackColor(QWidget *widget, quint32 color);
// The host's current background picture and back colour given to a window, as the main window
// hands them to the windows it opens; nothing without a host.
void giveLook(QWidget *window);

} // namespace ChildHost
