/*
 * Tests for XANMonthView, a month list plus a year box with a spinner, check the start state taken
 * from today's date and setting the month by number or by name. They also cover typed and set
 * years, which are limited to a range, when Change is raised, and behaviour while disabled.
 * Further tests cover the month list holding the focus until it shows a valid name, and reading
 * and writing properties. Host supplies a second field so that focus can be moved out of the
 * picker. Years that are out of range, typed or set, end up as the current year, which is why
 * thisYear is the reference value in several checks.
 */
#include "TestSupport.h"
#include "XANMonthView.h"

#include "VbError.h"
#include "XANMonthViewUpDown.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

int thisYear()
{
    return QDate::currentDate().year();
}

// A host window with the picker and a second field to move the focus to.
struct Host
{
    QWidget window;
    XANMonthView *picker = nullptr;
    QLineEdit *other = nullptr;

    Host()
    {
        window.resize(300, 100);
        picker = new XANMonthView(&window);
        picker->setObjectName(QStringLiteral("XANMonthView1"));
        picker->move(10, 10);
        other = new QLineEdit(&window);
        other->setGeometry(10, 50, 100, 21);
        window.show();
        // Making the window active lets focus moves reach the widgets; the focus tests also call
        // activate, which waits until the window really is active.
        QApplication::setActiveWindow(&window);
    }

    bool activate() { return QTest::qWaitForWindowActive(&window); }

    // Types into the year box as the user would: it has the focus, its text is replaced.
    void typeYear(const QString &text)
    {
        QLineEdit *year = picker->findChild<QLineEdit *>(QStringLiteral("txtYear"));
        year->setFocus();
        // Selecting all and deleting empties the box first, and keyClicks then sends one key at a
        // time, so the picker sees each prefix in turn, e.g. "2", "22", "220".
        year->selectAll();
        QTest::keyClick(year, Qt::Key_Delete);
        QTest::keyClicks(year, text);
    }
};

} // namespace

class TestXANMonthView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startsAtTodaysMonthAndYear()
    {
        Host h;
        XANMonthView *p = h.window.findChild<XANMonthView *>(QStringLiteral("XANMonthView1"));
        QCOMPARE(p->size(), QSize(146, 22));
        QCOMPARE(p->MonthVal(), qint16(QDate::currentDate().month()));
        QCOMPARE(p->YearVal(), thisYear());
        QCOMPARE(p->txtYear()->text(), QString::number(thisYear()));
        QCOMPARE(p->cmbMonth()->count(), 12);
        // Item indexes are the month number minus one, so index 8 is month 9.
        QCOMPARE(p->cmbMonth()->itemText(8), QStringLiteral("September"));
        p->resize(200, 22);
        // At width 200 the month list starts at x 56 and takes the rest, 200 - 56 = 144, with a
        // height of 21 inside the 22 high picker.
        QCOMPARE(p->cmbMonth()->geometry(), QRect(56, 0, 144, 21));
    }

    void monthNumbers_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("December") << 12 << QStringLiteral("December");
        QTest::newRow("January") << 1 << QStringLiteral("January");
        // Zero is accepted as "no month" and gives an empty name.
        QTest::newRow("none") << 0 << QString();
    }
    void monthNumbers()
    {
        QFETCH(int, value);
        QFETCH(QString, shown);
        Host h;
        // Presetting a different month makes the set below a real change: 2 when the value tested
        // is 1, otherwise 1.
        h.picker->setMonthVal(value == 1 ? 2 : 1);
        QSignalSpy changes(h.picker, &XANMonthView::Change);
        h.picker->setMonthVal(qint16(value));
        QCOMPARE(h.picker->MonthVal(), qint16(value));
        QCOMPARE(h.picker->MonthToString(), shown);
        // Exactly one Change is raised for each set.
        QCOMPARE(changes.count(), 1);
        QVERIFY(h.picker->isPropertyChanged(QStringLiteral("MonthVal")));
    }

    void badMonthNumbersRaiseError380_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("13") << 13;
        // Values above 12 or below 0 raise error 380.
        QTest::newRow("-1") << -1;
    }
    void badMonthNumbersRaiseError380()
    {
        QFETCH(int, value);
        Host h;
        h.picker->setMonthVal(5);
        // Clearing the marks first lets the check at the end show that a rejected set marks
        // nothing.
        h.picker->clearPropertyChanges();
        QSignalSpy changes(h.picker, &XANMonthView::Change);
        try {
            h.picker->setMonthVal(qint16(value));
            QFAIL("no error raised");
        } catch (const VbError &e) {
            QCOMPARE(e.number(), 380);
        }
        // A rejected value leaves the month as it was and raises no Change.
        QCOMPARE(h.picker->MonthVal(), qint16(5));
        QCOMPARE(changes.count(), 0);
        QVERIFY(!h.picker->anyPropertyChanged());
    }

    void monthByName()
    {
        Host h;
        h.picker->setMonthVal(1);
        QSignalSpy changes(h.picker, &XANMonthView::Change);
        // Matching by name ignores surrounding spaces and case, so "  march " selects month 3.
        h.picker->setMonthToString(QStringLiteral("  march "));
        QCOMPARE(h.picker->MonthVal(), qint16(3));
        // More than one Change may be raised for one name set, so only a lower bound is checked.
        QVERIFY(changes.count() >= 1);
        QVERIFY(h.picker->isPropertyChanged(QStringLiteral("MonthToString")));

        changes.clear();
        h.picker->setMonthToString(QStringLiteral("Smarch"));
        QCOMPARE(h.picker->MonthVal(), qint16(3)); // the selection stays ...
        QCOMPARE(changes.count(), 1);              // ... but Change is raised

        h.picker->clearPropertyChanges();
        changes.clear();
        // Setting the current month again by name, in any case, raises no Change and marks
        // nothing.
        h.picker->setMonthToString(QStringLiteral("mArCh"));
        QCOMPARE(changes.count(), 0);
        QVERIFY(!h.picker->anyPropertyChanged());
    }

    void typedYears()
    {
        Host h;
        QVERIFY(h.activate());
        h.picker->setYearVal(2000);
        QSignalSpy changes(h.picker, &XANMonthView::Change);

        // 2200 is taken at its fourth digit.
        h.typeYear(QStringLiteral("220"));
        // Three digits are not yet taken as a year.
        QCOMPARE(changes.count(), 0);
        QTest::keyClicks(h.picker->txtYear(), QStringLiteral("0"));
        QVERIFY(changes.count() >= 1);
        QCOMPARE(h.picker->YearVal(), 2200);

        // Beyond the range nothing happens until the box is left, then it is this year.
        changes.clear();
        // 2201 lies above the range: the value stays 2200 while the box has the focus.
        h.typeYear(QStringLiteral("2201"));
        QCOMPARE(h.picker->YearVal(), 2200);
        QCOMPARE(changes.count(), 0);
        // Leaving the box replaces an out-of-range entry with the current year and raises Change.
        h.other->setFocus();
        QCOMPARE(h.picker->txtYear()->text(), QString::number(thisYear()));
        QCOMPARE(h.picker->YearVal(), thisYear());
        QVERIFY(changes.count() >= 1);

        h.picker->setYearVal(2000);
        changes.clear();
        // 1899 lies below the range and is handled the same way when the box is left.
        h.typeYear(QStringLiteral("1899"));
        h.other->setFocus();
        QCOMPARE(h.picker->txtYear()->text(), QString::number(thisYear()));
        QCOMPARE(h.picker->YearVal(), thisYear());
        QVERIFY(changes.count() >= 1);

        h.picker->setYearVal(2000);
        // Text that is not a number also falls back to the current year when the box is left.
        h.typeYear(QStringLiteral("abc"));
        h.other->setFocus();
        QCOMPARE(h.picker->txtYear()->text(), QString::number(thisYear()));

        // A number of the range is taken whole, and the spinner writes it back.
        h.typeYear(QStringLiteral("1999.6"));
        // 1999.6 becomes 2000, so a fraction is rounded rather than cut off.
        QCOMPARE(h.picker->YearVal(), 2000);
        QCOMPARE(h.picker->txtYear()->text(), QStringLiteral("2000"));
    }

    void yearSetAndSpinner()
    {
        Host h;
        QSignalSpy changes(h.picker, &XANMonthView::Change);
        // A set year outside the range also becomes the current year; Change is raised and YearVal
        // marked even though the value it ends with equals the start value.
        h.picker->setYearVal(1850);
        QCOMPARE(h.picker->YearVal(), thisYear());
        QCOMPARE(changes.count(), 1);
        QVERIFY(h.picker->isPropertyChanged(QStringLiteral("YearVal")));

        h.picker->setYearVal(2199);
        QCOMPARE(h.picker->txtYear()->text(), QStringLiteral("2199"));
        XANMonthViewUpDown *spin = h.picker->findChild<XANMonthViewUpDown *>(QStringLiteral("updYear"));
        // One click on the spinner's upper half steps the year up by one, from 2199 to 2200.
        QTest::mouseClick(spin, Qt::LeftButton, {}, spin->upRect().center());
        QCOMPARE(h.picker->txtYear()->text(), QStringLiteral("2200"));
        // At 2200 a further step up keeps 2200.
        QTest::mouseClick(spin, Qt::LeftButton, {}, spin->upRect().center());
        QCOMPARE(h.picker->YearVal(), 2200); // no wrapping
        QTest::mouseClick(spin, Qt::LeftButton, {}, spin->downRect().center());
        QCOMPARE(h.picker->txtYear()->text(), QStringLiteral("2199"));
    }

    void disabledRaisesNoChangeButStillChanges()
    {
        Host h;
        QVERIFY(h.activate());
        h.picker->setEnabled(false);
        // Disabling the picker marks Enabled and disables the month list along with it.
        QVERIFY(h.picker->isPropertyChanged(QStringLiteral("Enabled")));
        QVERIFY(!h.picker->cmbMonth()->isEnabled());
        QSignalSpy changes(h.picker, &XANMonthView::Change);
        h.picker->setMonthVal(2);
        h.picker->setMonthToString(QStringLiteral("July"));
        h.picker->setYearVal(2010);
        // Even text typed straight into the year box changes the value while disabled.
        h.picker->txtYear()->setText(QStringLiteral("2011"));
        QCOMPARE(h.picker->MonthVal(), qint16(7));
        QCOMPARE(h.picker->YearVal(), 2011);
        // None of these changes raised Change, since the picker itself is disabled.
        QCOMPARE(changes.count(), 0);

        // A disabled host leaves the control's own state enabled.
        h.picker->setEnabled(true);
        h.window.setEnabled(false);
        h.picker->setYearVal(2012);
        // Change is raised again here although the window is disabled.
        QVERIFY(changes.count() >= 1);
    }

    void monthListKeepsTheFocusUntilANameIsSelected()
    {
        Host h;
        QVERIFY(h.activate());
        QComboBox *month = h.picker->findChild<QComboBox *>(QStringLiteral("cmbMonth"));
        month->setFocus();
        QSignalSpy changes(h.picker, &XANMonthView::Change);
        month->lineEdit()->selectAll();
        QTest::keyClicks(month, QStringLiteral("Jun"));
        // "Jun" is no full month name, so the month number is 0 while the name returns the typed
        // text.
        QCOMPARE(h.picker->MonthVal(), qint16(0));
        QCOMPARE(h.picker->MonthToString(), QStringLiteral("Jun"));
        QCOMPARE(changes.count(), 0); // typing is no selection change

        h.other->setFocus();
        // The list takes the focus back when it is left holding text that is no month name; QTRY
        // waits because the focus returns later, through events.
        QTRY_COMPARE(QApplication::focusWidget(), month);

        // Once a valid name is set, the focus can leave the list.
        h.picker->setMonthToString(QStringLiteral("june"));
        QCOMPARE(h.picker->MonthVal(), qint16(6));
        h.other->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), h.other);
    }

    void storedValuesGiveWayToTodayWhenShown()
    {
        Host h;
        // Hiding first lets the test show that the stored values hold until the picker is shown
        // again.
        h.window.hide();
        QSignalSpy changes(h.picker, &XANMonthView::Change);
        // The month is stored as a zero-based position and read back as that position plus one,
        // and % 12 keeps it off this month: in December the position is 0, giving January; in
        // March it is 3, giving April.
        const int otherMonthPosition = QDate::currentDate().month() % 12; // not this month
        h.picker->ReadProperties(PropertyBag{{QStringLiteral("MonthVal"), otherMonthPosition},
                                             {QStringLiteral("YearVal"), 2010},
                                             {QStringLiteral("BackStyle"), 1}});
        QCOMPARE(h.picker->MonthVal(), qint16(otherMonthPosition + 1));
        QCOMPARE(h.picker->YearVal(), 2010);
        QCOMPARE(h.picker->txtYear()->text(), QStringLiteral("2010"));
        QCOMPARE(h.picker->BackStyle(), qint16(1));
        QVERIFY(changes.count() >= 1); // the selection by reading is a change
        // Values that come from reading are not marked as changed.
        QVERIFY(!h.picker->anyPropertyChanged());

        PropertyBag saved;
        h.picker->WriteProperties(saved);
        QCOMPARE(saved.ReadProperty(QStringLiteral("MonthVal")).toInt(), otherMonthPosition);
        QCOMPARE(saved.ReadProperty(QStringLiteral("YearVal")).toInt(), 2010);
        // Properties still at their defaults are not written.
        QVERIFY(!saved.contains(QStringLiteral("Enabled")));
        QVERIFY(!saved.contains(QStringLiteral("BackColor")));

        h.window.show();
        // Showing the picker replaces the stored month and year with today's.
        QCOMPARE(h.picker->MonthVal(), qint16(QDate::currentDate().month()));
        QCOMPARE(h.picker->YearVal(), thisYear());
    }
};

PB_TEST_MAIN(TestXANMonthView)
#include "tst_XANMonthView.moc"
