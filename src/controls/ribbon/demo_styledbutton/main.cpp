// Shows StyledButton in every style and draw state, plus the colour schemes and a row to try
// by hand. "--screenshot FILE" saves the window as a picture and quits.
#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "Fonts.h"
#include "StyledButton.h"

namespace {

// A 16 x 16 transparent picture with a green disc and a white tick, drawn once and shared by every
// style row.
QPixmap samplePicture()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(0, 90, 40));
    p.setBrush(QColor(40, 170, 80));
    p.drawEllipse(1, 1, 13, 13);
    p.setPen(Qt::white);
    p.drawLine(4, 8, 7, 11);
    p.drawLine(7, 11, 11, 4);
    return pm;
}

// The order matches the column labels in main, which build each button's look with Look(c).
enum Look { AtRest, Hovered, Pressed, Focused, Checked, Disabled };

// Puts a shown button into a look the way the user would: pointer over it, a press, the focus.
void showLook(StyledButton *b, Look look)
{
    const QPointF centre(b->width() / 2.0, b->height() / 2.0);
    switch (look) {
    case Hovered: {
        // A move with no buttons held gives the hover look.
        QMouseEvent move(QEvent::MouseMove, centre, b->mapToGlobal(centre), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(b, &move);
        break;
    }
    case Pressed: {
        // No release follows, so the button stays pressed.
        QMouseEvent press(QEvent::MouseButtonPress, centre, b->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(b, &press);
        break;
    }
    case Focused: {
        // The event is sent directly instead of calling setFocus, so the button shows the focused
        // look while the keyboard focus stays on the row to try.
        QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(b, &focus);
        break;
    }
    case Checked: b->setChecked(true); break;
    case Disabled: b->setEnabled(false); break;
    case AtRest: break;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Fonts::install();

    QWidget window;
    window.setObjectName(QStringLiteral("frmStyledButtonDemo"));
    window.setWindowTitle(QStringLiteral("StyledButton"));
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, QColor(0xD0, 0xD4, 0xDD));
    window.setPalette(pal);
    window.setAutoFillBackground(true);

    auto *grid = new QGridLayout(&window);
    // The labels go in columns 1..6; column 0 holds the row labels.
    const QStringList looks = {"at rest", "hover", "pressed", "focused", "checked", "disabled"};
    for (int c = 0; c < looks.size(); ++c)
        grid->addWidget(new QLabel(looks[c], &window), 0, c + 1, Qt::AlignCenter);

    const QPixmap picture = samplePicture();
    QList<std::pair<StyledButton *, Look>> shown;
    // Rows 1..8 hold styles 0..7, each with one button per look.
    for (int style = 0; style <= 7; ++style) {
        grid->addWidget(new QLabel(QStringLiteral("Style %1").arg(style), &window), style + 1, 0);
        for (int c = 0; c < looks.size(); ++c) {
            auto *b = new StyledButton(&window);
            b->setObjectName(QStringLiteral("btnStyle%1_%2").arg(style).arg(c));
            b->setFixedSize(95, 31);
            b->setStyle(style);
            b->setPictureAlignment(StyledButton::PictureLeft);
            b->setPicture(picture);
            b->setCaption(QStringLiteral("      &Save"));
            grid->addWidget(b, style + 1, c + 1);
            shown.append({b, Look(c)});
        }
    }

    grid->addWidget(new QLabel(QStringLiteral("Schemes"), &window), 9, 0);
    for (int scheme = 1; scheme <= 6; ++scheme) {
        auto *b = new StyledButton(&window);
        b->setFixedSize(95, 31);
        // Schemes 1..3 use style 2 and schemes 4..6 use style 7. Odd schemes get border brightness
        // 60 and even ones -60.
        b->setStyle(scheme <= 3 ? 2 : 7);
        b->setColorScheme(scheme);
        b->setBorderBrightness(scheme % 2 ? 60 : -60);
        b->setForeColor(0xFFFFFF);
        b->setCaption(QStringLiteral("Scheme %1").arg(scheme));
        grid->addWidget(b, 9, scheme);
    }

    grid->addWidget(new QLabel(QStringLiteral("Try it"), &window), 10, 0);
    auto *status = new QLabel(&window);
    StyledButton *firstTry = nullptr;
    for (int style = 0; style <= 3; ++style) {
        auto *b = new StyledButton(&window);
        b->setObjectName(QStringLiteral("cmdTry%1").arg(style));
        b->setFixedSize(95, 31);
        // Gives styles 0, 2, 3 and 4; style 1 is skipped.
        b->setStyle(style == 0 ? 0 : style + 1);
        b->setCaption(QStringLiteral("&Click me"));
        QObject::connect(b, &StyledButton::Click, status, [status, b] {
            status->setText(QStringLiteral("Click: %1").arg(b->objectName()));
        });
        grid->addWidget(b, 10, style + 1);
        if (!firstTry)
            firstTry = b;
    }
    grid->addWidget(status, 11, 1, 1, 6);

    window.show();
    QString screenshot;
    const QStringList args = app.arguments();
    // indexOf gives -1 when the flag is absent. A file name must follow the flag for it to take
    // effect.
    const int at = int(args.indexOf(QStringLiteral("--screenshot")));
    if (at >= 0 && at + 1 < args.size())
        screenshot = args.at(at + 1);

    // The looks are set once the buttons have been shown (showing paints them at rest); the
    // keyboard focus goes to the row to try, away from the buttons that show a look.
    QTimer::singleShot(0, &window, [&] {
        // firstTry was set on the first pass of the try row.
        firstTry->setFocus();
        for (const auto &[b, look] : shown)
            showLook(b, look);
        if (!screenshot.isEmpty())
            QTimer::singleShot(0, &window, [&] {
                // The [&] captures refer to main's locals window, app and screenshot, which stay
                // alive while app.exec() runs.
                window.grab().save(screenshot);
                app.quit();
            });
    });
    return app.exec();
}
