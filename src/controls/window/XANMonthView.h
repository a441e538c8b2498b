#pragma once

#include "PropertyBag.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class XANMonthViewUpDown;

// Picks a month and a year: a year box with an up-down spinner on the left and a list of the
// twelve month names on the right. It starts at today's month and year (and returns to them each
// time it is shown), keeps the year within 1900 to 2200, and raises Change whenever the month or
// the year changes while the control itself is enabled (one action may raise it more than once).
// The month list keeps the focus while no name of it is selected; the year box puts today's year
// back when it is left with a text that is no year of the range.
//
// Enabled is QWidget's own; the inner boxes follow it.
class XANMonthView : public QWidget, public PropertyChangeTracker
{
    Q_OBJECT
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyleValue)
    Q_PROPERTY(int MonthVal READ MonthVal WRITE setMonthValValue)
    Q_PROPERTY(int YearVal READ YearVal WRITE setYearVal)
    Q_PROPERTY(QString MonthToString READ MonthToString WRITE setMonthToString)

public:
    static constexpr int MinYear = 1900;
    static constexpr int MaxYear = 2200;

    explicit XANMonthView(QWidget *parent = nullptr);

    quint32 BackColor() const { return m_backColor; }
    void setBackColor(quint32 New_BackColor);
    // 0 transparent, 1 opaque.
    qint16 BackStyle() const { return m_backStyle; }
    void setBackStyle(qint16 New_BackStyle);
    // 1 (January) to 12, 0 when no month is selected. Setting 0 clears the selection; any other
    // value outside 1 to 12 raises VbError 380 and changes nothing.
    qint16 MonthVal() const;
    void setMonthVal(qint16 New_MonthVal);
    // A year outside 1900 to 2200 is replaced by the current year.
    qint32 YearVal() const;
    void setYearVal(qint32 New_YearVal);
    // The month list's text; set, it selects the month of that name (ignoring case and blanks).
    QString MonthToString() const;
    void setMonthToString(const QString &New_MonthToString);

    QLineEdit *txtYear() const { return m_txtYear; }
    XANMonthViewUpDown *updYear() const { return m_updYear; }
    QComboBox *cmbMonth() const { return m_cmbMonth; }

    static const StoredPropertyTable<XANMonthView> &storedProperties();
    void ReadProperties(const PropertyBag &bag);
    void WriteProperties(PropertyBag &bag) const { writeStoredProperties(*this, bag, storedProperties()); }

signals:
    void Change();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setBackStyleValue(int value) { setBackStyle(qint16(value)); }
    void setMonthValValue(int value) { setMonthVal(qint16(value)); }
    bool selfEnabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void raiseChange();
    void selectToday();
    void clearMonthTextSelection();
    void setYearText(const QString &text);
    void monthSelectionChanged();
    void monthTextEdited(const QString &text);
    void yearTextChanged(const QString &text);
    void yearBoxLeft();
    void spinnerChanged();

    QLineEdit *m_txtYear = nullptr;
    XANMonthViewUpDown *m_updYear = nullptr;
    QComboBox *m_cmbMonth = nullptr;
    quint32 m_backColor = 0x8000000F;
    qint16 m_backStyle = 0;
    bool m_readingStored = false;
    bool m_typingMonth = false;
    bool m_lastSelfEnabled = true;
};
