#include "PdfFiles.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <qpdf/ClosedFileInputSource.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Pdf {

namespace {

// Beyond this many listed files each one is opened only while it is read, as the qpdf command
// does, so a long list never runs out of file handles.
constexpr int kFilesKeptOpen = 200;

// Where the watermark sits on the page as shown.
constexpr double kSideMargin = 36;
constexpr double kBottomMargin = 10;

std::string localName(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

// QPDFWriter's output into a QSaveFile, so a failed write leaves the old file (or none).
class SaveFilePipeline : public Pipeline
{
public:
    explicit SaveFilePipeline(QSaveFile &file)
        : Pipeline("output file", nullptr)
        , m_file(file)
    {
    }
    void write(unsigned char const *data, size_t len) override
    {
        if (m_file.write(reinterpret_cast<const char *>(data), qint64(len)) != qint64(len))
            throw std::runtime_error(m_file.errorString().toStdString());
    }
    void finish() override {}

private:
    QSaveFile &m_file;
};

void write(QPDF &pdf, const QString &output)
{
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(output, file.errorString()).toStdString());
    SaveFilePipeline pipe(file);
    QPDFWriter writer(pdf);
    writer.setOutputPipeline(&pipe);
    writer.write();
    if (!file.commit())
        throw std::runtime_error(QStringLiteral("%1: %2").arg(output, file.errorString()).toStdString());
}

Outcome failed(const std::exception &e)
{
    return {false, QString::fromLocal8Bit(e.what())};
}

// A page's size as it is shown: its crop box, turned by its rotation and scaled by its user
// unit, in points.
struct ShownSize
{
    double width;
    double height;
    bool operator==(const ShownSize &o) const
    {
        return std::abs(width - o.width) < 0.01 && std::abs(height - o.height) < 0.01;
    }
};

ShownSize shownSize(QPDFPageObjectHelper &page)
{
    const QPDFObjectHandle::Rectangle box = page.getCropBox().getArrayAsRectangle();
    double width = std::abs(box.urx - box.llx);
    double height = std::abs(box.ury - box.lly);
    QPDFObjectHandle dict = page.getObjectHandle();
    QPDFObjectHandle rotate = dict.getKey("/Rotate");
    const int turn = rotate.isInteger() ? ((rotate.getIntValueAsInt() % 360) + 360) % 360 : 0;
    if (turn == 90 || turn == 270)
        std::swap(width, height);
    QPDFObjectHandle unit = dict.getKey("/UserUnit");
    const double scale = unit.isNumber() && unit.getNumericValue() > 0 ? unit.getNumericValue() : 1.0;
    return {width * scale, height * scale};
}

// One page per size, each with the text along its bottom edge.
QByteArray watermarkPages(const std::vector<ShownSize> &sizes, const TextWatermark &watermark)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    const auto layout = [](const ShownSize &s) {
        return QPageLayout(QPageSize(QSizeF(s.width, s.height), QPageSize::Point, QString(), QPageSize::ExactMatch),
                           QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    };
    writer.setPageLayout(layout(sizes.front()));
    QFont font(watermark.fontFamily);
    font.setPointSizeF(watermark.pointSize);
    QPainter painter(&writer);
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (i > 0) {
            writer.setPageLayout(layout(sizes[i]));
            writer.newPage();
        }
        const QRectF page = writer.pageLayout().fullRectPoints();
        painter.setFont(font);
        painter.setPen(QColor(0x40, 0x40, 0x40));
        const QRectF area(kSideMargin, 0, std::max(1.0, page.width() - 2 * kSideMargin), page.height() - kBottomMargin);
        painter.drawText(area, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, watermark.text);
    }
    painter.end();
    return bytes;
}

// Gives the page a resource dictionary of its own that names the form, and answers the name.
std::string addFormResource(QPDFPageObjectHelper &page, QPDFObjectHandle form)
{
    // Pages often share one resource dictionary: change a copy, never the shared one.
    QPDFObjectHandle dict = page.getObjectHandle();
    QPDFObjectHandle resources = dict.getKey("/Resources");
    resources = resources.isDictionary() ? resources.shallowCopy() : QPDFObjectHandle::newDictionary();
    QPDFObjectHandle xobjects = resources.getKey("/XObject");
    xobjects = xobjects.isDictionary() ? xobjects.shallowCopy() : QPDFObjectHandle::newDictionary();
    std::string name = "/PbWatermark";
    for (int i = 1; xobjects.hasKey(name); ++i)
        name = "/PbWatermark" + std::to_string(i);
    xobjects.replaceKey(name, form);
    resources.replaceKey("/XObject", xobjects);
    dict.replaceKey("/Resources", resources);
    return name;
}

// The drawn watermark pages. The stamped document reads their content from here when it is
// written, so they live until then.
struct StampSource
{
    QByteArray bytes;
    QPDF pdf;
};

// Stamps the watermark on every page of the document.
void stamp(QPDF &document, const TextWatermark &watermark, StampSource &source)
{
    QPDFPageDocumentHelper helper(document);
    helper.pushInheritedAttributesToPage();
    std::vector<QPDFPageObjectHelper> pages = helper.getAllPages();
    if (pages.empty())
        return;

    // One watermark page for each size the pages show at, so the text keeps its size and
    // sits upright at the bottom of every page.
    std::vector<ShownSize> sizes;
    std::vector<size_t> sizeOfPage;
    sizeOfPage.reserve(pages.size());
    for (QPDFPageObjectHelper &page : pages) {
        const ShownSize s = shownSize(page);
        auto found = std::find(sizes.begin(), sizes.end(), s);
        sizeOfPage.push_back(size_t(found - sizes.begin()));
        if (found == sizes.end())
            sizes.push_back(s);
    }
    source.bytes = watermarkPages(sizes, watermark);
    source.pdf.setSuppressWarnings(true);
    source.pdf.processMemoryFile("watermark", source.bytes.constData(), size_t(source.bytes.size()));
    std::vector<QPDFPageObjectHelper> stampPages = QPDFPageDocumentHelper(source.pdf).getAllPages();
    if (stampPages.size() != sizes.size())
        throw std::runtime_error("the watermark could not be drawn");
    std::vector<QPDFObjectHandle> forms;
    for (QPDFPageObjectHelper &stampPage : stampPages)
        forms.push_back(document.copyForeignObject(stampPage.getFormXObjectForPage()));

    for (size_t i = 0; i < pages.size(); ++i) {
        QPDFPageObjectHelper &page = pages[i];
        const QPDFObjectHandle form = forms[sizeOfPage[i]];
        const std::string name = addFormResource(page, form);
        // Placed in the page's own coordinates with its rotation and user unit undone.
        const std::string place = page.placeFormXObject(form, name, page.getCropBox().getArrayAsRectangle(),
                                                        true, true, true);
        page.addPageContents(QPDFObjectHandle::newStream(&document, "q\n"), true);
        page.addPageContents(QPDFObjectHandle::newStream(&document, "\nQ\n" + place), false);
    }
}

} // namespace

QString libraryVersion()
{
    return QStringLiteral("qpdf ") + QString::fromStdString(QPDF::QPDFVersion());
}

Outcome mergeFiles(const QStringList &files, const QString &output, const std::optional<TextWatermark> &watermark)
{
    if (files.isEmpty())
        return {false, QStringLiteral("There are no files to put together.")};
    try {
        QPDF merged;
        merged.emptyPDF();
        QPDFPageDocumentHelper pages(merged);
        // Pages copied from a file are read from it when the output is written: every source
        // lives until then. Each entry gets its own, so a file listed twice is copied twice.
        std::list<QPDF> sources;
        const bool closeEach = files.size() > kFilesKeptOpen;
        for (const QString &path : files) {
            auto input = std::make_shared<ClosedFileInputSource>(localName(path).c_str());
            input->stayOpen(true);
            QPDF &source = sources.emplace_back();
            source.setSuppressWarnings(true);
            source.processInputSource(input);
            for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(source).getAllPages())
                pages.addPage(page, false);
            if (closeEach)
                input->stayOpen(false);
        }
        // Stamped where they were put together: the document is written once.
        StampSource stamps;
        if (watermark)
            stamp(merged, *watermark, stamps);
        write(merged, output);
        return {true, {}};
    } catch (const std::exception &e) {
        return failed(e);
    }
}

} // namespace Pdf
