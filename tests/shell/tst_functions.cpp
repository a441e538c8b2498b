#include "Functions.h"
#include "LocalDb.h"
#include "TestSupport.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>

class TestFunctions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { Functions::closeDatabase(); }

    void createsTheWholeSchemaWhenMissing()
    {
        TestSupport::TempAppFolder app;
        QVERIFY(!QFile::exists(Functions::databasePath()));
        QVERIFY(Functions::OpenTable(QStringLiteral("DateCover")));
        QVERIFY(QFile::exists(app.file(QStringLiteral("Database/PayrollBilling1.db"))));
        const QStringList tables = Functions::dbPayroll().tables();
        for (const char *t : {"DateCover", "Origin", "TruckWheel", "Personels", "Billings", "TripInfo",
                              "TruckTripExpense", "Payrolls", "TruckPersonel", "SalariesWages", "Cwages",
                              "PointOrigin", "EmployeeInfo", "DeductionsInfo", "PayrollPersonels"})
            QVERIFY2(tables.contains(QLatin1String(t)), t);
        QVERIFY(!Functions::OpenTable(QStringLiteral("NoSuchTable")));
        QVERIFY(!Functions::rsShared().isActive());
    }

    void openTableGivesRowsInStoredOrder()
    {
        TestSupport::TempAppFolder app;
        for (const char *name : {"Zeta", "alpha", "Mid"})
            QVERIFY(Functions::insertRow(QStringLiteral("Origin"), {{QStringLiteral("Originname"), QLatin1String(name)}}) > 0);
        QVERIFY(Functions::insertRow(QStringLiteral("TruckWheel"), {{QStringLiteral("TruckTypes"), QStringLiteral("ELF")}}) > 0);
        QVERIFY(Functions::OpenTable(QStringLiteral("Origin")));
        QVERIFY(Functions::OpenTable(QStringLiteral("TruckWheel")));
        QSqlQuery &rs = Functions::rsShared();
        QVERIFY(rs.next());
        QCOMPARE(rs.value(QStringLiteral("TruckTypes")).toString(), QStringLiteral("ELF"));
        QCOMPARE(Functions::columnValues(QStringLiteral("Origin"), QStringLiteral("Originname")),
                 QStringList({QStringLiteral("Zeta"), QStringLiteral("alpha"), QStringLiteral("Mid")}));
    }

    void lookupsIgnoreCaseBeyondAscii()
    {
        TestSupport::TempAppFolder app;
        Functions::insertRow(QStringLiteral("Cwages"), {{QStringLiteral("Customer"), QStringLiteral("PEÑA STORE")},
                                                        {QStringLiteral("Wages"), QStringLiteral("North")}});
        Functions::insertRow(QStringLiteral("Cwages"), {{QStringLiteral("Customer"), QStringLiteral("Peña Store")},
                                                        {QStringLiteral("Wages"), QStringLiteral("South")}});
        const auto rows = Functions::selectRows(QStringLiteral("Cwages"), {{QStringLiteral("Customer"), QStringLiteral("peña store")}});
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.first().value(QStringLiteral("Wages")).toString(), QStringLiteral("North"));
        QVERIFY(Functions::firstRow(QStringLiteral("Cwages"), {{QStringLiteral("Customer"), QStringLiteral("pena store")}}).isEmpty());
        // A value that looks like SQL is only ever a value.
        QVERIFY(Functions::selectRows(QStringLiteral("Cwages"), {{QStringLiteral("Customer"), QStringLiteral("x' OR '1'='1")}}).isEmpty());
    }

    void updateAndDeleteByRow()
    {
        TestSupport::TempAppFolder app;
        const qint64 id = Functions::insertRow(QStringLiteral("TripInfo"), {{QStringLiteral("Tripdate"), QStringLiteral("01/02/2026")},
                                                                            {QStringLiteral("HS"), 700.0},
                                                                            {QStringLiteral("Return"), QStringLiteral("0")}});
        QVERIFY(id > 0);
        QVERIFY(Functions::updateRow(QStringLiteral("TripInfo"), id, {{QStringLiteral("HS"), 350.5}}));
        QSqlRecord r = Functions::firstRow(QStringLiteral("TripInfo"), {{QStringLiteral("Tripdate"), QStringLiteral("01/02/2026")}});
        QCOMPARE(r.value(QStringLiteral("HS")).toDouble(), 350.5);
        QCOMPARE(r.value(QStringLiteral("Return")).toString(), QStringLiteral("0"));
        QVERIFY(Functions::deleteRow(QStringLiteral("TripInfo"), id));
        QVERIFY(!Functions::deleteRow(QStringLiteral("TripInfo"), id));
    }

    void transactionRollsBackUnlessCommitted()
    {
        TestSupport::TempAppFolder app;
        {
            LocalDb::Transaction tx;
            QVERIFY(tx.isActive());
            Functions::insertRow(QStringLiteral("PointOrigin"), {{QStringLiteral("POriginName"), QStringLiteral("A")}});
        }
        QVERIFY(Functions::columnValues(QStringLiteral("PointOrigin"), QStringLiteral("POriginName")).isEmpty());
        {
            LocalDb::Transaction tx;
            Functions::insertRow(QStringLiteral("PointOrigin"), {{QStringLiteral("POriginName"), QStringLiteral("B")}});
            QVERIFY(tx.commit());
        }
        QCOMPARE(Functions::columnValues(QStringLiteral("PointOrigin"), QStringLiteral("POriginName")), QStringList{QStringLiteral("B")});
    }

    void autoComplete()
    {
        QListWidget list;
        list.addItems({QStringLiteral("Abacus"), QStringLiteral("abc"), QStringLiteral("Zebra")});
        QLineEdit box;
        int clicksSeenWhileCompleting = 0;
        connect(&list, &QListWidget::currentRowChanged, this, [&] {
            if (Functions::bAutoCompleting)
                ++clicksSeenWhileCompleting;
        });
        connect(&box, &QLineEdit::textChanged, this, [&] { Functions::AutoComplete(&list, &box); });

        // Typing a then b: Abacus is selected and completes the text, its last four letters selected.
        QTest::keyClicks(&box, QStringLiteral("ab"));
        QCOMPARE(list.currentRow(), 0);
        QCOMPARE(box.text(), QStringLiteral("Abacus"));
        QCOMPARE(box.selectionStart(), 2);
        QCOMPARE(box.selectedText(), QStringLiteral("acus"));
        QVERIFY(clicksSeenWhileCompleting > 0);
        QVERIFY(!Functions::bAutoCompleting);

        // Backspace: the flag is set by the key handler, the text stays as the user made it.
        Functions::bNoAutoComplete = true;
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.text(), QStringLiteral("Ab")); // the selected rest is deleted
        QCOMPARE(list.currentRow(), 0);
        QVERIFY(!Functions::bNoAutoComplete);

        // A text no item begins with: nothing selected, text as typed.
        box.setText(QStringLiteral("q"));
        QCOMPARE(list.currentRow(), -1);
        QCOMPARE(box.text(), QStringLiteral("q"));

        // Emptying the box selects nothing and leaves it empty.
        box.setText(QStringLiteral("z"));
        QCOMPARE(box.text(), QStringLiteral("Zebra"));
        box.clear();
        QCOMPARE(list.currentRow(), -1);
        QCOMPARE(box.text(), QString());
    }

    void selectAll()
    {
        QLineEdit box(QStringLiteral("12.50"));
        Functions::SelectAll(&box);
        QCOMPARE(box.selectedText(), QStringLiteral("12.50"));
    }
};

PB_TEST_MAIN(TestFunctions)
#include "tst_functions.moc"
