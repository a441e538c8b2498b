#pragma once

// What the timing programs share: the platform they run on, the clock, the best or the median of
// several runs, the peak memory of a job, the programs that read outputs back, the goal lines
// and how a run that missed one ends, and the short list texts that more than one of them times.

#include <QByteArrayList>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace Bench {

// The offscreen platform unless QT_QPA_PLATFORM names another; call before the application.
inline void useOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Milliseconds since the timer started.
inline double ms(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Milliseconds one run of the work takes.
inline double timeMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return ms(timer);
}

// The fastest of several runs, in milliseconds.
inline double bestMs(int runs, const std::function<void()> &work)
{
    double best = timeMs(work);
    for (int i = 1; i < runs; ++i)
        best = std::min(best, timeMs(work));
    return best;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median of several runs, in milliseconds.
inline double medianMs(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(timeMs(work));
    return median(times);
}

// Reads a buffer far larger than any cache, so that what was there before is gone.
inline void evictCaches()
{
    static std::vector<unsigned long long> buffer(size_t(256) << 20 >> 3, 1);
    unsigned long long sum = 0;
    for (size_t i = 0; i < buffer.size(); i += 8)
        sum += buffer[i];
    if (sum == 0)
        std::printf("impossible\n");
}

// Where interleavedTimes stands, for the message of a wrong output: the round (0 the warm-up) and
// the piece running or just run (-1 outside interleavedTimes).
struct RunPlace {
    int round = -1;
    int side = -1;
};

inline RunPlace &runPlace()
{
    static RunPlace place;
    return place;
}

// The names of the pieces of the next interleavedTimes, in the order given ("ours", "plain"), for
// the message of a wrong output; a piece without a name is called by its index.
inline std::vector<QByteArray> &sideNames()
{
    static std::vector<QByteArray> names;
    return names;
}

inline void nameSides(std::vector<QByteArray> names)
{
    sideNames() = std::move(names);
}

// A round (or a pass) of a benchmark as its messages name it: 0 is the warm-up.
inline QString roundName(int number, const QString &kind = QStringLiteral("round"))
{
    if (number == 0)
        return kind == QLatin1String("round") ? QStringLiteral("the warm-up") : QStringLiteral("the warm-up ") + kind;
    return kind + u' ' + QString::number(number);
}

// The words a wrong-output message begins with: the round and the side it came from, when it came
// from a run of interleavedTimes.
inline QByteArray placeText()
{
    const RunPlace place = runPlace();
    if (place.side < 0)
        return QByteArray();
    const QByteArray round = roundName(place.round).toUtf8();
    const QByteArray side = size_t(place.side) < sideNames().size() && !sideNames()[size_t(place.side)].isEmpty()
                                ? sideNames()[size_t(place.side)]
                                : "side " + QByteArray::number(place.side);
    return round + ", " + side + ": ";
}

// The exit status of a run whose work gave a wrong output (a missed goal ends with 1).
constexpr int WrongOutput = 2;

// Ends the program when the work did not give what it should: a time of wrong output counts for
// nothing. The message names the round and the side when a run of interleavedTimes gave it.
inline void require(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "wrong output: %s%s\n", placeText().constData(), what);
        std::exit(WrongOutput);
    }
}

inline void require(bool ok, const QString &what)
{
    require(ok, what.toLocal8Bit().constData());
}

// Times several pieces of the same work side by side: each runs once to warm up, then `runs`
// rounds in which every piece runs once in turn (`repeats` times over, the mean counting), so
// that all of them meet the same state of the machine. `beforeEach`, when given, runs untimed
// before every run, the warm-up too; `afterEach`, untimed after every run with the piece's index,
// is where a run's output is checked before its time counts (a `require` there names the round
// and the side). The times of each piece, round by round, in milliseconds, in the order given.
inline std::vector<std::vector<double>> interleavedTimes(int runs, const std::vector<std::function<void()>> &work,
                                                         const std::function<void()> &beforeEach = {}, int repeats = 1,
                                                         const std::function<void(size_t)> &afterEach = {})
{
    const auto runOnce = [&](int round, size_t i) {
        runPlace() = {round, int(i)};
        if (beforeEach)
            beforeEach();
        const double ms = timeMs(work[i]);
        if (afterEach)
            afterEach(i);
        return ms;
    };
    for (size_t i = 0; i < work.size(); ++i)
        runOnce(0, i);
    std::vector<std::vector<double>> times(work.size());
    for (int r = 0; r < runs; ++r) {
        for (size_t i = 0; i < work.size(); ++i) {
            double sum = 0;
            for (int k = 0; k < repeats; ++k)
                sum += runOnce(r + 1, i);
            times[i].push_back(sum / repeats);
        }
    }
    runPlace() = {};
    sideNames().clear();
    return times;
}

// The median of the ratios a / b of the rounds of interleavedTimes: each round's pair met the
// same state of the machine, so that a load that comes and goes weighs on neither side.
inline double medianRatio(const std::vector<double> &a, const std::vector<double> &b)
{
    std::vector<double> ratios;
    for (size_t r = 0; r < a.size() && r < b.size(); ++r)
        ratios.push_back(a[r] / b[r]);
    return median(ratios);
}

// The times of the passes a benchmark makes over one table, each pass a warm-up and rounds of the
// program's runs and the plain way's in turn (interleavedTimes): every run of each side, divided
// by `per` (the jobs of a run), and the median of each pass's runs of the program, for a growth
// from one table to another. The warm-up pass adds nothing.
struct PassTimes
{
    std::vector<double> ours, plain, oursPerPass;

    void add(int pass, const std::vector<std::vector<double>> &runs, double per = 1)
    {
        if (pass == 0)
            return;
        for (double ms : runs[0])
            ours.push_back(ms / per);
        for (double ms : runs[1])
            plain.push_back(ms / per);
        oursPerPass.push_back(median(runs[0]) / per);
    }
};

// A field of /proc/self/status in kB ("VmRSS:", "VmHWM:"), from one reading of it; -1 when absent.
inline qint64 statusKiB(const QByteArray &status, const char *field)
{
    for (const QByteArray &line : status.split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    return -1;
}

inline QByteArray procStatus()
{
    QFile f(QStringLiteral("/proc/self/status"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Resets the process's peak resident memory to what is resident now (Linux: through
// /proc/self/clear_refs) and gives what is resident, in kB; -1 when the reset did not take. Right
// after a reset the peak must be what is resident, or a figure read later could be an older peak.
// The kernel counts resident pages per CPU and adds each CPU's count in batches of 32 pages (of
// each kind: file, anonymous, shared), so the peak it resets to may stand up to those batches
// from the resident size it reports; an older peak left in place stands further. Another
// thread that frees memory at that moment leaves the peak above it too: the reset is tried
// again, a few times.
inline qint64 resetPeakKiB()
{
    const qint64 batchesKiB = 3 * 32 * 4 * qint64(std::max(1, QThread::idealThreadCount()));
    qint64 peak = -1, resident = -1;
    for (int attempt = 0; attempt < 5; ++attempt) {
        malloc_trim(0);
        {
            QFile clear(QStringLiteral("/proc/self/clear_refs"));
            if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
                break;
        }
        const QByteArray status = procStatus();
        resident = statusKiB(status, "VmRSS:");
        peak = statusKiB(status, "VmHWM:");
        if (resident > 0 && peak >= resident && peak - resident <= batchesKiB)
            return resident;
    }
    std::fprintf(stderr, "the peak was not reset: %lld kB, %lld kB resident\n", peak, resident);
    return -1;
}

// How far the process's peak resident memory rose during the job above what was resident before
// it, in kB; -1 when the peak could not be reset.
inline qint64 peakGrowthKiB(const std::function<void()> &job)
{
    const qint64 before = resetPeakKiB();
    if (before < 0)
        return -1;
    job();
    return statusKiB(procStatus(), "VmHWM:") - before;
}

// Runs a program to its end and gives what it wrote; empty when it did not end well (a failure
// is never read as an output). `forwardErrors` shows what it wrote on its error channel.
inline QByteArray runProgram(const QString &program, const QStringList &args, bool forwardErrors = false)
{
    QProcess p;
    if (forwardErrors)
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QByteArray();
    return p.readAllStandardOutput();
}

// This program run again with the arguments, as a fresh process for a measurement of its own:
// what it wrote, empty when it failed.
inline QByteArray runSelf(const QStringList &args)
{
    return runProgram(QCoreApplication::applicationFilePath(), args, true);
}

// The goals this run missed, each as `<name> <measured> > <goal>`.
inline QByteArrayList &missedGoals()
{
    static QByteArrayList missed;
    return missed;
}

// The line of one goal: `RATIO <name> <measured> <goal>`, the goal the largest value allowed; a
// miss is kept for finish(). The value is compared as printed, rounded to its decimals, with the
// goal as given, so that the line gives the same verdict to a reader as to the run. A value that
// is no number misses.
inline void ratio(const char *name, double measured, double goal, int decimals = 3)
{
    const QByteArray shown = QByteArray::number(measured, 'f', decimals);
    const QByteArray goalText = QByteArray::number(goal, 'g');
    std::printf("RATIO %s %s %s\n", name, shown.constData(), goalText.constData());
    if (!std::isfinite(measured) || shown.toDouble() > goal)
        missedGoals().append(name + (' ' + shown) + " > " + goalText);
}

// How every timing program ends once its goal lines are out: 0 when it met them all, or else 1
// with the missed goals named on the error channel, so that a run by hand cannot pass a
// regression unseen. A wrong output has ended the program before (status 2, `require`).
inline int finish()
{
    std::fflush(stdout);
    for (const QByteArray &miss : missedGoals())
        std::fprintf(stderr, "missed goal: %s\n", miss.constData());
    return missedGoals().empty() ? 0 : 1;
}

// Rows of eight short texts as the trucking lists hold them: a code, a name, a date, amounts, a
// plate; the same rows on every run.
constexpr int SampleColumns = 8;
using SampleRow = std::array<QString, SampleColumns>;

inline std::vector<SampleRow> sampleRows(int count)
{
    static const char *const names[] = {"Santos", "Reyes", "Cruz", "Bautista", "Garcia", "Mendoza", "Torres", "Flores"};
    std::vector<SampleRow> rows(static_cast<size_t>(count));
    quint32 seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    for (SampleRow &r : rows) {
        r[0] = QStringLiteral("T%1").arg(next() % 1000000, 6, 10, QLatin1Char('0'));
        r[1] = QLatin1String(names[next() % 8]);
        r[2] = QStringLiteral("%1/%2/2024")
                   .arg(1 + next() % 12, 2, 10, QLatin1Char('0'))
                   .arg(1 + next() % 28, 2, 10, QLatin1Char('0'));
        r[3] = QString::number(next() % 5000);
        r[4] = QStringLiteral("%1.50").arg(next() % 90000);
        r[5] = QStringLiteral("ABC %1").arg(next() % 9999);
        r[6] = QString::number(next() % 100);
        r[7] = QStringLiteral("1");
    }
    return rows;
}

// ---- PDF pages read back ------------------------------------------------------------------------

// A straight line drawn on a PDF page, in hundredths of a point from the page's lower-left
// corner, from its lower (or left) end to the other.
struct PdfLine {
    qint64 x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    auto operator<=>(const PdfLine &) const = default;
};

// What one page of a PDF shows, read back: its text as pdftotext reads it, blanks and line
// breaks folded to single blanks; the straight lines its own content draws, which are the sides
// of every path it strokes or fills (a line drawn with a pen of some width is often filled as
// its outline; pieces of one row or column that meet read as one line); and how many pictures
// and forms it places.
struct PdfPage {
    QString text;
    std::vector<PdfLine> lines;
    int placed = 0;
};

namespace PdfContent {

// A transformation matrix of PDF, [a b c d e f]: x' = a x + c y + e, y' = b x + d y + f.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    // m applied first, then this.
    Matrix after(const Matrix &m) const
    {
        return {m.a * a + m.b * c, m.a * b + m.b * d, m.c * a + m.d * c, m.c * b + m.d * d, m.e * a + m.f * c + e,
                m.e * b + m.f * d + f};
    }
    std::pair<double, double> map(double x, double y) const { return {a * x + c * y + e, b * x + d * y + f}; }
};

inline bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

inline bool isDelimiter(char c)
{
    return isSpace(c) || c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}'
           || c == '/' || c == '%';
}

// A number as content writes it: a sign, digits and a point, no exponent.
inline bool number(const char *p, const char *end, double &value)
{
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+'))
        ++p;
    double whole = 0, scale = 0;
    bool digits = false;
    for (; p < end; ++p) {
        if (*p >= '0' && *p <= '9') {
            whole = whole * 10 + (*p - '0');
            scale *= 10;
            digits = true;
        } else if (*p == '.' && scale == 0) {
            scale = 1;
        } else {
            return false;
        }
    }
    value = (negative ? -whole : whole) / (scale > 0 ? scale : 1);
    return digits;
}

using Drawn = std::vector<std::array<double, 4>>;

// Reads a page's content: the lines it draws, as drawn (not joined), in points on the page, and
// the pictures and forms it places.
inline void read(const QByteArray &content, Drawn &lines, int &placed)
{
    const char *p = content.constData();
    const char *const end = p + content.size();
    std::vector<Matrix> saved;
    Matrix ctm;
    std::vector<double> operands;
    Drawn path;
    double startX = 0, startY = 0, atX = 0, atY = 0; // on the page
    const auto lineTo = [&](std::pair<double, double> to) {
        path.push_back({atX, atY, to.first, to.second});
        atX = to.first;
        atY = to.second;
    };
    const auto moveTo = [&](std::pair<double, double> to) {
        startX = atX = to.first;
        startY = atY = to.second;
    };
    while (p < end) {
        const char c = *p;
        if (isSpace(c)) {
            ++p;
        } else if (c == '%') {
            while (p < end && *p != '\n' && *p != '\r')
                ++p;
        } else if (c == '(') {
            // A string, its parentheses nested or escaped.
            for (int depth = 0; p < end; ++p) {
                if (*p == '\\')
                    ++p;
                else if (*p == '(')
                    ++depth;
                else if (*p == ')' && --depth == 0)
                    break;
            }
            ++p;
            operands.push_back(0);
        } else if (c == '<' && p + 1 < end && p[1] != '<') {
            while (p < end && *p != '>')
                ++p;
            ++p;
            operands.push_back(0);
        } else if (c == '<' || c == '>') {
            p += 2;
        } else if (c == '[' || c == ']' || c == '{' || c == '}' || c == ')') {
            ++p;
        } else if (c == '/') {
            ++p;
            while (p < end && !isDelimiter(*p))
                ++p;
            operands.push_back(0);
        } else {
            const char *const from = p;
            while (p < end && !isDelimiter(*p))
                ++p;
            const QByteArray word = QByteArray::fromRawData(from, p - from);
            double value = 0;
            if (number(from, p, value)) {
                operands.push_back(value);
                continue;
            }
            const size_t n = operands.size();
            const auto arg = [&](size_t i) { return operands[n - i]; }; // arg(1) is the last
            if (word == "q") {
                saved.push_back(ctm);
            } else if (word == "Q") {
                if (!saved.empty()) {
                    ctm = saved.back();
                    saved.pop_back();
                }
            } else if (word == "cm" && n >= 6) {
                ctm = ctm.after({arg(6), arg(5), arg(4), arg(3), arg(2), arg(1)});
            } else if (word == "m" && n >= 2) {
                moveTo(ctm.map(arg(2), arg(1)));
            } else if (word == "l" && n >= 2) {
                lineTo(ctm.map(arg(2), arg(1)));
            } else if ((word == "c" && n >= 6) || ((word == "v" || word == "y") && n >= 4)) {
                // A curve is no straight line: only where it ends counts.
                const std::pair<double, double> to = ctm.map(arg(2), arg(1));
                atX = to.first;
                atY = to.second;
            } else if (word == "re" && n >= 4) {
                const double x = arg(4), y = arg(3), w = arg(2), h = arg(1);
                moveTo(ctm.map(x, y));
                lineTo(ctm.map(x + w, y));
                lineTo(ctm.map(x + w, y + h));
                lineTo(ctm.map(x, y + h));
                lineTo({startX, startY});
            } else if (word == "h") {
                lineTo({startX, startY});
            } else if (word == "S" || word == "s" || word == "B" || word == "B*" || word == "b" || word == "b*"
                       || word == "f" || word == "F" || word == "f*") {
                if (word == "s" || word == "b" || word == "b*")
                    lineTo({startX, startY});
                lines.insert(lines.end(), path.begin(), path.end());
                path.clear();
            } else if (word == "n") {
                // A clipping path draws nothing.
                path.clear();
            } else if (word == "Do") {
                ++placed;
            } else if (word == "ID") {
                // An inline picture's data, up to its end.
                const qsizetype ei = QByteArray::fromRawData(p, end - p).indexOf("EI");
                p = ei < 0 ? end : p + ei + 2;
                ++placed;
            }
            operands.clear();
        }
    }
}

// The lines drawn, in hundredths of a point, sorted: the pieces of one row (or column) that meet
// or overlap joined as one, so that a table drawn cell by cell or line by line reads the same.
inline std::vector<PdfLine> joined(const Drawn &drawn)
{
    const auto hundredths = [](double v) { return qint64(std::llround(v * 100)); };
    std::vector<PdfLine> across, down, out;
    for (const auto &l : drawn) {
        PdfLine line{hundredths(l[0]), hundredths(l[1]), hundredths(l[2]), hundredths(l[3])};
        if (std::pair(line.x2, line.y2) < std::pair(line.x1, line.y1)) {
            std::swap(line.x1, line.x2);
            std::swap(line.y1, line.y2);
        }
        if (line.x1 == line.x2 && line.y1 == line.y2)
            continue;
        (line.y1 == line.y2 ? across : line.x1 == line.x2 ? down : out).push_back(line);
    }
    const auto join = [&out](std::vector<PdfLine> &pieces, bool horizontal) {
        const auto key = [horizontal](const PdfLine &l) {
            return horizontal ? std::array<qint64, 3>{l.y1, l.x1, l.x2} : std::array<qint64, 3>{l.x1, l.y1, l.y2};
        };
        std::sort(pieces.begin(), pieces.end(), [&key](const PdfLine &a, const PdfLine &b) { return key(a) < key(b); });
        std::vector<PdfLine> lines;
        for (const PdfLine &l : pieces) {
            PdfLine *last = lines.empty() ? nullptr : &lines.back();
            if (last && horizontal && last->y1 == l.y1 && l.x1 <= last->x2)
                last->x2 = std::max(last->x2, l.x2);
            else if (last && !horizontal && last->x1 == l.x1 && l.y1 <= last->y2)
                last->y2 = std::max(last->y2, l.y2);
            else
                lines.push_back(l);
        }
        out.insert(out.end(), lines.begin(), lines.end());
    };
    join(across, true);
    join(down, false);
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace PdfContent

// The pages of a PDF file as they read back (the text through pdftotext, the content through
// qpdf, which gives it decoded); none when the file cannot be read.
inline std::vector<PdfPage> readPdf(const QString &path)
{
    // Both programs at once.
    QProcess textReader, contentReader;
    textReader.start(QStringLiteral("pdftotext"), {QStringLiteral("-q"), path, QStringLiteral("-")});
    contentReader.start(QStringLiteral("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--normalize-content=n"),
                                                 QStringLiteral("--object-streams=disable"), path, QStringLiteral("-")});
    const auto output = [](QProcess &p) {
        const bool ended = p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        return ended ? p.readAllStandardOutput() : QByteArray();
    };
    const QByteArray text = output(textReader);
    const QByteArray qdf = output(contentReader);
    // pdftotext ends every page with a form feed.
    QByteArrayList texts = text.split('\f');
    if (!texts.isEmpty())
        texts.removeLast();
    // qpdf's QDF form marks every page with a comment, and every stream of a page's content with
    // one that gives the page's number; a page's streams are one content, in their order.
    const qsizetype count = qdf.count("\n%% Page ");
    if (count == 0 || count != texts.size())
        return {};
    std::vector<QByteArray> contents(static_cast<size_t>(count));
    const QByteArray marker = "\n%% Contents for page ";
    for (qsizetype at = qdf.indexOf(marker); at >= 0; at = qdf.indexOf(marker, at + 1)) {
        const qsizetype numberAt = at + marker.size();
        const qsizetype page = qdf.mid(numberAt, qdf.indexOf('\n', numberAt) - numberAt).trimmed().toLongLong() - 1;
        const qsizetype begin = qdf.indexOf("\nstream\n", at);
        const qsizetype stop = begin < 0 ? -1 : qdf.indexOf("\nendstream", begin + 8);
        if (page < 0 || page >= count || stop < 0)
            return {};
        contents[size_t(page)].append(qdf.constData() + begin + 8, stop - begin - 8).append('\n');
    }
    std::vector<PdfPage> pages(contents.size());
    for (size_t i = 0; i < contents.size(); ++i) {
        PdfContent::Drawn drawn;
        PdfContent::read(contents[i], drawn, pages[i].placed);
        pages[i].lines = PdfContent::joined(drawn);
        pages[i].text = QString::fromUtf8(texts[qsizetype(i)]).simplified();
    }
    return pages;
}

// Where the pages read differ from the pages wanted, in words (`wantedName` says whose they are:
// "the table printer"): the page count, or the first page whose text, lines or placed pictures
// differ; empty when they show the same.
inline QByteArray pdfDifference(const std::vector<PdfPage> &pages, const std::vector<PdfPage> &wanted,
                                const QByteArray &wantedName)
{
    if (pages.size() != wanted.size())
        return QByteArray::number(qulonglong(pages.size())) + " pages, " + wantedName + "'s "
               + QByteArray::number(qulonglong(wanted.size()));
    const auto point = [](qint64 x, qint64 y) {
        return "(" + QByteArray::number(double(x) / 100, 'f', 2) + ", " + QByteArray::number(double(y) / 100, 'f', 2) + ")";
    };
    for (size_t i = 0; i < pages.size(); ++i) {
        const PdfPage &page = pages[i], &want = wanted[i];
        const QByteArray where = "page " + QByteArray::number(qulonglong(i + 1)) + ": ";
        if (page.text != want.text) {
            qsizetype at = 0;
            while (at < page.text.size() && at < want.text.size() && page.text[at] == want.text[at])
                ++at;
            const qsizetype from = std::max<qsizetype>(0, at - 20);
            return where + "the text reads \"" + page.text.mid(from, 60).toUtf8() + "\", " + wantedName + "'s \""
                   + want.text.mid(from, 60).toUtf8() + "\"";
        }
        if (page.lines.size() != want.lines.size())
            return where + QByteArray::number(qulonglong(page.lines.size())) + " lines drawn, " + wantedName + "'s "
                   + QByteArray::number(qulonglong(want.lines.size()));
        const auto [got, sought] = std::mismatch(page.lines.begin(), page.lines.end(), want.lines.begin());
        if (got != page.lines.end())
            return where + "a line drawn from " + point(got->x1, got->y1) + " to " + point(got->x2, got->y2) + ", "
                   + wantedName + "'s from " + point(sought->x1, sought->y1) + " to " + point(sought->x2, sought->y2);
        if (page.placed != want.placed)
            return where + QByteArray::number(page.placed) + " pictures or forms placed, " + wantedName + "'s "
                   + QByteArray::number(want.placed);
    }
    return {};
}

// A PDF file's bytes with what differs between two writings of the same pages left out: the
// dates it was made and changed, and the document's IDs.
inline QByteArray pdfBytesWithoutDates(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray bytes = f.readAll();
    // Each a key and its value, a string or an array of strings.
    for (const QByteArray key : {"/CreationDate", "/ModDate", "/ID"}) {
        for (qsizetype at = bytes.indexOf(key); at >= 0; at = bytes.indexOf(key, at + 1)) {
            qsizetype value = at + key.size();
            while (value < bytes.size() && PdfContent::isSpace(bytes[value]))
                ++value;
            const char open = value < bytes.size() ? bytes[value] : 0;
            const qsizetype end = open == '(' ? bytes.indexOf(')', value) : open == '[' ? bytes.indexOf(']', value) : -1;
            if (end >= 0)
                bytes.remove(at, end + 1 - at);
        }
    }
    return bytes;
}

// Checks PDF files against the pages they must show (the plain way's, read back): a file is read
// back and compared page by page, unless its bytes (dates and IDs left out) are those of a file
// found to show those pages before, which it then shows too. So every output is checked in
// substance, and the many outputs that are the same file again cost no reading back.
class PdfCheck
{
public:
    // The pages wanted are those of the file (none when it does not read back); `wantedName` says
    // whose they are, for the messages ("the table printer").
    PdfCheck(const QString &wantedFile, QByteArray wantedName)
        : m_wanted(readPdf(wantedFile))
        , m_name(std::move(wantedName))
    {
        if (!m_wanted.empty())
            m_shown.push_back(pdfBytesWithoutDates(wantedFile));
    }

    const std::vector<PdfPage> &wanted() const { return m_wanted; }

    // Where the file differs from the pages wanted, in words (see pdfDifference); empty when it
    // shows them.
    QByteArray difference(const QString &path)
    {
        const QByteArray bytes = pdfBytesWithoutDates(path);
        if (bytes.isEmpty())
            return "no file " + QFile::encodeName(path);
        if (std::find(m_shown.begin(), m_shown.end(), bytes) != m_shown.end())
            return QByteArray();
        const std::vector<PdfPage> pages = readPdf(path);
        if (pages.empty())
            return QFile::encodeName(path) + " does not read back";
        const QByteArray difference = pdfDifference(pages, m_wanted, m_name);
        if (difference.isEmpty())
            m_shown.push_back(bytes);
        return difference;
    }

private:
    std::vector<PdfPage> m_wanted;
    QByteArray m_name;
    std::vector<QByteArray> m_shown; // the bytes of files found to show the pages wanted
};

} // namespace Bench
