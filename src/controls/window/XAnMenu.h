#pragma once

#include "PressHold.h"
#include "PropertyBag.h"

#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// A flat menu button: a centred caption on a face inside a one-pixel frame, with face and frame
// colours for the normal, hover and pressed states. Releasing any mouse button over it (the
// column to its right and the row below it included) raises Click and then pops up the host's
// menu assigned to Menu just below its bottom-left corner; Enter pops the menu up without Click.
// A press holds the pressed colours for 40 ms. The menu opens without blocking: the control
// shows the pressed colours while it is up and the normal ones once it has closed.
//
// The caption font is the control's font(). Colours are &H00BBGGRR values (system colours
// &H800000nn); in a Designer form they are dynamic properties in decimal.
class XAnMenu : public QWidget, public PropertyChangeTracker
{
    Q_OBJECT
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(quint32 BorderColorHover READ BorderColorHover WRITE setBorderColorHover)
    Q_PROPERTY(quint32 BorderColorNormal READ BorderColorNormal WRITE setBorderColorNormal)
    Q_PROPERTY(quint32 BorderColorDown READ BorderColorDown WRITE setBorderColorDown)
    Q_PROPERTY(quint32 BackColorHover READ BackColorHover WRITE setBackColorHover)
    Q_PROPERTY(quint32 BackColorNormal READ BackColorNormal WRITE setBackColorNormal)
    Q_PROPERTY(quint32 BackColorDown READ BackColorDown WRITE setBackColorDown)

public:
    static constexpr int PressHoldMs = 40;

    explicit XAnMenu(QWidget *parent = nullptr);

    // Shows the pressed colours and pops the menu up below the control; the normal colours
    // return when it closes. Without a menu nothing pops up and the normal colours follow at once.
    void ShowPopUp();

    // The face colour shown at this moment; the next change of state replaces a value set here.
    quint32 BackColor() const { return m_face; }
    void setBackColor(quint32 New_BackColor);
    // One of the host's menus; never stored.
    QMenu *Menu() const { return m_menu; }
    void setMenu(QMenu *New_Menu) { m_menu = New_Menu; }
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 New_ForeColor);
    // Shown at once; laid out again at the next size change.
    QString Caption() const { return m_caption; }
    void setCaption(const QString &New_Caption);
    // Colours of the states; each shows at the next change of state.
    quint32 BorderColorHover() const { return m_borderHover; }
    void setBorderColorHover(quint32 New_BorderColorHover);
    quint32 BorderColorNormal() const { return m_borderNormal; }
    void setBorderColorNormal(quint32 New_BorderColorNormal);
    quint32 BorderColorDown() const { return m_borderDown; }
    void setBorderColorDown(quint32 New_BorderColorDown);
    quint32 BackColorHover() const { return m_backHover; }
    void setBackColorHover(quint32 New_BackColorHover);
    quint32 BackColorNormal() const { return m_backNormal; }
    void setBackColorNormal(quint32 New_BackColorNormal);
    quint32 BackColorDown() const { return m_backDown; }
    void setBackColorDown(quint32 New_BackColorDown);

    // What shows, in the control's pixels.
    quint32 frameColor() const { return m_frame; }
    QRect captionRect() const { return m_captionRect; }
    bool isDown() const { return m_down; }
    // The menu opened by a click is up.
    bool isPopupShown() const { return m_popupShown; }

    static StoredPropertyTable<XAnMenu> storedProperties(const QFont &hostFont);
    void ReadProperties(const PropertyBag &bag);
    void WriteProperties(PropertyBag &bag) const;

signals:
    void Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QFont hostFont() const;
    void autoSizeCaption();
    void layoutButton();
    void paintState(quint32 face, quint32 frame);
    void paintNormal();
    void paintHover();
    void paintPressed();
    bool insideWithEdges(const QPoint &pos) const;
    bool globalInsideWithEdges(const QPointF &globalPos) const;
    void leaveCheck(const QPointF &globalPos);
    void handleRelease(const QPoint &pos);
    void menuClosed();

    quint32 m_face = 0x8000000F;
    quint32 m_frame = 0x8000000F;
    quint32 m_foreColor = 0xE7D3C7;
    QString m_caption = QStringLiteral("XAN Menu");
    quint32 m_borderHover = 0xA85E33;
    quint32 m_borderNormal = 0x8000000F;
    quint32 m_borderDown = 0x8000000F;
    quint32 m_backHover = 0xE7D3C7;
    quint32 m_backNormal = 0xEDEBE9;
    quint32 m_backDown = 0x8000000F;
    QPointer<QMenu> m_menu;

    QRect m_captionRect;
    bool m_down = false;
    bool m_popupShown = false;
    bool m_tracking = false; // the pointer has been over the control since the last leave check
    // Held as a widget: a menu deleted while up still sends its last events (and destroyed) from
    // ~QWidget, when it is no longer a QMenu.
    QPointer<QWidget> m_openMenu;
    QMetaObject::Connection m_menuClosed;
    QMetaObject::Connection m_menuDestroyed;
    PressHold m_pressHold{PressHoldMs, [this](const QPoint &pos) { handleRelease(pos); }};
};
