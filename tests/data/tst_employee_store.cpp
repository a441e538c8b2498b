/*
 * Tests EmployeeStore's codes, its picture files and its saves in a temporary app folder, where
 * pictures are stored as <code>.pic under Database/PICTURES. The helpers insert rows straight into
 * EmployeeInfo, so no picture is written. They also read codes back in the order
 * EmployeeStore::all returns them and list the picture folder by name. To check that row and
 * picture change together, tests make the database refuse a write with triggers that RAISE(ABORT),
 * or make a picture unwritable by creating a folder at its path.
 */
#include "AppFolder.h"
#include "EmployeeStore.h"
#include "LocalDb.h"
#include "RowMapping.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>

using EmployeeStore::Employee;

// Employees with their picture files: new codes, saving row and picture together, and
// renumbering with the pictures.
class TestEmployeeStore : public QObject
{
    Q_OBJECT

    static Employee employee(const QString &code, const QString &name)
    {
        // Only the code and the name are set. A save with this object clears the other columns, as
        // the empty occupation checked after the rename shows.
        Employee e;
        e.ECode = code;
        e.EName = name;
        return e;
    }
    static void add(const QString &code, const QString &name)
    {
        // Bypasses save, so these employees start with no picture file.
        QVERIFY(LocalDb::insertRow(QStringLiteral("EmployeeInfo"), LocalDb::valuesOf(employee(code, name))) > 0);
    }
    static QStringList codes()
    {
        QStringList out;
        for (const Employee &e : EmployeeStore::all())
            out.append(e.ECode);
        return out;
    }
    static QByteArray contentOf(const QString &path)
    {
        QFile f(path);
        // "<missing>" makes an absent file unequal to any expected content, an empty one included.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void writePicture(const QString &code, const QByteArray &content)
    {
        QFile f(EmployeeStore::picturePath(code));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    static QStringList pictureFiles()
    {
        // Folders are listed too, so a folder made at a picture's path shows. Sorting by name
        // fixes the order of the expected lists, so "B…" comes before "P…".
        return QDir(AppFolder::file(QStringLiteral("Database/PICTURES"))).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    static void exec(const QString &sql) { QVERIFY(LocalDb::exec(sql) >= 0); }

private Q_SLOTS:
    void cleanup() { LocalDb::close(); }

    // A new code is the prefix followed by a four-digit counter, and the lowest counter not yet
    // stored is taken.
    void nextFreeCode_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("next");
        // A code under another prefix does not count, so the first code of this prefix is 0001.
        QTest::newRow("none today") << QStringList{"010320250001"} << "121420260001";
        QTest::newRow("after three") << QStringList{"121420260001", "121420260002", "121420260003"} << "121420260004";
        QTest::newRow("first gap") << QStringList{"121420260001", "121420260003"} << "121420260002";
        // 1214202600001 starts with the prefix but has five digits after it, so it does not take
        // counter 0001.
        QTest::newRow("renumbered codes are other codes") << QStringList{"1214202600001"} << "121420260001";
    }
    void nextFreeCode()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, next);
        TestSupport::TempAppFolder app;
        for (const QString &code : stored)
            add(code, QStringLiteral("x"));
        bool ok = false;
        QCOMPARE(EmployeeStore::nextFreeCode(QStringLiteral("12142026"), &ok), next);
        QVERIFY(ok);
    }

    void nextFreeCodeEndsWhenTheTableCannotBeRead()
    {
        TestSupport::TempAppFolder app;
        // Dropping the table makes the lookup fail.
        exec(QStringLiteral("DROP TABLE EmployeeInfo"));
        bool ok = true;
        // An unreadable table gives an empty code and ok false, so a failed read is not taken for
        // an empty table that would yield 0001.
        QCOMPARE(EmployeeStore::nextFreeCode(QStringLiteral("12142026"), &ok), QString());
        QVERIFY(!ok);
    }

    void picturePathsOnlyForCodesThatNameAFile()
    {
        TestSupport::TempAppFolder app;
        // A valid code names <code>.pic in Database/PICTURES; the placeholder picture is NULL.pic
        // in the same folder.
        QCOMPARE(EmployeeStore::picturePath(QStringLiteral("A-1")), app.file(QStringLiteral("Database/PICTURES/A-1.pic")));
        QCOMPARE(EmployeeStore::placeholderPicturePath(), app.file(QStringLiteral("Database/PICTURES/NULL.pic")));
        // Codes with a slash, a parent reference, a blank, or no characters at all get no path.
        for (const char *code : {"../db", "a/b", "", "a b"})
            QCOMPARE(EmployeeStore::picturePath(QLatin1String(code)), QString());
    }

    void saveAddsThenEditsByCodeWithThePicture()
    {
        TestSupport::TempAppFolder app;
        Employee e = employee(QStringLiteral("121420260001"), QStringLiteral("Juan Cruz"));
        e.EOccupation = QStringLiteral("Driver");
        QString error;
        // A code not yet stored inserts a row and writes the picture bytes. On failure, error
        // holds the reason.
        QVERIFY2(EmployeeStore::save(e, "BM-first", &error), qPrintable(error));
        QCOMPARE(contentOf(EmployeeStore::picturePath(e.ECode)), QByteArray("BM-first"));

        // Under the same code (case aside) another name renames the employee; the code stays.
        Employee renamed = employee(QStringLiteral("121420260001"), QStringLiteral("Juan Dela Cruz"));
        renamed.ContactNumber = QStringLiteral("0917");
        // The same code updates the stored row and replaces the whole row, so the occupation that
        // is not given becomes empty.
        QVERIFY(EmployeeStore::save(renamed, "BM-second"));
        const QList<Employee> all = EmployeeStore::all();
        QCOMPARE(all.size(), 1);
        QCOMPARE(all[0].EName, QStringLiteral("Juan Dela Cruz"));
        QCOMPARE(all[0].ContactNumber, QStringLiteral("0917"));
        QCOMPARE(all[0].EOccupation, QString());
        QCOMPARE(contentOf(EmployeeStore::picturePath(e.ECode)), QByteArray("BM-second"));

        // No picture bytes: the file stays as it is.
        QVERIFY(EmployeeStore::save(renamed, QByteArray()));
        QCOMPARE(contentOf(EmployeeStore::picturePath(e.ECode)), QByteArray("BM-second"));
        // Matching by code and name uses the stored name and ignores case; the old name no longer
        // matches.
        QVERIFY(!EmployeeStore::findByCodeAndName(e.ECode, QStringLiteral("Juan Cruz")));
        QVERIFY(EmployeeStore::findByCodeAndName(e.ECode, QStringLiteral("JUAN DELA CRUZ")));
    }

    void saveWritesRowAndPictureTogetherOrNothing()
    {
        TestSupport::TempAppFolder app;
        // A failed row write leaves no new picture and the earlier one as it was.
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON EmployeeInfo BEGIN SELECT RAISE(ABORT, 'full'); END"));
        QString error;
        // The insert is refused: save returns false, error starts with the user message, and no
        // picture file is left behind.
        QVERIFY(!EmployeeStore::save(employee(QStringLiteral("A1"), QStringLiteral("Ana")), "BM-new", &error));
        QVERIFY(error.startsWith(QStringLiteral("The employee could not be saved.")));
        QVERIFY(pictureFiles().isEmpty());
        exec(QStringLiteral("DROP TRIGGER refuse"));
        QVERIFY(EmployeeStore::save(employee(QStringLiteral("A1"), QStringLiteral("Ana")), "BM-old"));
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON EmployeeInfo BEGIN SELECT RAISE(ABORT, 'full'); END"));
        // The update is refused, and the earlier picture "BM-old" is kept rather than overwritten
        // with "BM-new".
        QVERIFY(!EmployeeStore::save(employee(QStringLiteral("A1"), QStringLiteral("Ana Lim")), "BM-new"));
        QCOMPARE(contentOf(EmployeeStore::picturePath(QStringLiteral("A1"))), QByteArray("BM-old"));
        exec(QStringLiteral("DROP TRIGGER refuse"));

        // A picture that cannot be written leaves no new row.
        QVERIFY(QDir().mkpath(EmployeeStore::picturePath(QStringLiteral("B2")) + QStringLiteral("/x")));
        // The failure message names the picture file, and no row for B2 is added.
        QVERIFY(!EmployeeStore::save(employee(QStringLiteral("B2"), QStringLiteral("Ben")), "BM", &error));
        QVERIFY2(error.contains(QStringLiteral("B2.pic")), qPrintable(error));
        QCOMPARE(codes(), QStringList{"A1"});

        // A code that cannot name a file writes nothing.
        QVERIFY(!EmployeeStore::save(employee(QStringLiteral("../x"), QStringLiteral("Carl")), "BM"));
        QCOMPARE(codes(), QStringList{"A1"});
        QVERIFY(!QFile::exists(app.file(QStringLiteral("Database/x.pic"))));
    }

    // Renumbering gives each employee the prefix plus a five-digit position, counted in stored row
    // order rather than by code. Carl's old code is the lowest, yet Carl gets 00003 because his
    // row was added third.
    void renumberGivesPositionsAndRenamesPictures()
    {
        TestSupport::TempAppFolder app;
        const QString prefix = QStringLiteral("12142026");
        add(QStringLiteral("121420260002"), QStringLiteral("Ana"));
        add(QStringLiteral("X-9"), QStringLiteral("Ben"));
        add(QStringLiteral("121420260001"), QStringLiteral("Carl"));
        // An invalid code such as "a/b" is renumbered as well, to 1214202600004.
        add(QStringLiteral("a/b"), QStringLiteral("Dan"));
        writePicture(QStringLiteral("121420260002"), "ana");
        writePicture(QStringLiteral("121420260001"), "carl");
        // Left behind by a deleted employee under the codes that Ana and Ben now get.
        writePicture(QStringLiteral("1214202600001"), "gone");
        writePicture(QStringLiteral("1214202600002"), "gone");
        QString error;
        QVERIFY2(EmployeeStore::renumber(prefix, &error), qPrintable(error));
        // Prefix 12142026 plus 00001 gives the 13-character codes, one per row in order: Ana, Ben,
        // Carl, Dan.
        QCOMPARE(codes(), (QStringList{"1214202600001", "1214202600002", "1214202600003", "1214202600004"}));
        // Ana's picture moves to her new code and replaces the leftover "gone" file.
        QCOMPARE(contentOf(EmployeeStore::picturePath(QStringLiteral("1214202600001"))), QByteArray("ana"));
        QCOMPARE(contentOf(EmployeeStore::picturePath(QStringLiteral("1214202600003"))), QByteArray("carl"));
        // Ben has no picture: no other one's becomes his.
        QCOMPARE(pictureFiles(), (QStringList{"1214202600001.pic", "1214202600003.pic"}));

        // Done twice on one day, the codes and pictures stay.
        QVERIFY(EmployeeStore::renumber(prefix));
        // The positions have not changed, so a second run gives the same codes and moves no
        // pictures.
        QCOMPARE(codes(), (QStringList{"1214202600001", "1214202600002", "1214202600003", "1214202600004"}));
        QCOMPARE(contentOf(EmployeeStore::picturePath(QStringLiteral("1214202600003"))), QByteArray("carl"));
    }

    // Each new code is the other employee's old code, so a direct rename would overwrite one
    // picture before it could move.
    void renumberSwapsPicturesThatTradeCodes()
    {
        TestSupport::TempAppFolder app;
        // Each employee's new code is the other's old one.
        add(QStringLiteral("P00002"), QStringLiteral("Ana"));
        add(QStringLiteral("P00001"), QStringLiteral("Ben"));
        writePicture(QStringLiteral("P00002"), "ana");
        writePicture(QStringLiteral("P00001"), "ben");
        // Ana's row is first and gets P00001; Ben gets P00002.
        QVERIFY(EmployeeStore::renumber(QStringLiteral("P")));
        QCOMPARE(codes(), (QStringList{"P00001", "P00002"}));
        QCOMPARE(contentOf(EmployeeStore::picturePath(QStringLiteral("P00001"))), QByteArray("ana"));
        QCOMPARE(contentOf(EmployeeStore::picturePath(QStringLiteral("P00002"))), QByteArray("ben"));
        // Exactly two pictures remain under the new codes, with no temporary names left over.
        QCOMPARE(pictureFiles(), (QStringList{"P00001.pic", "P00002.pic"}));
    }

    void failedRenumberingChangesNothing()
    {
        TestSupport::TempAppFolder app;
        // Ben's picture cannot be moved: with the name of its temporary copy its name grows
        // beyond what the file system allows.
        const QString longCode = QString(248, u'B');
        add(QStringLiteral("P00002"), QStringLiteral("Ana"));
        add(longCode, QStringLiteral("Ben"));
        writePicture(QStringLiteral("P00002"), "ana");
        writePicture(longCode, "ben");
        QString error;
        // The failure message holds the picture's native path. Ana's row and picture are not moved
        // to P00001 either.
        QVERIFY(!EmployeeStore::renumber(QStringLiteral("P"), &error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(EmployeeStore::picturePath(longCode))), qPrintable(error));
        QCOMPARE(codes(), (QStringList{"P00002", longCode}));
        QCOMPARE(pictureFiles(), (QStringList{longCode + QStringLiteral(".pic"), "P00002.pic"}));
        QCOMPARE(contentOf(EmployeeStore::picturePath(QStringLiteral("P00002"))), QByteArray("ana"));

        // A database that refuses leaves the pictures where they were.
        LocalDb::updateRow(QStringLiteral("EmployeeInfo"), EmployeeStore::all().at(1).rowid, {{"ECode", "B7"}});
        writePicture(QStringLiteral("B7"), "ben");
        QVERIFY(QFile::remove(EmployeeStore::picturePath(longCode)));
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON EmployeeInfo BEGIN SELECT RAISE(ABORT, 'full'); END"));
        // The update trigger refuses renumbering, and B7.pic and P00002.pic keep their names.
        QVERIFY(!EmployeeStore::renumber(QStringLiteral("P"), &error));
        QCOMPARE(codes(), (QStringList{"P00002", "B7"}));
        QCOMPARE(pictureFiles(), (QStringList{"B7.pic", "P00002.pic"}));

        // A temporary copy left by an interrupted run is never lost.
        exec(QStringLiteral("DROP TRIGGER refuse"));
        writePicture(QStringLiteral("P00002"), "ana");
        // A copy of B7.pic under the temporary suffix, as an interrupted run would leave it.
        QFile::copy(EmployeeStore::picturePath(QStringLiteral("B7")), EmployeeStore::picturePath(QStringLiteral("B7")) + ".renumbering");
        // Renumbering now succeeds: Ana becomes P00001 and Ben becomes P00002, and the leftover
        // temporary file is kept as it was.
        QVERIFY(EmployeeStore::renumber(QStringLiteral("P")));
        QCOMPARE(pictureFiles(), (QStringList{"B7.pic.renumbering", "P00001.pic", "P00002.pic"}));
        // Ben's picture followed him from B7 to P00002.
        QCOMPARE(contentOf(EmployeeStore::picturePath(QStringLiteral("P00002"))), QByteArray("ben"));
    }
};

PB_TEST_MAIN(TestEmployeeStore)
#include "tst_employee_store.moc"
