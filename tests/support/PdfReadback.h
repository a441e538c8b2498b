#pragma once

// Reads PDF files back with the command-line tools a user would trust (qpdf, pdftotext) and
// makes small PDF files to feed the program. Every test that looks into a PDF reads it here.

#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>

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
};

inline QList<Page> pages(const QString &path)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    QList<Page> out;
    static const QRegularExpression pageRe(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    static const QRegularExpression wordRe(QStringLiteral(
        "<word xMin=\"([\\d.-]+)\" yMin=\"([\\d.-]+)\" xMax=\"([\\d.-]+)\" yMax=\"([\\d.-]+)\">([^<]*)</word>"));
    const QStringList chunks = html.split(QStringLiteral("</page>"));
    for (const QString &chunk : chunks) {
        const QRegularExpressionMatch pm = pageRe.match(chunk);
        if (!pm.hasMatch())
            continue;
        Page p;
        p.width = pm.captured(1).toDouble();
        p.height = pm.captured(2).toDouble();
        for (auto it = wordRe.globalMatch(chunk); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            p.words.append({m.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&")), m.captured(1).toDouble(),
                            m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()});
        }
        out.append(p);
    }
    return out;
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
