#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace Pdf {
class Pages;
struct TextWatermark;
} // namespace Pdf

// The certificate bundle of a goods issue note, apart from the window: where its files lie,
// how its table of contents is laid out and what its watermark says.
namespace CertBundle {

// Under the application folder: the table of contents (kept), the merged certificates before
// the watermark and the finished bundle (opened). The merged file is no longer written (the
// certificates are put together and stamped in memory); one left by an earlier version is removed
// at the start of a run, as before.
QString tocPath();
QString mergedPath();
QString bundlePath();

// The table of contents. Positions are points from the lower-left corner of an A4 page. A page
// holds 45 lines of items.
constexpr int kItemsPerPage = 45;

struct TocItem
{
    QString partNumber;
    QString qty;
    QString batchNumber;
};

struct TocHeading
{
    QString companyName;
    QDate printDate;
    QString documentNumber;
    QString noteDate;
    QString client;
};

// Items go onto the pages in list order by the lines they take (a long item line wraps): a page
// takes the items that fit in its 45 lines, and at least one. The first item (from 0) of each
// page; a list without items gets one page.
QList<int> tocPageStarts(const QList<int> &itemLines);
// "  1. Part Number : BRG-6204 x 12, Qty Certificate No. B-441" + CR LF (the batch number
// stands after "Certificate No.").
QString tocItemLine(int position, const TocItem &item);
// "Page - 1" on a single page, "Page 2/3" on each page of several.
QString tocPageLabel(int page, int pages);
// Draws the whole table of contents on a new document: on every page the company line, the
// print date, the page label and the page's item lines, measured with the document's font; on
// the first also the heading and the client. An item too long for a whole page shows as much of
// its beginning as the page holds.
void drawToc(Pdf::Pages &doc, const TocHeading &heading, const QList<TocItem> &items);

// The bundle's watermark: the company name without blanks around it, one blank, then the
// certificate print-out text with every "{CertPrefix}" replaced by the document number and
// then every "{DateofDocument}" by the note's date (letter case counts).
QString watermarkText(const QString &companyName, const QString &printoutText, const QString &documentNumber,
                      const QString &noteDate);
// Text in Times New Roman 8 pt.
Pdf::TextWatermark watermark(const QString &text);

// The earlier single-file procedures: their merged (no longer written, removed as above) and
// result files in the application folder, their watermark text, and the folder of parts
// certificates they read ("Certificates" / "PartsCertificatesFolder" of bin/Config.ini; the
// firm's shared folder when not set).
QString earlierMergedPath();
QString earlierResultPath();
QString earlierWatermarkText(const QString &documentNumber, const QString &noteDate);
inline const QString kEarlierSection = QStringLiteral("Certificates");
inline const QString kEarlierFolderKey = QStringLiteral("PartsCertificatesFolder");
inline const QString kEarlierFolderDefault = QStringLiteral("W:\\Parts Cerificates\\Current\\");
QString earlierCertificatesFolder();

} // namespace CertBundle
