/*
 * Routes every box, picker, printer choice, desktop hand-over and modal window either to the real
 * Qt dialog or, while a ScriptedResponder is installed, to that responder. Each entry point checks
 * the file-wide g_responder first. The scripted path takes the next queued answer whether or not
 * its type fits the box, falls back to a default, appends a DialogRecord and returns what the real
 * dialog would. Printers set up here are renamed per job by beginPrintJob, which must run after
 * setup and before drawing.
 */
#include "Dialogs.h"

#include "DesktopOpener.h"
#include "HeldKeys.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace {

// The innermost installed responder; ScriptedResponder's constructor and destructor push and pop
// it, so responders must end in the reverse order of their creation.
Platform::ScriptedResponder *g_responder = nullptr;

QString titleOrApp(const QString &title)
{
    return title.isEmpty() ? Platform::applicationTitle() : title;
}

// The buttons of a message box style, in their order on the box.
QList<int> buttonsOf(int style)
{
    using namespace Vb;
    // The low three bits pick the set: vbYesNo | vbQuestion is 36, and 36 & 7 is 4, giving Yes
    // then No; 6 and 7 fall to OK alone.
    switch (style & 0x7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

int defaultButtonOf(int style)
{
    const QList<int> buttons = buttonsOf(style);
    // Bits 8 and 9 give the index: vbDefaultButton2 (256) gives 1, the No of vbYesNo; an index
    // past the set, such as vbDefaultButton3 on two buttons, falls back to the first.
    const int index = (style >> 8) & 0x3;
    return buttons.value(index, buttons.first());
}

QMessageBox::StandardButton standardOf(int vbButton)
{
    using namespace Vb;
    switch (vbButton) {
    case vbOK: return QMessageBox::Ok;
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon iconOf(int style)
{
    // Only bits 0x70 count: vbExclamation | vbYesNo is 52, which masks back to 48, while a value
    // such as 80 shows no icon.
    switch (style & 0x70) {
    case Vb::vbCritical: return QMessageBox::Critical;
    case Vb::vbQuestion: return QMessageBox::Question;
    case Vb::vbExclamation: return QMessageBox::Warning;
    case Vb::vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

namespace Vb {

int MsgBox(const QString &prompt, int buttons, const QString &title)
{
    Platform::DialogRecord rec;
    rec.kind = Platform::DialogRecord::Message;
    rec.text = prompt;
    rec.title = titleOrApp(title);
    rec.style = buttons;
    // Scripted: the next answer is taken even when it is neither a button nor cancel, and such an
    // answer leaves the default button.
    if (g_responder) {
        int result = defaultButtonOf(buttons);
        if (auto a = g_responder->takeAnswer(); a && a->type == Platform::ScriptedResponder::Answer::Button) {
            // The meanwhile work runs before the result is returned, with no widget because no box
            // exists.
            if (a->drive)
                a->drive(nullptr);
            // The queued button is returned as given, even one the style does not show.
            result = a->button;
        }
        else if (a && a->type == Platform::ScriptedResponder::Answer::Cancel)
            result = buttonsOf(buttons).contains(vbCancel) ? vbCancel : defaultButtonOf(buttons);
        rec.answer = result;
        g_responder->record(rec);
        return result;
    }
    // Buttons are added in buttonsOf order, so the clicked standard button maps back to its VB
    // value below.
    QMessageBox box(iconOf(buttons), rec.title, prompt, QMessageBox::NoButton, QApplication::activeWindow());
    const QList<int> list = buttonsOf(buttons);
    for (int b : list)
        box.addButton(standardOf(b));
    box.setDefaultButton(standardOf(defaultButtonOf(buttons)));
    // Escape answers Cancel when the box has it, or the only button of a one-button box.
    if (list.contains(vbCancel))
        box.setEscapeButton(standardOf(vbCancel));
    else if (list.size() == 1)
        box.setEscapeButton(standardOf(list.first()));
    // The key whose click raised the box may still be held down: only a new press answers it.
    HeldKeys::takeFreshKeysOnly(&box);
    const int clicked = box.exec();
    for (int b : list)
        if (standardOf(b) == clicked)
            return b;
    // When no listed button matched, Cancel if shown, else the first button.
    return list.contains(vbCancel) ? vbCancel : list.first();
}

QString InputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    Platform::DialogRecord rec;
    rec.kind = Platform::DialogRecord::Input;
    rec.text = prompt;
    rec.title = titleOrApp(title);
    rec.detail = defaultText;
    // Scripted: a Text answer replaces the default text, Cancel empties it, and any other type is
    // consumed and leaves the default.
    if (g_responder) {
        QString result = defaultText;
        if (auto a = g_responder->takeAnswer()) {
            if (a->type == Platform::ScriptedResponder::Answer::Text)
                result = a->text;
            else if (a->type == Platform::ScriptedResponder::Answer::Cancel)
                result.clear();
        }
        rec.answer = result;
        g_responder->record(rec);
        return result;
    }
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(rec.title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    HeldKeys::takeFreshKeysOnly(&dialog);
    // Cancelling gives the empty text, the same as accepting an empty field.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

} // namespace Vb

namespace Platform {

QString applicationTitle()
{
    return QStringLiteral("PayrollBilling");
}

namespace {

// Taken by value so the answer can be filled in; only a Text answer gives a path, so Cancel, no
// answer or any other type reads as a cancelled picker.
QString answerPath(DialogRecord rec)
{
    QString result;
    if (auto a = g_responder->takeAnswer(); a && a->type == ScriptedResponder::Answer::Text)
        result = a->text;
    rec.answer = result;
    g_responder->record(rec);
    return result;
}

// A picker takes its Enter and Escape only from a fresh press: the key whose click raised it may
// still be held down.
QString pickFile(QFileDialog &dialog)
{
    HeldKeys::takeFreshKeysOnly(&dialog);
    // A rejected dialog and an accepted one with no selection both give the empty text.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (g_responder)
        return answerPath({DialogRecord::OpenFile, caption, caption, 0, filter + u'|' + dir, {}});
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return pickFile(dialog);
}

QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (g_responder)
        return answerPath({DialogRecord::SaveFile, caption, caption, 0, filter + u'|' + dir, {}});
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return pickFile(dialog);
}

QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                             const QString &acceptLabel, const QString &fileNameLabel)
{
    if (g_responder)
        return answerPath({DialogRecord::Folder, caption, caption, 0, dir, {}});
    QFileDialog dialog(parent, caption, dir);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    // A widget-based dialog, on which the labels below are set.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (!acceptLabel.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, acceptLabel);
    if (!fileNameLabel.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, fileNameLabel);
    return pickFile(dialog);
}

bool choosePrinter(QPrinter *printer, QWidget *parent)
{
    if (g_responder) {
        DialogRecord rec{DialogRecord::Printer, QStringLiteral("Print"), QStringLiteral("Print"), 0, {}, {}};
        bool accepted = true;
        int copies = 1;
        // Cancel refuses; Copies accepts with its count carried in button; any other type is
        // consumed and accepts one copy.
        if (auto a = g_responder->takeAnswer(); a && a->type == ScriptedResponder::Answer::Cancel)
            accepted = false;
        else if (a && a->type == ScriptedResponder::Answer::Copies)
            copies = a->button;
        if (accepted && printer) {
            // An accepted printer writes a PDF to the print output, which is what beginPrintJob
            // later recognizes.
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(g_responder->printOutput());
            printer->setCopyCount(copies);
        }
        rec.answer = accepted;
        g_responder->record(rec);
        return accepted;
    }
    QPrintDialog dialog(printer, parent);
    HeldKeys::takeFreshKeysOnly(&dialog);
    return dialog.exec() == QDialog::Accepted;
}

QString noPrinterMessage()
{
    return QStringLiteral("There is no default printer on this computer, so nothing was printed. "
                          "Set up a printer and try again.");
}

bool useDefaultPrinter(QPrinter *printer)
{
    bool available = false;
    if (g_responder) {
        available = !g_responder->noDefaultPrinter();
        if (available && printer) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(g_responder->printOutput());
        }
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        available = !info.isNull();
        if (available && printer) {
            printer->setOutputFormat(QPrinter::NativeFormat);
            printer->setPrinterName(info.printerName());
        }
    }
    // The message goes through MsgBox, so under a responder it is recorded as a Message and
    // consumes a queued answer if one waits.
    if (!available)
        Vb::MsgBox(noPrinterMessage(), Vb::vbExclamation);
    return available;
}

void beginPrintJob(QPrinter *printer)
{
    // Real printers, a null printer and non-PDF output are left untouched.
    if (!g_responder || !printer || printer->outputFormat() != QPrinter::PdfFormat)
        return;
    // Only printers set up here (their output is the print output or an earlier job's file).
    const QString output = printer->outputFileName();
    // Accepting earlier job files lets a printer reused for a later job be renamed again.
    if (output != g_responder->printOutput() && !g_responder->printJobs().contains(output))
        return;
    // The printer's output becomes the next job file, which is listed in printJobs().
    printer->setOutputFileName(g_responder->takePrintJobFile());
}

namespace {

// Runs the desktop's opener; `failed` runs when it could not be started or reports a failure.
void openOnDesktop(const QUrl &target, std::function<void()> failed)
{
    // The lambda holds its own copy of failed, since it may run long after this call returns.
    const bool started = DesktopOpener::open(target, [failed](bool opened) {
        if (!opened && failed)
            failed();
    });
    // When the opener could not start, its callback never runs, so the failure is reported here at
    // once.
    if (!started && failed)
        failed();
}

void handOver(DialogRecord::Kind kind, const QString &what, const QUrl &target, std::function<void()> failed)
{
    if (!g_responder) {
        openOnDesktop(target, std::move(failed));
        return;
    }
    // With the real opener, the record's answer stays empty because the outcome only arrives
    // later.
    if (g_responder->desktopOpener()) {
        g_responder->record({kind, what, QString(), 0, QString(), QVariant()});
        openOnDesktop(target, std::move(failed));
        return;
    }
    bool ok = true;
    // Any other queued answer is consumed and counts as success; a scripted failure calls failed
    // before this returns, not from the event loop.
    if (auto a = g_responder->takeAnswer(); a && a->type == ScriptedResponder::Answer::OpenFailure)
        ok = false;
    g_responder->record({kind, what, QString(), 0, QString(), ok});
    if (!ok && failed)
        failed();
}

} // namespace

void openLocalFile(const QString &path, std::function<void()> failed)
{
    // Made absolute against the current folder, while the record keeps the path as given.
    const QUrl file = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    handOver(DialogRecord::OpenDocument, path, file, std::move(failed));
}

void openUrl(const QUrl &url, std::function<void()> failed)
{
    handOver(DialogRecord::OpenAddress, url.toString(), url, std::move(failed));
}

int showModal(QWidget *window)
{
    if (!window)
        return 0;
    // Scripted: the window is really shown so the drive callback can work on it; an answer of
    // another type is consumed and the window is closed undriven.
    if (g_responder) {
        DialogRecord rec{DialogRecord::Modal, window->windowTitle(), window->windowTitle(), 0,
                         QString::fromLatin1(window->metaObject()->className()), {}};
        // The guard notices a window deleted by the callback, so it is then neither read nor
        // closed.
        QPointer<QWidget> guard(window);
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
        if (auto a = g_responder->takeAnswer(); a && a->type == ScriptedResponder::Answer::Drive && a->drive)
            a->drive(window);
        int result = 0;
        if (guard) {
            // Only a QDialog carries a result; any other window gives 0.
            if (auto *dialog = qobject_cast<QDialog *>(guard.data()))
                result = dialog->result();
            guard->close();
        }
        rec.answer = result;
        g_responder->record(rec);
        return result;
    }
    if (auto *dialog = qobject_cast<QDialog *>(window))
        return dialog->exec();
    // A plain window shown modally: wait in a local loop until it is closed or destroyed.
    QPointer<QWidget> guard(window);
    window->setAttribute(Qt::WA_ShowModal, true);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    QEventLoop loop;
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    // Each pass blocks until events arrive; the guard ends the wait when the window is deleted,
    // and hiding it ends it too.
    while (guard && guard->isVisible()) {
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    // A plain window carries no result.
    return 0;
}

ScriptedResponder::ScriptedResponder()
    : m_previous(g_responder)
{
    // From here this responder answers every box until it is destroyed.
    g_responder = this;
}

ScriptedResponder::~ScriptedResponder()
{
    g_responder = m_previous;
}

ScriptedResponder *ScriptedResponder::current()
{
    return g_responder;
}

void ScriptedResponder::answer(int msgBoxResult)
{
    answer(msgBoxResult, nullptr);
}

// meanwhile is wrapped as a drive callback that ignores its widget; MsgBox calls it with nullptr.
void ScriptedResponder::answer(int msgBoxResult, std::function<void()> meanwhile)
{
    Answer a;
    a.type = Answer::Button;
    a.button = msgBoxResult;
    if (meanwhile)
        a.drive = [meanwhile = std::move(meanwhile)](QWidget *) { meanwhile(); };
    m_queue.append(a);
}

void ScriptedResponder::answerText(const QString &text)
{
    Answer a;
    a.type = Answer::Text;
    a.text = text;
    m_queue.append(a);
}

void ScriptedResponder::answerCancel()
{
    Answer a;
    a.type = Answer::Cancel;
    m_queue.append(a);
}

void ScriptedResponder::answerOpenFailure()
{
    Answer a;
    a.type = Answer::OpenFailure;
    m_queue.append(a);
}

void ScriptedResponder::answerModal(std::function<void(QWidget *)> drive)
{
    Answer a;
    a.type = Answer::Drive;
    a.drive = std::move(drive);
    m_queue.append(a);
}

void ScriptedResponder::answerPrinterCopies(int copies)
{
    Answer a;
    a.type = Answer::Copies;
    a.button = copies;
    m_queue.append(a);
}

QString ScriptedResponder::takePrintJobFile()
{
    QString file = m_printOutput;
    if (m_keepPrintJobs && !m_printJobs.isEmpty()) {
        const QFileInfo output(m_printOutput);
        // E.g. print output reports/out.pdf with one job already listed gives reports/out-2.pdf;
        // the first job, and every job without keeping, uses the print output itself.
        file = output.dir().filePath(output.completeBaseName() + QStringLiteral("-%1.").arg(m_printJobs.size() + 1)
                                     + output.suffix());
    }
    // Appended even when the name repeats, so printJobs() counts jobs rather than distinct files.
    m_printJobs.append(file);
    return file;
}

std::optional<ScriptedResponder::Answer> ScriptedResponder::takeAnswer()
{
    // Answers are taken first in, first out; with none queued, each box uses its fallback.
    if (m_queue.isEmpty())
        return std::nullopt;
    return m_queue.takeFirst();
}

QList<DialogRecord> ScriptedResponder::records(DialogRecord::Kind kind) const
{
    QList<DialogRecord> out;
    for (const DialogRecord &r : m_records)
        if (r.kind == kind)
            out.append(r);
    return out;
}

QStringList ScriptedResponder::messages() const
{
    QStringList out;
    for (const DialogRecord &r : m_records)
        if (r.kind == DialogRecord::Message)
            out.append(r.text);
    return out;
}

void ScriptedResponder::clear()
{
    // The print output, the printer and opener settings remain, and the responder stays installed.
    m_queue.clear();
    m_records.clear();
    m_printJobs.clear();
}

} // namespace Platform
