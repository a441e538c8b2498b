/*
 * Keeps a fixed table of 26 window entries (name, caption, close flag) and a list of tab buttons,
 * the first of which always exists and serves as the template for the rest. AddForm, RemoveForm
 * and SetForm change the table and then call UpdateButtons, which packs the used entries to the
 * front and gives entry i to button i in an equal slot capped at MaxButtonWidth. Button clicks
 * come back through relay, which looks up the button's current index and raises the strip's own
 * Click or CloseClick with that entry's name. The stored-property table holds "Font" and
 * "ForeColor" twice: first for button 0, then for the strip itself.
 */
#include "XANWinTabs.h"

#include "VbColor.h"
#include "VbError.h"
#include "WindowPictures.h"
#include "XanWinTab.h"

#include <QApplication>
#include <QPainter>
#include <QSet>

#include <cmath>

namespace {

// An entry counts as used only when its name has non-blank characters; a name made only of spaces
// leaves it unused, and pack drops it.
bool inUse(const QString &name)
{
    return !name.trimmed().isEmpty();
}

} // namespace

XANWinTabs::XANWinTabs(QWidget *parent)
    : QWidget(parent)
{
    // Button 0 lives as long as the strip: destroyButtonsAfterFirst keeps it, and createButton
    // copies its font, colour, geometry and caption. Clearing its changes keeps this setup from
    // counting as edits.
    auto *first = new XanWinTab(this);
    first->setObjectName(QStringLiteral("XanWinTab0"));
    first->setGeometry(0, 0, 124, 24);
    first->setForeColor(0xC25418);
    first->clearPropertyChanges();
    // The lambdas capture the button rather than an index, so relay finds the index at the moment
    // of the click.
    connect(first, &XanWinTab::Click, this, [this, first] { relay(first, false); });
    connect(first, &XanWinTab::CloseClick, this, [this, first] { relay(first, true); });
    m_buttons.append(first);
}

int XANWinTabs::usedCount() const
{
    // Counts used entries anywhere in the table; after pack they are exactly entries 0 to n-1,
    // which AddForm, RemoveForm and SetForm rely on.
    return int(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry &e) { return inUse(e.name); }));
}

int XANWinTabs::GetUBound() const
{
    // An empty table gives -1.
    return usedCount() - 1;
}

QString XANWinTabs::FormName(int Index) const
{
    // An index out of range gives an empty string here, whereas FormCaption throws.
    return Index >= 0 && Index < MaxEntries ? m_entries[size_t(Index)].name : QString();
}

QString XANWinTabs::FormCaption(int Index) const
{
    if (Index < 0 || Index >= MaxEntries)
        throw VbError(VbError::SubscriptOutOfRange);
    return m_entries[size_t(Index)].caption;
}

XanWinTab *XANWinTabs::button(int Index) const
{
    return Index >= 0 && Index < m_buttons.size() ? m_buttons.at(Index) : nullptr;
}

int XANWinTabs::slotWidth(int n) const
{
    if (n <= 0)
        return m_maxButtonWidth;
    // The strip width is split evenly, rounded to nearest, and capped at MaxButtonWidth: a width
    // of 500 with 4 tabs gives 125, and a width of 1000 with 4 tabs gives 250, capped to 157. With
    // no tabs the cap itself is returned.
    return std::min(m_maxButtonWidth, int(std::nearbyint(double(width()) / n)));
}

void XANWinTabs::pack()
{
    // Stable compaction: used entries keep their order, so the names a, (blank), b become a, b,
    // (blank).
    std::vector<Entry> used;
    for (const Entry &e : m_entries)
        if (inUse(e.name))
            used.push_back(e);
    for (Entry &e : m_entries) {
        e.name.clear();
        e.caption.clear();
    }
    for (size_t i = 0; i < used.size(); ++i)
        m_entries[i] = used[i];
}

XanWinTab *XANWinTabs::createButton()
{
    // A copy of button 0: its font, colour, place, size and caption; starts hidden.
    XanWinTab *first = m_buttons.first();
    auto *tab = new XanWinTab(this);
    // The suffix is the list size before appending, so button N is named XanWinTabN.
    tab->setObjectName(QStringLiteral("XanWinTab%1").arg(m_buttons.size()));
    tab->hide();
    tab->setFont(first->font());
    tab->setForeColor(first->ForeColor());
    tab->setGeometry(first->geometry());
    tab->setCaption(first->Caption());
    tab->clearPropertyChanges();
    connect(tab, &XanWinTab::Click, this, [this, tab] { relay(tab, false); });
    connect(tab, &XanWinTab::CloseClick, this, [this, tab] { relay(tab, true); });
    m_buttons.append(tab);
    return tab;
}

void XANWinTabs::destroyButtonsAfterFirst()
{
    // A button may be destroyed from inside its own click: delete it once the event is over.
    while (m_buttons.size() > 1) {
        XanWinTab *tab = m_buttons.takeLast();
        tab->hide();
        // Disconnecting first means a button waiting for deletion can no longer relay a click.
        disconnect(tab, nullptr, this, nullptr);
        tab->deleteLater();
    }
}

void XANWinTabs::relay(XanWinTab *tab, bool closeClick)
{
    const int i = int(m_buttons.indexOf(tab));
    // A button already taken out of the list, and waiting for deletion, gives -1 and is ignored.
    if (i < 0)
        return;
    const QString name = FormName(i);
    if (closeClick)
        emit CloseClick(name, i);
    else
        emit Click(name, i);
}

void XANWinTabs::UpdateButtons()
{
    pack();
    const int n = usedCount();
    // With no entry in use even button 0 is hidden, and every other button is deleted.
    if (n == 0) {
        for (XanWinTab *tab : std::as_const(m_buttons))
            tab->hide();
        destroyButtonsAfterFirst();
        return;
    }
    const int bw = slotWidth(n);
    for (int i = 0; i < n; ++i) {
        XanWinTab *tab = i < m_buttons.size() ? m_buttons.at(i) : createButton();
        const Entry &e = m_entries[size_t(i)];
        tab->setCaption(e.caption);
        // Slot i starts at i * bw; the width bw - 2 leaves a 2-pixel gap between neighbours, and
        // the height stays as it is.
        tab->setGeometry(i * bw, 0, bw - 2, tab->height());
        tab->setCloseButton(e.closeButton);
        // When m_curIndex is -1 or past the last used entry, no tab is marked.
        if (i == m_curIndex) {
            // A blank caption is not marked; the tab keeps the look it had.
            if (!tab->Caption().trimmed().isEmpty()) {
                tab->setValue(true);
                tab->setCaptionBold(true);
            }
        } else {
            tab->setValue(false);
            tab->setCaptionBold(false);
        }
        tab->show();
    }
    // Surplus buttons are hidden but kept for reuse; only an empty table or ClsButtons deletes
    // them.
    for (int i = n; i < m_buttons.size(); ++i)
        m_buttons.at(i)->hide();
}

void XANWinTabs::SetForm(const QString &sName)
{
    const int before = m_curIndex;
    const int n = usedCount();
    for (int i = 0; i < n; ++i) {
        // The match is exact and case-sensitive, unlike in AddForm and RemoveForm. An unknown name
        // leaves the current index as it was, though the buttons are still refreshed.
        if (m_entries[size_t(i)].name == sName) {
            setCurIndex(i);
            break;
        }
    }
    UpdateButtons();
    // Change fires only when the current index actually moved.
    if (m_curIndex != before)
        emit Change(FormName(m_curIndex), m_curIndex);
}

void XANWinTabs::ClsButtons()
{
    for (Entry &e : m_entries) {
        e.name.clear();
        e.caption.clear();
    }
    for (XanWinTab *tab : std::as_const(m_buttons))
        tab->hide();
    destroyButtonsAfterFirst();
}

void XANWinTabs::AddForm(const QString &sName, const QString &sCaption, bool ShowCloseButton)
{
    const int n = usedCount();
    if (n >= MaxEntries)
        return;
    if (n > 0) {
        // Against every entry, the unused ones too: a blank name matches an empty entry.
        const QString key = sName.trimmed().toLower();
        for (const Entry &e : m_entries)
            if (e.name.trimmed().toLower() == key)
                return;
    }
    // Every change ends in pack, so index n is the first free entry.
    m_entries[size_t(n)] = Entry{sName, sCaption, ShowCloseButton};
    UpdateButtons();
}

void XANWinTabs::RemoveForm(const QString &sName)
{
    const int n = usedCount();
    // The name is lowered but not trimmed, so "Main " does not remove "Main".
    const QString key = sName.toLower();
    for (int i = 0; i < n; ++i) {
        Entry &e = m_entries[size_t(i)];
        if (e.name.toLower() == key) {
            e.name.clear();
            e.caption.clear();
            break;
        }
    }
    // UpdateButtons then packs, moving each later entry down one place; m_curIndex keeps its
    // number and may now point at a different window.
    UpdateButtons();
}

void XANWinTabs::setCurIndex(int New_CurIndex)
{
    const int n = usedCount();
    // An index outside 0 to n-1 is ignored without notice, as is any call on an empty table.
    if (n == 0 || New_CurIndex < 0 || New_CurIndex > n - 1)
        return;
    m_curIndex = New_CurIndex;
    PropertyChanged(QStringLiteral("CurIndex"));
    // Marks the buttons directly, without the blank-caption test that UpdateButtons applies.
    for (int i = 0; i < n && i < m_buttons.size(); ++i) {
        m_buttons.at(i)->setValue(i == New_CurIndex);
        m_buttons.at(i)->setCaptionBold(i == New_CurIndex);
    }
}

void XANWinTabs::setForeColor(quint32 New_ForeColor)
{
    m_foreColor = New_ForeColor;
    PropertyChanged(QStringLiteral("ForeColor"));
}

void XANWinTabs::setMaxButtonWidth(int New_MaxButtonWidth)
{
    // No new layout happens here; the width applies from the next UpdateButtons or resize.
    m_maxButtonWidth = New_MaxButtonWidth;
    PropertyChanged(QStringLiteral("MaxButtonWidth"));
}

StoredPropertyTable<XANWinTabs> XANWinTabs::storedProperties(const QFont &containerFont, bool forWriting)
{
    using T = XANWinTabs;
    // Button 0's font is always written: its writing default is a name, never equal to a font.
    const QVariant buttonFontDefault = forWriting ? QVariant(QStringLiteral("Tahoma")) : QVariant(containerFont);
    // The CurIndex entry writes m_curIndex directly, with no range check and no marking of
    // buttons.
    return {
        {QStringLiteral("CurIndex"), QVariant(-1), [](const T &c) { return QVariant(c.m_curIndex); },
         [](T &c, const QVariant &v) { c.m_curIndex = v.toInt(); }},
        {QStringLiteral("Font"), buttonFontDefault, [](const T &c) { return QVariant(c.m_buttons.first()->font()); },
         [](T &c, const QVariant &v) { c.m_buttons.first()->setFont(v.value<QFont>()); }},
        {QStringLiteral("ForeColor"), QVariant(quint32(0x808080)),
         [](const T &c) { return QVariant(c.m_buttons.first()->ForeColor()); },
         [](T &c, const QVariant &v) { c.m_buttons.first()->setForeColor(v.toUInt()); }},
        {QStringLiteral("ForeColor"), QVariant(quint32(0)), [](const T &c) { return QVariant(c.m_foreColor); },
         [](T &c, const QVariant &v) { c.m_foreColor = v.toUInt(); }},
        {QStringLiteral("Font"), QVariant(containerFont), [](const T &c) { return QVariant(c.font()); },
         [](T &c, const QVariant &v) { c.setFont(v.value<QFont>()); }},
        {QStringLiteral("MaxButtonWidth"), QVariant(157), [](const T &c) { return QVariant(c.m_maxButtonWidth); },
         [](T &c, const QVariant &v) { c.m_maxButtonWidth = v.toInt(); }},
    };
}

void XANWinTabs::ReadProperties(const PropertyBag &bag)
{
    const QFont container = parentWidget() ? parentWidget()->font() : QApplication::font();
    // While reading, button 0's setters and the strip's setFont mark changes. Both records are
    // cleared afterwards so that loaded values are not reported as edits.
    readStoredProperties(*this, bag, storedProperties(container, false));
    m_buttons.first()->clearPropertyChanges();
    clearPropertyChanges();
}

void XANWinTabs::WriteProperties(PropertyBag &bag) const
{
    const QFont container = parentWidget() ? parentWidget()->font() : QApplication::font();
    QSet<QString> written;
    for (const auto &p : storedProperties(container, true)) {
        const QVariant value = p.get(*this);
        // Example: button 0's ForeColor 0xC25418 differs from its default, so it is written and
        // recorded. The strip's ForeColor 0 then equals its default and is skipped, so it cannot
        // overwrite the button's value. An invalid default never counts as a default.
        const bool isDefault = p.defaultValue.isValid() && value == p.defaultValue;
        if (isDefault && written.contains(p.key))
            continue;
        bag.WriteProperty(p.key, value, p.defaultValue);
        if (!isDefault)
            written.insert(p.key);
    }
}

void XANWinTabs::changeEvent(QEvent *event)
{
    // WA_SetFont is set only for a font given to the strip itself, so a font inherited from the
    // parent does not mark Font changed.
    if (event->type() == QEvent::FontChange && testAttribute(Qt::WA_SetFont))
        PropertyChanged(QStringLiteral("Font"));
    QWidget::changeEvent(event);
}

void XANWinTabs::resizeEvent(QResizeEvent *event)
{
    // Uses the same slot geometry as UpdateButtons, without packing or touching captions and
    // marks.
    const int n = usedCount();
    if (n > 0) {
        const int bw = slotWidth(n);
        for (int i = 0; i < n && i < m_buttons.size(); ++i)
            m_buttons.at(i)->setGeometry(i * bw, 0, bw - 2, m_buttons.at(i)->height());
    }
    QWidget::resizeEvent(event);
}

void XANWinTabs::paintEvent(QPaintEvent *)
{
    // Button face beyond the band; the band and the top line keep their places whatever the width.
    QPainter p(this);
    p.fillRect(rect(), VbColor::toColor(VbColor::ButtonFace));
    // The band picture is scaled into a fixed 1209 x 26 rectangle that starts 11 pixels left of
    // the edge.
    p.drawImage(QRect(-11, 0, 1209, 26), WindowPictures::band());
    p.setPen(VbColor::toColor(0xC0C0C0));
    p.drawLine(0, 0, 1024, 0);
}
