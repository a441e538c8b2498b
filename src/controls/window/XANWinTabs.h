#pragma once

#include "PropertyBag.h"

#include <QList>
#include <QWidget>

#include <array>

class XanWinTab;

// The tab strip of the tab host: a table of at most 26 windows (name, caption, close image)
// shown as one tab button each, side by side from the left edge, the current one marked by
// its look and a bold caption. A click on a tab does not change the current tab; the strip
// waits for its user to call SetForm.
class XANWinTabs : public QWidget, public PropertyChangeTracker
{
    Q_OBJECT

public:
    static constexpr int MaxEntries = 26;

    explicit XANWinTabs(QWidget *parent = nullptr);

    // Packs the entries and shows one tab button per entry in use.
    void UpdateButtons();
    // Makes the entry named exactly sName current; raises Change when the current index changed.
    void SetForm(const QString &sName);
    // Empties the table and removes the tab buttons.
    void ClsButtons();
    // Adds an entry unless the table is full or holds the name already (ignoring case and
    // surrounding blanks).
    void AddForm(const QString &sName, const QString &sCaption, bool ShowCloseButton = true);
    // Empties the first entry named sName ignoring case (not trimmed).
    void RemoveForm(const QString &sName);
    // The count of entries in use - 1.
    int GetUBound() const;

    int CurIndex() const { return m_curIndex; }
    void setCurIndex(int New_CurIndex);
    // Stored only; nothing draws with it. The strip's Font is the widget's font, likewise.
    quint32 ForeColor() const { return m_foreColor; }
    void setForeColor(quint32 New_ForeColor);
    int MaxButtonWidth() const { return m_maxButtonWidth; }
    void setMaxButtonWidth(int New_MaxButtonWidth);
    // The caption of entry Index; VbError 9 outside 0 to 25.
    QString FormCaption(int Index) const;

    // The name stored in entry Index ("" when unused or out of range), and the tab buttons.
    QString FormName(int Index) const;
    XanWinTab *button(int Index) const;
    int buttonCount() const { return int(m_buttons.size()); }
    // The width of one tab's slot for n tabs.
    int slotWidth(int n) const;

    static StoredPropertyTable<XANWinTabs> storedProperties(const QFont &containerFont, bool forWriting);
    void ReadProperties(const PropertyBag &bag);
    // "Font" and "ForeColor" each carry two values; a later default never removes an earlier value.
    void WriteProperties(PropertyBag &bag) const;

signals:
    void Click(const QString &sFormName, int Index);
    void Change(const QString &sFormName, int Index);
    void CloseClick(const QString &sFormName, int Index);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Entry
    {
        QString name;
        QString caption;
        bool closeButton = true;
    };

    int usedCount() const;
    void pack();
    XanWinTab *createButton();
    void destroyButtonsAfterFirst();
    void relay(XanWinTab *tab, bool closeClick);

    std::array<Entry, MaxEntries> m_entries;
    QList<XanWinTab *> m_buttons;
    int m_curIndex = -1;
    quint32 m_foreColor = 0;
    int m_maxButtonWidth = 157;
};
