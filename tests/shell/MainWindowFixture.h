#pragma once

// What the main window tests share: a fresh application folder and settings folder, message
// boxes answered by a scripted responder, the main window itself (made by each test class, which
// may stop its timers first) and readers of its tab strip.

#include "Dialogs.h"
#include "LocalDb.h"
#include "MDIMainForm.h"
#include "XANClientWin.h"
#include "XANWinTabs.h"

#include "TestSupport.h"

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
};
