#pragma once

#include <QCursor>

// The 32 x 32 pointing-hand pointer that the tab button, side tab, tool button and menu button
// give to the window they stand on while hovered (our own drawing, hot spot at the finger tip).
QCursor handCursor();
