#include "modWMSFunction.h"

#include "Dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace modWMSFunction {

namespace {

StartupWindows g_windows;
std::function<QWidget *()> g_mainWindowFactory;
QPointer<QWidget> g_notice;
QPointer<QWidget> g_settings;

QWidget *create(const std::function<QWidget *()> &factory)
{
    return factory ? factory() : nullptr;
}

// Start-up blocks on the probe; let the notice reach the screen first.
void letPaint(QWidget *window)
{
    QElapsedTimer waited;
    waited.start();
    while (window->windowHandle() && !window->windowHandle()->isExposed() && waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
    window->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void closeNotice()
{
    if (!g_notice)
        return;
    g_notice->hide();
    g_notice->close();
    g_notice = nullptr;
}

// From here the program lives on the windows start-up left open and ends with the last one.
void liveOnWindows()
{
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

} // namespace

void setStartupWindows(StartupWindows windows)
{
    g_windows = std::move(windows);
}

void setMainWindowFactory(std::function<QWidget *()> factory)
{
    g_mainWindowFactory = std::move(factory);
}

void Main()
{
    // Start-up's own windows and message boxes come and go before the program's windows are up.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    g_notice = create(g_windows.notice);
    if (g_notice) {
        g_notice->show();
        letPaint(g_notice);
    }
    ReadConfig();
    CheckConnection();
    closeNotice();
    LoadWMSOptions();
}

void CheckConnection()
{
    if (ProbeLomag()) {
        Vb::MsgBox(QStringLiteral("Connection is active"), Vb::vbInformation);
        OpenConnections();
    } else {
        Vb::MsgBox(QStringLiteral("Connection failed or lost, Please check the connection Sertings"), Vb::vbCritical);
        closeNotice();
        ShowSettingsWindow();
    }
}

void ShowSplash()
{
    if (QWidget *splash = create(g_windows.splash))
        splash->show();
}

QWidget *ShowMainWindow()
{
    QWidget *main = create(g_mainWindowFactory);
    liveOnWindows();
    if (main)
        main->show();
    else
        EndProgram(); // nothing left to live on
    return main;
}

QWidget *ShowSettingsWindow()
{
    if (!g_settings)
        g_settings = create(g_windows.settings);
    if (g_settings) {
        g_settings->show();
        g_settings->raise();
        g_settings->activateWindow();
    }
    liveOnWindows();
    return g_settings;
}

void EndProgram()
{
    QCoreApplication::exit(0);
}

} // namespace modWMSFunction
