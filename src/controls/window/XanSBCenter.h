#pragma once

#include "PropertyBag.h"

#include <QWidget>

#include <functional>

class QLabel;

// The side bar: a plain container along the left edge of the main window whose width the user
// changes by dragging the grip on its right edge. It keeps MinWidth pixels at least and sets
// its own width (resize), so a host that lays it out must follow its width, not override it.
//
// STcolor(true) gives the bar the back colour of the main window's ribbon. A control may not
// reach into a window, so the main window hands that colour over through
// setRibbonBackColorProvider once, when it creates its ribbon; without a provider STcolor
// leaves the colour as it is.
class XanSBCenter : public QWidget, public PropertyChangeTracker
{
    Q_OBJECT
    Q_PROPERTY(int MinWidth READ MinWidth WRITE setMinWidth)

public:
    using BackColorProvider = std::function<quint32()>;

    explicit XanSBCenter(QWidget *parent = nullptr);

    static void setRibbonBackColorProvider(BackColorProvider provider);

    // Pixels; checked at the next change of size.
    int MinWidth() const { return m_minWidth; }
    void setMinWidth(int New_MinWidth);
    // With stst True, the bar takes the ribbon's back colour; with False nothing happens.
    void STcolor(bool stst);
    // The bar's background, &H00BBGGRR.
    quint32 BackColor() const { return m_backColor; }

    // Width in twips, as the host reads and sets it (whole pixels).
    int widthTwips() const;
    void setWidthTwips(int twips);

    static const StoredPropertyTable<XanSBCenter> &storedProperties();
    void ReadProperties(const PropertyBag &bag);
    void WriteProperties(PropertyBag &bag) const { writeStoredProperties(*this, bag, storedProperties()); }

signals:
    void Resize();
    // During a drag, just before the new width (twips) is applied.
    void BeforeResize(int NewWidth);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void dragTo(double gripX);

    QLabel *m_imgLeft;
    QLabel *m_imgRight;
    int m_minWidth = 160;
    quint32 m_backColor = 0xC0C0C0;
    bool m_dragging = false;
    int m_pressX = 0;
};
