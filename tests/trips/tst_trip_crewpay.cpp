/*
 * Tests the crew salary panel of the trip window. It covers the panel save that writes one
 * Payrolls row per named crew member, F12 in a crew box that writes a single person's row, the
 * rule that blocks a second row for the same trip, all-or-nothing writes, and the images that
 * close the panel. Each test starts from the trip Fixture, which enters and saves a trip, picks a
 * plate and sends keys, and then checks the Payrolls table, the messages and the box colors.
 */
#include "tst_trip_support.h"

#include "HeldKey.h"

#include <QMouseEvent>

using namespace TripTest;

class TestTripCrewPay : public QObject
{
    Q_OBJECT

    static QList<QSqlRecord> payRows() { return rows("Payrolls"); }

private Q_SLOTS:
    void salaryPanelSavesOneRowPerCrewMember()
    {
        Fixture f;
        f.open();
        // After the trip is saved, StyledButton5 saves the panel and hides the "sts" panel.
        f.saveNewTrip();
        f.click("StyledButton5");
        QVERIFY(f.get("sts")->isHidden());
        const auto stored = payRows();
        QCOMPARE(stored.size(), 3);
        const QStringList names{"Juan Cruz", "Pedro Reyes", "Jose Santos"};
        // The driver and the helpers get different amounts from the rates: 800 for the driver and
        // 450 for each helper.
        const QStringList amounts{"800", "450", "450"};
        for (int i = 0; i < 3; ++i) {
            const QSqlRecord &r = stored.at(i);
            QCOMPARE(r.value("ECOde").toString(), names.at(i));
            QCOMPARE(r.value("Amount").toString(), amounts.at(i));
            QCOMPARE(r.value("DateTrip").toString(), today());
            QCOMPARE(r.value("truckNumber").toString(), QStringLiteral("ABC-123"));
            QCOMPARE(r.value("coverdate").toString(), Period);
            QCOMPARE(r.value("TPO").toString(), QStringLiteral("Manila"));
            QCOMPARE(r.value("Particulars").toString(), QStringLiteral("Abacus Trading   (2)"));
            QCOMPARE(r.value("Cases").toString(), QStringLiteral("120"));
            QCOMPARE(r.value("Ptime").toString(), QStringLiteral("1"));
            QCOMPARE(r.value("Status").toString(), QStringLiteral("1"));
        }
        // The crew check after the Save: stored rows yellow, the rest white.
        for (const char *marked : {"Text3", "Text1", "Text2"})
            QVERIFY2(f.backColor(marked) == 0x00FFFFu, marked);
        // The three crew boxes without a stored row keep the white back color.
        for (const char *unmarked : {"Text10", "Text4", "Text11"})
            QVERIFY2(f.backColor(unmarked) == 0xFFFFFFu, unmarked);

        // The same trip entered again and saved from the panel adds no row.
        f.click("StyledButton2");
        // Entering the same trip again finds its rows, so the panel save writes nothing new and
        // TripInfo keeps one row.
        f.saveNewTrip();
        f.click("StyledButton5");
        QCOMPARE(payRows().size(), 3);
        QCOMPARE(rows("TripInfo").size(), 1);

        // F12 after changing a pay box adds nothing; the crew check brings the stored pay back.
        f.type("Text22", QStringLiteral("999"));
        // The person already has a row, so F12 neither adds a row nor updates the stored amount
        // with the typed 999.
        f.pressKey("Text1", Qt::Key_F12);
        QCOMPARE(payRows().size(), 3);
        QCOMPARE(payRows().at(1).value("Amount").toString(), QStringLiteral("450"));
        // Command1 reloads the stored pay into the box and shows no message.
        f.click("Command1");
        QCOMPARE(f.text("Text22"), QStringLiteral("450"));
        QCOMPARE(f.responder.messages(), QStringList());
    }

    void onlyNamedCrewMembersGetRows()
    {
        Fixture f;
        f.open();
        f.choosePlate(QStringLiteral("ABC-123"));
        f.edit("Text3")->clear();
        // Both an empty box and a box of blanks are treated as unnamed and get no row.
        f.edit("Text10")->setText(QStringLiteral("   "));
        f.click("StyledButton3");
        f.click("StyledButton5");
        const auto stored = payRows();
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(0).value("ECOde").toString(), QStringLiteral("Pedro Reyes"));
        QCOMPARE(stored.at(1).value("ECOde").toString(), QStringLiteral("Jose Santos"));

        // F12 writes one person's row before the trip is saved, with the pay as typed.
        f.type("Text11", QStringLiteral("Carl Uy"));
        f.type("Text27", QStringLiteral("1,250.00"));
        // Combo1 supplies Ptime, and the amount is stored exactly as typed, commas included.
        f.type("Combo1", QStringLiteral("2"));
        f.pressKey("Text11", Qt::Key_F12);
        QCOMPARE(payRows().size(), 3);
        QCOMPARE(payRows().last().value("Amount").toString(), QStringLiteral("1,250.00"));
        QCOMPARE(payRows().last().value("Ptime").toString(), QStringLiteral("2"));
        f.pressKey("Text10", Qt::Key_F12); // blanks only: no row
        QCOMPARE(payRows().size(), 3);

        // F12 needs the trip's key.
        f.type("Combo3", QString());
        f.pressKey("Text4", Qt::Key_F12);
        QCOMPARE(f.responder.messages(), QStringList{"Invalid Null.. Please check the date.."});
        QCOMPARE(payRows().size(), 3);
    }

    void aRowOfTheSameTripBlocksAnotherTruck()
    {
        Fixture f;
        f.open();
        f.saveNewTrip();
        f.click("StyledButton5");
        // Pedro on another truck, same date, trip number and period: no second row, shown white.
        f.click("StyledButton2");
        f.choosePlate(QStringLiteral("WNG-777"));
        f.edit("Text2")->setText(QStringLiteral("Pedro Reyes"));
        f.edit("Text9")->setText(QStringLiteral("Abacus Trading   (2)"));
        // Same date, trip number and period on another plate: the earlier row blocks a second row
        // for the same person.
        f.pressKey("Text2", Qt::Key_F12);
        QCOMPARE(payRows().size(), 3);
        f.click("Command1");
        // The crew check colors the box white because the stored row belongs to the other truck.
        QCOMPARE(f.backColor("Text2"), 0xFFFFFFu);
    }

    void payRowsAreWrittenTogether()
    {
        Fixture f;
        f.open();
        f.saveNewTrip();
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Payrolls WHEN NEW.ECOde = 'Jose Santos' "
                            "BEGIN SELECT RAISE(ABORT, 'full'); END"));
        // The trigger aborts the third member's insert. Because no row remains, the first two
        // inserts did not survive either.
        f.click("StyledButton5");
        QCOMPARE(f.responder.records().size(), 1);
        QCOMPARE(f.responder.records().at(0).title, QStringLiteral("Error"));
        QVERIFY(payRows().isEmpty());
        // After the failure the panel stays visible so the save can be retried.
        QVERIFY(f.get("sts")->isVisible());
    }

    void aFailedF12RowIsReported()
    {
        Fixture f;
        f.open();
        f.choosePlate(QStringLiteral("ABC-123"));
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Payrolls BEGIN SELECT RAISE(ABORT, 'full'); END"));
        f.pressKey("Text1", Qt::Key_F12);
        QCOMPARE(f.responder.messages(), QStringList{"Saving failed.. Nothing was saved, please try again.."});
        // The failure is reported once, with the Error title, and nothing is stored.
        QCOMPARE(f.responder.records().at(0).title, QStringLiteral("Error"));
        QVERIFY(payRows().isEmpty());
    }

    // F12 held down in a crew box is one press: a failed write is tried and told once.
    void aHeldF12IsOnePress()
    {
        Fixture f;
        f.open();
        f.choosePlate(QStringLiteral("ABC-123"));
        exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Payrolls BEGIN SELECT RAISE(ABORT, 'full'); END"));
        f.get("Text1")->setFocus();
        TestSupport::HeldKey(Qt::Key_F12).hold(12);
        QCOMPARE(f.responder.messages(), QStringList{"Saving failed.. Nothing was saved, please try again.."});
        QVERIFY(payRows().isEmpty());
    }

    void closeImagesHideThePanel()
    {
        Fixture f;
        f.open();
        f.saveNewTrip();
        // The pointer over the plain image shows the highlighted one beneath; over the panel
        // the plain one again.
        auto moveOver = [](QWidget *w) {
            // Both the global cursor position and a move event place the pointer at (5, 5) on the
            // target widget.
            QCursor::setPos(w->mapToGlobal(QPoint(5, 5)));
            QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &move);
        };
        QWidget *plain = f.get("imgClose1");
        moveOver(plain);
        QVERIFY(plain->isHidden());
        moveOver(f.get("sts"));
        QVERIFY(!plain->isHidden());
        moveOver(plain);
        // Clicking the highlighted image closes the panel without writing any pay rows.
        f.click("imgClose0");
        QVERIFY(f.get("sts")->isHidden());
        QVERIFY(payRows().isEmpty());
    }
};

PB_TEST_MAIN(TestTripCrewPay)
#include "tst_trip_crewpay.moc"
