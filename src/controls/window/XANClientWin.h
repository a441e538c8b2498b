#pragma once

#include "PropertyBag.h"

#include <QWidget>

class QLabel;
class XANWinTabs;

// The band along the bottom of the main window that carries one tab per module window.
// The module windows themselves are frameless sub-windows of the main window's client area (a
// plain container the main window owns), each with a Tab order of its own: LoadChildWindow moves a window into that area,
// marks it as a hosted window (XANClientWinChild.h), places it and gives it a tab. The tabs
// live in the strip XANWTabs; the host keeps no list of windows. Places are in pixels; the
// right and bottom arguments are the window's width and height.
class XANClientWin : public QWidget, public PropertyChangeTracker
{
    Q_OBJECT
    Q_PROPERTY(int SBWidth READ SBWidth WRITE setSBWidth)

public:
    explicit XANClientWin(QWidget *parent = nullptr);

    // Gives the window a tab (unless it has one or 26 are there), makes its tab current, moves
    // it into clientArea as a frameless sub-window (a null clientArea keeps its parent) and places
    // it on top of the other windows. It is not shown.
    void LoadChildWindow(QWidget *clientArea, QWidget *child, const QString &sFormName, const QString &sFormCaption,
                         int iTop, int iLeft, int iRight, int iBottom, bool ShowCloseButton = true);
    // Makes the tab named exactly sFormName current.
    void SetActiveWindow(const QString &sFormName);
    // Drops the first tab named sFormName ignoring case.
    void RemoveChildWindow(const QString &sFormName);
    // Places the window on top of the other windows; no tab changes.
    void ResizeClientWin(QWidget *child, int iTop, int iLeft, int iRight, int iBottom);

    // Width in pixels of the side bar above the left part of the band; the strip starts two
    // pixels right of it. Kept between 0 and the band's width; a value set before the band is
    // first shown is kept as given and fitted to the band's real width when it shows.
    int SBWidth() const { return m_sbWidth; }
    void setSBWidth(int New_SBWidth);

    XANWinTabs *tabs() const { return m_tabs; }

    static const StoredPropertyTable<XANClientWin> &storedProperties();
    void ReadProperties(const PropertyBag &bag);
    void WriteProperties(PropertyBag &bag) const { writeStoredProperties(*this, bag, storedProperties()); }

signals:
    void FormTabClick(const QString &sFormName, int Index);
    void FormTabCloseClick(const QString &sFormName, int Index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutBand();
    static void placeWindow(QWidget *child, int iTop, int iLeft, int iRight, int iBottom);

    XANWinTabs *m_tabs;
    QLabel *m_imgBR;
    int m_sbWidth = 0;
    bool m_sbWidthPending = false;
    bool m_shownOnce = false;
};
