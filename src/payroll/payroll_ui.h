#pragma once

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class XANPic;

// What the employee windows share: the code check, the employee pictures, error boxes and the
// way one employee window opens another for a person.
namespace PayrollUi {

// A code names the employee's picture file, so one holding anything but letters, digits and
// '-' is refused with a message before any file or row is touched. True when refused.
bool refuseCode(const QString &code);

// Shows a failed write or read (title "Error").
void showError(const QString &text);
// The reason the local database gave, or `fallback` when it gave none.
QString databaseProblem(const QString &fallback);

// Whether the file holds a picture, judged by its content (employee pictures end in ".pic").
bool isPicture(const QString &path);
// Loads the file into the frame when it holds a picture; otherwise the frame keeps what it shows.
bool loadIfPicture(XANPic *frame, const QString &path);
// The frame shows its built-in placeholder.
void showBuiltInPlaceholder(XANPic *frame);
// The picture the frame shows as the bytes of a Windows bitmap file; empty when it shows none.
QByteArray bitmapOf(const XANPic *frame);

// Opens the module window of that name for a person, as the employee windows open each other:
// the name goes into the window's name box, its OpenMe runs (or `lookUp`, given the window), and
// it is added as a child without a close image on its tab. With `dress`, it takes the main
// window's look, and so do the named controls. Nothing happens when the program has no such
// window.
void openForPerson(const QString &windowName, const char *nameBox, const QString &person, bool dress,
                   const QStringList &dressedControls = {}, const std::function<void(QWidget *)> &lookUp = {});

// The open windows of a class, wherever they are shown.
template <class Window>
QList<Window *> openWindows()
{
    QList<Window *> out;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *w = qobject_cast<Window *>(top))
            out.append(w);
        out.append(top->findChildren<Window *>());
    }
    return out;
}

} // namespace PayrollUi
