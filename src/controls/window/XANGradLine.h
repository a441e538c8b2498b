#pragma once

#include "PropertyBag.h"

#include <QImage>
#include <QWidget>

// A strip filled with an angled two-colour gradient (painted by clsGrad on an inner picture)
// with a one-line caption lying on it. The picture stands one pixel above the strip, so the
// strip's bottom row shows the strip's own white background.
//
// In a Designer form the colours are &H00BBGGRR values written in decimal as dynamic
// properties, e.g. <property name="Color2" stdset="0"><number>16777215</number></property>.
class XANGradLine : public QWidget, public PropertyChangeTracker
{
    Q_OBJECT
    Q_PROPERTY(quint32 Color1 READ Color1 WRITE setColor1)
    Q_PROPERTY(quint32 Color2 READ Color2 WRITE setColor2)
    Q_PROPERTY(int Angle READ Angle WRITE setAngleValue)
    Q_PROPERTY(int Alignment READ Alignment WRITE setAlignmentValue)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)

public:
    explicit XANGradLine(QWidget *parent = nullptr);

    // Held as set, system colour references included; each redraw translates them.
    quint32 Color1() const { return m_color1; }
    void setColor1(quint32 New_Color1);
    quint32 Color2() const { return m_color2; }
    void setColor2(quint32 New_Color2);
    // Degrees; the painter reduces it to 0 up to 360.
    qint16 Angle() const { return m_angle; }
    void setAngle(qint16 New_Angle);
    // The caption's properties repaint the caption only, never the gradient.
    // Alignment: 0 left, 1 right, 2 centre.
    qint16 Alignment() const { return m_alignment; }
    void setAlignment(qint16 New_Alignment);
    QString Caption() const { return m_caption; }
    void setCaption(const QString &New_Caption);
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 New_ForeColor);
    // The caption's font is the strip's font().

    // The inner picture as last painted, where it stands, and the caption's box (strip pixels).
    const QImage &picture() const { return m_picture; }
    QRect pictureRect() const { return m_pictureRect; }
    QRect captionRect() const { return m_captionRect; }

    static StoredPropertyTable<XANGradLine> storedProperties(const QFont &hostFont);
    void ReadProperties(const PropertyBag &bag);
    void WriteProperties(PropertyBag &bag) const;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setAngleValue(int value) { setAngle(qint16(value)); }
    void setAlignmentValue(int value) { setAlignment(qint16(value)); }
    QFont hostFont() const;
    void autoSizeCaption();
    void Redraw();

    quint32 m_color1 = 0x000000;
    quint32 m_color2 = 0xFFFFFF;
    qint16 m_angle = 1;
    qint16 m_alignment = 0;
    QString m_caption;
    quint32 m_foreColor = 0x80000012;

    QImage m_picture;
    QRect m_pictureRect;
    QRect m_captionRect;
};
