#pragma once

#include "PressHold.h"
#include "PropertyBag.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>

// A flat tool button: an icon near the top-left corner and a caption beside it on a plain face
// inside a thin frame, lit along the top and left edges. The face follows the pointer (normal,
// hover, pressed); a press holds the pressed face for 40 ms; Click is raised when any mouse
// button is released over the control, the column to its right and the row below it included.
// A second picture and a grey caption show the disabled state. No keyboard handling.
//
// Enabled is QWidget's own: setEnabled() applies the disabled look; a stored "Enabled" sets the
// input state only. The caption font is the control's font(). Colours are &H00BBGGRR values
// (system colours &H800000nn); in a Designer form they are dynamic properties in decimal.
class XANToolButton : public QWidget, public PropertyChangeTracker
{
    Q_OBJECT
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
    Q_PROPERTY(int Alignment READ Alignment WRITE setAlignmentValue)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)
    Q_PROPERTY(bool FontItalic READ FontItalic WRITE setFontItalic)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
    Q_PROPERTY(float FontSize READ FontSize WRITE setFontSize)
    Q_PROPERTY(bool FontStrikethru READ FontStrikethru WRITE setFontStrikethru)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(bool FontUnderline READ FontUnderline WRITE setFontUnderline)
    Q_PROPERTY(QPixmap DisabledPicture READ DisabledPicture WRITE setDisabledPicture)
    Q_PROPERTY(quint32 BgColorHover READ BgColorHover WRITE setBgColorHover)
    Q_PROPERTY(quint32 BgColorNormal READ BgColorNormal WRITE setBgColorNormal)
    Q_PROPERTY(quint32 BgColorDisabled READ BgColorDisabled WRITE setBgColorDisabled)
    Q_PROPERTY(quint32 BgColorDown READ BgColorDown WRITE setBgColorDown)
    Q_PROPERTY(quint32 Bordercolor READ Bordercolor WRITE setBordercolor)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidthValue)

public:
    // How long a press shows the pressed face before its release is handled.
    static constexpr int PressHoldMs = 40;

    explicit XANToolButton(QWidget *parent = nullptr);

    // Drawn at its natural size at (5, 5); without a picture the icon's box is 55 x 48.
    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap &New_Picture);
    // 0 left, 1 right, 2 centre: the caption's lines within its box.
    qint16 Alignment() const { return m_alignment; }
    void setAlignment(qint16 New_Alignment);
    // The face colour shown at this moment; the next change of state replaces a value set here.
    quint32 BackColor() const { return m_face; }
    void setBackColor(quint32 New_BackColor);
    QString Caption() const { return m_caption; }
    void setCaption(const QString &New_Caption);
    // The font members change the caption's font without a new layout.
    bool FontBold() const { return font().bold(); }
    void setFontBold(bool New_FontBold);
    bool FontItalic() const { return font().italic(); }
    void setFontItalic(bool New_FontItalic);
    QString FontName() const { return font().family(); }
    void setFontName(const QString &New_FontName);
    float FontSize() const { return float(font().pointSizeF()); }
    void setFontSize(float New_FontSize);
    bool FontStrikethru() const { return font().strikeOut(); }
    void setFontStrikethru(bool New_FontStrikethru);
    bool FontUnderline() const { return font().underline(); }
    void setFontUnderline(bool New_FontUnderline);
    // The caption colour shown at this moment (grey while disabled); the setter also sets the
    // colour restored on enabling.
    quint32 ForeColor() const { return m_captionColor; }
    void setForeColor(quint32 New_ForeColor);
    QPixmap DisabledPicture() const { return m_disabledPicture; }
    void setDisabledPicture(const QPixmap &New_DisabledPicture);
    // Face colours of the states; each shows at the next change of state.
    quint32 BgColorHover() const { return m_bgHover; }
    void setBgColorHover(quint32 New_BgColorHover);
    quint32 BgColorNormal() const { return m_bgNormal; }
    void setBgColorNormal(quint32 New_BgColorNormal);
    quint32 BgColorDisabled() const { return m_bgDisabled; }
    void setBgColorDisabled(quint32 New_BgColorDisabled);
    quint32 BgColorDown() const { return m_bgDown; }
    void setBgColorDown(quint32 New_BgColorDown);
    quint32 Bordercolor() const { return m_borderColor; }
    void setBordercolor(quint32 New_Bordercolor);
    // 0 no line, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 solid inside the bounds.
    qint32 BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(qint32 New_BorderStyle);
    qint16 BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(qint16 New_BorderWidth);

    // Where the pieces stand and what shows, in the control's pixels.
    QRect iconRect() const;
    QRect captionRect() const { return m_captionRect; }
    bool isIconShown() const { return m_iconShown; }
    bool isDisabledPictureShown() const { return m_disabledShown; }
    // A mouse button is held on the control.
    bool isDown() const { return m_down; }

    static StoredPropertyTable<XANToolButton> storedProperties(const QFont &hostFont);
    void ReadProperties(const PropertyBag &bag);
    void WriteProperties(PropertyBag &bag) const;

signals:
    void Click();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setAlignmentValue(int value) { setAlignment(qint16(value)); }
    void setBorderWidthValue(int value) { setBorderWidth(qint16(value)); }
    QFont hostFont() const;
    void changeFont(const QString &key, const std::function<void(QFont &)> &change);
    void autoSizeCaption();
    void layoutButton();
    void setFace(quint32 color);
    void applyEnabledLook(bool enabled);
    // The window rectangle test of the leave check and the release: right and bottom edges inside.
    bool insideWithEdges(const QPoint &pos) const;
    void hover();
    void leaveCheck();
    void handleRelease(const QPoint &pos);

    QPixmap m_picture;
    QPixmap m_disabledPicture;
    qint16 m_alignment = 0;
    quint32 m_face = 0xF5F5F5;
    QString m_caption = QStringLiteral("XanToolButton");
    quint32 m_captionColor = 0x808080;
    quint32 m_foreColor = 0x808080; // restored when the control is enabled
    quint32 m_bgHover = 0xFFFFFF;
    quint32 m_bgNormal = 0xF5F5F5;
    quint32 m_bgDisabled = 0xF5F5F5;
    quint32 m_bgDown = 0xE0E0E0;
    quint32 m_borderColor = 0x808080;
    qint32 m_borderStyle = 1;
    qint16 m_borderWidth = 1;

    QRect m_captionRect;
    bool m_iconShown = true;
    bool m_disabledShown = false;
    bool m_selfEnabled = true;
    bool m_readingStored = false;
    bool m_changingFont = false;

    bool m_down = false;
    bool m_tracking = false; // the pointer has been over the control since the last leave check
    PressHold m_pressHold{PressHoldMs, [this](const QPoint &pos) { handleRelease(pos); }};
};
