#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class frmStartingUP;
}

// The notice shown while start-up probes the warehouse server. No behaviour of its own.
class frmStartingUP : public QWidget
{
    Q_OBJECT
public:
    explicit frmStartingUP(QWidget *parent = nullptr);
    ~frmStartingUP() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::frmStartingUP> ui;
};
