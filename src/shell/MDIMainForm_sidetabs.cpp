// The three side tabs of the side bar: fixed heights on a caption click, stacking, content fit.
#include "MDIMainForm.h"
#include "ui_MDIMainForm.h"

#include "Twips.h"
#include "XANClientWin.h"
#include "XANSideTab.h"
#include "XanSBCenter.h"

#include <QListWidget>

namespace {
constexpr std::array<int, 3> kFixedHeights = {3015, 1950, 3660}; // twips
constexpr int kFitLeft = 90;                                     // twips
constexpr int kFitMargin = 150;                                  // twips
} // namespace

void MDIMainForm::XST_CaptionClick(int Index)
{
    if (Index >= 0 && Index < int(m_xst.size()))
        m_xst[Index]->setHeightTwips(kFixedHeights[Index]);
}

void MDIMainForm::XST_Resize(int Index)
{
    for (int i = 1; i < int(m_xst.size()); ++i) {
        const XANSideTab *above = m_xst[i - 1];
        m_xst[i]->move(m_xst[i]->x(), above->y() + above->height());
    }
    if (Index >= 0 && Index < int(m_xst.size()) && m_xst[Index]->Expanded())
        fitPanelContent(Index);
}

void MDIMainForm::XST_BeforeExpand(int Index)
{
    fitPanelContent(Index);
}

void MDIMainForm::XST_CompleteExpand(int Index)
{
    for (int i = 0; i < int(m_xst.size()); ++i) {
        if (i != Index && m_xst[i]->AutoContract())
            m_xst[i]->setExpanded(false);
    }
}

// The content of an opening panel takes its width: the quick-launch list in the first panel,
// the frame in the third.
void MDIMainForm::fitPanelContent(int Index)
{
    QWidget *content = Index == 0 ? static_cast<QWidget *>(listQL) : Index == 2 ? ui->Frame1 : nullptr;
    if (!content)
        return;
    const int width = Twips::toPixels(Twips::toTwips(m_xst[Index]->width()) - kFitMargin);
    content->setGeometry(Twips::toPixels(kFitLeft), content->y(), std::max(0, width), content->height());
}

void MDIMainForm::Form_ShowQuickLaunch()
{
    m_xst[0]->setExpanded(true);
    m_xst[0]->setFocus();
}

void MDIMainForm::Form_ShowSearch()
{
    m_xst[1]->setExpanded(true);
    m_xst[1]->setFocus();
}

void MDIMainForm::Form_ShowDateFilter()
{
    m_xst[2]->setExpanded(true);
    m_xst[2]->setFocus();
}

void MDIMainForm::ShowSideTab()
{
    XanSBCenter1->show();
    XANClientWin1->setSBWidth(sideBarWidth());
}

void MDIMainForm::ShowForm()
{
}
