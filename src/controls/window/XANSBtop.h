#pragma once

#include "PropertyBag.h"

#include <QWidget>

// A bar for the top of a side bar, 63 pixels high whatever the host sets: a left cap, a
// stretched middle, a grip on the right edge that the user drags to change the bar's width
// (never below MinWidth), and a two-state size button in the top right corner. The bar keeps
// the state (0 or 1 when changed by clicks) and reports it through SizeChange; what the states
// mean is the host's choice.
class XANSBtop : public QWidget, public PropertyChangeTracker
{
    Q_OBJECT
    Q_PROPERTY(qint32 SizeState READ SizeState WRITE setSizeState)
    Q_PROPERTY(int MinWidth READ MinWidth WRITE setMinWidth)

public:
    static constexpr int BarHeight = 63;

    explicit XANSBtop(QWidget *parent = nullptr);

    // 0 the first state; any other value the second.
    qint32 SizeState() const { return m_sizeState; }
    void setSizeState(qint32 New_SizeState);
    // Narrowest width in pixels; checked at the next change of size.
    qint16 MinWidth() const { return m_minWidth; }
    void setMinWidth(qint16 New_MinWidth);

    // Where the pieces stand, in the bar's pixels.
    QRect sizeButtonRect() const;
    QRect gripRect() const;
    // The size-button picture shown: 0 first state, 1 first state hovered, 2 second state,
    // 3 second state hovered.
    int sizeButtonPicture() const { return m_picture; }
    bool isDragging() const { return m_dragging; }

    static const StoredPropertyTable<XANSBtop> &storedProperties();
    void ReadProperties(const PropertyBag &bag);
    void WriteProperties(PropertyBag &bag) const { writeStoredProperties(*this, bag, storedProperties()); }

signals:
    void SizeChange(qint32 newSizeState);
    void Resize();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // The button's hover test counts the column to its right and the row below it as inside.
    bool overSizeButton(const QPoint &pos) const;
    void showStatePicture();
    void setButtonHovered(bool hovered);

    qint32 m_sizeState = 0;
    qint16 m_minWidth = 160;
    int m_picture = 0;
    bool m_buttonHovered = false;
    bool m_buttonPressed = false;
    bool m_dragging = false;
    int m_pressX = 0;
};
