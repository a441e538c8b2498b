#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "PropertyBag.h"
#include "StyledButtonShape.h"

// The program's command button: a face in one of eight styles, a caption and an optional
// picture, painted into its own back image. It is a plain widget on purpose: Space, access
// keys, auto-repeat and default-button behaviour of Qt's buttons must not apply; only a
// mouse click and the release of an Enter pressed on it click it.
//
// Colours are &H00BBGGRR values (system colours &H800000nn allowed), as the windows store them.
//
// Enabled is the button's own flag: a disabled button still takes the focus and the pointer
// (it keeps following hover) but ignores presses and keys and draws its caption and picture
// embossed. setEnabled()/setDisabled()/isEnabled() on a StyledButton pointer, and the
// "enabled" property of a form, reach that flag; QWidget's own enabled state is left alone.
class StyledButton : public QWidget, public PropertyChangeTracker
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(bool DisplayHand READ DisplayHand WRITE setDisplayHand)
    Q_PROPERTY(int ColorScheme READ ColorScheme WRITE setColorScheme)
    Q_PROPERTY(int BorderBrightness READ BorderBrightness WRITE setBorderBrightness)
    Q_PROPERTY(bool IconHighLite READ IconHighLite WRITE setIconHighLite)
    Q_PROPERTY(uint IconHighLiteColor READ IconHighLiteColor WRITE setIconHighLiteColor)
    Q_PROPERTY(bool CaptionHighLite READ CaptionHighLite WRITE setCaptionHighLite)
    Q_PROPERTY(uint CaptionHighLiteColor READ CaptionHighLiteColor WRITE setCaptionHighLiteColor)
    Q_PROPERTY(uint ColorBright READ ColorBright WRITE setColorBright)
    Q_PROPERTY(uint ColorButtonDown READ ColorButtonDown WRITE setColorButtonDown)
    Q_PROPERTY(uint ColorButtonUp READ ColorButtonUp WRITE setColorButtonUp)
    Q_PROPERTY(uint ColorButtonHover READ ColorButtonHover WRITE setColorButtonHover)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
    Q_PROPERTY(bool Checked READ Checked WRITE setChecked)
    Q_PROPERTY(int Style READ Style WRITE setStyle)
    Q_PROPERTY(int PictureAlignment READ PictureAlignment WRITE setPictureAlignment)

public:
    enum DrawState { Normal = 0, Pressed = 1, Focused = 2, Hover = 3, CheckedLook = 4 };
    enum Alignment { PictureAbove = 0, PictureBelow = 1, PictureLeft = 2, PictureRight = 3 };

    explicit StyledButton(QWidget *parent = nullptr);
    ~StyledButton() override;

    bool DisplayHand() const { return m_displayHand; }
    void setDisplayHand(bool New_DisplayHand);
    bool Enabled() const { return m_enabled; }
    bool isEnabled() const { return m_enabled; }
    int ColorScheme() const { return m_colorScheme; }
    void setColorScheme(int New_ColorScheme);
    int BorderBrightness() const { return m_borderBrightness; }
    void setBorderBrightness(int New_BorderBrightness);
    bool IconHighLite() const { return m_iconHighLite; }
    void setIconHighLite(bool New_IconHighLite);
    quint32 IconHighLiteColor() const { return m_iconHighLiteColor; }
    void setIconHighLiteColor(quint32 New_IconHighLiteColor);
    bool CaptionHighLite() const { return m_captionHighLite; }
    void setCaptionHighLite(bool New_CaptionHighLite);
    quint32 CaptionHighLiteColor() const { return m_captionHighLiteColor; }
    void setCaptionHighLiteColor(quint32 New_CaptionHighLiteColor);
    quint32 ColorBright() const { return m_colorBright; }
    void setColorBright(quint32 New_ColorBright);
    quint32 ColorButtonDown() const { return m_colorButtonDown; }
    void setColorButtonDown(quint32 New_ColorButtonDown);
    quint32 ColorButtonUp() const { return m_colorButtonUp; }
    void setColorButtonUp(quint32 New_ColorButtonUp);
    quint32 ColorButtonHover() const { return m_colorButtonHover; }
    void setColorButtonHover(quint32 New_ColorButtonHover);
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 New_ForeColor);
    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap &New_Picture);
    bool Checked() const { return m_checked; }
    void setChecked(bool New_Checked);
    int Style() const { return m_style; }
    void setStyle(int New_Style);
    int PictureAlignment() const { return m_pictureAlignment; }
    void setPictureAlignment(int New_PictureAlignment);
    QString Caption() const { return m_caption; }
    void setCaption(const QString &New_Caption);
    // Font is QWidget's font()/setFont(); a change repaints and is noted for saving.

    // Picture and caption for a draw state, over what the back image holds.
    void DrawIconWCaption(int &vState);
    // Mixes two colours; Percentage is limited to 0..100 and written back.
    static quint32 BlendColors(quint32 Color1, quint32 Color2, int &Percentage);
    // Splits a colour (system colours translated) into its components.
    static void GetRGB(int &r, int &g, int &b, quint32 Color);

    // The values a window stores for the button, loaded without the setters' side effects.
    void ReadProperties(const PropertyBag &bag);
    void WriteProperties(PropertyBag &bag) const;
    static const StoredPropertyTable<StyledButton> &storedProperties();

    // What the button shows: its persistent back image (the window shape clips it on screen).
    const QImage &backImage() const { return m_back; }

public Q_SLOTS:
    void setEnabled(bool New_Enabled);
    void setDisabled(bool disabled) { setEnabled(!disabled); }

Q_SIGNALS:
    void Status(const QString &sStatus);
    void Click();
    void DblClick();
    void MouseEnter();
    void MouseLeave();
    // Button: 1 left, 2 right, 4 middle; Shift: 1 Shift, 2 Ctrl, 4 Alt; X, Y in pixels.
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void MouseDown(int Button, int Shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Input steps shared by the mouse and Enter.
    void press(int button, int shift, float x, float y);
    void release(int button, int shift, float x, float y);
    void trackHover(const QMouseEvent *event);

    // Painting (StyledButtonPaint.cpp).
    void DrawButton(int &vState);
    void drawButton(int state) { DrawButton(state); }
    void PaintStyle0(int vState);
    void PaintStyle1(int vState);
    void paintFrame(quint32 corner, quint32 diagonal, quint32 edge);
    QWidget *hostWindow() const;
    bool hostBackColor(quint32 *bgr) const;
    void drawCaption(int x, int y, int vState);
    void drawPicture(int x, int y, int vState);

    // Rounded styles and the window shape (StyledButtonShape.cpp).
    void ApplyRegion();
    RoundShape MakeRoundRegion(int left, int top, int width, int height, int radius);
    void PaintRounded(int vState);
    void FillRounded(int w, int h, quint32 colour, const GlossParams &p);
    void PaintGlow(const GlossParams &p, int w, int h, quint32 colour, quint32 bright);
    void PaintStyle6(int vState);
    void ShadeStyle6(int w, int h, quint32 colour);
    quint32 baseColor(int vState) const;

    void applyPointer();
    void noteChange(const char *name);
    void adoptNameAsCaption();

    // Public state.
    bool m_displayHand = false;
    bool m_enabled = false;
    int m_colorScheme = 0;
    int m_borderBrightness = 0;
    bool m_iconHighLite = false;
    quint32 m_iconHighLiteColor = 0;
    bool m_captionHighLite = false;
    quint32 m_captionHighLiteColor = 0;
    quint32 m_colorBright = 0;
    quint32 m_colorButtonDown = 0;
    quint32 m_colorButtonUp = 0;
    quint32 m_colorButtonHover = 0;
    quint32 m_foreColor = 0;
    QPixmap m_picture;
    bool m_checked = false;
    int m_style = 0;
    int m_pictureAlignment = 0;
    QString m_caption;

    // Private state.
    bool m_isHover = false;
    bool m_hasFocus = false;
    bool m_isReady = false;
    int m_cornerRadius = 0;
    RoundShape m_innerRegion;
    bool m_leaveRequested = false; // a leave notice is owed only after the hover started
    bool m_clickPending = false;   // a left press on the button that a release may complete
    bool m_enterPressed = false;   // an Enter key-down the button took, which its key-up completes
    bool m_loading = false;        // stored values are assigned without change notices
    bool m_captionFromName = true; // the caption follows the object name until it is set
    bool m_pointerApplied = false;

    QImage m_back;
};
