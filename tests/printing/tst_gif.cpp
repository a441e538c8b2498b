#include "GIF.h"
#include "TestSupport.h"
#include "VbError.h"

#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>

namespace {

// The parts of a written file: its bytes, the sizes of the image data's sub-blocks and the
// 9-bit codes they carry, up to the end code.
struct GifFile
{
    QByteArray bytes;
    QList<int> blockSizes;
    QList<int> codes;
    bool terminated = false; // block terminator, trailer, end of file
};

GifFile readGif(const QString &path)
{
    GifFile f;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return f;
    f.bytes = file.readAll();
    const bool extension = f.bytes.startsWith("GIF89a");
    qsizetype at = (extension ? 789 : 781) + 11;
    QByteArray data;
    while (at < f.bytes.size()) {
        const int size = uchar(f.bytes[at]);
        ++at;
        if (size == 0)
            break;
        f.blockSizes.append(size);
        data.append(f.bytes.mid(at, size));
        at += size;
    }
    f.terminated = at == f.bytes.size() - 1 && f.bytes[at] == char(0x3B);
    for (qsizetype bit = 0; bit + 9 <= data.size() * 8; bit += 9) {
        int code = 0;
        for (int i = 0; i < 9; ++i)
            if ((uchar(data[(bit + i) / 8]) >> ((bit + i) % 8)) & 1)
                code |= 1 << i;
        f.codes.append(code);
        if (code == 257)
            break;
    }
    return f;
}

QRgb rgbOf(quint32 vbColor)
{
    return qRgb(int(vbColor & 0xFF), int((vbColor >> 8) & 0xFF), int((vbColor >> 16) & 0xFF));
}

// An 8-bit picture with 256 different colours; pixel values from the generator.
QImage indexedPicture(int width, int height, const std::function<int(int x, int y)> &index)
{
    QImage img(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i)
        table.append(qRgb(i, (i * 7) % 256, 255 - i));
    img.setColorTable(table);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            img.scanLine(y)[x] = uchar(index(x, y));
    return img;
}

} // namespace

class TestGif : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

private Q_SLOTS:
    // Written and read back by Qt's own GIF reader: every pixel has the colour of the index it
    // should have. Long runs fill the dictionary to its restart; noise keeps it small.
    void roundTrip_data()
    {
        QTest::addColumn<QImage>("picture");
        auto *rng = QRandomGenerator::global();
        QTest::newRow("8-bit noise 37 x 23") << indexedPicture(37, 23, [rng](int, int) { return int(rng->bounded(256)); });
        QTest::newRow("8-bit few values 700 x 30") << indexedPicture(700, 30, [](int x, int y) { return (x / 3 + y) % 4; });
        QTest::newRow("8-bit one value 1000 x 2") << indexedPicture(1000, 2, [](int, int) { return 9; });
        QTest::newRow("one pixel wide") << indexedPicture(1, 12, [](int, int y) { return y * 20; });
        QImage rgb(64, 40, QImage::Format_RGB32);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 64; ++x)
                rgb.setPixel(x, y, qRgb(x * 4, y * 6, (x * y) % 256));
        QTest::newRow("24-bit gradient") << rgb;
    }
    void roundTrip()
    {
        QFETCH(QImage, picture);
        GIF gif;
        QVERIFY(gif.SaveGIF(picture, path("round.gif")));
        QImageReader reader(path("round.gif"));
        const QImage back = reader.read().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!back.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(back.size(), picture.size());
        const bool indexed = picture.format() == QImage::Format_Indexed8;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb expected = indexed ? picture.color(picture.pixelIndex(x, y))
                                              : rgbOf(GIF::cubeColor(GIF::cubeIndex(picture.pixel(x, y))));
                if (back.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        }
        const GifFile f = readGif(path("round.gif"));
        QVERIFY(f.terminated);
        for (int i = 0; i + 1 < f.blockSizes.size(); ++i)
            QCOMPARE(f.blockSizes[i], 255);
        for (int code : f.codes)
            QVERIFY(code <= 510 || code == 257);
    }

    // The file's layout: signature, screen, the 256-entry table, the optional graphic control
    // extension naming the transparent index, the image descriptor.
    void header_data()
    {
        QTest::addColumn<bool>("useTrans");
        QTest::addColumn<quint32>("transColor");
        QTest::addColumn<int>("transIndex");
        QTest::newRow("GIF87a") << false << quint32(0xFFFFFF) << -1;
        QTest::newRow("white is 124") << true << quint32(0xFFFFFF) << 124;
        QTest::newRow("blue 128 is 50") << true << quint32(0x800000) << 50;
        QTest::newRow("colour of no entry") << true << quint32(0x123456) << 0;
    }
    void header()
    {
        QFETCH(bool, useTrans);
        QFETCH(quint32, transColor);
        QFETCH(int, transIndex);
        QImage img(300, 2, QImage::Format_RGB32);
        img.fill(Qt::white);
        img.setPixel(0, 0, qRgb(0, 0, 128));
        GIF gif;
        QVERIFY(gif.SaveGIF(img, path("head.gif"), useTrans, transColor));
        const QByteArray b = readGif(path("head.gif")).bytes;
        QCOMPARE(b.left(6), QByteArray(useTrans ? "GIF89a" : "GIF87a"));
        QCOMPARE(b.mid(6, 7), QByteArray("\x2C\x01\x02\x00\xF7\x00\x00", 7));
        // The cube: entry i = L(i mod 5), L(i div 5 mod 5), L(i div 25); then black.
        QCOMPARE(b.mid(13 + 3 * 1, 3), QByteArray("\x40\x00\x00", 3));
        QCOMPARE(b.mid(13 + 3 * 7, 3), QByteArray("\x80\x40\x00", 3));
        QCOMPARE(b.mid(13 + 3 * 124, 3), QByteArray("\xFF\xFF\xFF", 3));
        QCOMPARE(b.mid(13 + 3 * 125, 3 * 131), QByteArray(3 * 131, '\0'));
        qsizetype e = 781;
        if (useTrans) {
            QCOMPARE(b.mid(781, 8), QByteArray("\x21\xF9\x04\x09\x00\x00", 6) + char(transIndex) + '\0');
            e = 789;
        }
        QCOMPARE(b.mid(e, 11), QByteArray("\x2C\x00\x00\x00\x00\x2C\x01\x02\x00\x07\x08", 11));
        if (useTrans) {
            const QImage back = QImageReader(path("head.gif")).read();
            QCOMPARE(qAlpha(back.pixel(5, 1)), transIndex == 124 ? 0 : 255);
        }
    }

    // Codes of a row: the clear code first, and again once the dictionary holds 254 strings.
    void codeStream()
    {
        GIF gif;
        // 300 pixels in which no pair repeats before the restart.
        QVERIFY(gif.SaveGIF(indexedPicture(300, 1, [](int x, int) { return x % 256; }), path("row.gif")));
        QList<int> expected{256};
        for (int x = 0; x < 254; ++x)
            expected.append(x);
        expected.append(256);
        for (int x = 254; x < 300; ++x)
            expected.append(x % 256);
        expected.append(257);
        QCOMPARE(readGif(path("row.gif")).codes, expected);

        QVERIFY(gif.SaveGIF(indexedPicture(1, 3, [](int, int y) { return 5 + y; }), path("narrow.gif")));
        QCOMPARE(readGif(path("narrow.gif")).codes, QList<int>({256, 5, 256, 6, 256, 7, 257}));

        // A repeated pair is sent as one code: 1 1 1 1 gives 1, (1 1) = 258, 1.
        QVERIFY(gif.SaveGIF(indexedPicture(4, 1, [](int, int) { return 1; }), path("run.gif")));
        QCOMPARE(readGif(path("run.gif")).codes, QList<int>({256, 1, 258, 1, 257}));
    }

    // Progress after every tenth row; a save asked for from a handler is refused and the
    // running one goes on undisturbed.
    void progress()
    {
        GIF gif;
        QList<int> seen;
        QList<bool> nested;
        connect(&gif, &GIF::Progress, this, [&](int percents) {
            seen.append(percents);
            nested.append(gif.SaveGIF(QImage(2, 2, QImage::Format_RGB32), path("nested.gif")));
        });
        QImage img(8, 25, QImage::Format_RGB32);
        img.fill(Qt::red);
        QVERIFY(gif.SaveGIF(img, path("progress.gif")));
        QCOMPARE(seen, QList<int>({40, 80}));
        QCOMPARE(nested, QList<bool>({false, false}));
        QVERIFY(!QFile::exists(path("nested.gif")));
        QCOMPARE(QImageReader(path("progress.gif")).read().convertToFormat(QImage::Format_RGB32).pixel(3, 24), qRgb(255, 0, 0));
        // Idle again afterwards.
        seen.clear();
        QVERIFY(gif.SaveGIF(QImage(3, 10, QImage::Format_RGB32), path("again.gif")));
        QCOMPARE(seen, QList<int>({100}));
    }

    // An existing file is replaced; a file that cannot be written, or a picture too large, is an
    // error that leaves the old file, and no partial one, behind.
    void files()
    {
        GIF gif;
        const QString target = path("replace.gif");
        {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(100000, 'x'));
        }
        QImage small(4, 4, QImage::Format_RGB32);
        small.fill(Qt::black);
        QVERIFY(gif.SaveGIF(small, target));
        QVERIFY(QFileInfo(target).size() < 1000);
        QVERIFY(!QImageReader(target).read().isNull());
        const QByteArray written = readGif(target).bytes;

        auto errorOf = [&](const QImage &img, const QString &file) {
            try {
                gif.SaveGIF(img, file);
            } catch (const VbError &e) {
                return e.number();
            }
            return 0;
        };
        QCOMPARE(errorOf(QImage(32768, 1, QImage::Format_RGB32), target), 6);
        QCOMPARE(errorOf(QImage(), target), 5);
        QCOMPARE(readGif(target).bytes, written);
        QCOMPARE(errorOf(small, path("no/such/folder/x.gif")), 75);
        QVERIFY(!QFile::exists(path("no/such/folder/x.gif")));
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("*replace*")}, QDir::Files | QDir::Hidden), QStringList{"replace.gif"});
        // Not left busy by an error.
        QVERIFY(gif.SaveGIF(small, target));
    }
};

PB_TEST_MAIN(TestGif)
#include "tst_gif.moc"
