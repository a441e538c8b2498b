#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class frmWelcome;
}

// The first child of the main window, under every other one: a plain page in the ribbon's
// background picture and back colour. It stays open while the program runs.
class frmWelcome : public QWidget
{
    Q_OBJECT

public:
    explicit frmWelcome(QWidget *parent = nullptr);
    ~frmWelcome() override;

    // Called by the main window when the page becomes its active child.
    Q_INVOKABLE void Form_Activate();
    // Kept for the side bar routine of the main window; does nothing.
    void XANres(qint16 cC);

Q_SIGNALS:
    // Every key pressed in the page, passed on to the main window.
    void KeyDown(qint16 KeyCode, qint16 Shift);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<Ui::frmWelcome> ui;
};
