#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

// Message and input boxes with the buttons, icons and results of the VB run-time.
namespace Vb {

enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// Shows a message box; an empty title shows the application's title. Returns the button chosen.
int MsgBox(const QString &prompt, int buttons = vbOKOnly, const QString &title = QString());

// Shows an input box; returns the text typed, or the empty text when cancelled.
QString InputBox(const QString &prompt, const QString &title = QString(),
                 const QString &defaultText = QString());

} // namespace Vb

// Every place where the program waits on the user or hands something to the desktop goes
// through this seam, so that tests can answer it and see what the user would have seen.
namespace Platform {

// The application's title shown by boxes without a title of their own.
QString applicationTitle();

// File pickers; the empty text when cancelled.
QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter);
QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter);
// A folder-only picker with the given window title, accept-button text and name label.
QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                             const QString &acceptLabel = QString(),
                             const QString &fileNameLabel = QString());

// Lets the user choose and set up a printer; false when cancelled.
bool choosePrinter(QPrinter *printer, QWidget *parent);

// Sets the printer up as the system's default printer. When the machine has none, says so in
// one message box and returns false: the caller prints nothing and changes nothing.
bool useDefaultPrinter(QPrinter *printer);
// The message shown when there is no default printer.
QString noPrinterMessage();
// Called as each print job begins on a printer that was set up here, before it is drawn.
// Nothing happens on a real printer; under the scripted responder the job is listed (and may
// go to a file of its own).
void beginPrintJob(QPrinter *printer);

// Hands a local file or an address to the desktop's program for it and returns at once. `failed`
// runs once when no program took it: at once when the desktop's opener is missing or could not be
// started, otherwise from the event loop whenever the opener reports its failure, which may be
// seconds later (the window that asked may be gone by then, so it holds only values).
void openLocalFile(const QString &path, std::function<void()> failed);
void openUrl(const QUrl &url, std::function<void()> failed);

// Shows a window modally and returns when it is closed. A QDialog's result is returned.
int showModal(QWidget *window);

// One box or dialog as the user would have met it.
struct DialogRecord
{
    enum Kind { Message, Input, OpenFile, SaveFile, Folder, Printer, OpenDocument, OpenAddress, Modal };
    Kind kind = Message;
    QString text;    // prompt, caption, path or address
    QString title;   // title as shown (application title filled in)
    int style = 0;   // message box buttons and icon
    QString detail;  // default text, filter, start folder or window class
    QVariant answer; // what the box gave back
};

// Installed by tests: answers every box from a queue (or a handler) instead of showing it,
// and records each one. Without a queued answer a message box gives its default button, an
// input box its default text, a picker is cancelled, a printer is accepted and an opener succeeds
// (a failed one calls back at once).
class ScriptedResponder
{
public:
    ScriptedResponder();
    ~ScriptedResponder();
    ScriptedResponder(const ScriptedResponder &) = delete;
    ScriptedResponder &operator=(const ScriptedResponder &) = delete;

    static ScriptedResponder *current();

    // Queue the answers of the next boxes, in order.
    void answer(int msgBoxResult);
    // The same, running `meanwhile` while the box is up (what another copy of the program
    // does while the user reads it).
    void answer(int msgBoxResult, std::function<void()> meanwhile);
    void answerText(const QString &text); // input box text or picked file/folder
    void answerCancel();                  // cancels an input box, picker or printer dialog
    void answerOpenFailure();             // the next opener fails
    // Openers are still recorded, but run the desktop's opener (and take no queued answer), so a
    // test can see what the window does when a real opener ends.
    void setDesktopOpener(bool real) { m_desktopOpener = real; }
    bool desktopOpener() const { return m_desktopOpener; }
    // The next modal window: the callback drives it while it is shown, then it is closed.
    void answerModal(std::function<void(QWidget *)> drive);
    // Accepts the next printer dialog with that many copies chosen.
    void answerPrinterCopies(int copies);

    // Where printing goes while the responder is installed (a PDF file). It stands for the
    // default printer and for any printer chosen in the printer dialog.
    void setPrintOutput(const QString &pdfPath) { m_printOutput = pdfPath; }
    QString printOutput() const { return m_printOutput; }
    // The machine has no default printer (the printer dialog is not affected).
    void setNoDefaultPrinter(bool none) { m_noDefaultPrinter = none; }
    bool noDefaultPrinter() const { return m_noDefaultPrinter; }
    // Each print job to a file of its own: the first to the print output, the next ones beside it
    // as "<name>-2.pdf", "<name>-3.pdf" ... Otherwise every job writes the print output anew.
    void setKeepPrintJobs(bool keep) { m_keepPrintJobs = keep; }
    // The files the print jobs went to, in order.
    QStringList printJobs() const { return m_printJobs; }
    QString takePrintJobFile(); // used by the seam

    const QList<DialogRecord> &records() const { return m_records; }
    QList<DialogRecord> records(DialogRecord::Kind kind) const;
    QStringList messages() const; // the texts of the message boxes, in order
    void clear();
    int pendingAnswers() const { return int(m_queue.size()); }

    // Used by the seam.
    struct Answer
    {
        enum Type { Button, Text, Cancel, OpenFailure, Drive, Copies } type = Button;
        int button = 0;
        QString text;
        std::function<void(QWidget *)> drive;
    };
    std::optional<Answer> takeAnswer();
    void record(const DialogRecord &r) { m_records.append(r); }

private:
    QList<Answer> m_queue;
    QList<DialogRecord> m_records;
    QString m_printOutput;
    bool m_noDefaultPrinter = false;
    bool m_keepPrintJobs = false;
    bool m_desktopOpener = false;
    QStringList m_printJobs;
    ScriptedResponder *m_previous = nullptr;
};

} // namespace Platform
