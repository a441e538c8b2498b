#pragma once

class QKeyEvent;
class QWidget;

// One press of a key is one fresh key-down; what a key sends while it is held down is no press
// of its own. On Windows a held key sends key-downs marked as repeats and one key-up at the end.
// On X11 it sends key-up/key-down pairs that carry one and the same time, and Qt marks a pair as
// a repeat only when the key-down is already queued behind the key-up, which it often is not.
// Whatever saves, deletes, prints or answers a box on a key-down asks here first.
//
// The application's key events are watched from the moment the application object exists, so
// that the key-up of a pair is seen wherever it went (a box, say) before its key-down arrives.
// Two rules then hold for every window: a QAction or QShortcut whose autoRepeat is off fires once
// per press of its keys (Qt leaves out the repeats it marks, the watch the ones it does not), and
// a button without autoRepeat is pressed by Space or Enter only on a fresh key-down, so a held key
// clicks it once.
namespace HeldKeys {

// True for a key-down (a key press or the shortcut try that comes before it) sent by a key held
// down: Qt's repeat mark, or the time of the last key-up of the same key. Key events without a
// time, as tests usually send them, keep Qt's mark alone.
bool isHeld(const QKeyEvent *event);

// True while a key-down of a held key is being delivered, for handlers that are given a key code
// rather than the event (a grid's KeyDown). False again once a key-up arrives.
bool deliveringHeldKey();

// The window (a message or input box, a picker) is answered only by a fresh key-down: a key held
// down when it came up neither answers it nor fires its buttons' shortcuts until it is pressed
// again. Text typed into its entry box and moves through its lists still repeat; Enter, Escape
// and keys on its buttons do not.
void takeFreshKeysOnly(QWidget *window);

} // namespace HeldKeys
