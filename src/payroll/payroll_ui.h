#pragma once

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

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

// Open an employee window for a person, as the employee windows open each other: the name goes
// into the window's name box, the window looks the person up and is added as a child without a
// close image on its tab. The register and the deductions window (its options too) take the main
// window's look; the crew payroll window keeps its own. Nothing happens when the program has no
// such window.
void openEmployeeEntry(const QString &person);
void openDeductions(const QString &person);
// The deductions window with a "Short on last Salary" deduction of that amount prepared.
void openDeductionsWithShort(const QString &person, double shortage);
void openCrewPayroll(const QString &person);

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
