#pragma once

#include <QString>

class QWidget;

// A folder chooser: lists folders only, and its "Pick folder" button accepts only an existing
// folder. The warehouse options window takes each of its folder settings from it.
namespace modGetOpenFolder {

// Shows the chooser modally over the owner; always returns 0 (callers read PickedFolder).
int PickFolder(QWidget *hWndOwner);

// The folder chosen in the last PickFolder as a full path without a trailing separator, or ""
// when the chooser was cancelled or gave no existing folder.
QString PickedFolder();

} // namespace modGetOpenFolder
