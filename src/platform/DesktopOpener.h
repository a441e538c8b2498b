#pragma once

#include <functional>

class QUrl;

// Hands a file or an address to the desktop's program for it and reports, later, whether that
// worked. The desktop's opener (xdg-open) may take seconds to give up on a target, so nothing
// waits for it: its exit status arrives through the event loop. QDesktopServices would only say
// that the opener was started.
namespace DesktopOpener {

// Starts the opener and returns at once; false when it could not be started (no opener, a target
// that is no address, no process to run it), and `ended` then never runs. Otherwise `ended` runs
// from the event loop when the opener ends, with true when it opened the target (exit status 0).
// An opener that never ends never reports: some desktops run the program itself in its place.
bool open(const QUrl &target, std::function<void(bool opened)> ended);

} // namespace DesktopOpener
