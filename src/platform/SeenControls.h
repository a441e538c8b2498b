#pragma once

class QCoreApplication;
class QWidget;

// The keyboard lands only on a control the user can see. A control can be seen when it is shown
// and no sibling shown over it (of the control or of a parent inside its window), such as a panel
// a window shows over part of itself, lies across its centre. A window here is a top-level window
// or a sub-window (a module window in the main window): each is its own Tab scope.
//
// Four rules hold in every window, kept by one application-wide watch:
// - Tab and Shift+Tab pass over a control that cannot be seen, and so does the keyboard Qt hands
//   to a window that becomes active;
// - Tab and Shift+Tab stay in the window they start in: Qt walks a sub-window's own controls
//   only, but a window's walk goes on into its sub-windows (the module windows of the main
//   window), whose controls Tab passes over too;
// - a panel shown over the control that has the keyboard takes the keyboard (its first control
//   that can be seen); its opener may then put it elsewhere;
// - a panel hidden with the keyboard in it hands the keyboard back to the control that had it when
//   the panel was shown, or to the next control after that one that can be seen.
// A panel is a widget inside a window that does not take the keyboard itself (a frame, a picture
// box); a list or box shown over others hides them from Tab without being a panel.
namespace SeenControls {

bool canBeSeen(const QWidget *control);

// True for a control that Tab could give the keyboard to: it takes Tab focus, is enabled and can
// be seen.
bool takesKeyboard(const QWidget *control);

// The first control inside `area` (a window or a panel) in its window's Tab order that takes the
// keyboard; nullptr when there is none.
QWidget *first(const QWidget *area);

// The next control after `from` (the one before it when `forward` is false) in its window's Tab
// order that takes the keyboard, wrapping around; nullptr when there is none.
QWidget *next(const QWidget *from, bool forward = true);

// Installs the watch; done once when the application object is made (with the held-key watch).
void watch(QCoreApplication *app);

} // namespace SeenControls
