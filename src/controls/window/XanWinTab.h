#pragma once

#include "PropertyBag.h"

#include <QWidget>

// One tab of the window tab strip: a skinned face 24 pixels high with a centred caption and,
// when asked for, a close image at its right end. Three looks: current, normal and hovered
// (see WindowPictures::TabLook). While the pointer is over it the tab shows the hand pointer.
// Click is raised for a click on the face, CloseClick for a click on the close image.
class XanWinTab : public QWidget, public PropertyChangeTracker
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(bool Value READ Value WRITE setValue)
    Q_PROPERTY(bool CloseButton READ CloseButton WRITE setCloseButton)

public:
    explicit XanWinTab(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    // Also sets the tool tips of the caption and of the close image; runs the layout.
    void setCaption(const QString &New_Caption);
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 New_ForeColor);
    // The current tab; its resting look is the current look, else the normal look.
    bool Value() const { return m_value; }
    void setValue(bool New_Value);
    bool CloseButton() const { return m_closeButton; }
    void setCloseButton(bool New_CloseButton);
    // The caption font is the widget's font; setFont runs the layout. This changes only the
    // bold flag, as the strip does through the font object: the caption keeps its left edge
    // until the next layout.
    void setCaptionBold(bool bold);

    // What shows, for the strip and the tests.
    int look() const { return m_look; }
    QRect captionRect() const { return m_captionRect; }
    QRect closeRect() const { return {m_closePos, QSize(16, 16)}; }
    QString captionToolTip() const { return m_captionTip; }
    QString closeToolTip() const { return m_closeTip; }

    static StoredPropertyTable<XanWinTab> storedProperties(const QFont &containerFont);
    void ReadProperties(const PropertyBag &bag);
    void WriteProperties(PropertyBag &bag) const;

signals:
    void Click();
    void CloseClick();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    enum class Part { None, Face, Close };

    QFont containerFont() const;
    Part partAt(const QPoint &pos) const;
    int restingLook() const;
    void showLook(int look);
    void layoutTab();
    void startHover();
    void endHover();

    QString m_caption = QStringLiteral("XANWinTab");
    QString m_captionTip;
    QString m_closeTip = QStringLiteral("Close Window");
    quint32 m_foreColor = 0xC25418;
    bool m_value = false;
    bool m_closeButton = true;
    bool m_pressed = false;
    bool m_hovered = false;
    bool m_boldOnly = false;
    int m_look;
    QRect m_captionRect;
    QPoint m_closePos;
    Part m_capture = Part::None;
};
