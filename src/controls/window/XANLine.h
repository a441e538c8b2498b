#pragma once

#include "PropertyBag.h"

#include <QWidget>

// A horizontal separator two pixels high: one line over another across the whole width (a
// dark line over a light one reads as an etched groove). Whatever height the host gives it,
// the control is two pixels high.
//
// In a Designer form the colours are dynamic properties holding &H00BBGGRR values in decimal,
// e.g. <property name="BorderColor1" stdset="0"><number>11325655</number></property> (&HACD0D7).
class XANLine : public QWidget, public PropertyChangeTracker
{
    Q_OBJECT
    Q_PROPERTY(quint32 BorderColor1 READ BorderColor1 WRITE setBorderColor1)
    Q_PROPERTY(quint32 BorderColor2 READ BorderColor2 WRITE setBorderColor2)
    Q_PROPERTY(int BorderStyle1 READ BorderStyle1 WRITE setBorderStyle1)
    Q_PROPERTY(int BorderStyle2 READ BorderStyle2 WRITE setBorderStyle2)

public:
    // Line styles: 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid.
    explicit XANLine(QWidget *parent = nullptr);

    quint32 BorderColor1() const { return m_color1; }
    void setBorderColor1(quint32 New_BorderColor1);
    quint32 BorderColor2() const { return m_color2; }
    void setBorderColor2(quint32 New_BorderColor2);
    int BorderStyle1() const { return m_style1; }
    void setBorderStyle1(int New_BorderStyle1);
    int BorderStyle2() const { return m_style2; }
    void setBorderStyle2(int New_BorderStyle2);
    // The control's own window.
    QWidget *hwnd() { return this; }

    static const StoredPropertyTable<XANLine> &storedProperties();
    void ReadProperties(const PropertyBag &bag) { readStoredProperties(*this, bag, storedProperties()); update(); }
    void WriteProperties(PropertyBag &bag) const { writeStoredProperties(*this, bag, storedProperties()); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    quint32 m_color1 = 0xF6F8F8;
    quint32 m_color2 = 0x80000010; // button shadow
    int m_style1 = 1;
    int m_style2 = 1;
};
