#pragma once

#include <QHash>
#include <QString>

#include <functional>

class QWidget;

// The module windows the main window opens, by window name: those listed in
// src/shell/CMakeLists.txt. A command of a window not listed does nothing.
namespace ShellWindows {

using Factory = std::function<QWidget *()>;

QHash<QString, Factory> moduleWindows();

} // namespace ShellWindows
