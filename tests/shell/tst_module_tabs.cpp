#include "Dialogs.h"
#include "LocalDb.h"
#include "MDIMainForm.h"
#include "StyledButton.h"
#include "shell_windows.h"

#include "MainWindowFixture.h"
#include "TestSupport.h"

#include <QPointer>
#include <QSettings>

// Module windows in their tabs of the main window: each fills its tab with its title bar across
// it, and a print preview opened over the list that asked for it hides that list.
class TestModuleTabs : public MainWindowFixture
{
    Q_OBJECT

    QWidget *window(const QString &name) const { return windowsNamed(name).value(0); }

private Q_SLOTS:
    void init()
    {
        makeFolders();
        m_main = std::make_unique<MDIMainForm>();
        m_main->showNormal();
        m_main->resize(1100, 800);
        QApplication::processEvents();
    }
    void cleanup() { closeAll(); }

    void titleBarSpansTheWindow()
    {
        m_main->resize(1700, 900);
        QApplication::processEvents();
        const auto windows = ShellWindows::moduleWindows();
        QVERIFY(!windows.isEmpty());
        for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
            QPointer<QWidget> window = it.value()();
            const int designWidth = window->width();
            m_main->AddChild(window, true);
            QApplication::processEvents();
            QVERIFY2(window && window->width() > designWidth, qPrintable(it.key()));
            if (auto *bar = window->findChild<QWidget *>(QStringLiteral("XANTitleBar1")))
                QVERIFY2(bar->width() == window->width(), qPrintable(it.key()));
            window->close();
            QApplication::processEvents();
        }
    }

    void previewHidesTheListBehindIt_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("preview");
        QTest::newRow("trip status") << "1" << "frmTripStatus" << "frmPreviewTripExpenses";
        QTest::newRow("trip expense report") << "11" << "frmTripReport" << "frmPreviewTripExpenses";
        QTest::newRow("payroll report") << "12" << "frmPayrollReport" << "frmPreviewPayroll";
    }
    void previewHidesTheListBehindIt()
    {
        QFETCH(QString, command);
        QFETCH(QString, list);
        QFETCH(QString, preview);
        m_main->KXVRibbon1_ButtonClick(command, QString());
        QWidget *listWindow = window(list);
        QVERIFY(listWindow);
        Q_EMIT listWindow->findChild<StyledButton *>(QStringLiteral("ButPrev"))->Click();
        QWidget *previewWindow = window(preview);
        QVERIFY(previewWindow);
        QCOMPARE(m_main->activeChild(), previewWindow);
        QVERIFY(listWindow->isVisible());
        // The preview covers the whole client area, where the list window is too.
        QWidget *area = previewWindow->parentWidget();
        QCOMPARE(previewWindow->geometry(), listWindow->geometry());
        QVERIFY(previewWindow->width() > 813 && previewWindow->height() > 610); // larger than its design

        // What the tab shows is the preview alone: the same with the list window there or not.
        const QImage shown = area->grab(previewWindow->geometry()).toImage();
        listWindow->hide();
        const QImage alone = area->grab(previewWindow->geometry()).toImage();
        listWindow->show();
        QCOMPARE(shown, alone);
    }
};

PB_TEST_MAIN(TestModuleTabs)
#include "tst_module_tabs.moc"
