#pragma once

#include "ChildHost.h"
#include "FormCoveredDate.h"
#include "ImageList.h"
#include "shell_windows.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

namespace Ui {
class MDIMainForm;
}

class KXVRibbon;
class QLabel;
class QListWidget;
class XANClientWin;
class XANSideTab;
class XanSBCenter;

// The program's frame: the ribbon along the top, the side bar with the quick-launch list and
// its three side tabs on the left, the tab strip along the bottom, and the client area in
// which every module window is shown as a child, one tab each. It is the host of the child
// registry (ChildHost) while it exists.
class MDIMainForm : public QWidget, public ChildHost::Host
{
    Q_OBJECT

public:
    explicit MDIMainForm(QWidget *parent = nullptr);
    ~MDIMainForm() override;

    // ---- ribbon commands and quick launch
    // Runs the command of a ribbon button; only the id counts (read as a number).
    void KXVRibbon1_ButtonClick(const QString &ID, const QString &Caption);
    // Runs the selected quick-launch entry.
    void listQL_Click();
    // Keys of the welcome page; nothing is done with them.
    void AFForm_KeyDown(qint16 KeyCode, qint16 Shift);
    // The window opened for a module window name; a test puts small windows in their place.
    void setWindowFactory(const QString &name, ShellWindows::Factory factory);

    // ---- themes, clock and captions
    void ChangeThemes(int ThemesA);
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    // Tops of the scrolling captions in twips.
    int animatesTop(int index) const { return m_animatesTop.at(index); }

    // ---- child registry
    void AddChild(QWidget *CFrm, bool CloseButton) override;
    void ActivateChild(QWidget *CFrm) override;
    void RemoveChild(const QString &sFormName) override;
    QPixmap LoadBackground() const override;
    quint32 BackColor() const override;
    void setSideTabExpanded(int index, bool expanded) override;
    QWidget *ModuleWindow(const QString &name) override { return moduleWindow(name); }
    qint16 GetActiveChildCount() const;
    bool Form_CanManageEmployee();
    void ResizeChild(QWidget *CFrm);
    void ShowChild(const QString &sFormName);
    // The child now active (nullptr when none) and the children in load order.
    QWidget *activeChild() const { return m_activeChild; }
    QList<QWidget *> childWindows() const;

    // ---- side tabs
    XANSideTab *XST(int index) const { return m_xst.at(index); }
    void XST_CaptionClick(int Index);
    void XST_Resize(int Index);
    void XST_BeforeExpand(int Index);
    void XST_CompleteExpand(int Index);
    void Form_ShowQuickLaunch();
    void Form_ShowSearch();
    void Form_ShowDateFilter();
    void ShowSideTab();
    void ShowForm();

    // ---- salary period
    void OpenDATECOver();
    // The salary period window while it is open.
    FormCoveredDate *coveredDateWindow() const { return m_coveredDate; }

    QLabel *animates(int index) const { return m_animates.at(index); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void MDIForm_Load();
    // The side bar's user label: " Connected " until the warehouse connection is lost.
    void showConnectionLost();
    void applyStoredLook();
    void addRibbonContent();
    void addQuickLaunch();
    void layoutFrame();
    void Label5_Click();
    void openChildCommand(int id);
    QWidget *moduleWindow(const QString &name);
    void giveLook(QWidget *window, const QStringList &controls);
    void recolourOwnControls();
    // Registry helpers.
    QRect childRect(int rightMargin) const;
    int sideBarWidth() const;
    void registerChild(QWidget *child);
    void childDestroyed(QObject *child, const QString &name);
    void childHidden(QWidget *child);
    QWidget *topChild(const QObject *except) const;
    void activate(QWidget *child);
    void giveKeyboard(QWidget *child);
    void watchPresses();
    void childPressed(QWidget *pressed);
    void focusChanged(QWidget *old, QWidget *now);
    QWidget *childOf(QWidget *widget) const;
    void FormTabClick(const QString &sFormName, int Index);
    void FormTabCloseClick(const QString &sFormName, int Index);
    void fitPanelContent(int Index);

    std::unique_ptr<Ui::MDIMainForm> ui;
    KXVRibbon *KXVRibbon1;
    XANClientWin *XANClientWin1;
    XanSBCenter *XanSBCenter1;
    QWidget *m_client;
    QListWidget *listQL;
    std::array<XANSideTab *, 3> m_xst;
    std::array<QLabel *, 3> m_animates;
    std::array<int, 3> m_animatesTop{};
    ImageList ImageList2;
    QTimer Timer1{this}; // children, so tests find them by name
    QTimer Timer2{this};
    QTimer Timer3;

    QHash<QString, ShellWindows::Factory> m_factories;
    QList<QPointer<QWidget>> m_children;
    QPointer<QWidget> m_activeChild;
    QPointer<FormCoveredDate> m_coveredDate;
    bool m_tearingDown = false;
    QWidget *m_placing = nullptr; // the window AddChild hides to place it
};
