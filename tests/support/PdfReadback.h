#pragma once

// Reads PDF files back with the command-line tools a user would trust (qpdf, pdftotext) and
// with poppler's library where a text's place and size on the page as shown count, and makes
// small PDF files to feed the program. Every test that looks into a PDF reads it here.

#include <poppler-qt6.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSizeF>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <optional>

namespace PdfReadback {

// Runs a program and gives what it wrote. Given exitCode, that gets the exit code (-1 when the
// program did not end normally); without it a failed run gives "<program failed: its errors>",
// which shows in the message of the check that reads it.
inline QString run(const QString &program, const QStringList &args, int *exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    const bool ended = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit;
    if (exitCode)
        *exitCode = ended ? p.exitCode() : -1;
    else if (!ended || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The page count as `qpdf --show-npages` gives it; -1 when the file is no readable PDF.
inline int pageCount(const QString &path)
{
    int code = 0;
    const QString out = run(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), path}, &code);
    bool ok = false;
    const int n = out.trimmed().toInt(&ok);
    return code == 0 && ok ? n : -1;
}

// The text of the whole file laid out as printed.
inline QString layoutText(const QString &path)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// The text of one page (from 1) laid out as printed.
inline QString pageLayout(const QString &path, int page)
{
    const QString n = QString::number(page);
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), n, QStringLiteral("-l"), n, QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// The text of each page laid out as printed.
inline QStringList pageLayouts(const QString &path)
{
    QStringList out;
    const int pages = pageCount(path);
    for (int page = 1; page <= pages; ++page)
        out.append(pageLayout(path, page));
    return out;
}

// The text of one page, blanks and line breaks folded to single blanks.
inline QString pageText(const QString &path, int page)
{
    return pageLayout(path, page).simplified();
}

// The lines of one page as pdftotext reads them (layout kept, blank lines dropped).
inline QStringList pageLines(const QString &path, int page)
{
    QStringList lines;
    for (const QString &l : pageLayout(path, page).split(u'\n')) {
        if (!l.trimmed().isEmpty() && l.trimmed() != QStringLiteral("\f"))
            lines.append(l.trimmed().remove(u'\f'));
    }
    return lines;
}

// A word and its box on the page as shown: points from the top-left corner.
struct Word
{
    QString text;
    double xMin, yMin, xMax, yMax;
};

struct Page
{
    double width = 0;
    double height = 0;
    QList<Word> words;
    // The first word with this text.
    const Word *find(const QString &text) const
    {
        for (const Word &w : words)
            if (w.text == text)
                return &w;
        return nullptr;
    }
    // The box of the first run of words, one after the other, that reads `text` (words split at
    // blanks), as one word; none when the page has no such run.
    std::optional<Word> findLine(const QString &text) const
    {
        const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
        for (qsizetype i = 0; !parts.isEmpty() && i + parts.size() <= words.size(); ++i) {
            bool same = true;
            for (qsizetype k = 0; same && k < parts.size(); ++k)
                same = words[i + k].text == parts[k];
            if (!same)
                continue;
            Word line{text, words[i].xMin, words[i].yMin, words[i].xMax, words[i].yMax};
            for (qsizetype k = 1; k < parts.size(); ++k) {
                const Word &w = words[i + k];
                line.xMin = std::min(line.xMin, w.xMin);
                line.yMin = std::min(line.yMin, w.yMin);
                line.xMax = std::max(line.xMax, w.xMax);
                line.yMax = std::max(line.yMax, w.yMax);
            }
            return line;
        }
        return std::nullopt;
    }
};

// Every page as shown (its crop box turned by its /Rotate; a /UserUnit is not applied) with its
// words, read with poppler. Empty when the file is no readable PDF.
inline QList<Page> pages(const QString &path)
{
    QList<Page> out;
    const std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(path);
    if (!doc || doc->isLocked())
        return out;
    for (int i = 0; i < doc->numPages(); ++i) {
        const std::unique_ptr<Poppler::Page> page = doc->page(i);
        Page p;
        p.width = page->pageSizeF().width();
        p.height = page->pageSizeF().height();
        for (const std::unique_ptr<Poppler::TextBox> &box : page->textList()) {
            const QRectF r = box->boundingBox();
            p.words.append({box->text(), r.left(), r.top(), r.right(), r.bottom()});
        }
        out.append(p);
    }
    return out;
}

// A line of text centred along the bottom edge of every page as shown, as on the first page: the
// same size, the same distance above the bottom edge. Empty when so; else what differs and on
// which page. `userUnits` gives a page's points per unit where it is not 1 (the reader counts
// in units).
inline QString bottomLineDifference(const QList<Page> &pages, const QString &text, const QList<double> &userUnits = {})
{
    if (pages.isEmpty())
        return QStringLiteral("no pages");
    double width = 0, height = 0, gap = 0;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const double u = userUnits.value(i, 1.0);
        const Page &p = pages[i];
        const QString where = QStringLiteral("page %1 (shown %2 x %3 pt)").arg(i + 1).arg(p.width * u).arg(p.height * u);
        const std::optional<Word> line = p.findLine(text);
        if (!line)
            return where + QStringLiteral(": no \"%1\"").arg(text);
        const double w = (line->xMax - line->xMin) * u;
        const double h = (line->yMax - line->yMin) * u;
        const double g = (p.height - line->yMax) * u;
        const double centre = (line->xMin + line->xMax) / 2 * u;
        if (i == 0) {
            width = w;
            height = h;
            gap = g;
        }
        if (qAbs(w - width) > 0.05 || qAbs(h - height) > 0.05)
            return QStringLiteral("%1: the line is %2 x %3 pt, on page 1 %4 x %5 pt").arg(where).arg(w).arg(h).arg(width).arg(height);
        if (qAbs(centre - p.width * u / 2) > 0.5)
            return QStringLiteral("%1: the line spans x %2 to %3 pt, not centred").arg(where).arg(line->xMin * u).arg(line->xMax * u);
        if (qAbs(g - gap) > 0.1)
            return QStringLiteral("%1: the line ends %2 pt above the bottom edge, on page 1 %3 pt").arg(where).arg(g).arg(gap);
    }
    return QString();
}

// One page (from 1) rendered as shown at `dpi`, on white; null when there is no such page.
inline QImage render(const QString &path, int page, double dpi)
{
    const std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(path);
    if (!doc || page < 1 || page > doc->numPages())
        return QImage();
    doc->setRenderHint(Poppler::Document::Antialiasing, false);
    doc->setRenderHint(Poppler::Document::TextAntialiasing, false);
    return doc->page(page - 1)->renderToImage(dpi, dpi);
}

// Writes a PDF with one page per text, each page of the given size in points (A4 when none),
// its text near the top-left corner.
inline bool makePdf(const QString &path, const QStringList &pageTexts, const QList<QSizeF> &sizes = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QPdfWriter writer(path);
    writer.setResolution(72);
    const auto sizeOf = [&](int i) {
        const QSizeF s = i < sizes.size() ? sizes[i] : QSizeF(595, 842);
        return QPageLayout(QPageSize(s, QPageSize::Point, QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
                           QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    };
    writer.setPageLayout(sizeOf(0));
    QPainter painter(&writer);
    if (!painter.isActive())
        return false;
    for (int i = 0; i < pageTexts.size(); ++i) {
        if (i > 0) {
            writer.setPageLayout(sizeOf(i));
            writer.newPage();
        }
        painter.drawText(QPointF(72, 72), pageTexts[i]);
    }
    return painter.end();
}

} // namespace PdfReadback
