// A host window standing in for the main window: the ribbon docked at the top with the main
// window's content, the salary-period label on it, and the theme buttons changing the theme.

#include "Fonts.h"
#include "KXVRibbon.h"
#include "RibbonDemoContent.h"
#include "RibbonIcons.h"
#include "VbColor.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Top-level host: a vertical layout holding the ribbon, a stretch and a label for the last click.
// The period label is a child of the ribbon outside any layout, so it sits over the ribbon.
class DemoHost : public QWidget
{
public:
    DemoHost()
        : m_icons(RibbonIcons::imageList())
    {
        setWindowTitle(QStringLiteral("Warehouse Management System - for ERP & WMS"));
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_ribbon = new KXVRibbon(this);
        m_ribbon->setObjectName(QStringLiteral("KXVRibbon1"));
        layout->addWidget(m_ribbon);
        layout->addStretch();
        m_lastClick = new QLabel(this);
        m_lastClick->setContentsMargins(12, 6, 12, 6);
        layout->addWidget(m_lastClick);

        // Because it is parented to the ribbon and not laid out, setGeometry places it in ribbon
        // coordinates.
        m_period = new QLabel(QStringLiteral("Covered date for Salary : January 1-15, 2025"), m_ribbon);
        m_period->setObjectName(QStringLiteral("Label5"));
        m_period->setGeometry(554, 2, 461, 23);
        m_period->setAlignment(Qt::AlignRight | Qt::AlignTop);
        QFont f(QStringLiteral("Tahoma"));
        f.setPointSizeF(11.25);
        f.setBold(true);
        m_period->setFont(f);

        // changeTheme recolours m_period and m_lastClick, so both labels must exist before this
        // first call.
        changeTheme(0);
        m_ribbon->setImageList(&m_icons);
        m_ribbon->setButtonCenter(false);
        addMainWindowContent(*m_ribbon);
        m_ribbon->Refresh();

        // Ids 16..18 are the BLACK, BLUE and SELVER buttons of the content tables, and they map to
        // themes 0..2.
        QObject::connect(m_ribbon, &KXVRibbon::ButtonClick, this, [this](const QString &id, const QString &caption) {
            m_lastClick->setText(QStringLiteral("ButtonClick %1 \"%2\"").arg(id, caption));
            const int n = id.toInt();
            if (n >= 16 && n <= 18)
                changeTheme(n - 16);
        });
    }

    KXVRibbon *ribbon() const { return m_ribbon; }

    // The background and foreground colour are read only after Refresh has applied the new theme.
    // update() then repaints the host's own background.
    void changeTheme(int theme)
    {
        m_ribbon->setTheme(theme);
        m_ribbon->Refresh();
        m_background = m_ribbon->LoadBackground();
        const QColor fore = VbColor::toColor(m_ribbon->ForeColor());
        for (QLabel *label : {m_period, m_lastClick}) {
            QPalette pal = label->palette();
            pal.setColor(QPalette::WindowText, fore);
            label->setPalette(pal);
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // The ribbon's back colour fills the host, and the theme background is drawn just below
        // the ribbon.
        p.fillRect(rect(), VbColor::toColor(m_ribbon->BackColor()));
        p.drawPixmap(0, m_ribbon->height(), m_background);
    }

private:
    ImageList m_icons;
    KXVRibbon *m_ribbon = nullptr;
    QLabel *m_period = nullptr;
    QLabel *m_lastClick = nullptr;
    QPixmap m_background;
};

void sendMouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button)
{
    // A press reports the button as held. A move or a release reports no buttons held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The centre of the shown element of an array whose tag (or tab id) is `id`.
std::optional<QPoint> findPiece(const KXVRibbon &r, Ribbon::Part part, const QString &id)
{
    // Scans every index up to and including highest. Tabs match on visibility and caption, within
    // TabCount. Other parts match on their visible flag and tag. The centre of the first match is
    // returned.
    for (int i = 0; i <= r.elements().highest(part); ++i) {
        const Ribbon::Element *e = r.elements().at(part, i);
        const bool match = part == Ribbon::Part::TabMouse ? i < r.TabCount() && r.elements().isVisible(part, i)
                                                                && r.TabCaption(i) == id
                                                          : e->visible && e->tag == id;
        if (match)
            return e->pixelRect().center();
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Fonts::install();

    QCommandLineParser parser;
    parser.addHelpOption();
    // With the default "0", a missing or non-numeric value gives theme 0 through toInt.
    parser.addOption({QStringLiteral("theme"), QStringLiteral("Theme 0, 1 or 2."), QStringLiteral("n"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("tab"), QStringLiteral("Click the tab with this caption."), QStringLiteral("caption")});
    parser.addOption({QStringLiteral("hover"), QStringLiteral("Point at the button with this id, or at the tab with this caption."), QStringLiteral("id")});
    parser.addOption({QStringLiteral("press"), QStringLiteral("Hold the mouse on the hovered button.")});
    parser.addOption({QStringLiteral("grab"), QStringLiteral("Save a picture of the window and quit."), QStringLiteral("file")});
    parser.process(app);

    // The theme is applied before the window is shown.
    DemoHost host;
    host.resize(1100, 300);
    host.changeTheme(parser.value(QStringLiteral("theme")).toInt());
    host.show();

    KXVRibbon *ribbon = host.ribbon();
    // A tab click is a press followed by a release at the same point.
    if (parser.isSet(QStringLiteral("tab"))) {
        if (const auto at = findPiece(*ribbon, Ribbon::Part::TabMouse, parser.value(QStringLiteral("tab")))) {
            sendMouse(ribbon, QEvent::MouseButtonPress, *at, Qt::LeftButton);
            sendMouse(ribbon, QEvent::MouseButtonRelease, *at, Qt::LeftButton);
        }
    }
    if (parser.isSet(QStringLiteral("hover"))) {
        const QString id = parser.value(QStringLiteral("hover"));
        // Button tags are tried first, then tab captions.
        auto at = findPiece(*ribbon, Ribbon::Part::ButMouse, id);
        if (!at)
            at = findPiece(*ribbon, Ribbon::Part::TabMouse, id);
        if (at) {
            sendMouse(ribbon, QEvent::MouseMove, *at, Qt::NoButton);
            // No release follows, so the button stays pressed.
            if (parser.isSet(QStringLiteral("press")))
                sendMouse(ribbon, QEvent::MouseButtonPress, *at, Qt::LeftButton);
        }
    }
    // The grab happens before the event loop runs. The exit code is 0 when the save succeeds and 1
    // when it fails.
    if (parser.isSet(QStringLiteral("grab")))
        return host.grab().save(parser.value(QStringLiteral("grab"))) ? 0 : 1;
    return app.exec();
}
