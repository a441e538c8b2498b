#include "bench_pdf.h"

#include <QByteArrayList>
#include <QProcess>

#include <array>
#include <cmath>

namespace Bench {

namespace {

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

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool isDelimiter(char c)
{
    return isSpace(c) || c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}'
           || c == '/' || c == '%';
}

// A number as content writes it: a sign, digits and a point, no exponent.
bool number(const char *p, const char *end, double &value)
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
void read(const QByteArray &content, Drawn &lines, int &placed)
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
                // An picture's data, up to its end.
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
std::vector<PdfLine> joined(const Drawn &drawn)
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


} // namespace

// The pages of a PDF file as they read back (the text through pdftotext, the content through
// qpdf, which gives it decoded); none when the file cannot be read.
std::vector<PdfPage> readPdf(const QString &path)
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
        Drawn drawn;
        read(contents[i], drawn, pages[i].placed);
        pages[i].lines = joined(drawn);
        pages[i].text = QString::fromUtf8(texts[qsizetype(i)]).simplified();
    }
    return pages;
}

// Where the pages read differ from the pages wanted, in words (`wantedName` says whose they are:
// "the table printer"): the page count, or the first page whose text, lines or placed pictures
// differ; empty when they show the same.
QByteArray pdfDifference(const std::vector<PdfPage> &pages, const std::vector<PdfPage> &wanted,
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
QByteArray pdfBytesWithoutDates(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray bytes = f.readAll();
    // Each a key and its value, a string or an array of strings.
    for (const QByteArray key : {"/CreationDate", "/ModDate", "/ID"}) {
        for (qsizetype at = bytes.indexOf(key); at >= 0; at = bytes.indexOf(key, at + 1)) {
            qsizetype value = at + key.size();
            while (value < bytes.size() && isSpace(bytes[value]))
                ++value;
            const char open = value < bytes.size() ? bytes[value] : 0;
            const qsizetype end = open == '(' ? bytes.indexOf(')', value) : open == '[' ? bytes.indexOf(']', value) : -1;
            if (end >= 0)
                bytes.remove(at, end + 1 - at);
        }
    }
    return bytes;
}

} // namespace Bench
