#include "Functions.h"
#include "TestSupport.h"

#include <QLineEdit>
#include <QListWidget>

class TestFunctions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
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
