#pragma once

#include <QTimer>
#include <QWidget>

// The month picker's up-down spinner: an up arrow over a down arrow that step a whole-number
// value within a range (no wrapping). Holding an arrow repeats the step. Up and Down keys step
// too while it has the focus. Change is raised whenever the value changes, by the user or by code.
class XANMonthViewUpDown : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE setValue NOTIFY Change)

public:
    explicit XANMonthViewUpDown(QWidget *parent = nullptr);

    qint32 Min() const { return m_min; }
    void setMin(qint32 New_Min);
    qint32 Max() const { return m_max; }
    void setMax(qint32 New_Max);
    qint32 Increment() const { return m_increment; }
    void setIncrement(qint32 New_Increment) { m_increment = New_Increment; }
    // Kept within Min to Max.
    qint32 Value() const { return m_value; }
    void setValue(qint32 New_Value);

    QRect upRect() const;
    QRect downRect() const;

signals:
    void Change();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void step();

    qint32 m_min = 0;
    qint32 m_max = 10;
    qint32 m_increment = 1;
    qint32 m_value = 0;
    int m_pressed = 0; // +1 up arrow held, -1 down arrow held
    QTimer m_repeat;
};
