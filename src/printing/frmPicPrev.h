#pragma once

#include <QWidget>

#include <memory>

class QLabel;

namespace Ui {
class frmPicPrev;
}

// A small modal window showing one picture at its natural size; it closes on Esc or as soon as
// another window is activated.
class frmPicPrev : public QWidget
{
    Q_OBJECT

public:
    explicit frmPicPrev(QWidget *owner = nullptr);
    ~frmPicPrev() override;

    // Makes the picture boxes' double-click open this preview (called once at start-up).
    static void install();

    // Shows iPic's picture and returns when the window has closed.
    void ShowForm(const QLabel &iPic);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::frmPicPrev> ui;
    bool m_wasActive = false;
};
