// The demo warehouse as scripts/run stages it: the demo notes loaded into a fresh database with
// psql, the certificates of scripts/demo/certificates.txt written by the stage tool, and the
// options read as at start-up. A newcomer's GIN list then makes the bundle of a demo note.

#include "PdfReadback.h"
#include "certbundle.h"
#include "tst_warehouse_support.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>

using namespace WarehouseTest;
using namespace PdfReadback;
using Platform::DialogRecord;

namespace {

const QString kDemoDir = QStringLiteral(PB_DEMO_DIR);

// The certificate numbers scripts/run stages: the words of the list it reads.
QStringList stagedCertificates()
{
    QFile list(kDemoDir + QStringLiteral("/certificates.txt"));
    if (!list.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(list.readAll()).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Runs a program to its end; the empty text when it succeeded, else what it said.
QString runTool(QProcess &p, const QString &program, const QStringList &args)
{
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAll()) + p.errorString();
    return QString();
}

// Loads the demo notes with psql, the docs variable naming the documents folder, as scripts/run.
QString loadDemo(const TestSupport::WarehouseDb &db, const QString &docs)
{
    QProcess psql;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), qEnvironmentVariable("PB_PG_PASSWORD"));
    psql.setProcessEnvironment(env);
    psql.setStandardInputFile(kDemoDir + QStringLiteral("/warehouse_demo.sql"));
    return runTool(psql, QStringLiteral("psql"),
                   {QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-v"),
                    QStringLiteral("docs=") + docs, QStringLiteral("-h"), qEnvironmentVariable("PB_PG_HOST"),
                    QStringLiteral("-p"), qEnvironmentVariable("PB_PG_PORT"), QStringLiteral("-U"),
                    qEnvironmentVariable("PB_PG_USER"), QStringLiteral("-d"), db.databaseName()});
}

} // namespace

class TestDemoWarehouse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every demo note listed, its bundle asked for: a note whose certificates are all staged makes
    // the bundle with them, one certificate to a page after the contents; the others stop at the
    // missing ones. At least one note with items makes it.
    void aDemoNoteMakesItsBundle()
    {
        Lomag lomag;
        PB_NEED_LOMAG(lomag);
        GinListDriver f;
        const QString docs = f.app.path() + QStringLiteral("/demo-documents/");
        const QString loaded = loadDemo(lomag.db, docs);
        QVERIFY2(loaded.isEmpty(), qPrintable(loaded));
        const QStringList staged = stagedCertificates();
        QVERIFY(!staged.isEmpty());
        QProcess tool;
        const QString written = runTool(tool, QStringLiteral(PB_STAGE_TOOL),
                                        QStringList{QStringLiteral("certs"), docs + QStringLiteral("certificates")} + staged);
        QVERIFY2(written.isEmpty(), qPrintable(written));
        modWMSFunction::LoadWMSOptions();
        QCOMPARE(modWMSFunction::sCurrentCertsFilePath, docs + QStringLiteral("certificates/"));

        f.open();
        // The demo's notes are dated a few days back from the server's today.
        f.showRange(QDate::currentDate().addDays(-7), QDate::currentDate().addDays(1));
        const int notes = f.notes()->topLevelItemCount();
        QVERIFY(notes > 0);
        const QSet<QString> onFile(staged.cbegin(), staged.cend());
        QStringList made;
        for (int note = 0; note < notes; ++note) {
            const QString number = f.notes()->topLevelItem(note)->text(frmGINList::NoteDocNumber);
            QTabBar *bar = f.tabs()->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(frmGINList::GinListTab).center());
            f.doubleClickRow(f.notes(), note);
            QStringList certificates;
            bool complete = true;
            for (int i = 0; i < f.items()->topLevelItemCount(); ++i) {
                certificates.append(f.items()->topLevelItem(i)->text(frmGINList::ItemCertificate).trimmed());
                complete = complete && onFile.contains(certificates.last());
            }
            f.responder.clear();
            f.click("cmdCertsGen");
            const QString bundle = CertBundle::bundlePath();
            if (!complete) {
                QVERIFY2(f.messages().value(0).startsWith(QStringLiteral("The certificates of these items are not on file:")),
                         qPrintable(number + ": " + f.messages().join(u'|')));
                QVERIFY2(!QFile::exists(bundle), qPrintable(number));
                continue;
            }
            QCOMPARE(f.opened(DialogRecord::OpenDocument), QStringList{bundle});
            QCOMPARE(pageCount(bundle), 1 + certificates.size());
            QVERIFY2(pageText(bundle, 1).contains(number), qPrintable(number));
            for (int i = 0; i < certificates.size(); ++i) {
                const QString page = pageText(bundle, i + 2);
                QVERIFY2(page.contains(QStringLiteral("number: ") + certificates[i]),
                         qPrintable(number + ": " + page));
            }
            if (!certificates.isEmpty())
                made.append(number);
        }
        QVERIFY2(!made.isEmpty(), "no demo note with items has every certificate on file");
    }
};

PB_TEST_MAIN(TestDemoWarehouse)
#include "tst_demo_warehouse.moc"
