#include "bench_pdf.h"

#include "bench_pictures.h"

#include <QFile>
#include <QStringList>

#include <poppler-qt6.h>

#include <algorithm>
#include <cmath>

namespace Bench {

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A PDF file's bytes with what differs between two writings of the same pages left out: the dates
// it was made and changed, and the document's IDs.
QByteArray withoutDates(QByteArray bytes)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; };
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

QByteArray number(double value)
{
    return QByteArray::number(value, 'f', 1);
}

QByteArray point(double x, double y)
{
    return "(" + number(x) + ", " + number(y) + ")";
}

QByteArray placeOf(const PdfText &t)
{
    return "\"" + t.text.toUtf8() + "\" at " + point(t.box.left(), t.box.top()) + " pt, " + number(t.box.width()) + " x "
           + number(t.box.height());
}

// What a page may differ by from the page wanted and still show it. A line thinner than a pixel
// is rendered a whole pixel wide, in the pixel its middle falls in: two drawings of it that round
// its place to device pixels of their own may put it in the next one, so a pixel counts only when
// the other picture has nothing of its colour within a pixel of it. A picture laid over another
// (a watermark page over a page) blends each antialiased edge in its own arithmetic, a level or
// two of 255 from the renderer's own blend.
constexpr int PixelReach = 1;
constexpr int ShadeTolerance = 2;
// How far a word may stand from the wanted one: two drawings round its place to their own device
// pixels (a 600 dpi pixel is 0.12 pt), and a text out of place is a point or more off.
constexpr double TextReach = 0.25;

// The first word that is missing, more, reads otherwise or stands elsewhere, in words; empty when
// none.
QByteArray textDifference(const std::vector<PdfText> &texts, const std::vector<PdfText> &wanted,
                          const QByteArray &wantedName)
{
    for (size_t i = 0; i < std::max(texts.size(), wanted.size()); ++i) {
        if (i >= texts.size())
            return "the text " + placeOf(wanted[i]) + " is missing (" + wantedName + " draws it)";
        if (i >= wanted.size())
            return "the text " + placeOf(texts[i]) + " is more than " + wantedName + " draws";
        const PdfText &t = texts[i], &w = wanted[i];
        if (t.text != w.text)
            return "the text " + placeOf(t) + " stands where " + wantedName + " draws " + placeOf(w);
        const QRectF &a = t.box, &b = w.box;
        if (std::abs(a.left() - b.left()) > TextReach || std::abs(a.top() - b.top()) > TextReach
            || std::abs(a.right() - b.right()) > TextReach || std::abs(a.bottom() - b.bottom()) > TextReach)
            return "the text " + placeOf(t) + ", " + wantedName + "'s at " + point(b.left(), b.top()) + " pt, "
                   + number(b.width()) + " x " + number(b.height());
    }
    return QByteArray();
}

} // namespace

std::vector<PdfText> inLines(std::vector<PdfText> texts)
{
    // Where a word stands as its own turn reads it: how far down its lines (the top of an upright
    // word), how far along its line, and its height across the line.
    struct Place
    {
        double down, along, height;
    };
    const auto place = [](const PdfText &t) {
        const QRectF &b = t.box;
        switch (t.turn) {
        case 1: return Place{-b.right(), b.top(), b.width()};
        case 2: return Place{-b.bottom(), -b.right(), b.height()};
        case 3: return Place{b.left(), -b.bottom(), b.width()};
        default: return Place{b.top(), b.left(), b.height()};
        }
    };
    std::stable_sort(texts.begin(), texts.end(), [&place](const PdfText &a, const PdfText &b) {
        return a.turn != b.turn ? a.turn < b.turn : place(a).down < place(b).down;
    });
    for (auto line = texts.begin(); line != texts.end();) {
        const Place first = place(*line);
        const int turn = line->turn;
        const auto end = std::find_if(line, texts.end(), [&](const PdfText &t) {
            return t.turn != turn || place(t).down > first.down + first.height / 2;
        });
        std::stable_sort(line, end, [&place](const PdfText &a, const PdfText &b) { return place(a).along < place(b).along; });
        line = end;
    }
    return texts;
}

QString wordsOf(const std::vector<PdfText> &texts)
{
    QStringList words;
    for (const PdfText &t : texts)
        words.append(t.text);
    return words.join(u' ');
}

PdfPages::PdfPages(const QByteArray &bytes)
    : m_document(bytes.isEmpty() ? nullptr : Poppler::Document::loadFromData(bytes))
{
    if (m_document && m_document->isLocked())
        m_document.reset();
    if (m_document) {
        // Antialiased as a page is looked at; a line thinner than a pixel drawn a pixel wide, so
        // that a printer's hairline shows at full strength.
        m_document->setRenderHint(Poppler::Document::Antialiasing);
        m_document->setRenderHint(Poppler::Document::TextAntialiasing);
        m_document->setRenderHint(Poppler::Document::ThinLineSolid);
    }
}

PdfPages PdfPages::read(const QString &path)
{
    return PdfPages(fileBytes(path));
}

PdfPages::~PdfPages() = default;
PdfPages::PdfPages(PdfPages &&) noexcept = default;
PdfPages &PdfPages::operator=(PdfPages &&) noexcept = default;

int PdfPages::count() const
{
    return m_document ? m_document->numPages() : 0;
}

PdfPage PdfPages::page(int index, bool onPaper) const
{
    const std::unique_ptr<Poppler::Page> p = m_document ? m_document->page(index) : nullptr;
    if (!p)
        return {};
    m_document->setRenderHint(Poppler::Document::IgnorePaperColor, !onPaper);
    return {p->renderToImage(Resolution, Resolution), texts(index)};
}

std::vector<PdfText> PdfPages::texts(int index) const
{
    std::vector<PdfText> out;
    const std::unique_ptr<Poppler::Page> p = m_document ? m_document->page(index) : nullptr;
    if (!p)
        return out;
    // A word's turn from where its first and last letters stand; a word of one letter runs as the
    // word the reader found before it (or else after it), which is on its line.
    std::vector<bool> known;
    for (const std::unique_ptr<Poppler::TextBox> &box : p->textList()) {
        const qsizetype letters = box->text().size();
        const QPointF run = letters > 1 ? box->charBoundingBox(int(letters - 1)).center() - box->charBoundingBox(0).center()
                                        : QPointF();
        const int turn = std::abs(run.x()) >= std::abs(run.y()) ? (run.x() >= 0 ? 0 : 2) : (run.y() >= 0 ? 1 : 3);
        out.push_back({box->text(), box->boundingBox(), turn});
        known.push_back(letters > 1);
    }
    for (size_t i = 0; i < out.size(); ++i) {
        if (known[i])
            continue;
        size_t from = i;
        while (from > 0 && !known[from])
            --from;
        if (!known[from])
            from = size_t(std::find(known.begin() + qsizetype(i), known.end(), true) - known.begin());
        if (from < out.size())
            out[i].turn = out[from].turn;
    }
    return inLines(std::move(out));
}

QByteArray pdfPageDifference(const PdfPage &page, const PdfPage &wanted, const QByteArray &wantedName)
{
    const QByteArray texts = textDifference(page.texts, wanted.texts, wantedName);
    const PictureDifference drawn = comparePictures(page.picture, wanted.picture, ShadeTolerance, PixelReach);
    if (drawn.none())
        return texts;
    const double pt = 72 / PdfPages::Resolution;
    const QByteArray pixels =
        drawn.size != drawn.wantedSize
            ? QByteArray::number(drawn.size.width()) + " x " + QByteArray::number(drawn.size.height()) + " pixels, "
                  + wantedName + "'s " + QByteArray::number(drawn.wantedSize.width()) + " x "
                  + QByteArray::number(drawn.wantedSize.height())
            : QByteArray::number(drawn.pixels) + " of its " + QByteArray::number(drawn.size.width()) + " x "
                  + QByteArray::number(drawn.size.height()) + " pixels differ from " + wantedName + "'s, within "
                  + point(drawn.box.left() * pt, drawn.box.top() * pt) + " to "
                  + point((drawn.box.right() + 1) * pt, (drawn.box.bottom() + 1) * pt) + " pt";
    return pixels + " (" + QByteArray::number(PdfPages::Resolution) + " dpi)" + (texts.isEmpty() ? QByteArray() : "; " + texts);
}

QByteArray pdfDifference(const PdfPages &pages, const PdfPages &wanted, const QByteArray &wantedName)
{
    if (pages.count() != wanted.count())
        return QByteArray::number(pages.count()) + " pages, " + wantedName + "'s " + QByteArray::number(wanted.count());
    for (int i = 0; i < pages.count(); ++i) {
        const QByteArray difference = pdfPageDifference(pages.page(i), wanted.page(i), wantedName);
        if (!difference.isEmpty())
            return "page " + QByteArray::number(i + 1) + ": " + difference;
    }
    return QByteArray();
}

PdfCheck::PdfCheck(const QString &wantedFile, QByteArray wantedName)
    : PdfCheck(fileBytes(wantedFile), std::move(wantedName))
{
}

PdfCheck::PdfCheck(const QByteArray &wantedBytes, QByteArray wantedName)
    : m_wanted(wantedBytes)
    , m_name(std::move(wantedName))
{
    if (m_wanted.count() > 0)
        m_shown.push_back(withoutDates(wantedBytes));
}

QByteArray PdfCheck::difference(const QString &path)
{
    const QByteArray file = fileBytes(path);
    if (file.isEmpty())
        return "no file " + QFile::encodeName(path);
    const QByteArray bytes = withoutDates(file);
    if (std::find(m_shown.begin(), m_shown.end(), bytes) != m_shown.end())
        return QByteArray();
    const PdfPages pages(file);
    if (pages.count() == 0)
        return QFile::encodeName(path) + " does not read";
    const QByteArray difference = pdfDifference(pages, m_wanted, m_name);
    if (difference.isEmpty())
        m_shown.push_back(bytes);
    return difference;
}

} // namespace Bench
