/*
 * Supplies the parts of a certificate bundle: output paths under the application folder, a table
 * of contents drawn page by page onto a Pdf::Pages document, and the watermark text and style.
 * drawToc first measures the wrapped height of each item line. It then splits the items into pages
 * with tocPageStarts, adds the pages that are missing, and draws each page's headers and items.
 * The functions named earlier give a second set of paths and a second watermark wording, plus a
 * certificate folder read from the ini file.
 */
#include "certbundle.h"

#include "AppFolder.h"
#include "IniFile.h"
#include "PdfFiles.h"
#include "PdfPages.h"
#include "VbRuntime.h"
#include "modWMSFunction.h"
#include "options_rules.h"

namespace CertBundle {

namespace {

// Where each text of the table of contents stands (left, top).
constexpr double kLeft = 10;
constexpr double kCompanyTop = 770;
constexpr double kPrintDateTop = 750;
constexpr double kHeadingTop = 720;
constexpr double kClientTop = 700;
constexpr double kLabelLeft = 550;
constexpr double kLabelTop = 30;
constexpr double kItemsLeft = 20;
constexpr double kItemsTop = 680;
constexpr double kItemsWidth = 500;

} // namespace

QString tocPath()
{
    return AppFolder::file(QStringLiteral("bin/certsoutput/ToC_Certs.pdf"));
}

QString mergedPath()
{
    return AppFolder::file(QStringLiteral("bin/temp/tmpPaperwork.pdf"));
}

QString bundlePath()
{
    return AppFolder::file(QStringLiteral("bin/certsoutput/Paperwork.pdf"));
}

// Splits greedily: a page takes items while their line counts fit in kItemsPerPage. Example, if
// kItemsPerPage were 10 with counts {4, 5, 3, 12}: 4+5 fits, adding 3 makes 12, so page two starts
// at index 2; 3+12 is 15, so page three starts at index 3; the result is {0, 2, 3}. The list
// always holds 0, so no items still gives one page.
QList<int> tocPageStarts(const QList<int> &itemLines)
{
    QList<int> starts{0};
    int used = 0;
    for (int i = 0; i < itemLines.size(); ++i) {
        // Checking used > 0 leaves an item on a page that has nothing else, even when the item
        // alone is longer than the page, so no page is ever empty.
        if (used > 0 && used + itemLines[i] > kItemsPerPage) {
            starts.append(i);
            used = 0;
        }
        used += itemLines[i];
    }
    return starts;
}

QString tocItemLine(int position, const TocItem &item)
{
    // Position 3 gives "  3. Part Number : ...". The trailing CR LF makes each item start on its
    // own line once the lines are joined.
    return QStringLiteral("  ") + QString::number(position) + QStringLiteral(". Part Number : ") + item.partNumber
           + QStringLiteral(" x ") + item.qty + QStringLiteral(", Qty Certificate No. ") + item.batchNumber
           + QStringLiteral("\r\n");
}

QString tocPageLabel(int page, int pages)
{
    // One page shows "Page - 1" with no total; page 2 of 3 shows "Page 2/3".
    if (pages == 1)
        return QStringLiteral("Page - 1");
    return QStringLiteral("Page %1/%2").arg(page).arg(pages);
}

void drawToc(Pdf::Pages &doc, const TocHeading &heading, const QList<TocItem> &items)
{
    QStringList lines;
    QList<int> lineCounts;
    lines.reserve(items.size());
    lineCounts.reserve(items.size());
    for (int i = 0; i < items.size(); ++i) {
        lines.append(tocItemLine(i + 1, items[i]));
        // Each line is measured at the same width it is drawn with, so the page split agrees with
        // the drawing.
        lineCounts.append(doc.wrappedLineCount(kItemsWidth, lines.last()));
    }
    const QList<int> starts = tocPageStarts(lineCounts);
    const int pages = int(starts.size());
    // Adds only the pages beyond those the document already has.
    doc.addPages(pages - doc.pageCount());
    const QString company = heading.companyName + QStringLiteral(" - Warehouse ");
    const QString printDate = QStringLiteral("Print Date:") + heading.printDate.toString(QStringLiteral("dd/MM/yyyy"))
                              + QStringLiteral(" ");
    for (int page = 1; page <= pages; ++page) {
        doc.selectPage(page);
        doc.drawText(kLeft, kCompanyTop, company);
        doc.drawText(kLeft, kPrintDateTop, printDate);
        doc.drawText(kLabelLeft, kLabelTop, tocPageLabel(page, pages));
        // The heading and the client are drawn on the first page only.
        if (page == 1) {
            doc.drawText(kLeft, kHeadingTop,
                         QStringLiteral("List of items from the ") + heading.documentNumber
                             + QStringLiteral(" on the date on ") + heading.noteDate + QStringLiteral(" for the client"));
            doc.drawText(kLeft, kClientTop, heading.client);
        }
        const int first = starts[page - 1];
        // The last page runs to the end of the items.
        const int end = page < pages ? starts[page] : int(items.size());
        const QString text = lines.mid(first, end - first).join(QString());
        // The text is empty only when there are no items; page one then carries only its headers.
        if (!text.isEmpty())
            doc.drawWrappedText(kItemsLeft, kItemsTop, kItemsWidth, text, kItemsPerPage);
    }
}

QString watermarkText(const QString &companyName, const QString &printoutText, const QString &documentNumber,
                      const QString &noteDate)
{
    // The company name is trimmed and joined by one blank to the printout text. In that text,
    // {CertPrefix} is replaced by the document number and {DateofDocument} by the note date.
    return Vb::trim(companyName) + u' '
           + OptionsRules::ReplaceText(printoutText, {QStringLiteral("{CertPrefix}"), QStringLiteral("{DateofDocument}")},
                                       {documentNumber, noteDate});
}

Pdf::TextWatermark watermark(const QString &text)
{
    return {text, QStringLiteral("Times New Roman"), 8};
}

QString earlierMergedPath()
{
    return AppFolder::file(QStringLiteral("tmpPaperwork.pdf"));
}

QString earlierResultPath()
{
    return AppFolder::file(QStringLiteral("Paperwork.pdf"));
}

QString earlierWatermarkText(const QString &documentNumber, const QString &noteDate)
{
    return QStringLiteral("Tarsel Aviation Ltd - ***") + documentNumber + QStringLiteral("*** Certificate of Approval on ")
           + noteDate + QStringLiteral(" *** TRUE COPY ***");
}

QString earlierCertificatesFolder()
{
    // A missing or blank setting falls back to kEarlierFolderDefault; trimming makes a value of
    // blanks count as unset.
    const QString folder = IniFile::read(kEarlierSection, kEarlierFolderKey, modWMSFunction::configPath()).trimmed();
    return folder.isEmpty() ? kEarlierFolderDefault : folder;
}

} // namespace CertBundle
