#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class frmSplash2;
}

// The splash that fades out after start-up and then opens the main window. Each tick of
// Timer1 (300 ms) applies the fade value as opacity and lowers it by 50; once it drops below
// 25 the splash closes and the main window is shown (the fifth tick from 256).
class frmSplash2 : public QWidget
{
    Q_OBJECT
public:
    explicit frmSplash2(QWidget *parent = nullptr);
    ~frmSplash2() override;

    // One fade step, as a tick of Timer1 does it.
    void Timer1_Timer();
    // Stops taking input (it stays on screen) and lets the fade run; neither skips the fade.
    void UnloadSplash();

    qint16 fadeValue() const { return m_fade; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<Ui::frmSplash2> ui;
    QTimer Timer1;
    qint16 m_fade = 256;
    bool m_faded = false;
};
