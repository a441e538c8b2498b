/*
 * Turns pointer events on the ribbon into hover and pressed looks and into TabClick, CatClick and
 * ButtonClick signals. mouseMoveEvent and mousePressEvent find the piece under the pointer with
 * Elements::hitTest, or keep using m_captured while a button is held. onMove then calls the three
 * Highlight methods, so at most one tab, one category and one button show the hover look. A press
 * records m_captured and clears m_clickSuppressed, and a double click sets it. mouseReleaseEvent
 * signals only a left release inside the captured piece without suppression. Every look is just
 * element visibility followed by update().
 */
#include "KXVRibbon.h"

#include <QMouseEvent>

using Ribbon::Part;

// Hover state lives only in which pieces are shown. Highlights change when the pointer moves
// over another piece of the ribbon; leaving the ribbon keeps the last one.

void KXVRibbon::HighlightTab(int p)
{
    auto &E = m_elements;
    // A shown Tab_center_over marks a lit tab; only then are its three hover pieces hidden.
    auto clear = [&](int i) {
        if (E.isVisible(Part::Tab_center_over, i)) {
            for (Part part : {Part::Tab_center_over, Part::Tab_left_over, Part::Tab_right_over})
                E.setVisible(part, i, false);
        }
    };
    // The bound comes from the TabMouse array, but setVisible ignores indexes missing from the
    // hover arrays, so a shorter array costs nothing.
    for (int i = 0; i <= E.highest(Part::TabMouse); ++i) {
        if (i != p)
            clear(i);
    }
    // The tab marked current never shows the hover look.
    if (p >= 0 && !E.isVisible(Part::Tab_center, p)) {
        // With p = -1 every tab is cleared and none is lit, which is how the other handlers switch
        // tab hover off.
        for (Part part : {Part::Tab_center_over, Part::Tab_left_over, Part::Tab_right_over})
            E.setVisible(part, p, true);
    }
}

void KXVRibbon::HighlightCat(int p)
{
    auto &E = m_elements;
    auto clear = [&](int i) {
        if (E.isVisible(Part::Cat_Center_on, i)) {
            for (Part part : {Part::Cat_Center_on, Part::Cat_Left_on, Part::Cat_Right_on})
                E.setVisible(part, i, false);
        }
        // The launcher pieces are touched only where the category shows a launcher (Cat_Dlg).
        if (E.isVisible(Part::Cat_Dlg, i)) {
            E.setVisible(Part::Cat_Dlg_on, i, false);
            E.setVisible(Part::Cat_Dlg_over, i, false);
        }
    };
    for (int i = 0; i <= E.highest(Part::CatMouse); ++i) {
        if (i != p)
            clear(i);
    }
    // A negative index leaves every category plain.
    if (p < 0)
        return;
    // Unlike tabs and buttons, the category frame is lit again even when it already shows.
    for (Part part : {Part::Cat_Center_on, Part::Cat_Left_on, Part::Cat_Right_on})
        E.setVisible(part, p, true);
    // Coming back from the launcher into the frame drops the launcher's pointer look.
    if (E.isVisible(Part::Cat_Dlg, p)) {
        E.setVisible(Part::Cat_Dlg_on, p, true);
        E.setVisible(Part::Cat_Dlg_over, p, false);
    }
}

void KXVRibbon::HighlightButton(int p)
{
    auto &E = m_elements;
    auto clear = [&](int i) {
        if (E.isVisible(Part::Button_center, i)) {
            for (Part part : {Part::Button_left, Part::Button_right, Part::Button_center})
                E.setVisible(part, i, false);
        }
        // Glip_on is hidden only where Glip_off is shown, so a button without a glip is left
        // alone.
        if (E.isVisible(Part::Glip_off, i))
            E.setVisible(Part::Glip_on, i, false);
    };
    for (int i = 0; i <= E.highest(Part::ButMouse); ++i) {
        if (i != p)
            clear(i);
    }
    // A shown Button_left means the button is already lit, so moving within the same button
    // changes nothing.
    if (p >= 0 && !E.isVisible(Part::Button_left, p)) {
        for (Part part : {Part::Button_left, Part::Button_center, Part::Button_right})
            E.setVisible(part, p, true);
        if (E.isVisible(Part::Glip_off, p))
            E.setVisible(Part::Glip_on, p, true);
    }
}

void KXVRibbon::onMove(const Ribbon::ElementRef &target)
{
    const int i = target.index;
    // Each case lights at most one piece of each kind and clears the rest. Example: ButMouse 3
    // whose Button_center tag reads "2" clears tabs, lights category 2 and lights button 3.
    switch (target.part) {
    case Part::TabMouse:
        HighlightTab(i);
        HighlightCat(-1);
        HighlightButton(-1);
        break;
    case Part::CatMouse:
    case Part::Cat_Dlg:
    case Part::Cat_Dlg_on:
        HighlightTab(-1);
        HighlightCat(i);
        HighlightButton(-1);
        // This runs after HighlightCat, which has just hidden Cat_Dlg_over, so the launcher's
        // pointer look survives only while the pointer is on Cat_Dlg_on.
        if (target.part == Part::Cat_Dlg_on)
            m_elements.setVisible(Part::Cat_Dlg_over, i, true);
        break;
    case Part::ButMouse:
        HighlightTab(-1);
        // A button keeps its owning category lit through the number stored in its Button_center
        // tag.
        HighlightCat(m_elements(Part::Button_center, i).tag.toInt());
        HighlightButton(i);
        break;
    case Part::Barra2:
    case Part::BarraLeft:
    case Part::BarraRight:
        HighlightTab(-1);
        HighlightCat(-1);
        HighlightButton(-1);
        break;
    // Any other piece, such as a caption or icon, leaves the highlights as they are and skips the
    // repaint.
    default:
        return;
    }
    update();
}

void KXVRibbon::showPressed(int j, bool shown)
{
    // The pressed look is the button's _over trio, separate from the hover trio used by
    // HighlightButton.
    for (Part part : {Part::Button_left_over, Part::Button_center_over, Part::Button_right_over})
        m_elements.setVisible(part, j, shown);
    update();
}

void KXVRibbon::onTabClick(int i)
{
    // An index outside m_tabs changes nothing and raises no signal.
    if (i < 0 || i >= m_tabs.size())
        return;
    auto &E = m_elements;
    // Hover is cleared first because the tab about to become current must not keep the hover look.
    HighlightTab(-1);
    for (int t = 0; t <= E.highest(Part::TabMouse); ++t) {
        if (t == i)
            continue;
        for (Part part : {Part::Tab_center, Part::Tab_left, Part::Tab_right})
            E.setVisible(part, t, false);
        E(Part::Tab_caption, t).foreColor = m_tabForeColor;
    }
    E(Part::Tab_caption, i).foreColor = m_curTabForeColor;
    for (Part part : {Part::Tab_center, Part::Tab_left, Part::Tab_right})
        E.setVisible(part, i, true);
    // The entry is copied before LayoutCats and the signal, so its id and caption stay valid
    // whatever they change.
    const TabEntry tab = m_tabs.at(i);
    m_currentTab = tab.id;
    LayoutCats();
    update();
    Q_EMIT TabClick(tab.id, tab.caption);
}

void KXVRibbon::mouseMoveEvent(QMouseEvent *event)
{
    // While a mouse button is held the piece it was pressed on gets the moves.
    if (m_captured && !m_elements.at(m_captured->part, m_captured->index))
        m_captured.reset();
    // The captured piece is checked above against existence, because a layout run by a click
    // handler may have removed it. The hit test then takes over again.
    const auto target = m_captured ? m_captured : m_elements.hitTest(event->position().toPoint());
    if (target)
        onMove(*target);
}

void KXVRibbon::mousePressEvent(QMouseEvent *event)
{
    // A second button pressed while another is held keeps the first capture and its suppression
    // flag.
    if (!m_captured || !m_elements.at(m_captured->part, m_captured->index)) {
        m_captured = m_elements.hitTest(event->position().toPoint());
        m_clickSuppressed = false;
    }
    // Only ribbon buttons get a pressed look; tabs and categories act on release alone.
    if (m_captured && m_captured->part == Part::ButMouse)
        showPressed(m_captured->index, true);
}

void KXVRibbon::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a double click, not a second click.
    mousePressEvent(event);
    // The flag is set after the press so that a fresh capture in mousePressEvent cannot clear it
    // again.
    m_clickSuppressed = true;
}

void KXVRibbon::mouseReleaseEvent(QMouseEvent *event)
{
    // The target is kept before the reset, so the release of the last held button still acts on
    // the captured piece.
    const auto target = m_captured;
    // Capture ends only once no mouse button remains held.
    if (event->buttons() == Qt::NoButton)
        m_captured.reset();
    if (!target)
        return;
    const Ribbon::Element *e = m_elements.at(target->part, target->index);
    if (!e)
        return;
    // The pressed look is removed even when the release does not count as a click.
    if (target->part == Part::ButMouse)
        showPressed(target->index, false);
    // Example: pressing button 2, dragging off it and releasing removes the pressed look but emits
    // nothing.
    if (event->button() != Qt::LeftButton || m_clickSuppressed || !e->pixelRect().contains(event->position().toPoint()))
        return;

    // Each event is the last thing done here: its handler may lay the ribbon out again or
    // change the theme, and nothing below is touched afterwards.
    const int i = target->index;
    switch (target->part) {
    case Part::TabMouse:
        onTabClick(i);
        break;
    // Cat_Dlg_over is shown only while the pointer is over the launcher, and it stacks in front of
    // Cat_Dlg_on, so a press there captures it.
    case Part::Cat_Dlg_over: {
        // The category's id and caption come from its Cat_Caption element at the same index.
        const QString id = m_elements(Part::Cat_Caption, i).tag;
        const QString caption = m_elements(Part::Cat_Caption, i).text;
        Q_EMIT CatClick(id, caption);
        break;
    }
    case Part::ButMouse: {
        const QString id = e->tag;
        const QString caption = m_elements(Part::Button_Caption, i).text;
        Q_EMIT ButtonClick(id, caption);
        break;
    }
    default:
        break;
    }
}
