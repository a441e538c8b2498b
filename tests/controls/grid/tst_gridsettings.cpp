/*
 * Tests the settings table a window stores for its grid: the keys in reading order and their
 * values on a fresh grid, and that a fresh grid writes none of them. It checks that reading a bag
 * sets the grid without marking changes and writes the same keys and values back. It also checks
 * which setters report their key and how the colour presets overwrite colours.
 */
#include "DataGrid.h"
#include "TestSupport.h"

// The settings a window stores for its grid: keys, defaults, loading without side effects.

class TestGridSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Walks the table in order and compares each key name, and the value its getter reads from a
    // newly built grid, with the expected list. The count of 44 is checked on both sides, so a key
    // added to only one list fails instead of being skipped.
    void keysAndDefaultsInReadingOrder()
    {
        const QList<std::pair<const char *, QVariant>> expected = {
            {"BackColor", 0x80000005u}, {"BackColorBkg", 0x808080u}, {"BackColorEdit", 0xC0FFFFu},
            {"BackColorFixed", 0x8000000Fu}, {"BackColorSel", 0x8000000Du}, {"ForeColor", 0x80000008u},
            {"ForeColorEdit", 0x80000008u}, {"ForeColorFixed", 0x80000012u}, {"ForeColorSel", 0x8000000Eu},
            {"ForeColorTotals", 255u}, {"GridColor", 0xC0C0C0u}, {"ProgressBarColor", 0x8080FFu},
            {"BorderStyle", 1}, {"DisplayEllipsis", true}, {"FocusRectColor", 0xFFFFu}, {"FocusRectMode", 1},
            {"FocusRectStyle", 1}, {"GridLines", true}, {"GridLineWidth", 1}, {"ThemeColor", 0},
            {"ThemeStyle", 2}, {"AllowUserResizing", 0}, {"Checkboxes", false}, {"ColumnHeaders", true},
            {"ColumnSort", false}, {"Editable", false}, {"EditTrigger", 2}, {"FullRowSelect", true},
            {"HotHeaderTracking", true}, {"MultiSelect", false}, {"Redraw", true}, {"ScrollTrack", true},
            {"CacheIncrement", 10}, {"Enabled", true}, {"FormatString", QString()}, {"Locked", false},
            {"RowHeightMin", 0}, {"ScaleUnits", 3}, {"SearchColumn", 0}, {"IgnoreEmpty", false},
            {"Striped", false}, {"SBackColor1", 0xFFFFFFu}, {"SBackColor2", 0xF5F5F5u},
            {"Font", QApplication::font()},
        };
        const auto table = DataGrid::storedProperties();
        QCOMPARE(int(table.size()), 44);
        QCOMPARE(int(expected.size()), 44);
        DataGrid fresh;
        for (int i = 0; i < 44; ++i) {
            QCOMPARE(table[size_t(i)].key, QLatin1String(expected[i].first));
            // get reads the value from the grid passed in, here the fresh grid, so these are its
            // starting values.
            const QVariant value = table[size_t(i)].get(fresh);
            // QVERIFY2 names the key whose value differs.
            QVERIFY2(value == expected[i].second, expected[i].first);
        }
        // Every value is its default, so nothing is stored.
        PropertyBag bag;
        fresh.WriteProperties(bag);
        // On failure, the message lists the keys that were written, joined by commas.
        QVERIFY2(bag.keys().isEmpty(), qPrintable(bag.keys().join(u',')));
    }

    // Reads a bag of non-default values and checks a few through the getters. The FormatString
    // "^Name|>Amount" gives Cols() 1, with heading "Amount" and alignment 6 at index 1, and
    // loading marks no property as changed.
    void storedValuesRoundTrip()
    {
        const PropertyBag stored{
            {"ColumnHeaders", false}, {"Enabled", false}, {"Locked", true}, {"Striped", true},
            {"SBackColor2", 0xE0E0E0u}, {"GridColor", 0x123456u}, {"ColumnSort", true},
            {"FormatString", QStringLiteral("^Name|>Amount")}, {"ThemeStyle", 3},
        };
        DataGrid g;
        g.ReadProperties(stored);
        QVERIFY(g.Striped());
        QCOMPARE(g.GridColor(), 0x123456u);
        QVERIFY(g.ColumnSort());
        QCOMPARE(g.ThemeStyle(), 3);
        QVERIFY(!g.isEnabled());
        QCOMPARE(g.Cols(), 1);
        QCOMPARE(g.ColHeading(1), QStringLiteral("Amount"));
        QCOMPARE(g.ColAlignment(1), 6);
        QVERIFY(!g.propertyChanges().anyPropertyChanged());

        // Writing back must give exactly the keys that were read, with equal values. Both key
        // lists are sorted without regard to case, so their order in the bag is not compared.
        PropertyBag saved;
        g.WriteProperties(saved);
        QStringList keys = saved.keys();
        keys.sort(Qt::CaseInsensitive);
        QStringList storedKeys = stored.keys();
        storedKeys.sort(Qt::CaseInsensitive);
        QCOMPARE(keys, storedKeys);
        for (const QString &k : storedKeys)
            QCOMPARE(saved.ReadProperty(k), stored.ReadProperty(k));
    }

    void loadingAppliesTheColourPreset()
    {
        // The stored preset wins over the stored colours it covers; the others stay as stored.
        DataGrid g;
        g.ReadProperties(PropertyBag{{"ThemeColor", 2}, {"BackColorSel", 0x00FF00u}, {"BackColorBkg", 0x0000FFu}});
        QCOMPARE(g.BackColorSel(), 0xF1D8C9u);
        // GridColor was not in the bag at all; preset 2 supplies it too.
        QCOMPARE(g.GridColor(), 0xEBEBEBu);
        QCOMPARE(g.BackColorBkg(), 0x0000FFu);
    }

    void settersReportTheirKeys()
    {
        DataGrid g;
        g.setStriped(true);
        g.setColumnSort(true); // not reported
        g.setCheckBoxes(true);
        // propertyChanges records the key name of each setter that reports a change; the stored
        // key "Checkboxes" differs in case from the setter's name.
        QVERIFY(g.propertyChanges().isPropertyChanged(QStringLiteral("Striped")));
        QVERIFY(g.propertyChanges().isPropertyChanged(QStringLiteral("Checkboxes")));
        QVERIFY(!g.propertyChanges().isPropertyChanged(QStringLiteral("ColumnSort")));

        // The presets: 0 keeps the colours another preset gave.
        g.setThemeColor(2);
        QCOMPARE(g.BackColorSel(), 0xF1D8C9u);
        QCOMPARE(g.ForeColorSel(), 0x9C613Bu);
        QCOMPARE(g.FocusRectColor(), 0x9C613Bu);
        // BackColor is outside preset 2 and keeps its default.
        QCOMPARE(g.BackColor(), 0x80000005u);
        g.setThemeColor(0);
        QCOMPARE(g.GridColor(), 0xEBEBEBu);
        // A later preset overwrites the colours an earlier one set.
        g.setThemeColor(3);
        QCOMPARE(g.ForeColorSel(), 0xE1F9F7u);
        QCOMPARE(g.GridColor(), 0xC0FFC0u);
    }
};

PB_TEST_MAIN(TestGridSettings)
#include "tst_gridsettings.moc"
