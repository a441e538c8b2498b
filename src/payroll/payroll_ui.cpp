/*
 * Helpers the employee windows share: the code check and its message, error boxes, picture
 * loading, and conversion of a picture to bitmap bytes. openForPerson opens a module window by
 * name, writes the person's name into its name box, runs its lookup and adds it as a child. The
 * public open functions differ only in the window name, the name box, whether the main window's
 * look is applied, and which option controls take its back colour.
 */
#include "payroll_ui.h"

#include "ChildHost.h"
#include "Dialogs.h"
#include "EmployeeStore.h"
#include "FunctionsBoxes.h"
#include "LocalDb.h"
#include "XANPic.h"

#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QPointer>

#include <functional>

namespace PayrollUi {

bool refuseCode(const QString &code)
{
    // A valid code returns at once, with no message.
    if (EmployeeStore::isValidCode(code))
        return false;
    Vb::MsgBox(QStringLiteral("The employee code \"%1\" cannot be used: a code may hold only letters, digits and '-'.")
                   .arg(code),
               Vb::vbExclamation, QStringLiteral("Employee Code"));
    return true;
}

void showError(const QString &text)
{
    Vb::MsgBox(text, Vb::vbCritical, QStringLiteral("Error"));
}

QString databaseProblem(const QString &fallback)
{
    const QString failure = LocalDb::failure();
    // An empty reason from LocalDb falls back to the caller's text.
    return failure.isEmpty() ? fallback : failure;
}

bool isPicture(const QString &path)
{
    if (path.isEmpty())
        return false;
    QImageReader reader(path);
    // The format is judged from the bytes and not from the suffix, so a ".pic" file is read as
    // whatever image it holds.
    reader.setDecideFormatFromContent(true);
    // The whole image is decoded, so a file that fails to decode counts as no picture.
    return !reader.read().isNull();
}

bool loadIfPicture(XANPic *frame, const QString &path)
{
    if (!isPicture(path))
        return false;
    frame->LoadPic(path);
    return true;
}

void showBuiltInPlaceholder(XANPic *frame)
{
    // The box shows its own placeholder for a path that holds no picture.
    frame->LoadPic(QStringLiteral(":/"));
}

QByteArray bitmapOf(const XANPic *frame)
{
    const QPixmap picture = frame->imgPic()->pixmap();
    // An empty frame gives empty bytes rather than a blank bitmap.
    if (picture.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed encoding also gives empty bytes.
    if (!picture.toImage().save(&buffer, "BMP"))
        return QByteArray();
    return bytes;
}

namespace {

// The name into the window's name box, then `lookUp` (given the window) or its OpenMe; with
// `dress` the window and the named controls take the main window's look.
void openForPerson(const QString &windowName, const char *nameBox, const QString &person, bool dress,
                   const QStringList &dressedControls = {}, const std::function<void(QWidget *)> &lookUp = {})
{
    QPointer<QWidget> window = ChildHost::moduleWindow(windowName);
    // A window name the program does not know ends the call here, silently.
    if (!window)
        return;
    if (QWidget *box = window->findChild<QWidget *>(QLatin1String(nameBox)))
        Boxes::setText(box, person);
    // When no lookup is given, OpenMe is invoked by name with a direct call; a window without such
    // a method gets no lookup from here.
    if (lookUp)
        lookUp(window);
    else
        QMetaObject::invokeMethod(window, "OpenMe", Qt::DirectConnection);
    // The lookup or OpenMe may close the window, so the QPointer is checked again after each step.
    if (!window)
        return;
    ChildHost::AddChild(window, false);
    if (!window || !dress)
        return;
    ChildHost::giveLook(window);
    // Without a host, only the look is given and the named controls keep their colours.
    if (ChildHost::Host *host = ChildHost::host()) {
        for (const QString &name : dressedControls) {
            if (QWidget *control = window->findChild<QWidget *>(name))
                ChildHost::setBackColor(control, host->BackColor());
        }
    }
}

const QStringList &deductionOptions()
{
    // The option controls of the deductions window that take the main window's back colour.
    static const QStringList options{QStringLiteral("Option1"), QStringLiteral("Option3"), QStringLiteral("Option4"),
                                     QStringLiteral("Option5"), QStringLiteral("Option6"), QStringLiteral("Option7"),
                                     QStringLiteral("Option8"), QStringLiteral("Option9")};
    return options;
}

} // namespace

void openEmployeeEntry(const QString &person)
{
    openForPerson(QStringLiteral("frmEmployeeEntry"), "Text2", person, true);
}

void openDeductions(const QString &person)
{
    openForPerson(QStringLiteral("frmEmployeeDeductions"), "Text2", person, true, deductionOptions());
}

void openDeductionsWithShort(const QString &person, double shortage)
{
    openForPerson(QStringLiteral("frmEmployeeDeductions"), "Text2", person, true, deductionOptions(),
                  [shortage](QWidget *window) {
                      QMetaObject::invokeMethod(window, "AddMEdeductions", Qt::DirectConnection,
                                                Q_ARG(double, shortage));
                  });
}

void openCrewPayroll(const QString &person)
{
    // The crew payroll window takes the name in Text1 and keeps its own look.
    openForPerson(QStringLiteral("frmEmployeePatroll"), "Text1", person, false);
}

} // namespace PayrollUi
