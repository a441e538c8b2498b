/*
 * Checks that each module window from ShellWindows::moduleWindows ends up wider than its design
 * width once a 1700-pixel main window adds it as a child, and that a child named XANTitleBar1,
 * where present, matches the window's width. Settings go to a temporary INI folder and dialogs to
 * a scripted responder, both created before the main window.
 */
#include "Dialogs.h"
#include "LocalDb.h"
#include "MDIMainForm.h"
#include "shell_windows.h"

#include "TestSupport.h"

#include <QPointer>
#include <QSettings>

// Every module window the main window opens fills its tab, and its title bar runs across it
// however wide the main window is.
class TestModuleWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void titleBarSpansTheWindow()
    {
        TestSupport::TempAppFolder app;
        QTemporaryDir settings;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
        Platform::ScriptedResponder responder;
        {
            // The main window lives in its own scope so it is destroyed before LocalDb::close
            // runs.
            MDIMainForm main;
            main.showNormal();
            main.resize(1700, 900);
            QApplication::processEvents();
            const auto windows = ShellWindows::moduleWindows();
            QVERIFY(!windows.isEmpty());
            for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
                QPointer<QWidget> window = it.value()();
                // Read before AddChild, so the later check proves the host stretched the window.
                const int designWidth = window->width();
                main.AddChild(window, true);
                QApplication::processEvents();
                QVERIFY2(window, qPrintable(it.key()));
                QVERIFY2(window->width() > designWidth, qPrintable(it.key()));
                if (auto *bar = window->findChild<QWidget *>(QStringLiteral("XANTitleBar1")))
                    QVERIFY2(bar->width() == window->width(), qPrintable(it.key()));
                window->close();
                QApplication::processEvents();
            }
        }
        LocalDb::close();
    }
};

PB_TEST_MAIN(TestModuleWindows)
#include "tst_module_windows.moc"
