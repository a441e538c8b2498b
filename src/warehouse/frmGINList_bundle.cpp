// The certificate bundle of the current note: its table of contents, the merged certificates
// with the watermark, and the earlier procedures that make a single watermarked file.

#include "frmGINList.h"
#include "ui_frmGINList.h"

#include "Dialogs.h"
#include "PdfFiles.h"
#include "PdfPages.h"
#include "VbRuntime.h"
#include "certbundle.h"
#include "modWMSFunction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

const QString kError = QStringLiteral("Error");
// Missing certificates named in one message at most; the rest are counted.
constexpr int kMissingNamed = 20;

// Shown as a message box; a bundle run shows it twice, once in CreateToC and once in
// cmdCertsGen_Click.
void versionMessage()
{
    Vb::MsgBox(QStringLiteral("Library version: ") + Pdf::libraryVersion());
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The hourglass while files are put together; gone before any message shows.
class WaitCursor
{
public:
    // The cursor is restored in the destructor on every exit from the scope. Copying is deleted so
    // each override is restored exactly once.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

void frmGINList::setUpBundle()
{
    connect(ui->cmdCertsGen, &QPushButton::clicked, this, &frmGINList::cmdCertsGen_Click);
    connect(ui->cmdViewGINCers, &QPushButton::clicked, this, &frmGINList::cmdViewGINCers_Click);
}

// The items are read from the rows of lvGINItems as shown. The heading comes from m_listed, the
// note whose items are listed, and not from the note clicked since. The print date comes from
// m_today.
bool frmGINList::CreateToC()
{
    const int count = ui->lvGINItems->topLevelItemCount();
    setStatus(QString::number(count));
    versionMessage();

    QList<CertBundle::TocItem> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QTreeWidgetItem *row = ui->lvGINItems->topLevelItem(i);
        items.append({row->text(ItemPartNumber), row->text(ItemQty), row->text(ItemBatch)});
    }
    Pdf::Pages doc;
    CertBundle::drawToc(doc, {modWMSFunction::sCompanyName, m_today(), m_listed.documentNumber, m_listed.date,
                              m_listed.account},
                        items);

    const QString path = CertBundle::tocPath();
    // The folder is created first, since save cannot create missing directories.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!doc.save(path)) {
        Vb::MsgBox(QStringLiteral("Error, file could not be written."), Vb::vbCritical, kError);
        return false;
    }
    Vb::MsgBox(QStringLiteral("File ") + shown(path) + QStringLiteral(" written successfully."));
    return true;
}

void frmGINList::cmdViewGINCers_Click()
{
    cmdCertsGen_Click();
}

// Old files are removed first, so a run that stops early cannot leave an earlier bundle to be
// opened. The steps then run in order: missing check, table of contents, merge.
void frmGINList::cmdCertsGen_Click()
{
    if (!removeFiles({CertBundle::mergedPath(), CertBundle::bundlePath(), CertBundle::tocPath()}))
        return;

    // Every certificate must be on file before anything is put together: a bundle that
    // silently lacks some would go to the client as complete.
    QStringList certificates;
    QStringList missing;
    for (int i = 0; i < ui->lvGINItems->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = ui->lvGINItems->topLevelItem(i);
        const QString path = GinListRules::documentPath(modWMSFunction::sCurrentCertsFilePath, row->text(ItemCertificate));
        certificates.append(path);
        if (!modWMSFunction::FileExists(path))
            missing.append(QStringLiteral("  %1. %2: %3").arg(i + 1).arg(row->text(ItemPartNumber), QFileInfo(path).fileName()));
    }
    if (!missing.isEmpty()) {
        const qsizetype more = missing.size() - kMissingNamed;
        if (more > 0) {
            missing.resize(kMissingNamed);
            missing.append(QStringLiteral("  and %1 more").arg(more));
        }
        Vb::MsgBox(QStringLiteral("The certificates of these items are not on file:\n") + missing.join(u'\n')
                       + QStringLiteral("\nThe bundle was not made."),
                   Vb::vbCritical, kError);
        return;
    }

    if (!CreateToC())
        return;
    versionMessage();
    const QString text = CertBundle::watermarkText(modWMSFunction::sCompanyName, modWMSFunction::sCertsPrintoutText,
                                                   m_listed.documentNumber, m_listed.date);
    // The table of contents comes first, then the certificates in list order.
    mergeStampAndOpen(QStringList{CertBundle::tocPath()} + certificates, CertBundle::bundlePath(), text);
}

bool frmGINList::removeFiles(const QStringList &paths)
{
    // Stops at the first file that cannot be deleted; files earlier in the list stay deleted.
    for (const QString &path : paths) {
        if (QFileInfo::exists(path) && !QFile::remove(path)) {
            Vb::MsgBox(QStringLiteral("The file ") + shown(path)
                           + QStringLiteral(" could not be deleted. It may be open in another program."),
                       Vb::vbCritical, kError);
            return false;
        }
    }
    return true;
}

void frmGINList::mergeStampAndOpen(const QStringList &files, const QString &result, const QString &watermarkText)
{
    Pdf::Outcome outcome;
    {
        // The scope closes before any message box, so the wait cursor is gone when the user is
        // told.
        const WaitCursor busy;
        QDir().mkpath(QFileInfo(result).absolutePath());
        outcome = Pdf::mergeFiles(files, result, CertBundle::watermark(watermarkText));
    }
    if (!outcome.ok) {
        Vb::MsgBox(QStringLiteral("The certificates could not be put together.\n") + outcome.error, Vb::vbCritical,
                   kError);
        return;
    }
    openPdf(result);
}

void frmGINList::MergeGINCertificates()
{
    runEarlierProcedure(EarlierTake::Certificates);
}

void frmGINList::MergeGINPartCertificates()
{
    runEarlierProcedure(EarlierTake::PartNumbers);
}

void frmGINList::WatermarkItemCertificate()
{
    runEarlierProcedure(EarlierTake::CurrentItem);
}

void frmGINList::runEarlierProcedure(EarlierTake take)
{
    const QTreeWidgetItem *current = ui->lvGINItems->topLevelItem(m_item);
    // A missing certificate for the current item only offers a request and returns before any file
    // is touched.
    if (take == EarlierTake::CurrentItem && certificateMissing(current)) {
        if (askToRequestCertificate())
            AskforItemCert_Click();
        return;
    }

    const QString result = CertBundle::earlierResultPath();
    if (!removeFiles({CertBundle::earlierMergedPath(), result}))
        return;
    versionMessage();

    const QString folder = CertBundle::earlierCertificatesFolder();
    QStringList files;
    if (take == EarlierTake::CurrentItem) {
        // This selection check runs after the old files have already been removed.
        if (!current || !current->isSelected()) {
            Vb::MsgBox(QStringLiteral("A Part must be selected"), Vb::vbCritical, QStringLiteral("Information"));
            return;
        }
        // File names are appended straight to the folder text, with no separator added.
        files.append(folder + current->text(ItemCertificate) + QStringLiteral(".pdf"));
    }
    for (int i = 0; take != EarlierTake::CurrentItem && i < ui->lvGINItems->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = ui->lvGINItems->topLevelItem(i);
        // Part-number files are not checked for existence here; any missing one surfaces as a
        // merge failure.
        if (take == EarlierTake::PartNumbers) {
            files.append(folder + row->text(ItemPartNumber) + QStringLiteral(".pdf"));
            continue;
        }
        const QString path = GinListRules::documentPath(folder, row->text(ItemCertificate));
        // In the certificate-number take, the first missing file stops the run with nothing
        // merged.
        if (!modWMSFunction::FileExists(path)) {
            Vb::MsgBox(QStringLiteral("There is not all the Certification in the system"), Vb::vbCritical);
            return;
        }
        files.append(path);
    }
    mergeStampAndOpen(files, result, CertBundle::earlierWatermarkText(m_listed.documentNumber, m_listed.date));
}
