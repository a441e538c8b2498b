#pragma once

#include <QPointer>
#include <QString>
#include <QStringView>
#include <QWidget>

#include <vector>

// The records the grid keeps in memory. Rows are addressed by display position everywhere in the
// public interface; RowOrder maps a display position to the index of a row record.
// - A removed row leaves its record behind as a removed slot, cells and all, until enough of
//   them gather to be swept away in one pass (reading each removed row's cells once more at
//   once would cost a trip to memory per row of a long list), and RowOrder keeps a gap where entries were taken out
//   (below): removing rows one at a time, from either end or walking down or up the list,
//   costs no pass over the list.
// - A sort reorders RowOrder, then moves the row records into display order (the records only:
//   cells and texts stay where they are), so that a list read from top to bottom walks its
//   records in order.
// - Events that name a row record (BeforeDrawText) give the row's place among the rows in the
//   order they were added, as if neither happened; a row's serial number keeps that order.

// Bits of the 16-bit flag words of rows and cells.
namespace GridFlag {
enum : quint16 {
    Checked = 2,
    Selected = 4, // rows only
    Bold = 8,     // cells only
    Italic = 16,
    Underline = 32,
    Removed = 0x4000, // rows only: a slot left by a removed row
};
}

// Data types of a column.
namespace GridType {
enum : qint16 { Text = 0, Number = 1, Date = 2, CheckBox = 3, ProgressBar = 4, Custom = 5 };
}

struct GridColumn
{
    QPointer<QWidget> boundControl; // moved over the cell while it is edited
    float width = 0;                // in ScaleUnits, as given
    qint16 alignment = 0;           // 4 left, 5 centre, 6 right; 0 only in a column never set up
    qint32 sortOrder = 0;           // 0 descending, anything else ascending
    qint16 dataType = GridType::Text;
    qint32 pixelWidth = 0;
    qint32 pixelLeft = 0; // written when the header is drawn
    qint16 moveFlags = 0; // 1 height, 2 width, 4 left, 8 top
    bool visible = false;
    QString caption;
    QString format;
    QString tag;
};

struct GridCell
{
    QString text;               // as stored, never formatted
    qint16 alignment = 0;       // copied from the column when the row was added
    qint16 colorEntry = -1;     // index into the colour table; -1 the grid's own colours
    quint16 flags = 0;          // GridFlag bits; the percentage in a progress-bar column
};

struct GridRow
{
    qint32 height = 16;
    qint32 image = 0; // >0 image-list index, <0 minus the index of an image given by key
    qint32 itemData = 0;
    quint16 flags = 0;
    qint16 commonColor = -1; // the colour entry all its cells hold since it was added; -1 once they differ
    quint64 serial = 0;      // order of adding
    QString tag;
    std::vector<GridCell> cells; // one per column that existed when the row was added
};

struct GridColorEntry
{
    quint32 backColor = 0;
    quint32 foreColor = 0;
    qint32 refCount = 0; // cells using this entry; 0 means free for reuse
};

// The display order: the row-record index of every display position, kept in one array with a
// gap of unused slots at the place of the last insertion or removal. A change elsewhere first
// moves the gap there, shifting only the entries between the two places, so a walk that removes
// rows as it goes down (or up) the list shifts every entry at most once; removing the first or
// the last row shifts nothing.
class RowOrder
{
public:
    size_t size() const { return m_slots.size() - m_gapSize; }
    bool empty() const { return size() == 0; }
    qint32 operator[](size_t position) const { return m_slots[slot(position)]; }
    qint32 &operator[](size_t position) { return m_slots[slot(position)]; }

    void push_back(qint32 record) { m_slots.push_back(record); }
    void insert(size_t position, qint32 record);
    void erase(size_t position);
    // The entries as one array without a gap, in display order.
    qint32 *contiguous();
    void clear()
    {
        std::vector<qint32>().swap(m_slots);
        m_gapStart = 0;
        m_gapSize = 0;
    }

private:
    size_t slot(size_t position) const { return position < m_gapStart ? position : position + m_gapSize; }
    void moveGap(size_t position);

    std::vector<qint32> m_slots;
    size_t m_gapStart = 0;
    size_t m_gapSize = 0;
};

// Where the cells' texts live: large shared text blocks that many rows' cells refer to (each
// cell's string is a view that holds a reference), filled one after the other. A block goes when
// the last text in it goes; a cell given a new text later gets a string of its own. Reading a
// cell then touches one reference count for many rows instead of one per row.
class TextBlocks
{
public:
    // Room for `length` characters (their terminators included) in the current block: returns
    // the characters to write and the block's data; `share` makes a cell string of part of them.
    QChar *room(qsizetype length);
    QString share(const QChar *chars, qsizetype size);
    void clear();

private:
    QString m_block;
    QChar *m_chars = nullptr;
    qsizetype m_used = 0;
    qsizetype m_capacity = 0;
};
