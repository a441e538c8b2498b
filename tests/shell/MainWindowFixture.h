#pragma once

// What the main window tests share: a fresh application folder and settings folder, message
// boxes answered by a scripted responder, the main window itself (made by each test class, which
// may stop its timers first), readers of its tab strip, and clicks on its ribbon, quick-launch
// list and tabs as a user makes them.

#include "Dialogs.h"
#include "KXVRibbon.h"
#include "LocalDb.h"
#include "MDIMainForm.h"
#include "XANClientWin.h"
#include "XANWinTabs.h"
#include "XanWinTab.h"

#include "TestSupport.h"

#include <QListWidget>

#include <functional>
#include <QSettings>
#include <QTemporaryDir>

class MainWindowFixture : public QObject
{
protected:
    std::unique_ptr<TestSupport::TempAppFolder> m_app;
    std::unique_ptr<QTemporaryDir> m_settings;
    std::unique_ptr<Platform::ScriptedResponder> m_responder;
    std::unique_ptr<MDIMainForm> m_main;

    // Called from init(), before the main window is made.
    void makeFolders()
    {
        m_app = std::make_unique<TestSupport::TempAppFolder>();
        m_settings = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings->path());
        m_responder = std::make_unique<Platform::ScriptedResponder>();
    }
    // Called from cleanup(): the window goes before the database it reads is closed.
    void closeAll()
    {
        m_main.reset();
        m_responder.reset();
        LocalDb::close();
        m_app.reset();
    }

    XANWinTabs *strip() const { return m_main->findChild<XANClientWin *>(QStringLiteral("XANClientWin1"))->tabs(); }
    QStringList tabNames() const
    {
        QStringList names;
        for (int i = 0; i <= strip()->GetUBound(); ++i)
            names.append(strip()->FormName(i));
        return names;
    }
    QString currentTab() const { return strip()->FormName(strip()->CurIndex()); }
    QList<QWidget *> windowsNamed(const QString &name) const
    {
        QList<QWidget *> out;
        for (QWidget *w : m_main->childWindows()) {
            if (w->objectName() == name)
                out.append(w);
        }
        return out;
    }
    QWidget *window(const QString &name) const { return windowsNamed(name).value(0); }

    void activateMain()
    {
        m_main->activateWindow();
        QApplication::setActiveWindow(m_main.get());
        QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_main.get(); }));
    }

    KXVRibbon *ribbon() const { return m_main->findChild<KXVRibbon *>(QStringLiteral("KXVRibbon1")); }
    // Visible elements of one part of the ribbon, from the left, as (index, element).
    QList<int> shown(Ribbon::Part part) const
    {
        const Ribbon::Elements &e = ribbon()->elements();
        QList<int> out;
        for (int i = 0; i <= e.highest(part); ++i) {
            if (e.isVisible(part, i))
                out.append(i);
        }
        std::sort(out.begin(), out.end(), [&](int a, int b) { return e.at(part, a)->left < e.at(part, b)->left; });
        return out;
    }
    // Clicks the shown element of `click` whose element of `find` at the same index is the one wanted.
    void clickRibbon(Ribbon::Part find, Ribbon::Part click, const std::function<bool(const Ribbon::Element &)> &wanted,
                     const QString &what)
    {
        const Ribbon::Elements &e = ribbon()->elements();
        for (int i : shown(find)) {
            if (wanted(*e.at(find, i))) {
                QTest::mouseClick(ribbon(), Qt::LeftButton, {}, e.at(click, i)->pixelRect().center());
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no ribbon ") + what));
    }
    void clickRibbonTab(const QString &caption)
    {
        clickRibbon(Ribbon::Part::Tab_caption, Ribbon::Part::TabMouse,
                    [&](const Ribbon::Element &tab) { return tab.text == caption; }, QStringLiteral("tab ") + caption);
    }
    // The button of that id on the ribbon tab of that caption.
    void clickRibbonButton(const QString &tab, const QString &id)
    {
        clickRibbonTab(tab);
        clickRibbon(Ribbon::Part::ButMouse, Ribbon::Part::ButMouse,
                    [&](const Ribbon::Element &button) { return button.tag == id; }, QStringLiteral("button ") + id);
    }
    void clickQuickLaunch(const QString &text)
    {
        auto *list = m_main->findChild<QListWidget *>(QStringLiteral("listQL"));
        const auto items = list->findItems(text, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
    }
    // The caption of a window's tab, or its close image.
    void clickTab(const QString &name, bool closeImage = false)
    {
        XanWinTab *tab = strip()->button(int(tabNames().indexOf(name)));
        QVERIFY(tab);
        QTest::mouseClick(tab, Qt::LeftButton, {}, closeImage ? tab->closeRect().center() : tab->captionRect().center());
    }
};
