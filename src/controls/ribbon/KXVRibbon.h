#pragma once

#include "PropertyBag.h"
#include "RibbonElements.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <optional>

class ImageList;

// The main window's ribbon: a strip of tabs, under it the categories of the current tab, each
// a framed group of buttons (icon, caption, optional "more" arrow), all drawn from the current
// theme's skin pictures. The host fills the tables, calls Refresh, and acts on the events.
// The height is fixed at 1740 twips; the host sets the width. Widgets the host places on the
// ribbon stay on it through every Refresh.
class KXVRibbon : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxTabs = 31;
    static constexpr int MaxCats = 31;
    static constexpr int MaxButtons = 91;

    explicit KXVRibbon(QWidget *parent = nullptr);
    ~KXVRibbon() override;

    // Lays out the tab strip, then the current tab's categories and their buttons, afresh.
    void Refresh();
    // The Add members store one item; past capacity they raise VbError 9 and store nothing.
    // They always return false, as the original's did.
    bool AddTab(const QString &zID, const QString &zCaption);
    bool AddCat(const QString &zID, const QString &zTab, const QString &zCaption, bool zDlgButton);
    // Takes picture zPicture (1-based) of the image list now: without an image list raises
    // VbError 91, with an index the list does not hold VbError 35600; nothing is stored then.
    bool AddButton(const QString &zID, const QString &zSubCat, const QString &zCaption, int zPicture,
                   bool zMore = false, const QString &zToolTip = QString());

    // 0 black, 1 blue, 2 silver; any other value is 0. Setting it applies the skin's pictures
    // and colours; further tabs, categories and buttons take them at the next Refresh.
    qint16 Theme() const { return m_themeValue; }
    void setTheme(int New_Theme);
    // Centre a button's icon and caption vertically; takes effect at the next Refresh.
    bool ButtonCenter() const { return m_buttonCenterValue; }
    void setButtonCenter(bool New_BC);
    // The current theme's window background, a new picture on every read.
    QPixmap LoadBackground() const;
    // Applies the height rule.
    void Resize();
    // The image list button icons are taken from; the host keeps it alive.
    void setImageList(const ImageList *zImageList) { m_imageList = zImageList; }
    // The control's back and fore colours (&H00BBGGRR), set by the theme.
    quint32 BackColor() const { return m_backColor; }
    quint32 ForeColor() const { return m_foreColor; }

    // The tables as stored.
    int TabCount() const { return int(m_tabs.size()); }
    int CatCount() const { return int(m_cats.size()); }
    int ButCount() const { return int(m_buttons.size()); }
    QString CurrentTab() const { return m_currentTab; }
    QString TabCaption(int index) const;
    QString CatCaption(int index) const;
    QString ButCaption(int index) const;
    QString ButToolTip(int index) const;

    // Stored properties of the host's window description.
    static const StoredPropertyTable<KXVRibbon> &storedProperties();
    void InitProperties();
    void ReadProperties(const PropertyBag &bag);
    void WriteProperties(PropertyBag &bag) const;
    const PropertyChangeTracker &propertyChanges() const { return m_changes; }

    // The drawn pieces, for hosts and tests that look at what is shown.
    const Ribbon::Elements &elements() const { return m_elements; }
    // Text metrics of the captions (pixels); tests fix them to check the layout exactly.
    void setTextMeasure(Ribbon::TextMeasure measure) { m_elements.setTextMeasure(std::move(measure)); }

    QSize sizeHint() const override;

Q_SIGNALS:
    void TabClick(const QString &ID, const QString &Caption);
    void CatClick(const QString &ID, const QString &Caption);
    void ButtonClick(const QString &ID, const QString &Caption);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    struct TabEntry
    {
        QString id, caption;
    };
    struct CatEntry
    {
        QString id, tab, caption;
        bool dlg = false;
    };
    struct ButtonEntry
    {
        QString id, subCat, caption, toolTip;
        QPixmap picture;
        bool more = false;
    };

    void applyHeightRule();
    void applyTheme(int theme);
    void LayoutTabs();
    void LayoutCats();
    int LayoutButtons(const QString &catId, int left, int catIndex);
    void HighlightTab(int p);
    void HighlightCat(int p);
    void HighlightButton(int p);
    void onMove(const Ribbon::ElementRef &target);
    void onTabClick(int i);
    void showPressed(int j, bool shown);

    Ribbon::Elements m_elements;
    QList<TabEntry> m_tabs;
    QList<CatEntry> m_cats;
    QList<ButtonEntry> m_buttons;
    QString m_currentTab;
    qint16 m_themeValue = 0;
    bool m_buttonCenterValue = false;
    const ImageList *m_imageList = nullptr;
    quint32 m_tabForeColor = 0;
    quint32 m_curTabForeColor = 0;
    quint32 m_backColor = 0x404040;
    quint32 m_foreColor = 0x80000012;
    PropertyChangeTracker m_changes;

    // The element a mouse button was pressed on; it gets the moves and the release.
    std::optional<Ribbon::ElementRef> m_captured;
    bool m_clickSuppressed = false;
};
