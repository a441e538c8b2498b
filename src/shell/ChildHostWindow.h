#pragma once

#include <QWidget>

namespace ChildHost {

// What every module window does as a child of the main window: its activation reports it to
// the host, its first close takes its tab away, and its title bar, when it names one, spans its
// width. A window closed again takes nothing away, so a later window of the same name keeps its
// tab.
class Window : public QWidget
{
    Q_OBJECT

public:
    explicit Window(QWidget *parent = nullptr);

    // Run by the host when the window becomes the active child. A window that does more on
    // activation extends it and calls this one where the report belongs.
    Q_INVOKABLE virtual void Form_Activate();

protected:
    // The bar kept as wide as the window.
    void setTitleBar(QWidget *titleBar) { m_titleBar = titleBar; }
    // What the window does when it is unloaded: once, before its tab is taken away.
    virtual void Form_Unload() {}

    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_titleBar = nullptr;
    bool m_unloaded = false;
};

} // namespace ChildHost
