/*
 * Builds a name-to-factory table for every window listed by PB_MODULE_WINDOWS. Each factory
 * constructs a new instance with no arguments and returns it as a QWidget.
 */
#include "shell_windows.h"

#include "shell_module_windows.h"

#include <QWidget>

QHash<QString, ShellWindows::Factory> ShellWindows::moduleWindows()
{
    QHash<QString, Factory> windows;
// #name turns the class name into the key, so a window is found under its exact class name.
#define PB_ADD_WINDOW(name) windows.insert(QStringLiteral(#name), [] { return static_cast<QWidget *>(new name); });
    PB_MODULE_WINDOWS(PB_ADD_WINDOW)
#undef PB_ADD_WINDOW
    return windows;
}
