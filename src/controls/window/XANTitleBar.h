#pragma once

#include "PropertyBag.h"

#include <QPixmap>
#include <QWidget>

// The title bar a module window places along its top edge: a caption with a one-pixel shadow
// on a coloured background inside a one-pixel border, and a close picture at the right end.
// Pressing and releasing the left button on the close picture unloads the window that holds
// the bar (see XANClientWinChild.h for how that window is found); the window is closed and
// deleted after the event returns. The bar is 25 pixels high and at least 100 wide.
//
// In a Designer form the caption font is the standard font property; Caption is a string and
// the colours are &H00BBGGRR values written in decimal, as dynamic properties, e.g.
// <property name="ForeColor" stdset="0"><number>8388608</number></property> (&H800000).
class XANTitleBar : public QWidget, public PropertyChangeTracker
{
    Q_OBJECT
    Q_PROPERTY(int Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(QPixmap MouseIcon READ MouseIcon WRITE setMouseIcon)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)
    Q_PROPERTY(QPixmap Image READ Image WRITE setImage)
    Q_PROPERTY(quint32 ShadowColor READ ShadowColor WRITE setShadowColor)
    Q_PROPERTY(quint32 Bordercolor READ Bordercolor WRITE setBordercolor)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)

public:
    explicit XANTitleBar(QWidget *parent = nullptr);

    // 0 left, 1 right, 2 centre, for the caption and its shadow.
    int Alignment() const { return m_alignment; }
    void setAlignment(int New_Alignment);
    QString Caption() const { return m_caption; }
    void setCaption(const QString &New_Caption);
    // The caption's colour; the shadow keeps its own.
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 New_ForeColor);
    QPixmap MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QPixmap &New_MouseIcon);
    // VB pointer shapes: 0 default ... 99 the custom MouseIcon.
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int New_MousePointer);
    // A picture kept and stored for the host; the bar never draws it.
    QPixmap Image() const { return m_image; }
    void setImage(const QPixmap &New_Image);
    quint32 ShadowColor() const { return m_shadowColor; }
    void setShadowColor(quint32 New_ShadowColor);
    quint32 Bordercolor() const { return m_borderColor; }
    void setBordercolor(quint32 New_BorderColor);
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 New_BackColor);

    // Where the pieces stand, in the bar's pixels (for the host and the tests).
    QRect closeRect() const { return {m_closePos, QSize(24, 24)}; }
    QRect captionRect() const { return m_captionRect; }
    QRect shadowRect() const { return m_shadowRect; }
    // The pale close picture shows (the pointer rests on the close picture).
    bool isCloseHovered() const { return m_pale; }

    // Stored properties; the font's default is the host's font.
    static StoredPropertyTable<XANTitleBar> storedProperties(const QFont &hostFont);
    void ReadProperties(const PropertyBag &bag);
    void WriteProperties(PropertyBag &bag) const;

signals:
    void Click();
    void DblClick();
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    enum class Part { None, Bar, Label, Close };

    QFont hostFont() const;
    Part partAt(const QPoint &pos) const;
    // The close rectangle the release and the hover test use: edges included.
    bool inCloseRect(const QPoint &pos) const;
    void autoSizeLabels();
    void layoutBar();
    void applyPointer();
    void trackCloseHover(const QPoint &pos);
    void unloadWindow();

    int m_alignment = 0;
    QString m_caption;
    quint32 m_foreColor = 0xFFFFFF;
    quint32 m_shadowColor = 0xFFFFFF;
    quint32 m_borderColor = 0xC0C0C0;
    quint32 m_backColor = 0x808080;
    QPixmap m_mouseIcon;
    int m_mousePointer = 0;
    QPixmap m_image;

    QRect m_captionRect;
    QRect m_shadowRect;
    QPoint m_closePos;
    bool m_closePressed = false;
    bool m_pale = false;
    bool m_hoverTracking = false;
    Part m_capture = Part::None;
};
