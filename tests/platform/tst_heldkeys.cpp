#include "Dialogs.h"
#include "HeldKey.h"
#include "HeldKeys.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using TestSupport::HeldKey;

namespace {

void sendKey(QWidget *to, QEvent::Type type, Qt::Key key, ulong time)
{
    QKeyEvent e(type, key, Qt::NoModifier);
    e.setTimestamp(time);
    QApplication::sendEvent(to, &e);
}

// A window with a box that has the keyboard, where a key is pressed before a box comes up.
struct Desk
{
    Desk()
    {
        window.resize(200, 100);
        edit = new QLineEdit(&window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
    }
    QWidget window;
    QLineEdit *edit = nullptr;
};

// What a box did while the key that raised it was held, and after.
struct Outcome
{
    bool openAfterHold = false;
    bool openAfterPress = false;
};

// Runs `raise` (which shows a box and returns once it is closed) with `key` held down since before
// the box came up; once the hold ends, `answer` is given to a box still open. A box still open at
// the end is closed.
Outcome holdOverBox(HeldKey &key, const std::function<void()> &raise, const std::function<void(QWidget *)> &answer)
{
    Outcome out;
    key.press();
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        if (!QTest::qWaitForWindowActive(box))
            qWarning("box not active");
        key.repeat(7);
        key.release();
        QTest::qWait(150); // a letter answers a box through a delayed click
        out.openAfterHold = box->isVisible();
        if (!out.openAfterHold)
            return;
        answer(box);
        QTest::qWait(150);
        out.openAfterPress = QApplication::activeModalWidget() == box;
        if (out.openAfterPress)
            box->close();
    });
    raise();
    return out;
}

} // namespace

class TestHeldKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A key-down is a held key's when Qt marks it a repeat, or when it carries the time of the
    // last key-up of the same key; without a time, Qt's mark alone tells.
    void tellsAHeldKeyFromAFreshOne_data()
    {
        QTest::addColumn<ulong>("upTime");    // the last key-up of Enter; 0: none
        QTest::addColumn<int>("downKey");
        QTest::addColumn<ulong>("downTime");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<bool>("held");
        QTest::newRow("fresh") << 0ul << int(Qt::Key_Return) << 5000ul << false << false;
        QTest::newRow("marked by Qt") << 0ul << int(Qt::Key_Return) << 5000ul << true << true;
        QTest::newRow("unmarked half of a pair") << 5000ul << int(Qt::Key_Return) << 5000ul << false << true;
        QTest::newRow("pressed again later") << 5000ul << int(Qt::Key_Return) << 5300ul << false << false;
        QTest::newRow("another key at that time") << 5000ul << int(Qt::Key_Space) << 5000ul << false << false;
        QTest::newRow("no time: Qt's mark alone") << 0ul << int(Qt::Key_Return) << 0ul << false << false;
        QTest::newRow("no time, marked") << 0ul << int(Qt::Key_Return) << 0ul << true << true;
    }
    void tellsAHeldKeyFromAFreshOne()
    {
        QFETCH(ulong, upTime);
        QFETCH(int, downKey);
        QFETCH(ulong, downTime);
        QFETCH(bool, marked);
        QFETCH(bool, held);
        QWidget somewhere;
        // Key-ups without a time leave the last one as it was.
        sendKey(&somewhere, QEvent::KeyRelease, Qt::Key_Return, upTime ? upTime : 1);
        sendKey(&somewhere, QEvent::KeyRelease, Qt::Key_Return, 0);

        QKeyEvent down(QEvent::KeyPress, Qt::Key(downKey), Qt::NoModifier, QString(), marked);
        down.setTimestamp(downTime);
        QCOMPARE(HeldKeys::isHeld(&down), held);
        QApplication::sendEvent(&somewhere, &down);
        QCOMPARE(HeldKeys::deliveringHeldKey(), held);
        sendKey(&somewhere, QEvent::KeyRelease, Qt::Key(downKey), downTime);
        QVERIFY(!HeldKeys::deliveringHeldKey());
    }

    // A button held down by Space clicks once; a check box held down changes once.
    void aHeldSpaceClicksAButtonOnce()
    {
        Desk desk;
        auto *button = new QPushButton(QStringLiteral("Renumber"), &desk.window);
        auto *check = new QCheckBox(QStringLiteral("With Icons"), &desk.window);
        int clicks = 0;
        QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
        check->move(0, 40);
        for (QAbstractButton *b : {static_cast<QAbstractButton *>(button), static_cast<QAbstractButton *>(check)}) {
            b->show();
            b->setFocus();
            HeldKey(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")).hold(12);
        }
        QCOMPARE(clicks, 1);
        QVERIFY(check->isChecked());
    }

    // A message box raised while a key is held waits: neither the key's repeats (marked or not)
    // nor its key-up answer it. The next press does.
    void aMessageBoxWaitsForAFreshPress_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        QTest::newRow("Enter: the default button") << int(Qt::Key_Return) << int(Vb::vbNo);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Vb::vbCancel);
        QTest::newRow("Space: the button with the focus") << int(Qt::Key_Space) << int(Vb::vbNo);
        QTest::newRow("a button's letter") << int(Qt::Key_Y) << int(Vb::vbYes);
    }
    void aMessageBoxWaitsForAFreshPress()
    {
        QFETCH(int, key);
        QFETCH(int, answer);
        Desk desk;
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : key == Qt::Key_Y ? QStringLiteral("y") : QString();
        HeldKey held(Qt::Key(key), Qt::NoModifier, text);
        held.setFallback(desk.edit);
        int result = 0;
        const Outcome out = holdOverBox(
            held,
            [&] { result = Vb::MsgBox(QStringLiteral("Delete this Record?"), Vb::vbYesNoCancel | Vb::vbDefaultButton2); },
            [&](QWidget *) {
                HeldKey again(Qt::Key(key), Qt::NoModifier, text);
                again.hold(0);
            });
        QVERIFY(out.openAfterHold);
        QVERIFY(!out.openAfterPress);
        QCOMPARE(result, answer);
    }

    // A folder picker raised while Enter is held waits for a fresh Enter as well (held, Enter
    // would pick the folder it opened on).
    void aFolderPickerWaitsForAFreshEnter()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("certs"));
        Desk desk;
        HeldKey enter(Qt::Key_Return);
        enter.setFallback(desk.edit);
        QString picked;
        const Outcome out = holdOverBox(
            enter, [&] { picked = Platform::getExistingDirectory(&desk.window, QStringLiteral("Pick folders"), dir.path()); },
            [&](QWidget *) {
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("certs"));
                HeldKey(Qt::Key_Return).hold(0);
            });
        QVERIFY(out.openAfterHold);
        QVERIFY(!out.openAfterPress);
        QCOMPARE(QFileInfo(picked).fileName(), QStringLiteral("certs"));
    }

    // The input box waits for a fresh Enter too, but text typed into it still repeats.
    void anInputBoxWaitsForAFreshEnter()
    {
        Desk desk;
        HeldKey enter(Qt::Key_Return);
        enter.setFallback(desk.edit);
        QString result;
        int erased = 0;
        const Outcome out = holdOverBox(
            enter, [&] { result = Vb::InputBox(QStringLiteral("Enter the date."), QString(), QStringLiteral("05/01/2008")); },
            [&](QWidget *box) {
                auto *entry = box->findChild<QLineEdit *>();
                const int before = entry->text().size();
                entry->setCursorPosition(before);
                HeldKey backspace(Qt::Key_Backspace);
                backspace.hold(3);
                erased = before - entry->text().size();
                HeldKey(Qt::Key_Return).hold(0);
            });
        QVERIFY(out.openAfterHold);
        QVERIFY(!out.openAfterPress);
        QCOMPARE(erased, 4);
        QCOMPARE(result, QStringLiteral("05/01/"));
    }
};

PB_TEST_MAIN(TestHeldKeys)
#include "tst_heldkeys.moc"
