#include "GIF.h"

#include "VbError.h"
#include "VbRuntime.h"

#include <QSaveFile>

namespace {

constexpr int ClearCode = 256;
constexpr int EndCode = 257;
constexpr int FirstCode = 258;
constexpr int CodeBits = 9;
constexpr int LastEntryCount = 253; // adding the entry 511 starts the dictionary again

constexpr std::array<int, 5> Levels{0, 64, 128, 192, 255};

int nearestLevel(int value)
{
    int best = 0;
    for (int i = 1; i < 5; ++i)
        if (std::abs(value - Levels[size_t(i)]) < std::abs(value - Levels[size_t(best)]))
            best = i;
    return best;
}

void putWord(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

} // namespace

// Packs codes least significant bit first into 255-byte sub-blocks and keeps the LZW dictionary
// of one row: string = (code of its prefix, last palette index).
class GIF::Encoder
{
public:
    explicit Encoder(QIODevice &file)
        : m_file(file)
        , m_stamp(size_t(512) * 256, 0)
        , m_code(size_t(512) * 256, 0)
    {
        m_block.fill(0);
    }

    void clearDictionary()
    {
        ++m_generation;
        m_entries = 0;
    }

    // The code of the string (prefix, index), or -1 when it is new.
    int find(int prefix, int index) const
    {
        const size_t slot = size_t(prefix) * 256 + size_t(index);
        return m_stamp[slot] == m_generation ? m_code[slot] : -1;
    }

    // Adds the string; returns the number of entries the dictionary held before.
    int add(int prefix, int index)
    {
        const size_t slot = size_t(prefix) * 256 + size_t(index);
        m_stamp[slot] = m_generation;
        m_code[slot] = quint16(FirstCode + m_entries);
        return m_entries++;
    }

    void write(int code)
    {
        for (int bit = 0; bit < CodeBits; ++bit) {
            if (m_bitPos == 8) {
                if (m_block[0] == 255) {
                    m_file.write(reinterpret_cast<const char *>(m_block.data()), 256);
                    m_block[0] = 0;
                }
                ++m_block[0];
                m_block[m_block[0]] = 0;
                m_bitPos = 0;
            }
            if ((code >> bit) & 1)
                m_block[m_block[0]] |= uchar(1 << m_bitPos);
            ++m_bitPos;
        }
    }

    // The last sub-block, the block terminator and the trailer.
    void finish()
    {
        m_file.write(reinterpret_cast<const char *>(m_block.data()), m_block[0] + 1);
        m_file.write("\0\x3B", 2);
    }

private:
    QIODevice &m_file;
    std::array<uchar, 256> m_block; // count byte, then up to 255 data bytes
    int m_bitPos = 8;               // 8: the current byte is full
    std::vector<quint32> m_stamp;   // entry present when its stamp is the current generation
    std::vector<quint16> m_code;
    quint32 m_generation = 1;
    int m_entries = 0;
};

GIF::GIF(QObject *parent)
    : QObject(parent)
{
}

quint32 GIF::cubeColor(int index)
{
    if (index < 0 || index >= 125)
        return 0;
    const quint32 red = quint32(Levels[size_t(index % 5)]);
    const quint32 green = quint32(Levels[size_t((index / 5) % 5)]);
    const quint32 blue = quint32(Levels[size_t(index / 25)]);
    return red | (green << 8) | (blue << 16);
}

int GIF::cubeIndex(QRgb color)
{
    return nearestLevel(qRed(color)) + 5 * nearestLevel(qGreen(color)) + 25 * nearestLevel(qBlue(color));
}

bool GIF::SaveGIF(const QImage &pic, const QString &sFileName, bool UseTrans, quint32 TransColor)
{
    if (m_busy)
        return false;
    m_busy = true;
    struct Idle
    {
        bool &busy;
        ~Idle() { busy = false; }
    } idle{m_busy};

    if (pic.isNull())
        throw VbError(5, QStringLiteral("The picture has no pixels"));
    const int width = pic.width();
    const int height = pic.height();

    // Palette indices and the palette (&HBBGGRR per entry).
    QImage indexed;
    std::array<quint32, 256> palette{};
    if (pic.format() == QImage::Format_Indexed8) {
        indexed = pic;
        const QList<QRgb> table = pic.colorTable();
        for (qsizetype i = 0; i < table.size() && i < 256; ++i)
            palette[size_t(i)] = quint32(qRed(table[i])) | (quint32(qGreen(table[i])) << 8) | (quint32(qBlue(table[i])) << 16);
    } else {
        const QImage rgb = pic.convertToFormat(QImage::Format_RGB32);
        indexed = QImage(width, height, QImage::Format_Indexed8);
        for (int y = 0; y < height; ++y) {
            const QRgb *from = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
            uchar *to = indexed.scanLine(y);
            for (int x = 0; x < width; ++x)
                to[x] = uchar(cubeIndex(from[x]));
        }
        for (int i = 0; i < 125; ++i)
            palette[size_t(i)] = cubeColor(i);
    }

    int transparent = 0;
    for (int i = 0; i < 256; ++i) {
        if (palette[size_t(i)] == TransColor) {
            transparent = i;
            break;
        }
    }

    if (width > 32767 || height > 32767)
        throw VbError(VbError::Overflow, QStringLiteral("The picture is larger than a GIF file holds"));

    // Written beside the target and put in its place only when complete: a failure leaves the
    // old file as it was and no partial one.
    QSaveFile file(sFileName);
    if (!file.open(QIODevice::WriteOnly))
        throw VbError(75, QStringLiteral("Can't create the file %1: %2").arg(sFileName, file.errorString()));

    QByteArray head;
    head.append(UseTrans ? "GIF89a" : "GIF87a");
    putWord(head, width);
    putWord(head, height);
    head.append(char(0xF7)); // global table of 256 entries, 8-bit colour resolution
    head.append(char(0));    // background index
    head.append(char(0));    // aspect ratio
    for (quint32 colour : palette) {
        head.append(char(colour & 0xFF));
        head.append(char((colour >> 8) & 0xFF));
        head.append(char((colour >> 16) & 0xFF));
    }
    if (UseTrans) {
        head.append("\x21\xF9\x04\x09", 4); // graphic control: restore to background, transparent
        putWord(head, 0);                   // no delay
        head.append(char(transparent));
        head.append(char(0));
    }
    head.append(char(0x2C));
    putWord(head, 0);
    putWord(head, 0);
    putWord(head, width);
    putWord(head, height);
    head.append(char(0x07));
    head.append(char(8)); // LZW minimum code size
    file.write(head);

    Encoder lzw(file);
    for (int row = 1; row <= height; ++row) {
        const uchar *pixels = indexed.constScanLine(row - 1);
        lzw.clearDictionary();
        lzw.write(ClearCode);
        int current = pixels[0];
        for (int x = 1; x < width; ++x) {
            const int index = pixels[x];
            const int longer = lzw.find(current, index);
            if (longer >= 0) {
                current = longer;
                continue;
            }
            const int entries = lzw.add(current, index);
            lzw.write(current);
            if (entries == LastEntryCount) {
                lzw.clearDictionary();
                lzw.write(ClearCode);
            }
            current = index;
        }
        lzw.write(current);
        if (row % 10 == 0)
            Q_EMIT Progress(int(Vb::roundHalfEven(row * 100.0 / height)));
    }
    lzw.write(EndCode);
    lzw.finish();

    if (!file.commit())
        throw VbError(75, QStringLiteral("Can't write the file %1: %2").arg(sFileName, file.errorString()));
    return true;
}
