/*
 * Builds the table of stored grid settings. Each entry pairs a key and a default with a getter
 * that reads a grid and a setter that writes one. Three helper templates make colour, long and
 * boolean entries from one accessor that returns a reference to a DataGrid field, so the getter
 * and setter always touch the same member. Enabled, FormatString and Font get hand-written entries
 * instead, because they go through the widget itself or hold a QString.
 */
#include "DataGrid.h"

#include <QApplication>

// The 44 settings a window stores for its grid, in the order they are read. Loading assigns the
// fields directly, so no setter runs its repaint or report.

namespace {

using Prop = StoredProperty<DataGrid>;

// The setter reads the variant through toLongLong and then truncates to quint32, so a value whose
// top bit is set keeps the same 32 bits on a round trip. The getter casts away const only because
// the accessor takes a non-const grid; it only reads the field.
template <class Field>
Prop colorProp(const char *key, quint32 def, Field field)
{
    return {QLatin1String(key), QVariant::fromValue(def),
            [field](const DataGrid &g) { return QVariant::fromValue(field(const_cast<DataGrid &>(g))); },
            [field](DataGrid &g, const QVariant &v) { field(g) = quint32(v.toLongLong()); }};
}

// The setter works the same way as in colorProp: a stored value wider than 32 bits keeps only its
// low 32 bits when it is narrowed to qint32.
template <class Field>
Prop longProp(const char *key, qint32 def, Field field)
{
    return {QLatin1String(key), QVariant::fromValue(def),
            [field](const DataGrid &g) { return QVariant::fromValue(field(const_cast<DataGrid &>(g))); },
            [field](DataGrid &g, const QVariant &v) { field(g) = qint32(v.toLongLong()); }};
}

// The setter relies on QVariant::toBool, so a stored number or text is converted by QVariant's own
// rules.
template <class Field>
Prop boolProp(const char *key, bool def, Field field)
{
    return {QLatin1String(key), QVariant(def),
            [field](const DataGrid &g) { return QVariant(field(const_cast<DataGrid &>(g))); },
            [field](DataGrid &g, const QVariant &v) { field(g) = v.toBool(); }};
}

} // namespace

StoredPropertyTable<DataGrid> DataGrid::storedProperties()
{
// The lambda's explicit return type keeps the result a reference. Without it the lambda would
// return a copy, and the setters' assignment would not reach the grid.
#define PB_FIELD(member) [](DataGrid &g) -> auto & { return g.member; }
    StoredPropertyTable<DataGrid> t;
    t.push_back(colorProp("BackColor", 0x80000005, PB_FIELD(m_backColor)));
    t.push_back(colorProp("BackColorBkg", 0x808080, PB_FIELD(m_backColorBkg)));
    t.push_back(colorProp("BackColorEdit", 0xC0FFFF, PB_FIELD(m_backColorEdit)));
    t.push_back(colorProp("BackColorFixed", 0x8000000F, PB_FIELD(m_backColorFixed)));
    t.push_back(colorProp("BackColorSel", 0x8000000D, PB_FIELD(m_backColorSel)));
    t.push_back(colorProp("ForeColor", 0x80000008, PB_FIELD(m_foreColor)));
    t.push_back(colorProp("ForeColorEdit", 0x80000008, PB_FIELD(m_foreColorEdit)));
    t.push_back(colorProp("ForeColorFixed", 0x80000012, PB_FIELD(m_foreColorFixed)));
    t.push_back(colorProp("ForeColorSel", 0x8000000E, PB_FIELD(m_foreColorSel)));
    t.push_back(colorProp("ForeColorTotals", 255, PB_FIELD(m_foreColorTotals)));
    t.push_back(colorProp("GridColor", 0xC0C0C0, PB_FIELD(m_gridColor)));
    t.push_back(colorProp("ProgressBarColor", 0x8080FF, PB_FIELD(m_progressBarColor)));
    t.push_back(longProp("BorderStyle", 1, PB_FIELD(m_borderStyle)));
    t.push_back(boolProp("DisplayEllipsis", true, PB_FIELD(m_displayEllipsis)));
    t.push_back(colorProp("FocusRectColor", 0xFFFF, PB_FIELD(m_focusRectColor)));
    t.push_back(longProp("FocusRectMode", 1, PB_FIELD(m_focusRectMode)));
    t.push_back(longProp("FocusRectStyle", 1, PB_FIELD(m_focusRectStyle)));
    t.push_back(boolProp("GridLines", true, PB_FIELD(m_gridLines)));
    t.push_back(longProp("GridLineWidth", 1, PB_FIELD(m_gridLineWidth)));
    t.push_back(longProp("ThemeColor", 0, PB_FIELD(m_themeColor)));
    t.push_back(longProp("ThemeStyle", 2, PB_FIELD(m_themeStyle)));
    t.push_back(longProp("AllowUserResizing", 0, PB_FIELD(m_allowUserResizing)));
    t.push_back(boolProp("Checkboxes", false, PB_FIELD(m_checkBoxes)));
    t.push_back(boolProp("ColumnHeaders", true, PB_FIELD(m_columnHeaders)));
    t.push_back(boolProp("ColumnSort", false, PB_FIELD(m_columnSort)));
    t.push_back(boolProp("Editable", false, PB_FIELD(m_editable)));
    t.push_back(longProp("EditTrigger", 2, PB_FIELD(m_editTrigger)));
    t.push_back(boolProp("FullRowSelect", true, PB_FIELD(m_fullRowSelect)));
    t.push_back(boolProp("HotHeaderTracking", true, PB_FIELD(m_hotHeaderTracking)));
    t.push_back(boolProp("MultiSelect", false, PB_FIELD(m_multiSelect)));
    t.push_back(boolProp("Redraw", true, PB_FIELD(m_redraw)));
    t.push_back(boolProp("ScrollTrack", true, PB_FIELD(m_scrollTrack)));
    t.push_back(longProp("CacheIncrement", 10, PB_FIELD(m_cacheIncrement)));
    // The getter reads WA_ForceDisabled, the grid's own disabled flag, rather than isEnabled. That
    // way a grid inside a disabled container still saves as enabled. Loading goes through
    // setEnabled, so unlike the field entries it runs the widget's own update.
    t.push_back({QStringLiteral("Enabled"), QVariant(true),
                 [](const DataGrid &g) { return QVariant(!g.testAttribute(Qt::WA_ForceDisabled)); },
                 [](DataGrid &g, const QVariant &v) { g.setEnabled(v.toBool()); }});
    t.push_back({QStringLiteral("FormatString"), QVariant(QString()),
                 [](const DataGrid &g) { return QVariant(g.m_formatString); },
                 [](DataGrid &g, const QVariant &v) { g.m_formatString = v.toString(); }});
    t.push_back(boolProp("Locked", false, PB_FIELD(m_lockedInput)));
    t.push_back(longProp("RowHeightMin", 0, PB_FIELD(m_rowHeightMin)));
    t.push_back(longProp("ScaleUnits", 3, PB_FIELD(m_scaleUnits)));
    t.push_back(longProp("SearchColumn", 0, PB_FIELD(m_searchColumn)));
    t.push_back(boolProp("IgnoreEmpty", false, PB_FIELD(m_ignoreEmpty)));
    t.push_back(boolProp("Striped", false, PB_FIELD(m_striped)));
    t.push_back(colorProp("SBackColor1", 0xFFFFFF, PB_FIELD(m_sBackColor1)));
    t.push_back(colorProp("SBackColor2", 0xF5F5F5, PB_FIELD(m_sBackColor2)));
    // The default is the application font, and the getter saves the grid's effective font,
    // inherited or not.
    t.push_back({QStringLiteral("Font"), QVariant(QApplication::font()),
                 [](const DataGrid &g) { return QVariant(g.font()); },
                 [](DataGrid &g, const QVariant &v) {
                     // A variant that holds no font yields a default-constructed QFont here.
                     // Calling setFont even with an equal font would fix that font on the grid, so
                     // the comparison is what keeps inheritance working.
                     const QFont f = v.value<QFont>();
                     // The container's font is inherited, not fixed on the grid.
                     if (f != g.font())
                         g.setFont(f);
                 }});
#undef PB_FIELD
    // No entry captures a grid, so the same table works for whichever grid is passed to its
    // getters and setters.
    return t;
}
