/*
 * Drives a collapsible side panel through its caption: a click expands it in timed steps toward
 * MaxHeight, contraction is immediate, and BeforeExpand, Resize, CompleteExpand and
 * CompleteContract arrive in a fixed order that EventLog records. Bar builds a shown host holding
 * one contracted panel with a list inside. Other cases cover AutoExpand off, expansions that
 * cannot grow, a host-imposed height limit, HideExpand toggling, the pin, hover, enabling and
 * stored properties.
 */
#include "TestSupport.h"
#include "XANSideTab.h"

#include <QListWidget>
#include <QSignalSpy>

namespace {

// Writes every event of a panel into one list, Resize with the expanded flag it sees.
struct EventLog
{
    QStringList events;
    explicit EventLog(XANSideTab *tab)
    {
        // Each connection gets its own lambda holding the signal's name; the names are string
        // literals, so the pointers stay valid.
        auto add = [this](const char *name) { return [this, name] { events << QLatin1String(name); }; };
        QObject::connect(tab, &XANSideTab::CaptionClick, add("CaptionClick"));
        QObject::connect(tab, &XANSideTab::BeforeExpand, add("BeforeExpand"));
        QObject::connect(tab, &XANSideTab::CompleteExpand, add("CompleteExpand"));
        QObject::connect(tab, &XANSideTab::CompleteContract, add("CompleteContract"));
        QObject::connect(tab, &XANSideTab::Click, add("Click"));
        QObject::connect(tab, &XANSideTab::CaptionMouseUp, [this] { events << QStringLiteral("CaptionMouseUp"); });
        // Resize is logged with the Expanded flag as it stands when the signal fires, which shows
        // whether the flag turns before or after the height.
        QObject::connect(tab, &XANSideTab::Resize, [this, tab] {
            events << (tab->Expanded() ? QStringLiteral("Resize+") : QStringLiteral("Resize-"));
        });
    }
    // Returns the events so far and empties the list, so each comparison sees only what happened
    // since the previous take.
    QStringList take() { return std::exchange(events, {}); }
};

QStringList times(int n, const QString &event)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << event;
    return out;
}

} // namespace

class TestXANSideTab : public QObject
{
    Q_OBJECT

private:
    // A shown side bar holding one contracted panel, 2925 twips wide, with a list inside.
    struct Bar
    {
        QWidget bar;
        XANSideTab *tab;
        QListWidget *list;
        Bar()
        {
            bar.resize(201, 800);
            tab = new XANSideTab(&bar);
            // Starts at caption height, which heightTwips reports as 345 twips while contracted.
            tab->setGeometry(4, 43, 195, XANSideTab::CaptionHeight);
            list = new QListWidget(tab);
            // The list lies below the caption, outside the panel until it grows.
            list->setGeometry(0, 24, 195, 178);
            bar.show();
        }
        QWidget *caption() const { return tab->findChild<QWidget *>(QStringLiteral("bgCaption")); }
    };

private slots:
    void captionClickExpandsInSteps()
    {
        Bar b;
        b.tab->setMaxHeight(3000);
        EventLog log(b.tab);
        QTest::mouseClick(b.caption(), Qt::LeftButton, {}, QPoint(40, 10));
        // Growth runs on a timer, so the test waits until it has stopped.
        QTRY_VERIFY(!b.tab->isGrowing());
        // 345 twips to 3000 in steps of 354 twips: eight steps, ending past MaxHeight.
        const QStringList expected = QStringList{"CaptionClick", "BeforeExpand"} + times(8, "Resize+")
                                   + QStringList{"CompleteExpand", "CaptionMouseUp"};
        QCOMPARE(log.take(), expected);
        // 3225 twips is more than MaxHeight 3000: the last step is not cut back to the limit.
        QCOMPARE(b.tab->heightTwips(), 3225);
        QVERIFY(b.tab->Expanded());
        QCOMPARE(b.tab->ForeColor(), b.tab->ExpandedForeColor());
        QCOMPARE(b.tab->titleLook(), XANSideTab::TitleExpanded);
        // An expansion from a click marks Expanded as a changed property.
        QVERIFY(b.tab->isPropertyChanged(QStringLiteral("Expanded")));

        // Contracting: the Resize still sees the panel expanded.
        b.tab->setExpanded(false);
        QCOMPARE(log.take(), (QStringList{"Resize+", "CompleteContract"}));
        QCOMPARE(b.tab->heightTwips(), 345);
        QCOMPARE(b.tab->ForeColor(), b.tab->ContractedForeColor());
        QCOMPARE(b.tab->titleLook(), XANSideTab::TitleContracted);
    }

    void beforeExpandHandlerThatContracts()
    {
        Bar b;
        b.tab->setHeightTwips(3015);
        b.tab->setMaxHeight(4000);
        EventLog log(b.tab);
        // Connected after the log, so BeforeExpand is logged before this handler contracts the
        // panel from inside the expansion.
        connect(b.tab, &XANSideTab::BeforeExpand, b.tab, [&b] { b.tab->setExpanded(false); });
        b.tab->setExpanded(true);
        // The nested contraction gives one Resize with the flag still up and CompleteContract
        // twice; no CompleteExpand follows, and the height drops from 3015 to 345 twips.
        QCOMPARE(log.take(), (QStringList{"BeforeExpand", "Resize+", "CompleteContract", "CompleteContract"}));
        QVERIFY(!b.tab->Expanded());
        QVERIFY(!b.tab->isGrowing());
        QCOMPARE(b.tab->heightTwips(), 345);
    }

    void captionClickWithoutAutoExpand()
    {
        Bar b;
        b.tab->setAutoExpand(false);
        EventLog log(b.tab);
        QTest::mouseClick(b.caption(), Qt::LeftButton, {}, QPoint(40, 10));
        // With AutoExpand off the click raises only the caption's own events and the height is
        // unchanged.
        QCOMPARE(log.take(), (QStringList{"CaptionClick", "CaptionMouseUp"}));
        QCOMPARE(b.tab->heightTwips(), 345);
    }

    void expansionsThatDoNotGrow_data()
    {
        QTest::addColumn<bool>("animated");
        QTest::addColumn<int>("maxHeight");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("heightTwips");
        QTest::addColumn<bool>("contractedColour");
        // Without animation the height becomes MaxHeight, even 0, and nothing completes.
        QTest::newRow("no animation, MaxHeight 0") << false << 0 << QStringList{"BeforeExpand", "Resize+"} << 0 << true;
        // MaxHeight 300 is already below the 345-twip caption: no Resize, and the panel keeps its
        // height.
        QTest::newRow("already at MaxHeight") << true << 300 << QStringList{"BeforeExpand"} << 345 << true;
        // A step that rounds to nothing still ends the growth.
        QTest::newRow("step rounds to 0") << true << 348 << QStringList{"BeforeExpand", "CompleteExpand"} << 345 << false;
    }

    void expansionsThatDoNotGrow()
    {
        QFETCH(bool, animated);
        QFETCH(int, maxHeight);
        QFETCH(QStringList, events);
        QFETCH(int, heightTwips);
        QFETCH(bool, contractedColour);
        Bar b;
        b.tab->setResizeAni(animated);
        b.tab->setMaxHeight(maxHeight);
        // ForeColor and ContractedForeColor get distinct values so the last check can tell whether
        // the expanded colour was applied.
        b.tab->setForeColor(0x123456);
        b.tab->setContractedForeColor(0x111111);
        EventLog log(b.tab);
        b.tab->setExpanded(true);
        // In every row nothing is left growing, so results can be checked at once.
        QVERIFY(!b.tab->isGrowing());
        QCOMPARE(log.take(), events);
        QCOMPARE(b.tab->heightTwips(), heightTwips);
        QVERIFY(b.tab->Expanded());
        // The expanded title look is set in every row, even where the colour stays.
        QCOMPARE(b.tab->titleLook(), XANSideTab::TitleExpanded);
        QCOMPARE(b.tab->ForeColor(), contractedColour ? 0x123456u : b.tab->ExpandedForeColor());
    }

    void growthEndsWhenTheHostHoldsTheHeight()
    {
        Bar b;
        // A Qt maximum of 60 pixels stops the widget well short of 3000 twips; growth must end
        // there rather than run on.
        b.tab->setMaximumHeight(60);
        b.tab->setMaxHeight(3000);
        QSignalSpy complete(b.tab, &XANSideTab::CompleteExpand);
        b.tab->setExpanded(true);
        // Waits, by default up to five seconds, for CompleteExpand.
        QVERIFY(complete.wait());
        QCOMPARE(b.tab->height(), 60);
        QVERIFY(!b.tab->isGrowing());
    }

    void toggling()
    {
        Bar b;
        b.tab->setMaxHeight(1500);
        QList<bool> flagsWhileGrowing;
        // Records Expanded at each step of the growth.
        connect(b.tab, &XANSideTab::Resize, b.tab, [&] { flagsWhileGrowing << b.tab->Expanded(); });
        QSignalSpy complete(b.tab, &XANSideTab::CompleteExpand);
        // On a contracted panel HideExpand expands it.
        b.tab->HideExpand();
        QTRY_COMPARE(complete.count(), 1);
        QVERIFY(!flagsWhileGrowing.isEmpty());
        QVERIFY(!flagsWhileGrowing.contains(true)); // the flag turns only at the end
        QVERIFY(b.tab->Expanded());
        // At least MaxHeight, since a step may overshoot it.
        QVERIFY(b.tab->heightTwips() >= 1500);

        // At or above MaxHeight with the flag down: the toggle only sets the contracted colour.
        b.tab->HideExpand();
        // The second toggle has contracted the panel.
        QVERIFY(!b.tab->Expanded());
        b.tab->setHeightTwips(2000);
        b.tab->setForeColor(0x123456);
        b.tab->HideExpand();
        QVERIFY(!b.tab->Expanded());
        QCOMPARE(b.tab->ForeColor(), b.tab->ContractedForeColor());
        // The third toggle raises no further CompleteExpand.
        QCOMPARE(complete.count(), 1);
    }

    void pinHoverAndEnabled()
    {
        Bar b;
        QWidget *caption = b.caption();
        // A point 11 pixels in from the caption's right edge, where the pin is clicked.
        const QPoint pin(caption->width() - 3 - 8, 12);
        EventLog log(b.tab);
        QTest::mouseClick(caption, Qt::LeftButton, {}, pin);
        QVERIFY(!b.tab->AutoContract());
        QTest::mouseClick(caption, Qt::LeftButton, {}, pin);
        // Each pin click flips AutoContract.
        QVERIFY(b.tab->AutoContract());
        QVERIFY(log.take().isEmpty()); // the pin raises nothing and does not toggle

        QTest::mouseMove(caption, QPoint(40, 10));
        QCOMPARE(b.tab->titleLook(), XANSideTab::TitleHovered);
        // Hovering over the caption sets a bitmap cursor along with the hovered look.
        QCOMPARE(caption->cursor().shape(), Qt::BitmapCursor);
        QEvent leave(QEvent::Leave);
        // The Leave event is sent directly and restores the contracted look.
        QApplication::sendEvent(caption, &leave);
        QCOMPARE(b.tab->titleLook(), XANSideTab::TitleContracted);

        b.tab->setEnabledValue(false);
        // Disabling reaches the list but leaves the caption enabled.
        QVERIFY(!b.list->isEnabled());
        QVERIFY(caption->isEnabled());
        QVERIFY(!b.tab->Enabled());
    }

    void storedProperties()
    {
        Bar b;
        QFont tahoma(QStringLiteral("Tahoma"));
        tahoma.setPointSizeF(8.25);
        b.tab->ReadProperties(PropertyBag{{"Font", tahoma},
                                          {"FontBold", true},
                                          {"Expanded", true},
                                          {"Enabled", false},
                                          {"AutoContract", false},
                                          {"ResizeAni", false}});
        QVERIFY(b.tab->FontBold());
        QCOMPARE(b.tab->FontName(), tahoma.family());
        QVERIFY(b.tab->Expanded());
        QCOMPARE(b.tab->heightTwips(), 345); // the flag only
        QVERIFY(!b.tab->Enabled());
        QVERIFY(b.list->isEnabled()); // not passed on
        // The caption reads back as "XANSideTab", though none was stored.
        QCOMPARE(b.tab->Caption(), QStringLiteral("XANSideTab"));
        PropertyBag saved;
        b.tab->WriteProperties(saved);
        QVERIFY(saved.contains("FontName")); // always written
        // MaxHeight, not read in, is not written.
        QVERIFY(!saved.contains("MaxHeight"));
        // AutoContract is written with its value false.
        QCOMPARE(saved.ReadProperty("AutoContract").toBool(), false);
    }
};

PB_TEST_MAIN(TestXANSideTab)
#include "tst_xansidetab.moc"
