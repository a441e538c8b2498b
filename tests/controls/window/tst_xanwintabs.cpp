/*
 * Checks a strip of window tabs, each a XanWinTab button standing for one form name: it holds at
 * most 26 forms, AddForm ignores case and surrounding blanks when finding duplicates, SetForm
 * needs the exact name, RemoveForm ignores case but not blanks, slots share the width with halves
 * rounded to even, and clicks are relayed with the form's name and index. Strip builds a shown
 * host of the given width with a Tahoma 8.25 font; names lists the stored form names and shown
 * describes each visible button.
 */
#include "TestSupport.h"
#include "VbError.h"
#include "XANWinTabs.h"
#include "XanWinTab.h"

#include <QSignalSpy>

class TestXANWinTabs : public QObject
{
    Q_OBJECT

private:
    struct Strip
    {
        QWidget host;
        XANWinTabs *tabs;
        // Defaults to 1000 pixels wide; the strip is 25 high.
        Strip(int width = 1000)
        {
            QFont f(QStringLiteral("Tahoma"));
            f.setPointSizeF(8.25);
            host.setFont(f);
            tabs = new XANWinTabs(&host);
            tabs->setGeometry(0, 0, width, 25);
            host.resize(width, 25);
            host.show();
        }
        QStringList names() const
        {
            QStringList out;
            // GetUBound is the last index, −1 when nothing is stored.
            for (int i = 0; i <= tabs->GetUBound(); ++i)
                out << tabs->FormName(i);
            return out;
        }
        // Caption and close flag of each visible tab, and which tab is marked current.
        QStringList shown() const
        {
            QStringList out;
            for (int i = 0; i < tabs->buttonCount(); ++i) {
                XanWinTab *b = tabs->button(i);
                // Only visible buttons are listed; +x marks a close image and * the current tab.
                if (b->isVisible())
                    out << b->Caption() + (b->CloseButton() ? "+x" : "") + (b->Value() ? "*" : "");
            }
            return out;
        }
    };

private slots:
    void holdsAtMost26()
    {
        Strip s;
        for (int i = 0; i < 27; ++i)
            s.tabs->AddForm(QStringLiteral("frm%1").arg(i), QStringLiteral("Window %1").arg(i));
        // The 27th form is dropped: UBound 25 means 26 forms.
        QCOMPARE(s.tabs->GetUBound(), 25);
        QCOMPARE(s.shown().size(), 26);
        QSignalSpy change(s.tabs, &XANWinTabs::Change);
        s.tabs->SetForm(QStringLiteral("frm26"));
        // SetForm on the dropped name finds nothing: no Change, and CurIndex stays −1.
        QCOMPARE(change.count(), 0);
        QCOMPARE(s.tabs->CurIndex(), -1);
        // Reading past the upper bound raises VbError.
        QVERIFY_THROWS_EXCEPTION(VbError, s.tabs->FormCaption(26));
        QCOMPARE(s.tabs->FormCaption(25), QStringLiteral("Window 25"));
    }

    void addIgnoresCaseAndBlanks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("added");
        QTest::newRow("same") << "frmTrips" << false;
        QTest::newRow("other case") << "FRMTRIPS" << false;
        QTest::newRow("surrounding blanks") << "  frmtrips " << false;
        // A blank name is never added.
        QTest::newRow("blank") << "   " << false;
        QTest::newRow("other name") << "frmTrips2" << true;
    }

    void addIgnoresCaseAndBlanks()
    {
        QFETCH(QString, name);
        QFETCH(bool, added);
        Strip s;
        s.tabs->AddForm(QStringLiteral("frmTrips"), QStringLiteral("Trip Entry"), false);
        // The third argument sets the close image: Trip Entry, added with false, shows no +x.
        s.tabs->AddForm(name, QStringLiteral("Other caption"), true);
        QCOMPARE(s.tabs->GetUBound(), added ? 1 : 0);
        // A duplicate keeps the first caption; the new one is not applied.
        QCOMPARE(s.shown().first(), QStringLiteral("Trip Entry"));
    }

    void blankNameIntoAnEmptyTableShowsNoTab()
    {
        Strip s;
        s.tabs->AddForm(QStringLiteral(" "), QStringLiteral("Nothing"));
        // A blank name stores nothing and shows no tab.
        QCOMPARE(s.tabs->GetUBound(), -1);
        QVERIFY(s.shown().isEmpty());
        s.tabs->AddForm(QStringLiteral("frmWelcome"), QStringLiteral("Welcome"), false);
        QCOMPARE(s.names(), QStringList{"frmWelcome"});
    }

    void setFormMatchesExactly()
    {
        Strip s;
        s.tabs->AddForm(QStringLiteral("frmWelcome"), QStringLiteral("Welcome"), false);
        s.tabs->AddForm(QStringLiteral("frmTrips"), QStringLiteral("Trip Entry"));
        QSignalSpy change(s.tabs, &XANWinTabs::Change);
        s.tabs->SetForm(QStringLiteral("FRMTRIPS"));
        s.tabs->SetForm(QStringLiteral(" frmTrips"));
        // Neither the upper-case name nor the one with a leading blank matches.
        QCOMPARE(s.tabs->CurIndex(), -1);
        QCOMPARE(change.count(), 0);
        s.tabs->SetForm(QStringLiteral("frmTrips"));
        s.tabs->SetForm(QStringLiteral("frmTrips")); // already current: no second Change
        QCOMPARE(change.count(), 1);
        // Change carries the form's name and its index.
        QCOMPARE(change.at(0), (QVariantList{QStringLiteral("frmTrips"), 1}));
        QCOMPARE(s.shown(), (QStringList{"Welcome", "Trip Entry+x*"}));
        QVERIFY(s.tabs->button(1)->font().bold());
        // The current tab is bold, the others not.
        QVERIFY(!s.tabs->button(0)->font().bold());
    }

    void removeIgnoresCaseButNotBlanks()
    {
        Strip s;
        s.tabs->AddForm(QStringLiteral("frmTrips"), QStringLiteral("Trip Entry"));
        // Blanks are not trimmed here, so nothing is removed.
        s.tabs->RemoveForm(QStringLiteral(" frmTrips"));
        QCOMPARE(s.tabs->GetUBound(), 0);
        // Case is ignored, so this removes the form.
        s.tabs->RemoveForm(QStringLiteral("FRMTRIPS"));
        QCOMPARE(s.tabs->GetUBound(), -1);
        QVERIFY(s.shown().isEmpty());
    }

    void removingTheCurrentAndTheLastTab()
    {
        Strip s;
        s.tabs->AddForm(QStringLiteral("frmA"), QStringLiteral("A"), false);
        s.tabs->AddForm(QStringLiteral("frmB"), QStringLiteral("B"), true);
        s.tabs->AddForm(QStringLiteral("frmC"), QStringLiteral("C"), false);
        s.tabs->SetForm(QStringLiteral("frmB"));
        // The later tabs move left with their close images; the next one is now marked current.
        s.tabs->RemoveForm(QStringLiteral("frmB"));
        QCOMPARE(s.names(), (QStringList{"frmA", "frmC"}));
        QCOMPARE(s.shown(), (QStringList{"A", "C*"}));
        // CurIndex 1 now points at frmC.
        QCOMPARE(s.tabs->CurIndex(), 1);
        // The last tab, current, goes: no tab is marked until the next SetForm.
        s.tabs->RemoveForm(QStringLiteral("frmC"));
        QCOMPARE(s.shown(), QStringList{"A"});
        // CurIndex keeps 1, past the last index 0.
        QCOMPARE(s.tabs->CurIndex(), 1);
        QSignalSpy change(s.tabs, &XANWinTabs::Change);
        s.tabs->SetForm(QStringLiteral("frmA"));
        QCOMPARE(s.shown(), QStringList{"A*"});
        // SetForm then marks A and raises Change once.
        QCOMPARE(change.count(), 1);
    }

    void slotWidths_data()
    {
        QTest::addColumn<int>("stripWidth");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("maxButtonWidth");
        QTest::addColumn<int>("slot");
        // One tab takes at most the maximum width 157.
        QTest::newRow("one tab is capped") << 1000 << 1 << 157 << 157;
        // 1000 / 10 = 100 pixels per slot.
        QTest::newRow("ten tabs share the width") << 1000 << 10 << 157 << 100;
        // 1000 / 7 = 142.86, rounded to 143.
        QTest::newRow("seven tabs round") << 1000 << 7 << 157 << 143;
        // 1005 / 2 = 502.5 goes down to the even 502; in the next row 1015 / 2 = 507.5 goes up to
        // the even 508.
        QTest::newRow("half goes to even, down") << 1005 << 2 << 1000 << 502;
        QTest::newRow("half goes to even, up") << 1015 << 2 << 1000 << 508;
    }

    void slotWidths()
    {
        QFETCH(int, stripWidth);
        QFETCH(int, count);
        QFETCH(int, maxButtonWidth);
        QFETCH(int, slot);
        Strip s(stripWidth);
        s.tabs->setMaxButtonWidth(maxButtonWidth);
        for (int i = 0; i < count; ++i)
            s.tabs->AddForm(QStringLiteral("frm%1").arg(i), QStringLiteral("Window %1").arg(i));
        // Each button starts at its slot and fills it less 2 pixels, 24 pixels high.
        for (int i = 0; i < count; ++i)
            QCOMPARE(s.tabs->button(i)->geometry(), QRect(i * slot, 0, slot - 2, 24));
        // A resize lays the tabs out again.
        s.tabs->resize(stripWidth / 2, 25);
        // Half the width gives new slots, and the button follows slotWidth.
        QCOMPARE(s.tabs->button(0)->width(), s.tabs->slotWidth(count) - 2);
    }

    void clicksAreRelayedWithTheNameAndIndex()
    {
        Strip s;
        // The name is kept with its blanks; CloseClick reports them unchanged.
        s.tabs->AddForm(QStringLiteral(" frmTrips "), QStringLiteral("Trip Entry"));
        s.tabs->AddForm(QStringLiteral("frmGINList"), QStringLiteral("WMS Movements"));
        QSignalSpy click(s.tabs, &XANWinTabs::Click);
        QSignalSpy closeClick(s.tabs, &XANWinTabs::CloseClick);
        XanWinTab *second = s.tabs->button(1);
        QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(20, 12));
        // A click on tab 0's close image raises CloseClick, not Click.
        QTest::mouseClick(s.tabs->button(0), Qt::LeftButton, {}, s.tabs->button(0)->closeRect().center());
        QCOMPARE(click.count(), 1);
        // Click carries the second form's name and index 1.
        QCOMPARE(click.at(0), (QVariantList{QStringLiteral("frmGINList"), 1}));
        QCOMPARE(closeClick.count(), 1);
        QCOMPARE(closeClick.at(0), (QVariantList{QStringLiteral(" frmTrips "), 0}));
        QCOMPARE(s.tabs->CurIndex(), -1); // a click does not change the current tab
    }

    void aTabMayBeRemovedFromItsOwnClick()
    {
        Strip s;
        s.tabs->AddForm(QStringLiteral("frmA"), QStringLiteral("A"));
        s.tabs->AddForm(QStringLiteral("frmB"), QStringLiteral("B"));
        // The handler clears the buttons while the tab's click is still being delivered.
        connect(s.tabs, &XANWinTabs::CloseClick, s.tabs, [&s](const QString &) { s.tabs->ClsButtons(); });
        QPointer<XanWinTab> second = s.tabs->button(1);
        QTest::mouseClick(second, Qt::LeftButton, {}, second->closeRect().center());
        QVERIFY(second); // still there until the event is over
        // Runs the deferred deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(second.isNull());
        // One button is left after clearing.
        QCOMPARE(s.tabs->buttonCount(), 1);
    }

    void storedPropertiesShareTheirKeys()
    {
        Strip s;
        QFont tahoma(QStringLiteral("Tahoma"));
        tahoma.setPointSizeF(8.25);
        s.tabs->ReadProperties(PropertyBag{{"Font", tahoma}});
        // Tab 0 and the strip report different ForeColor defaults before anything is stored.
        QCOMPARE(s.tabs->button(0)->ForeColor(), 0x808080u);
        QCOMPARE(s.tabs->ForeColor(), 0u);
        s.tabs->AddForm(QStringLiteral("frmA"), QStringLiteral("A"));
        s.tabs->AddForm(QStringLiteral("frmB"), QStringLiteral("B"));
        QCOMPARE(s.tabs->button(1)->ForeColor(), 0x808080u); // copied from tab 0

        // One value under a key serves both reads, and the strip's default does not drop it.
        s.tabs->button(0)->setForeColor(0x123456);
        PropertyBag saved;
        s.tabs->WriteProperties(saved);
        // Only tab 0's ForeColor was changed, and its value is saved rather than the strip's
        // default 0.
        QCOMPARE(saved.ReadProperty("ForeColor").toUInt(), 0x123456u);
        QVERIFY(saved.contains("Font"));
        // CurIndex is not written.
        QVERIFY(!saved.contains("CurIndex"));
        Strip other;
        other.tabs->ReadProperties(saved);
        QCOMPARE(other.tabs->ForeColor(), 0x123456u);
        // Reading the bag back gives both the strip and tab 0 the one stored ForeColor.
        QCOMPARE(other.tabs->button(0)->ForeColor(), 0x123456u);
    }
};

PB_TEST_MAIN(TestXANWinTabs)
#include "tst_xanwintabs.moc"
