#pragma once

#include <QHash>
#include <QString>

#include <functional>

class QWidget;

// The module windows the main window opens, by window name. A window is picked up as soon as
// its library is part of the program (its header is found); until then its commands do nothing.
namespace ShellWindows {

using Factory = std::function<QWidget *()>;

QHash<QString, Factory> moduleWindows();

} // namespace ShellWindows
