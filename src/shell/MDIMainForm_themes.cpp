// Colour themes, the clock and the scrolling captions of the main window.
#include "MDIMainForm.h"
#include "ui_MDIMainForm.h"

#include "KXVRibbon.h"
#include "Twips.h"
#include "VbColor.h"
#include "XANSideTab.h"
#include "XanSBCenter.h"

#include <QDate>
#include <QLocale>

namespace {

void setForeColor(QLabel *label, quint32 color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, VbColor::toColor(color));
    label->setPalette(palette);
}

} // namespace

void MDIMainForm::ChangeThemes(int ThemesA)
{
    KXVRibbon1->setTheme(ThemesA);
    KXVRibbon1->Refresh();
    ChildHost::setPicture(m_client, KXVRibbon1->LoadBackground());
    ChildHost::setBackColor(m_client, KXVRibbon1->BackColor());
    XanSBCenter1->STcolor(true);
    KXVRibbon1->setImageList(&ImageList2);
    KXVRibbon1->setButtonCenter(false);
    recolourOwnControls();
}

// The main window's own labels take the theme's fore colour and its side tabs the back and
// fore colours; the frame, the quick-launch list, the tab strip and every child keep theirs.
void MDIMainForm::recolourOwnControls()
{
    const quint32 back = KXVRibbon1->BackColor();
    const quint32 fore = KXVRibbon1->ForeColor();
    for (QLabel *label : {ui->Label5, ui->lblCurrentUser, ui->lblDate, m_animates[0], m_animates[1], m_animates[2],
                          ui->lblGINDocs, ui->Label1})
        setForeColor(label, fore);
    for (XANSideTab *panel : m_xst) {
        panel->setBackColor(back);
        panel->setForeColor(fore);
    }
}

void MDIMainForm::Timer1_Timer()
{
    ui->lblDate->setText(QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
    ui->lblDate->adjustSize();
}

// The captions climb 5 twips a tick; when the first or the second reaches the top the other
// two start again below it.
void MDIMainForm::Timer2_Timer()
{
    if (m_animatesTop[0] == 0) {
        m_animatesTop[1] = 1000;
        m_animatesTop[2] = 2000;
    }
    if (m_animatesTop[1] == 0) {
        m_animatesTop[0] = 1000;
        m_animatesTop[2] = 2000;
    }
    for (int i = 0; i < int(m_animates.size()); ++i) {
        m_animatesTop[i] -= 5;
        m_animates[i]->move(m_animates[i]->x(), Twips::toPixels(m_animatesTop[i]));
    }
}

// Would make the salary period label blink; nothing starts its timer.
void MDIMainForm::Timer3_Timer()
{
    ui->Label5->setVisible(!ui->Label5->isVisible());
}
