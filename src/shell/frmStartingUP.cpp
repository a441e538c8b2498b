/*
 * Builds the start-up notice: a frameless splash-type window at the form's fixed size with a bold
 * label, deleted when closed and centred on its screen each time it is shown.
 */
#include "frmStartingUP.h"
#include "ui_frmStartingUP.h"

#include <QScreen>

frmStartingUP::frmStartingUP(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , ui(std::make_unique<Ui::frmStartingUP>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(size());
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    ui->Label1->setFont(bold);
}

frmStartingUP::~frmStartingUP() = default;

void frmStartingUP::showEvent(QShowEvent *event)
{
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    QWidget::showEvent(event);
}
