/*
 * Shows a picture box's picture in a white tool window sized to fit it. install hooks the preview
 * into XANPic, so that each request builds a new window which deletes itself when closed, and
 * ShowForm fills, sizes, centres and shows that window modally. The window closes on Esc, or when
 * it loses activation after having had it.
 */
#include "frmPicPrev.h"
#include "ui_frmPicPrev.h"

#include "Dialogs.h"
#include "Twips.h"
#include "XANPic.h"

#include <QKeyEvent>

frmPicPrev::frmPicPrev(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                         | Qt::MSWindowsFixedSizeDialogHint)
    , ui(std::make_unique<Ui::frmPicPrev>())
{
    ui->setupUi(this);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    setFont(tahoma);
}

frmPicPrev::~frmPicPrev() = default;

void frmPicPrev::install()
{
    XANPic::setPreviewWindow([](QLabel &iPic) {
        auto *preview = new frmPicPrev(iPic.window());
        // Each preview is a new window, and deleting it on close keeps closed previews from
        // staying alive under the label's window.
        preview->setAttribute(Qt::WA_DeleteOnClose);
        preview->ShowForm(iPic);
    });
}

void frmPicPrev::ShowForm(const QLabel &iPic)
{
    ui->imgPic->setPixmap(iPic.pixmap());
    ui->imgPic->adjustSize();
    ui->imgPic->update();
    // adjustSize has just made the label the picture's size. The window adds 350 twips across and
    // 600 down to it, and the result is converted back to pixels.
    const QSize size(Twips::toPixels(Twips::toTwips(ui->imgPic->width()) + 350),
                     Twips::toPixels(Twips::toTwips(ui->imgPic->height()) + 600));
    setFixedSize(size);
    if (QWidget *owner = parentWidget()) {
        const QRect frame = owner->window()->frameGeometry();
        move(frame.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    Platform::showModal(this);
}

void frmPicPrev::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmPicPrev::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // m_wasActive keeps a deactivation that comes before the window was ever active from closing
    // it. After that, any loss of activation closes it.
    if (isActiveWindow())
        m_wasActive = true;
    else if (m_wasActive)
        close();
}
