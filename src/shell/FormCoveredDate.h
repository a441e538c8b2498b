#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class FormCoveredDate;
}

// The salary period window: a panel with the current period, and under it the entry of a new
// one (FROM and TO month, day and year). Shown on its own, not as a child and not modally.
class FormCoveredDate : public QWidget
{
    Q_OBJECT

public:
    explicit FormCoveredDate(QWidget *parent = nullptr);
    ~FormCoveredDate() override;

    // Shows the current period in Label4, or "Date NOT SET".
    void OpenDATECOver();
    // Makes sPeriodText the current period; false when the database refused it.
    bool saveDateC();

    QString sPeriodText;

Q_SIGNALS:
    // The panel's Okay closed the window: the main window shows the period now current.
    void PeriodConfirmed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void StyledButton1_Click();
    void StyledButton2_Click();
    void StyledButton3_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Combo4_Click();

    std::unique_ptr<Ui::FormCoveredDate> ui;
    bool m_centred = false;
};
