/*
 * Hosts the welcome page as a frameless child at the parent's top left. Activation is handed to
 * ChildHost. Each key press goes to the base handler and is then re-emitted as KeyDown with the Qt
 * key code and the shift state read beforehand.
 */
#include "frmWelcome.h"
#include "ui_frmWelcome.h"

#include "ChildHost.h"
#include "VbEvents.h"

#include <QKeyEvent>

frmWelcome::frmWelcome(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::frmWelcome>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFocusPolicy(Qt::StrongFocus);
    move(0, 0);
}

frmWelcome::~frmWelcome() = default;

void frmWelcome::Form_Activate()
{
    ChildHost::ActivateChild(this);
}

void frmWelcome::XANres(qint16)
{
}

void frmWelcome::keyPressEvent(QKeyEvent *event)
{
    const qint16 shift = qint16(Vb::shiftState(event->modifiers()));
    QWidget::keyPressEvent(event);
    Q_EMIT KeyDown(qint16(event->key()), shift);
}
