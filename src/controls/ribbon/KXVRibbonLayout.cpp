/*
 * Places the ribbon's pieces in m_elements from the stored tables: LayoutTabs builds the tab
 * strip, and LayoutCats builds the current tab's categories and, through LayoutButtons, each
 * category's buttons. Every kind of piece has an index 0 plus copies created per entry. A pass
 * first destroys the copies above 0 and repositions or hides index 0, then creates copies for
 * entry 1 onward, so repeated Refresh calls do not pile up pieces. Items chain left to right from
 * the previous item's right piece, and a category's centre widens to hold its buttons.
 */
#include "KXVRibbon.h"

#include "VbRuntime.h"

using Ribbon::Part;

namespace {

// Each list names every piece of one item, so a whole tab, category or button is created or
// destroyed together.
const Part kTabParts[] = {Part::TabMouse,      Part::Tab_caption,     Part::Tab_left,      Part::Tab_center,
                          Part::Tab_right,     Part::Tab_left_over,   Part::Tab_center_over, Part::Tab_right_over};

const Part kCatParts[] = {Part::Cat_Left_off, Part::Cat_Left_on,    Part::Cat_Right_off, Part::Cat_Right_on,
                          Part::Cat_Center_off, Part::Cat_Center_on, Part::Cat_Caption, Part::CatMouse,
                          Part::Cat_Dlg,      Part::Cat_Dlg_on,     Part::Cat_Dlg_over};

const Part kButtonParts[] = {Part::Button_left,      Part::Button_center,      Part::Button_right,
                             Part::Button_left_over, Part::Button_center_over, Part::Button_right_over,
                             Part::Button_Caption,   Part::Button_Icon,        Part::Glip_on,
                             Part::Glip_off,         Part::ButMouse};

} // namespace

void KXVRibbon::LayoutTabs()
{
    auto &E = m_elements;
    // Destroying from the highest index down to 1 keeps index 0, which the first tab reuses.
    for (Part p : kTabParts)
        for (int i = E.highest(p); i >= 1; --i)
            E.destroy(p, i);

    // The tab shown current is the one the categories belong to; the first when none matches.
    int marked = 0;
    // marked stays 0 when no id matches, so the first tab is shown current.
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs.at(i).id == m_currentTab) {
            marked = i;
            break;
        }
    }

    for (int i = 0; i < m_tabs.size(); ++i) {
        if (i > 0) {
            for (Part p : kTabParts)
                E.create(p, i);
            // Starts at the previous tab's right-piece left plus this tab's right-piece width. If
            // that piece is 45 wide at 900, the new tab starts at 945.
            E(Part::Tab_left, i).left = E(Part::Tab_right, i - 1).left + E(Part::Tab_right, i).width;
        } else {
            E(Part::Tab_left, 0).left = 90;
        }
        E(Part::TabMouse, i).left = E(Part::Tab_left, i).left;
        E(Part::Tab_caption, i).top = 60;
        for (Part p : {Part::Tab_center, Part::Tab_left, Part::Tab_right, Part::Tab_center_over, Part::Tab_left_over,
                       Part::Tab_right_over, Part::TabMouse})
            E(p, i).top = 0;
        // The caption is set before its width is copied to the centre piece on the next line.
        E.setText(Part::Tab_caption, i, m_tabs.at(i).caption);
        E(Part::Tab_center, i).width = E(Part::Tab_caption, i).width;
        // The pieces chain left, centre, right. With the left piece at 90 and 60 wide, the centre
        // starts at 150; with a centre 400 wide, the right piece starts at 550.
        E(Part::Tab_center, i).left = E(Part::Tab_left, i).right();
        E(Part::Tab_caption, i).left = E(Part::Tab_center, i).left;
        E(Part::Tab_right, i).left = E(Part::Tab_center, i).right();
        E(Part::Tab_center_over, i).width = E(Part::Tab_center, i).width;
        E(Part::Tab_center_over, i).left = E(Part::Tab_center, i).left;
        E(Part::Tab_left_over, i).left = E(Part::Tab_left, i).left;
        E(Part::Tab_right_over, i).left = E(Part::Tab_right, i).left;
        // TabMouse spans all three pieces and serves as the tab's hit area.
        E(Part::TabMouse, i).width =
            E(Part::Tab_left, i).width + E(Part::Tab_right, i).width + E(Part::Tab_center, i).width;
        E(Part::Tab_caption, i).foreColor = m_tabForeColor;
        E.setVisible(Part::Tab_caption, i, true);

        const bool current = i == marked;
        // Only the marked tab shows its normal background and hides its over pieces; on other tabs
        // the over pieces keep whatever visibility they have.
        for (Part p : {Part::Tab_center, Part::Tab_left, Part::Tab_right})
            E.setVisible(p, i, current);
        if (current) {
            E(Part::Tab_caption, i).foreColor = m_curTabForeColor;
            for (Part p : {Part::Tab_center_over, Part::Tab_left_over, Part::Tab_right_over})
                E.setVisible(p, i, false);
        }
        E.setVisible(Part::TabMouse, i, true);
        // Raising in this order puts the caption above the backgrounds and TabMouse above
        // everything.
        for (Part p : {Part::Tab_center, Part::Tab_left, Part::Tab_right, Part::Tab_center_over, Part::Tab_left_over,
                       Part::Tab_right_over, Part::Tab_caption, Part::TabMouse})
            E.bringToFront(p, i);
    }
}

void KXVRibbon::LayoutCats()
{
    auto &E = m_elements;
    // Only index 0 gets these tops. LayoutButtons reads Cat_Left_off 0's top, so every button's
    // top is 360 + 60 = 420.
    for (Part p : {Part::Cat_Center_off, Part::Cat_Center_on, Part::Cat_Left_off, Part::Cat_Left_on,
                   Part::Cat_Right_off, Part::Cat_Right_on, Part::CatMouse})
        E(p, 0).top = 360;
    E(Part::Cat_Caption, 0).top = 1400;

    QList<const CatEntry *> shown;
    for (const CatEntry &c : m_cats) {
        // A category is shown only when its tab equals a non-empty current tab.
        if (!m_currentTab.isEmpty() && !c.tab.isEmpty() && c.tab == m_currentTab)
            shown.append(&c);
    }

    for (int i = E.highest(Part::CatMouse); i >= 1; --i)
        for (Part p : kCatParts)
            E.destroy(p, i);
    // All buttons are destroyed, because every shown category lays its buttons out again below.
    for (int j = E.highest(Part::Button_center); j >= 1; --j)
        for (Part p : kButtonParts)
            E.destroy(p, j);
    // Index 0 is hidden first, so a tab with no categories shows none; the first shown category
    // makes its pieces visible again.
    for (Part p : {Part::Button_left, Part::Button_center, Part::Button_right, Part::Button_Caption, Part::Button_Icon,
                   Part::ButMouse, Part::Cat_Left_off, Part::Cat_Left_on, Part::Cat_Right_off, Part::Cat_Right_on,
                   Part::Cat_Center_off, Part::Cat_Center_on, Part::Cat_Caption, Part::CatMouse, Part::Cat_Dlg,
                   Part::Cat_Dlg_on, Part::Cat_Dlg_over})
        E.setVisible(p, 0, false);

    for (int i = 0; i < shown.size(); ++i) {
        const CatEntry &cat = *shown.at(i);
        if (i > 0) {
            for (Part p : kCatParts)
                E.create(p, i);
            E(Part::Cat_Left_off, i).left = E(Part::Cat_Right_off, i - 1).left + E(Part::Cat_Right_off, i).width;
        } else {
            // The first category starts at 120; later ones chain as tabs do.
            E(Part::Cat_Left_off, 0).left = 120;
        }
        E(Part::CatMouse, i).left = E(Part::Cat_Left_off, i).left;
        E.setText(Part::Cat_Caption, i, cat.caption);
        E(Part::Cat_Caption, i).tag = cat.id;
        E(Part::Cat_Center_off, i).left = E(Part::Cat_Left_off, i).right();

        // Buttons are placed before the centre's width is known, starting at its left rounded with
        // Vb::roundHalfEven; the call returns the width they need.
        const int need = LayoutButtons(cat.id, int(Vb::roundHalfEven(E(Part::Cat_Center_off, i).left)), i);

        Ribbon::Element &center = E(Part::Cat_Center_off, i);
        Ribbon::Element &caption = E(Part::Cat_Caption, i);
        center.width = caption.width + (cat.dlg ? E(Part::Cat_Dlg, i).width : 0);
        // A centre narrower than the buttons is widened and the caption centred. With a caption
        // 600 wide and a need of 1000, the caption sits 200 in from the centre's left.
        if (center.width < need) {
            center.width = need;
            caption.left = center.left + (center.width - caption.width) / 2;
        } else {
            caption.left = center.left;
        }
        E(Part::Cat_Right_off, i).left = center.right();
        E(Part::Cat_Center_on, i).width = center.width;
        E(Part::Cat_Center_on, i).left = center.left;
        E(Part::Cat_Left_on, i).left = E(Part::Cat_Left_off, i).left;
        E(Part::Cat_Right_on, i).left = E(Part::Cat_Right_off, i).left;
        E(Part::CatMouse, i).width =
            E(Part::Cat_Left_off, i).width + E(Part::Cat_Right_off, i).width + center.width;
        for (Part p : {Part::Cat_Caption, Part::Cat_Center_off, Part::Cat_Left_off, Part::Cat_Right_off, Part::CatMouse})
            E.setVisible(p, i, true);
        for (Part p : {Part::Cat_Center_off, Part::Cat_Left_off, Part::Cat_Right_off, Part::Cat_Center_on,
                       Part::Cat_Left_on, Part::Cat_Right_on, Part::Cat_Caption, Part::CatMouse})
            E.bringToFront(p, i);

        const Ribbon::Element &right = E(Part::Cat_Right_off, i);
        Ribbon::Element &dlg = E(Part::Cat_Dlg, i);
        // The dialog piece overlaps the right piece by 15 past its width and sits 60 above its
        // bottom.
        dlg.left = right.left - dlg.width + 15;
        dlg.top = right.top + right.height - (dlg.height + 60);
        for (Part p : {Part::Cat_Dlg_on, Part::Cat_Dlg_over}) {
            E(p, i).left = dlg.left;
            E(p, i).top = dlg.top;
            // The on and over variants share the dialog's position but start hidden.
            E.setVisible(p, i, false);
        }
        if (cat.dlg)
            E.setVisible(Part::Cat_Dlg, i, true);
        for (Part p : {Part::Cat_Dlg, Part::Cat_Dlg_on, Part::Cat_Dlg_over})
            E.bringToFront(p, i);
    }

    // No pending input is processed here: the new pieces are painted by the next paint, and a
    // click handler that lays the ribbon out again never runs in the middle of a layout.
    update();

    // This runs over every button index from 0, hiding the background pieces and raising them
    // first; icon, caption, arrows and ButMouse then go above them.
    for (int j = 0; j <= E.highest(Part::ButMouse); ++j) {
        for (Part p : {Part::Button_left, Part::Button_right, Part::Button_center, Part::Button_left_over,
                       Part::Button_right_over, Part::Button_center_over}) {
            E.setVisible(p, j, false);
            E.bringToFront(p, j);
        }
        for (Part p : {Part::Button_Icon, Part::Button_Caption, Part::Glip_off, Part::Glip_on, Part::ButMouse})
            E.bringToFront(p, j);
    }
}

int KXVRibbon::LayoutButtons(const QString &catId, int left, int catIndex)
{
    auto &E = m_elements;
    QList<const ButtonEntry *> list;
    for (const ButtonEntry &b : m_buttons) {
        if (b.subCat == catId)
            list.append(&b);
    }

    // Indices continue after the previous category's buttons, so buttons of all shown categories
    // never share an index.
    const int j0 = E.highest(Part::ButMouse) + 1;
    double total = 0;
    for (int n = 0; n < list.size(); ++n) {
        const ButtonEntry &button = *list.at(n);
        const int j = j0 + n;
        for (Part p : {Part::Button_left, Part::Button_center, Part::Button_right, Part::Button_left_over,
                       Part::Button_center_over, Part::Button_right_over, Part::Button_Caption, Part::Button_Icon,
                       Part::Glip_on, Part::Glip_off, Part::ButMouse})
            E.create(p, j);
        E(Part::ButMouse, j).tag = button.id;
        E(Part::Button_center, j).tag = QString::number(catIndex);

        const double top = E(Part::Cat_Left_off, 0).top + 60;
        for (Part p : {Part::ButMouse, Part::Button_left, Part::Button_center, Part::Button_right,
                       Part::Button_left_over, Part::Button_center_over, Part::Button_right_over})
            E(p, j).top = top;

        // The first button starts at the given left; each later one starts 30 past the previous
        // ButMouse's right edge.
        const double x = n == 0 ? double(left) : E(Part::ButMouse, j - 1).right() + 30;
        E(Part::ButMouse, j).left = x;
        E(Part::Button_left, j).left = x;
        E(Part::Button_left_over, j).left = x;
        E(Part::Button_center, j).left = E(Part::Button_left, j).right();
        E(Part::Button_center_over, j).left = E(Part::Button_center, j).left;

        E.setText(Part::Button_Caption, j, button.caption);
        E.setPicture(Part::Button_Icon, j, button.picture);

        Ribbon::Element &center = E(Part::Button_center, j);
        Ribbon::Element &icon = E(Part::Button_Icon, j);
        Ribbon::Element &caption = E(Part::Button_Caption, j);
        // Without centring, the icon sits 90 below the centre's top. With a centre height of 1000,
        // an icon of 480 and a caption of 240, free is 280, so the icon sits 140 down, or 80 down
        // when a more arrow takes half a caption height.
        if (!m_buttonCenterValue) {
            icon.top = center.top + 90;
        } else {
            const double free = center.height - (icon.height + caption.height);
            icon.top = button.more ? center.top + (free - caption.height / 2) / 2 : center.top + free / 2;
        }
        caption.top = icon.top + icon.height;
        // The arrow sits below the caption, shifted by half the difference between the caption's
        // height and its own.
        const double glipTop = caption.top + caption.height + (caption.height - E(Part::Glip_off, j).height) / 2;
        E(Part::Glip_off, j).top = glipTop;
        E(Part::Glip_on, j).top = glipTop;

        double content;
        // The wider of caption and icon starts at the centre's left and sets the content width;
        // the other is centred on it. A caption of 700 over an icon of 480 puts the icon 110 in.
        if (caption.width > icon.width) {
            caption.left = center.left;
            icon.left = caption.left + (caption.width - icon.width) / 2;
            content = caption.width;
        } else {
            icon.left = center.left;
            caption.left = icon.left + (icon.width - caption.width) / 2;
            content = icon.width;
        }
        const double glipLeft = caption.left + (caption.width - E(Part::Glip_on, j).width) / 2;
        E(Part::Glip_off, j).left = glipLeft;
        E(Part::Glip_on, j).left = glipLeft;

        center.width = content;
        E(Part::Button_center_over, j).width = content;
        E(Part::Button_right, j).left = center.right();
        E(Part::Button_right_over, j).left = center.right();
        E(Part::ButMouse, j).width = E(Part::Button_left, j).width + center.width + E(Part::Button_right, j).width;
        E(Part::ButMouse, j).toolTip = button.toolTip;

        for (Part p : {Part::Button_Icon, Part::Button_Caption, Part::ButMouse})
            E.setVisible(p, j, true);
        if (button.more) {
            E.setVisible(Part::Glip_off, j, true);
            E.bringToFront(Part::Glip_off, j);
            E.bringToFront(Part::Glip_on, j);
        }
        total += E(Part::ButMouse, j).width + 30;
    }
    // Each button adds its width plus a 30 gap, and the last gap is removed: widths 600 and 800
    // give 1430. With no buttons it returns -30, so the category keeps its caption width.
    return int(Vb::roundHalfEven(total - 30));
}
