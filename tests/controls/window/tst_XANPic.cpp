/*
 * Tests for XANPic check how a loaded picture is placed in the box: centred, stretched to fill, or
 * cut off, with halves rounded to even, and how resizing fits it again. They also check the
 * placeholder shown for files that are no picture, the preview opened by a double-click through
 * the static setPreviewWindow callback, clearing and empty paths, and reading and writing
 * properties. Host writes the picture files into its own temporary directory and resets the
 * preview callback when it is destroyed, so no test sees another's files or callback.
 */
#include "TestSupport.h"
#include "XANPic.h"

#include "SmallControlPictures.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

struct Host
{
    QWidget window;
    XANPic *box = nullptr;
    // The directory and the files written into it are removed when the Host is destroyed.
    QTemporaryDir dir;

    explicit Host(QSize boxSize = QSize(100, 80))
    {
        window.resize(400, 300);
        box = new XANPic(&window);
        box->setObjectName(QStringLiteral("XANPic1"));
        box->setGeometry(QRect(QPoint(10, 10), boxSize));
        window.show();
    }
    // The preview callback is static, so it is reset here to keep it from reaching the next test.
    ~Host() { XANPic::setPreviewWindow(nullptr); }

    // A picture file of that size; the format is given by the file's content, not its name.
    QString picture(QSize size, const QString &name = QStringLiteral("p.png"), const char *format = "PNG")
    {
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        const QString path = dir.filePath(name);
        // Saving with an explicit format lets a file's content differ from what its name suggests.
        img.save(path, format);
        return path;
    }
};

} // namespace

class TestXANPic : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void loadAndFit_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("autoFit");
        QTest::addColumn<QRect>("placed");
        QTest::addColumn<bool>("stretched");
        // The box is 100 x 80.
        QTest::newRow("smaller: centred") << QSize(40, 30) << true << QRect(30, 25, 40, 30) << false;
        // (100 - 41) / 2 = 29.5 rounds to 30 and (80 - 31) / 2 = 24.5 rounds to 24.
        QTest::newRow("halves go to even") << QSize(41, 31) << true << QRect(30, 24, 41, 31) << false;
        QTest::newRow("same size") << QSize(100, 80) << true << QRect(0, 0, 100, 80) << false;
        // If the picture is larger than the box in either direction alone, it is stretched over
        // the whole box.
        QTest::newRow("wider only: fills") << QSize(150, 50) << true << QRect(0, 0, 100, 80) << true;
        QTest::newRow("taller only: fills") << QSize(50, 81) << true << QRect(0, 0, 100, 80) << true;
        // Without AutoFit a larger picture is still centred, so the offsets go negative: (100 -
        // 200) / 2 = -50.
        QTest::newRow("larger, no fit: cut off") << QSize(200, 160) << false << QRect(-50, -40, 200, 160) << false;
        QTest::newRow("smaller, no fit") << QSize(20, 20) << false << QRect(40, 30, 20, 20) << false;
    }
    void loadAndFit()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, autoFit);
        QFETCH(QRect, placed);
        QFETCH(bool, stretched);
        Host h;
        XANPic *box = h.window.findChild<XANPic *>(QStringLiteral("XANPic1"));
        // AutoFit is on by default.
        QVERIFY(box->AutoFit());
        box->setAutoFit(autoFit);
        const QString path = h.picture(picture);
        box->LoadPic(path);
        QVERIFY(box->IsPicLoaded());
        QVERIFY(!box->isPlaceholderShown());
        QCOMPARE(box->PicPath(), path);
        QCOMPARE(box->pictureRect(), placed);
        QCOMPARE(box->Stretch(), stretched);
        // The label keeps the picture at its own size; any stretching is done by the placement.
        QCOMPARE(box->imgPic()->pixmap().size(), picture);
    }

    void resizingFitsAgain()
    {
        Host h;
        h.box->LoadPic(h.picture(QSize(150, 50)));
        QVERIFY(h.box->Stretch());
        h.box->resize(200, 100);
        // In a 200 x 100 box the 150 x 50 picture fits, so it is centred at (25, 25) and
        // stretching is turned off.
        QCOMPARE(h.box->pictureRect(), QRect(25, 25, 150, 50));
        QVERIFY(!h.box->Stretch());
        h.box->resize(120, 100);
        // At width 120 the picture is wider than the box again, so it fills the box and stretching
        // is back on.
        QCOMPARE(h.box->pictureRect(), QRect(0, 0, 120, 100));
        QVERIFY(h.box->Stretch());
    }

    void filesThatAreNoPictureShowThePlaceholder_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing") << QStringLiteral("none.jpg");
        QTest::newRow("not a picture") << QStringLiteral("notes.jpg");
    }
    void filesThatAreNoPictureShowThePlaceholder()
    {
        QFETCH(QString, file);
        // The box is 200 x 150, larger than the 103 x 103 placeholder.
        Host h(QSize(200, 150));
        int previews = 0;
        XANPic::setPreviewWindow([&](QLabel &) { ++previews; });
        QFile text(h.dir.filePath(QStringLiteral("notes.jpg")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("plain text, not a picture");
        text.close();

        h.box->LoadPic(h.picture(QSize(400, 300)));
        // A large picture is loaded first, so the failed load has to replace a loaded, stretched
        // state.
        QVERIFY(h.box->Stretch());
        const QString path = h.dir.filePath(file);
        h.box->LoadPic(path);
        QVERIFY(!h.box->IsPicLoaded());
        QVERIFY(h.box->isPlaceholderShown());
        // A failed load still keeps the path it was given.
        QCOMPARE(h.box->PicPath(), path);
        // Both images are converted to the same format so that the comparison is about the pixels
        // only.
        QCOMPARE(h.box->imgPic()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 SmallControlPictures::noPicture());
        QCOMPARE(h.box->pictureRect(), QRect(48, 24, 103, 103)); // 48.5 and 23.5 go to even
        QTest::mouseDClick(h.box->imgPic(), Qt::LeftButton);
        // Double-clicking the placeholder does not open the preview.
        QCOMPARE(previews, 0);

        // A box smaller than the placeholder fits it.
        h.box->resize(50, 50);
        // The 103 x 103 placeholder then fills the 50 x 50 box.
        QCOMPARE(h.box->pictureRect(), QRect(0, 0, 50, 50));
    }

    void employeePictureFilesAreReadByContent()
    {
        Host h;
        const QString path = h.picture(QSize(30, 40), QStringLiteral("E0001.pic"), "JPG");
        h.box->LoadPic(path);
        QVERIFY(h.box->IsPicLoaded());
        // The .pic file holds JPG data and loads as a picture, centred at (100 - 30) / 2 = 35 and
        // (80 - 40) / 2 = 20.
        QCOMPARE(h.box->pictureRect(), QRect(35, 20, 30, 40));
    }

    void doubleClickOnALoadedPictureOpensThePreview()
    {
        Host h;
        // Without a preview window a double-click does nothing.
        h.box->LoadPic(h.picture(QSize(40, 30)));
        QTest::mouseDClick(h.box->imgPic(), Qt::LeftButton);

        QList<QSize> previewed;
        // The callback receives the label showing the picture; recording its pixmap size shows
        // which picture reached the preview.
        XANPic::setPreviewWindow([&](QLabel &iPic) { previewed.append(iPic.pixmap().size()); });
        QTest::mouseDClick(h.box->imgPic(), Qt::LeftButton);
        QCOMPARE(previewed, QList<QSize>{QSize(40, 30)});

        h.box->ClearPic();
        QVERIFY(!h.box->IsPicLoaded());
        QVERIFY(h.box->imgPic()->pixmap().isNull());
        // ClearPic removes the image but keeps the last path.
        QVERIFY(!h.box->PicPath().isEmpty()); // the last path is kept
        QTest::mouseDClick(h.box->imgPic(), Qt::LeftButton);
        // Once cleared, a double-click opens no preview.
        QCOMPARE(previewed.size(), 1);
    }

    void emptyPathLoadsNothingWithoutFailing()
    {
        Host h;
        h.box->LoadPic(h.picture(QSize(40, 30)));
        h.box->LoadPic(QString());
        QVERIFY(h.box->IsPicLoaded());
        QVERIFY(!h.box->isPlaceholderShown());
        // An empty path clears the image and the path without raising an error and without showing
        // the placeholder; IsPicLoaded still reports true here.
        QVERIFY(h.box->imgPic()->pixmap().isNull());
        QVERIFY(h.box->PicPath().isEmpty());
    }

    void storedProperties()
    {
        Host h;
        h.box->ReadProperties(PropertyBag{{QStringLiteral("Stretch"), true},
                                          {QStringLiteral("AutoFit"), false},
                                          {QStringLiteral("BorderStyle"), 1}});
        QVERIFY(h.box->Stretch());
        QVERIFY(!h.box->AutoFit());
        QCOMPARE(h.box->BorderStyle(), qint16(1));
        // BackStyle is not in the bag and reads as 1.
        QCOMPARE(h.box->BackStyle(), qint16(1));
        QVERIFY(!h.box->anyPropertyChanged());
        // The next layout sets the scaling flag anew.
        h.box->resize(90, 80);
        QVERIFY(!h.box->Stretch());

        h.box->setAppearance(0);
        QVERIFY(h.box->isPropertyChanged(QStringLiteral("Appearance")));
        PropertyBag saved;
        h.box->WriteProperties(saved);
        // Three keys are written: AutoFit, BorderStyle and Appearance; Stretch is not among them.
        QCOMPARE(saved.keys().size(), 3);
        QCOMPARE(saved.ReadProperty(QStringLiteral("AutoFit")).toBool(), false);
        QCOMPARE(saved.ReadProperty(QStringLiteral("BorderStyle")).toInt(), 1);
        QCOMPARE(saved.ReadProperty(QStringLiteral("Appearance")).toInt(), 0);
    }
};

PB_TEST_MAIN(TestXANPic)
#include "tst_XANPic.moc"
