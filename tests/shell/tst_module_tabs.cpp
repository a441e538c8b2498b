#include "Dialogs.h"
#include "LocalDb.h"
#include "MDIMainForm.h"
#include "StyledButton.h"
#include "shell_windows.h"

#include "MainWindowFixture.h"
#include "TabWalk.h"
#include "TestSupport.h"
#include "XanWinTab.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QSettings>

// Module windows in their tabs of the main window: each fills its tab with its title bar across
// it, and a print preview opened over the list that asked for it hides that list.
class TestModuleTabs : public MainWindowFixture
{
    Q_OBJECT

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

    // The keyboard stays in the window it is typed in: with other module windows open beside it,
    // Tab and Shift+Tab walk the shown window's own controls and wrap around inside it.
    void tabWalksOnlyTheWindowShown()
    {
        activateMain();
        const QList<std::pair<const char *, QString>> opened{
            {"3", "frmEmployeeEntry"}, {"13", "FormSettings"}, {"0", "frmTrips"}};
        for (const auto &[command, name] : opened)
            m_main->KXVRibbon1_ButtonClick(QLatin1String(command), QString());
        for (const auto &[command, name] : opened) {
            QWidget *shown = window(name);
            QVERIFY2(shown, qPrintable(name));
            clickTab(name);
            QCOMPARE(m_main->activeChild(), shown);
            QSet<QWidget *> passed;
            for (const bool backwards : {false, true}) {
                const QList<QWidget *> went = TestSupport::pressTab(80, backwards);
                QCOMPARE(went.size(), 80);
                for (int i = 0; i < went.size(); ++i)
                    QVERIFY2(went[i] && shown->isAncestorOf(went[i]),
                             qPrintable(QStringLiteral("%1, %2 press %3 went to %4")
                                            .arg(name, backwards ? "Shift+Tab" : "Tab")
                                            .arg(i + 1)
                                            .arg(TestSupport::describe(went[i]))));
                passed.unite(QSet<QWidget *>(went.cbegin(), went.cend()));
                QCOMPARE(m_main->activeChild(), shown);
                QCOMPARE(currentTab(), name);
            }
            QVERIFY2(passed.size() > 1, qPrintable(name));
        }
    }

    // Closing the window that has the keyboard, here by its tab's close image, hands the keyboard
    // to the window below it, which becomes the one shown.
    void closingTheShownWindowHandsTheKeyboardBelow()
    {
        activateMain();
        m_main->KXVRibbon1_ButtonClick(QStringLiteral("13"), QString());
        m_main->KXVRibbon1_ButtonClick(QStringLiteral("21"), QString());
        QWidget *settings = window(QStringLiteral("FormSettings"));
        QPointer<QWidget> options = window(QStringLiteral("frmOptions"));
        QVERIFY(settings && options);
        TestSupport::pressTab(3);
        QVERIFY(options->isAncestorOf(QApplication::focusWidget()));
        XanWinTab *tab = strip()->button(int(tabNames().indexOf(QStringLiteral("frmOptions"))));
        QVERIFY(tab->CloseButton());
        QTest::mouseClick(tab, Qt::LeftButton, {}, tab->closeRect().center());
        QTRY_VERIFY(options.isNull());
        QCOMPARE(m_main->activeChild(), settings);
        QCOMPARE(currentTab(), QStringLiteral("FormSettings"));
        QVERIFY2(settings == QApplication::focusWidget() || settings->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(TestSupport::describe(QApplication::focusWidget())));
        const QList<QWidget *> went = TestSupport::pressTab(20);
        QCOMPARE(went.size(), 20);
        for (QWidget *w : went)
            QVERIFY2(w && settings->isAncestorOf(w), qPrintable(TestSupport::describe(w)));
    }

    // Every multi-line box of the module windows passes Tab on to the next control, as the
    // windows' one-line boxes do, and takes Enter as a new line.
    void multiLineBoxesPassTabOn()
    {
        activateMain();
        const auto windows = ShellWindows::moduleWindows();
        QStringList boxes;
        for (auto it = windows.cbegin(); it != windows.cend(); ++it) {
            QPointer<QWidget> shown = it.value()();
            m_main->AddChild(shown, true);
            QApplication::processEvents();
            for (QPlainTextEdit *box : shown->findChildren<QPlainTextEdit *>()) {
                if (box->isReadOnly())
                    continue;
                const QString where = it.key() + u'/' + box->objectName();
                boxes.append(where);
                // Brought into view as the window's own panel, tab or button would bring it.
                for (QWidget *w = box; w != shown; w = w->parentWidget()) {
                    if (auto *pages = qobject_cast<QStackedWidget *>(w->parentWidget()))
                        pages->setCurrentWidget(w);
                    w->setEnabled(true);
                    w->show();
                }
                box->setFocus(Qt::MouseFocusReason);
                box->clear();
                QTest::keyClicks(box, QStringLiteral("one"));
                QTest::keyClick(box, Qt::Key_Return);
                QTest::keyClicks(box, QStringLiteral("two"));
                QTest::keyClick(box, Qt::Key_Tab);
                QCOMPARE(box->toPlainText(), QStringLiteral("one\ntwo"));
                QVERIFY2(QApplication::focusWidget() != box && shown->isAncestorOf(QApplication::focusWidget()),
                         qPrintable(where + " kept the focus or gave it to "
                                    + TestSupport::describe(QApplication::focusWidget())));
            }
            shown->close();
            QApplication::processEvents();
        }
        boxes.sort();
        QCOMPARE(boxes, (QStringList{"frmGINList/txtMsg", "frmOptions/txtCertsApproval", "frmOptions/txtLogAddress",
                                     "frmTrips/Text28"}));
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
