#pragma once

#include "PropertyBag.h"

#include <QList>
#include <QTimer>
#include <QWidget>

class XANSideTabCaption;

// A collapsible panel for the side bar: a caption strip across the top and a body in which
// the host places widgets of its own (the panel is their parent). Expanded, the panel is
// MaxHeight twips high; contracted, only the 23-pixel caption strip shows. With ResizeAni the
// panel grows in steps of 4 ms driven by a timer, so an expansion ends after the call that
// started it; CompleteExpand then follows the last step. A caption click toggles the panel
// when AutoExpand is set; the pin at the right of the strip toggles AutoContract.
//
// Heights the host sees are in twips (15 to a pixel), as MaxHeight is. The caption font is
// set with setFont, which also sets the panel's own font (passed on by Qt to contained widgets
// that set none), or through FontName, FontSize and the FontBold family, which touch the
// caption only. Stored values (Expanded and Enabled included) are applied with ReadProperties,
// which sets fields without running the setters; note that a stored Font is followed by the
// stored FontBold, FontItalic, ... which default to False.
class XANSideTab : public QWidget, public PropertyChangeTracker
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)
    Q_PROPERTY(bool FontItalic READ FontItalic WRITE setFontItalic)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
    Q_PROPERTY(double FontSize READ FontSize WRITE setFontSize)
    Q_PROPERTY(bool FontStrikethru READ FontStrikethru WRITE setFontStrikethru)
    Q_PROPERTY(bool FontUnderline READ FontUnderline WRITE setFontUnderline)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(int MaxHeight READ MaxHeight WRITE setMaxHeight)
    Q_PROPERTY(bool ResizeAni READ ResizeAni WRITE setResizeAni)
    Q_PROPERTY(quint32 Bordercolor READ Bordercolor WRITE setBordercolor)
    Q_PROPERTY(bool AutoExpand READ AutoExpand WRITE setAutoExpand)
    Q_PROPERTY(quint32 ContractedForeColor READ ContractedForeColor WRITE setContractedForeColor)
    Q_PROPERTY(quint32 ExpandedForeColor READ ExpandedForeColor WRITE setExpandedForeColor)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(bool AutoContract READ AutoContract WRITE setAutoContract)

public:
    // Title pictures of the caption strip.
    enum TitleLook { TitleExpanded = 1, TitleContracted = 2, TitleHovered = 3 };
    static constexpr int CaptionHeight = 23; // pixels

    explicit XANSideTab(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &New_Caption);
    QFont captionFont() const { return m_captionFont; }
    bool FontBold() const { return m_captionFont.bold(); }
    void setFontBold(bool New_FontBold);
    bool FontItalic() const { return m_captionFont.italic(); }
    void setFontItalic(bool New_FontItalic);
    QString FontName() const { return m_captionFont.family(); }
    void setFontName(const QString &New_FontName);
    double FontSize() const { return m_captionFont.pointSizeF(); }
    void setFontSize(double New_FontSize);
    bool FontStrikethru() const { return m_captionFont.strikeOut(); }
    void setFontStrikethru(bool New_FontStrikethru);
    bool FontUnderline() const { return m_captionFont.underline(); }
    void setFontUnderline(bool New_FontUnderline);
    // The caption's colour now; contracting and expanding overwrite it.
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 New_ForeColor);
    // Twips.
    int MaxHeight() const { return m_maxHeight; }
    void setMaxHeight(int New_MaxHeight);
    bool Expanded() const { return m_expanded; }
    void setExpanded(bool New_Expanded);
    bool ResizeAni() const { return m_resizeAni; }
    void setResizeAni(bool New_ResizeAni);
    quint32 Bordercolor() const { return m_borderColor; }
    void setBordercolor(quint32 New_Bordercolor);
    bool AutoExpand() const { return m_autoExpand; }
    void setAutoExpand(bool New_AutoExpand);
    // Toggles the panel; marks nothing changed.
    void HideExpand();
    // The panel's own flag; setting it passes the value to the contained widgets, while the
    // caption strip and the panel stay usable (QWidget::setEnabled is not involved).
    bool Enabled() const { return m_enabled; }
    void setEnabledValue(bool New_Enabled);
    // The widgets the host placed in the panel.
    QList<QWidget *> ContainedControls() const;
    quint32 ContractedForeColor() const { return m_contractedForeColor; }
    void setContractedForeColor(quint32 New_ContractedForeColor);
    quint32 ExpandedForeColor() const { return m_expandedForeColor; }
    void setExpandedForeColor(quint32 New_ExpandedForeColor);
    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 New_BackColor);
    bool AutoContract() const { return m_autoContract; }
    void setAutoContract(bool New_AutoContract);

    // Height in twips, as the host reads and sets it.
    int heightTwips() const;
    void setHeightTwips(int twips);
    // What the caption strip shows, and whether a growth is running.
    TitleLook titleLook() const { return m_titleLook; }
    bool isGrowing() const { return m_growTimer.isActive(); }

    static StoredPropertyTable<XANSideTab> storedProperties(const QFont &hostFont, bool forWriting);
    void ReadProperties(const PropertyBag &bag);
    void WriteProperties(PropertyBag &bag) const;

signals:
    void CaptionMouseUp(int Button, int Shift, float X, float y);
    void CompleteContract();
    void CompleteExpand();
    void Resize();
    void CaptionClick();
    void Click();
    void BeforeExpand();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    friend class XANSideTabCaption;
    enum class GrowMode { Expand, Toggle };
    struct MouseUp
    {
        int button, shift;
        float x, y;
    };

    void contract(bool markChanged);
    void startGrowth(GrowMode mode);
    void growStep();
    void finishGrowth();
    void flushMouseUps();
    void setTitleLook(TitleLook look);
    void setCaptionColor(quint32 color);
    void applyCaptionFont(const QFont &font);
    // Called by the caption strip.
    void captionPressed();
    void captionReleased(const MouseUp &up);
    void pinClicked();
    void hoverStarted();
    void hoverEnded();

    XANSideTabCaption *m_strip;
    QTimer m_growTimer;
    GrowMode m_growMode = GrowMode::Expand;
    int m_growStep = 0;
    QList<MouseUp> m_pendingMouseUps;

    QString m_caption = QStringLiteral("XAnSideTab");
    QFont m_captionFont;
    quint32 m_foreColor = 0x800000;
    int m_maxHeight = 0;
    bool m_expanded = false;
    bool m_resizeAni = true;
    quint32 m_borderColor = 0xC5B6A3;
    bool m_autoExpand = true;
    bool m_enabled = true;
    quint32 m_contractedForeColor = 0xC25418;
    quint32 m_expandedForeColor = 0xFFFFFF;
    quint32 m_backColor = 0xFFFFFF;
    bool m_autoContract = true;
    TitleLook m_titleLook = TitleContracted;
};
