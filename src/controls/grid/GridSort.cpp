#include "DataGrid.h"

#include "VbError.h"
#include "VbRuntime.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

// Sorting reorders the display order only; row records, their flags and colours stay put, so
// selection and check marks travel with their rows.

namespace {

// The number at the start of a text: blanks, tabs and line feeds are skipped, a full stop is the
// only decimal point, E or D starts an exponent, &H and &O read hexadecimal and octal; anything
// else (a thousands separator too) ends the number. No number reads 0.
double leadingNumber(const QString &text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            s.append(c);
    if (s.size() >= 2 && s.at(0) == u'&') {
        const QChar kind = s.at(1).toUpper();
        const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
        if (base) {
            double v = 0;
            for (qsizetype i = 2; i < s.size(); ++i) {
                const int d = s.at(i).isDigit() ? s.at(i).digitValue()
                              : (base == 16 && s.at(i).toUpper() >= u'A' && s.at(i).toUpper() <= u'F')
                                  ? s.at(i).toUpper().unicode() - 'A' + 10
                                  : -1;
                if (d < 0 || d >= base)
                    break;
                v = v * base + d;
            }
            return v;
        }
    }
    QByteArray num;
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == u'-' || s.at(i) == u'+'))
        num.append(char(s.at(i++).unicode()));
    bool digits = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c >= u'0' && c <= u'9') {
            digits = true;
            num.append(char(c.unicode()));
        } else if (c == u'.' && !point) {
            point = true;
            num.append('.');
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    if (i < s.size() && (s.at(i).toUpper() == u'E' || s.at(i).toUpper() == u'D')) {
        QByteArray exp("e");
        qsizetype j = i + 1;
        if (j < s.size() && (s.at(j) == u'-' || s.at(j) == u'+'))
            exp.append(char(s.at(j++).unicode()));
        bool expDigits = false;
        for (; j < s.size() && s.at(j) >= u'0' && s.at(j) <= u'9'; ++j) {
            expDigits = true;
            exp.append(char(s.at(j).unicode()));
        }
        if (expDigits)
            num.append(exp);
    }
    bool ok = false;
    const double v = num.toDouble(&ok);
    return ok ? v : 0.0;
}

// A date and time read by the regional rules (month first). A text that is no date sorts before
// every date, the same way in every comparison.
double dateKey(const QString &text)
{
    const QString t = text.trimmed();
    const QDate plain = Vb::parseDateText(t);
    if (plain.isValid())
        return double(plain.startOfDay(Qt::UTC).toMSecsSinceEpoch());
    static const char *const formats[] = {
        "M/d/yyyy h:mm:ss AP", "M/d/yyyy h:mm AP", "M/d/yyyy H:mm:ss", "M/d/yyyy H:mm", "M/d/yyyy",
        "M/d/yy", "M-d-yyyy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd", "MMMM d, yyyy", "MMM d, yyyy",
        "d-MMM-yyyy", "h:mm:ss AP", "h:mm AP", "H:mm:ss", "H:mm",
    };
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    for (const char *f : formats) {
        const QString fmt = QLatin1String(f);
        if (!fmt.contains(u'y')) {
            const QTime time = c.toTime(t, fmt);
            if (time.isValid())
                return double(QDateTime(QDate(1899, 12, 30), time, Qt::UTC).toMSecsSinceEpoch());
            continue;
        }
        const QDateTime dt = c.toDateTime(t, fmt);
        if (dt.isValid()) {
            QDateTime utc = dt;
            utc.setTimeSpec(Qt::UTC);
            return double(utc.toMSecsSinceEpoch());
        }
    }
    return -std::numeric_limits<double>::infinity();
}

// Stable merge sort used when the quicksort's partitions degenerate, so that a list neither
// takes quadratic time nor exhausts the stack.
template <class T, class Before>
void mergeSortRange(std::vector<T> &a, int lo, int hi, Before &before)
{
    const int n = hi - lo + 1;
    std::vector<T> buf(a.begin() + lo, a.begin() + hi + 1);
    std::vector<T> tmp(buf.size());
    for (int width = 1; width < n; width *= 2) {
        for (int left = 0; left < n; left += 2 * width) {
            const int mid = std::min(left + width, n);
            const int right = std::min(left + 2 * width, n);
            int i = left, j = mid, k = left;
            while (i < mid && j < right)
                tmp[size_t(k++)] = before(buf[size_t(j)], buf[size_t(i)]) ? buf[size_t(j++)] : buf[size_t(i++)];
            while (i < mid)
                tmp[size_t(k++)] = buf[size_t(i++)];
            while (j < right)
                tmp[size_t(k++)] = buf[size_t(j++)];
        }
        buf.swap(tmp);
    }
    std::copy(buf.begin(), buf.end(), a.begin() + lo);
}

// The middle of lo to hi, halves to the even one.
int middle(int lo, int hi)
{
    const int sum = lo + hi;
    int mid = sum / 2;
    if ((sum & 1) && (mid & 1))
        ++mid;
    return mid;
}

// The quicksort of the original, for comparisons only the host can make (a custom column): the
// middle entry is the pivot, moved to the start; entries that pass the before-test gather behind
// it. Rows equal to the pivot end up after it, so the sort is not stable.
template <class T, class Before>
void quickSortRange(std::vector<T> &a, int lo, int hi, Before &before, int depthLeft)
{
    while (lo < hi) {
        if (depthLeft-- <= 0) {
            mergeSortRange(a, lo, hi, before);
            return;
        }
        const int mid = middle(lo, hi);
        std::swap(a[size_t(lo)], a[size_t(mid)]);
        int last = lo;
        for (int i = lo + 1; i <= hi; ++i) {
            if (before(a[size_t(i)], a[size_t(lo)])) {
                ++last;
                std::swap(a[size_t(last)], a[size_t(i)]);
            }
        }
        std::swap(a[size_t(lo)], a[size_t(last)]);
        if (last - lo < hi - last) {
            quickSortRange(a, lo, last - 1, before, depthLeft);
            lo = last + 1;
        } else {
            quickSortRange(a, last + 1, hi, before, depthLeft);
            hi = last - 1;
        }
    }
}

// A row with the rank of its key: equal keys have equal ranks, and a row passes the before-test
// against another exactly when its rank is smaller.
struct Ranked
{
    qint32 record;
    qint32 rank;
};

// Ranks of keys; `less` is the comparison of an ascending sort. A descending sort turns them over.
template <class Key, class Less>
std::vector<qint32> ranksOf(const std::vector<Key> &keys, Less less, bool ascending)
{
    std::vector<std::pair<Key, qint32>> sorted(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        sorted[i] = {keys[i], qint32(i)};
    std::sort(sorted.begin(), sorted.end(), [&less](const auto &a, const auto &b) { return less(a.first, b.first); });
    std::vector<qint32> ranks(keys.size());
    qint32 rank = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (i > 0 && less(sorted[i - 1].first, sorted[i].first))
            ++rank;
        ranks[size_t(sorted[i].second)] = rank;
    }
    if (!ascending) {
        for (qint32 &r : ranks)
            r = rank - r;
    }
    return ranks;
}

// The quicksort of the original over ranks: it leaves the rows in the very order the original
// leaves them, ties included. The original finds out that no row of a range ranks below the
// pivot only by reading the whole range, which makes long runs of equal keys cost quadratic
// time; here each range knows its lowest rank and how many rows hold it, and skips that reading.
// A list that still costs far more than n log n comparisons (a pattern built against the middle
// pivot) is finished by a stable sort.
void originalQuickSort(std::vector<Ranked> &a)
{
    struct Range
    {
        int lo, hi;
        qint32 lowest = std::numeric_limits<qint32>::max();
        int lowestCount = 0; // 0: not known yet
        void note(qint32 rank)
        {
            if (rank < lowest) {
                lowest = rank;
                lowestCount = 1;
            } else if (rank == lowest) {
                ++lowestCount;
            }
        }
    };
    const int n = int(a.size());
    int log2n = 1;
    while ((1 << log2n) < n && log2n < 31)
        ++log2n;
    qint64 budget = 16 * qint64(n) * (log2n + 1);
    auto byRank = [](const Ranked &x, const Ranked &y) { return x.rank < y.rank; };

    std::vector<Range> pending{Range{0, n - 1}};
    while (!pending.empty()) {
        Range r = pending.back();
        pending.pop_back();
        while (r.lo < r.hi) {
            if (budget < 0) {
                std::stable_sort(a.begin() + r.lo, a.begin() + r.hi + 1, byRank);
                break;
            }
            if (r.lowestCount == 0) {
                for (int i = r.lo; i <= r.hi; ++i)
                    r.note(a[size_t(i)].rank);
                budget -= r.hi - r.lo + 1;
            }
            std::swap(a[size_t(r.lo)], a[size_t(middle(r.lo, r.hi))]);
            const qint32 pivot = a[size_t(r.lo)].rank;
            if (pivot == r.lowest) {
                // Nothing passes: the pivot stays first and the rest is sorted next.
                ++r.lo;
                --r.lowestCount;
                continue;
            }
            Range left{r.lo, 0};
            Range right{0, r.hi};
            int last = r.lo;
            for (int i = r.lo + 1; i <= r.hi; ++i) {
                const qint32 rank = a[size_t(i)].rank;
                if (rank < pivot) {
                    ++last;
                    std::swap(a[size_t(last)], a[size_t(i)]);
                    left.note(rank);
                } else {
                    right.note(rank);
                }
            }
            std::swap(a[size_t(r.lo)], a[size_t(last)]);
            budget -= r.hi - r.lo;
            left.hi = last - 1;
            right.lo = last + 1;
            // The smaller part first; the larger waits, so few ever wait.
            if (left.hi - left.lo < right.hi - right.lo) {
                pending.push_back(right);
                r = left;
            } else {
                pending.push_back(left);
                r = right;
            }
        }
    }
}

} // namespace

void DataGrid::SortRange(int lo, int hi, int col, qint32 order)
{
    if (order < -32768 || order > 32767)
        throw VbError(VbError::Overflow);
    if (lo >= hi)
        return;
    const bool ascending = order != 0;
    const int count = hi - lo + 1;

    auto cellOf = [&](qint32 record) -> const GridCell & {
        const GridRow &row = m_rows[size_t(record)];
        if (size_t(col) >= row.cells.size())
            throw VbError(VbError::SubscriptOutOfRange);
        return row.cells[size_t(col)];
    };
    // Every key is read before any row moves, so a missing cell leaves the order as it was.
    auto run = [&](auto keyOf, auto less) {
        using Key = decltype(keyOf(GridCell()));
        std::vector<Key> keys(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            keys[size_t(i)] = keyOf(cellOf(m_order[size_t(lo + i)]));
        const std::vector<qint32> ranks = ranksOf(keys, less, ascending);
        std::vector<Ranked> items(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            items[size_t(i)] = {m_order[size_t(lo + i)], ranks[size_t(i)]};
        originalQuickSort(items);
        for (int i = 0; i < count; ++i)
            m_order[size_t(lo + i)] = items[size_t(i)].record;
    };

    switch (m_columns[size_t(col)].dataType) {
    case GridType::Number:
        run([](const GridCell &c) { return leadingNumber(c.text); }, std::less<double>());
        break;
    case GridType::Date:
        run([](const GridCell &c) { return dateKey(c.text); }, std::less<double>());
        break;
    case GridType::CheckBox:
        // Checked rows come first in an ascending sort.
        run([](const GridCell &c) { return (c.flags & GridFlag::Checked) ? 0 : 1; }, std::less<int>());
        break;
    case GridType::Custom: {
        int depth = 8;
        for (int n = count; n > 1; n >>= 1)
            depth += 2;
        struct Entry
        {
            qint32 record;
            const QString *text;
        };
        std::vector<Entry> items(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            const qint32 rec = m_order[size_t(lo + i)];
            items[size_t(i)] = {rec, &cellOf(rec).text};
        }
        auto before = [&](const Entry &r, const Entry &p) {
            bool asc = ascending;
            int c = col;
            QString v1 = *r.text;
            QString v2 = *p.text;
            bool swap = false;
            Q_EMIT CustomSort(asc, c, v1, v2, swap);
            return swap;
        };
        quickSortRange(items, 0, count - 1, before, depth);
        for (int i = 0; i < count; ++i)
            m_order[size_t(lo + i)] = items[size_t(i)].record;
        break;
    }
    default:
        // Texts compare by character code: case matters and an empty text comes first.
        run([](const GridCell &c) { return QStringView(c.text); },
            [](QStringView a, QStringView b) { return a.compare(b, Qt::CaseSensitive) < 0; });
        break;
    }
}

void DataGrid::SortSubGroups()
{
    if (m_subSortCol < 0 || m_lastRow < 1)
        return;
    const qint32 subOrder = column(m_subSortCol).sortOrder;
    auto textAt = [&](int p) -> const QString & {
        const GridRow &row = m_rows[size_t(m_order[size_t(p)])];
        if (size_t(m_sortCol) >= row.cells.size())
            throw VbError(VbError::SubscriptOutOfRange);
        return row.cells[size_t(m_sortCol)].text;
    };
    int start = 0;
    for (int p = 1; p <= m_lastRow + 1; ++p) {
        if (p <= m_lastRow && textAt(p) == textAt(p - 1))
            continue;
        if (p - 1 > start)
            SortRange(start, p - 1, m_subSortCol, subOrder);
        start = p;
    }
}

void DataGrid::Sort(qint32 SortCol, qint32 SortType, qint32 SubSort, qint32 SubSortType)
{
    if (!UpdateCell())
        return;
    if (SortCol != -1)
        m_sortCol = SortCol;
    if (SubSort != -1)
        m_subSortCol = SubSort;
    if (m_sortCol == -1 && m_subSortCol != -1) {
        m_sortCol = m_subSortCol;
        m_subSortCol = -1;
    } else if (m_sortCol == m_subSortCol) {
        m_subSortCol = -1;
    }
    GridColumn &primary = column(m_sortCol);
    primary.sortOrder = SortType == -1 ? (primary.sortOrder == 0 ? 1 : 0) : SortType;
    if (m_subSortCol != -1) {
        GridColumn &secondary = column(m_subSortCol);
        secondary.sortOrder = SubSortType == -1 ? (secondary.sortOrder == 0 ? 1 : 0) : SubSortType;
    }

    // With no current row the earliest-added row still in the grid becomes current: records
    // move when a list is sorted and removed rows leave slots behind, so the first record need
    // not be that row.
    qint32 remembered = -1;
    if (m_row >= 0) {
        remembered = rowRecord(m_row);
    } else {
        for (size_t i = 0; i < m_rows.size(); ++i) {
            const GridRow &row = m_rows[i];
            if (!(row.flags & GridFlag::Removed) && (remembered < 0 || row.serial < m_rows[size_t(remembered)].serial))
                remembered = qint32(i);
        }
    }
    SortRange(0, m_lastRow, m_sortCol, primary.sortOrder);
    SortSubGroups();

    // The current row stays current at its new place; no RowColChanged.
    for (int p = 0; p <= m_lastRow; ++p) {
        if (m_order[size_t(p)] == remembered) {
            m_row = p;
            break;
        }
    }
    arrangeRowsInDisplayOrder();
    DrawGrid(true);
    Q_EMIT SortComplete();
}

void DataGrid::ColSort(qint32 ColIndex, bool SortASC)
{
    GridColumn &c = column(ColIndex);
    const bool savedColumnSort = m_columnSort;
    m_columnSort = true;
    m_sortCol = ColIndex;
    c.sortOrder = SortASC ? 1 : 0;
    try {
        Sort(-1, c.sortOrder, -1, -1);
    } catch (...) {
        m_columnSort = savedColumnSort;
        throw;
    }
    DrawGrid(false);
    m_columnSort = savedColumnSort;
}
