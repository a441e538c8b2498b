#pragma once

class QUrl;

// Hands a file or an address to the desktop's program for it and says whether that worked.
// The desktop's opener (xdg-open) is waited for briefly: when it ends within that time its exit
// status counts; when it is still running then, it is taken to have opened the target (some
// desktops run the program itself in the opener's place). QDesktopServices would only say that
// the opener was started.
namespace DesktopOpener {

// How long the opener is waited for, in milliseconds; the window does not answer meanwhile.
constexpr int WaitMs = 2000;

bool open(const QUrl &target, int waitMs = WaitMs);

} // namespace DesktopOpener
