/*
 * Builds the main window: a ribbon on top, a bar of child tabs at the bottom, an optional side bar
 * on the left and the client area in between, placed by layoutFrame. The constructor wires the
 * ribbon, quick launch, tabs, side tabs and timers, takes the module window factories and
 * registers itself as the ChildHost. It then runs MDIForm_Load, which applies the theme and look,
 * fills the ribbon and the quick launch, opens the welcome child, opens the local database and
 * shows the salary period. Commands that open a window find an open child by object name or build
 * one from its factory. That window is then added as a child and given the ribbon's picture and
 * colour. The destructor undoes the global registrations before deleting the children.
 */
#include "MDIMainForm.h"
#include "ui_MDIMainForm.h"

#include "Dialogs.h"
#include "FormCoveredDate.h"
#include "KXVRibbon.h"
#include "LocalDb.h"
#include "PropertyBag.h"
#include "RibbonIcons.h"
#include "SalaryPeriodStore.h"
#include "Twips.h"
#include "VbColor.h"
#include "VbRuntime.h"
#include "XANClientWin.h"
#include "XANSideTab.h"
#include "XanSBCenter.h"
#include "frmWelcome.h"
#include "modWMSFunction.h"
#include "shell_ribbon.h"
#include "shell_theme.h"

#include <QApplication>
#include <QCloseEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QTabWidget>

namespace {

// The quick-launch list shows the ribbon's second button picture beside every entry.
constexpr int kQuickLaunchPicture = 2;

// Fractional sizes such as 8.25 need setPointSizeF; setPointSize would take whole points only.
QFont tahoma(double points, bool bold)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace

MDIMainForm::MDIMainForm(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::MDIMainForm>())
{
    ui->setupUi(this);
    KXVRibbon1 = ui->KXVRibbon1;
    XANClientWin1 = ui->XANClientWin1;
    XanSBCenter1 = ui->XanSBCenter1;
    m_client = ui->MDIClient;
    listQL = ui->listQL;
    // Three side tabs and three labels, indexed 0 to 2; each side tab's handlers below receive
    // that index.
    m_xst = {ui->XST_0, ui->XST_1, ui->XST_2};
    m_animates = {ui->animates_0, ui->animates_1, ui->animates_2};

    // What the form stores for its controls.
    ui->Label5->setFont(tahoma(11.25, true));
    // Label5 works as a button through eventFilter, which opens the salary period window.
    ui->Label5->installEventFilter(this);
    ui->lblCurrentUser->setFont(tahoma(8.25, true));
    ui->lblCurrentUser->adjustSize();
    ui->lblDate->adjustSize();
    for (QLabel *label : m_animates)
        label->setFont(tahoma(9, true));
    m_animatesTop = {360, 1440, 2430};
    // The frame keeps its own colours whatever the theme.
    QPalette framePalette = ui->Frame1->palette();
    framePalette.setColor(QPalette::Window, VbColor::toColor(VbColor::ButtonFace));
    framePalette.setColor(QPalette::WindowText, VbColor::toColor(VbColor::ButtonText));
    ui->Frame1->setPalette(framePalette);
    ui->Frame1->setAutoFillBackground(true);
    QFont captionFont = tahoma(8.25, true);
    for (XANSideTab *panel : m_xst) {
        // All three panels get the same values, so each starts collapsed and disabled.
        panel->ReadProperties(PropertyBag{{QStringLiteral("Caption"), QStringLiteral("XAnSideTab")},
                                          {QStringLiteral("Font"), captionFont},
                                          {QStringLiteral("FontBold"), true},
                                          {QStringLiteral("ForeColor"), 0x800000u},
                                          {QStringLiteral("MaxHeight"), 0},
                                          {QStringLiteral("Expanded"), false},
                                          {QStringLiteral("ResizeAni"), false},
                                          {QStringLiteral("BorderColor"), 0xC5B6A3u},
                                          {QStringLiteral("AutoExpand"), false},
                                          {QStringLiteral("Enabled"), false},
                                          {QStringLiteral("ContractedForeColor"), 0u},
                                          {QStringLiteral("ExpandedForeColor"), 0u},
                                          {QStringLiteral("AutoContract"), false}});
    }
    XanSBCenter1->ReadProperties(PropertyBag{{QStringLiteral("MinWidth"), 0}});
    // Both callbacks capture this and are cleared in the destructor.
    XanSBCenter::setRibbonBackColorProvider([this] { return KXVRibbon1->BackColor(); });
    modWMSFunction::setLomagLostHandler([this] { showConnectionLost(); });
    listQL->setIconSize(QSize(16, 16));
    listQL->setSelectionMode(QAbstractItemView::SingleSelection);

    ImageList2 = RibbonIcons::imageList();

    connect(KXVRibbon1, &KXVRibbon::ButtonClick, this, &MDIMainForm::KXVRibbon1_ButtonClick);
    // The clicked item passed by the signal is dropped; listQL_Click reads the list's current item
    // instead.
    connect(listQL, &QListWidget::itemClicked, this, [this] { listQL_Click(); });
    connect(XANClientWin1, &XANClientWin::FormTabClick, this, &MDIMainForm::FormTabClick);
    connect(XANClientWin1, &XANClientWin::FormTabCloseClick, this, &MDIMainForm::FormTabCloseClick);
    connect(XanSBCenter1, &XanSBCenter::Resize, this, &MDIMainForm::layoutFrame);
    for (int i = 0; i < int(m_xst.size()); ++i) {
        connect(m_xst[i], &XANSideTab::CaptionClick, this, [this, i] { XST_CaptionClick(i); });
        connect(m_xst[i], &XANSideTab::Resize, this, [this, i] { XST_Resize(i); });
        connect(m_xst[i], &XANSideTab::BeforeExpand, this, [this, i] { XST_BeforeExpand(i); });
        connect(m_xst[i], &XANSideTab::CompleteExpand, this, [this, i] { XST_CompleteExpand(i); });
    }
    // qApp outlives this window, so this connection is removed explicitly in the destructor.
    connect(qApp, &QApplication::focusChanged, this, &MDIMainForm::focusChanged);
    watchPresses();

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer2.setObjectName(QStringLiteral("Timer2"));
    // Timer1 ticks every second and Timer2 every 50 ms, both started here; Timer3 gets its 500 ms
    // interval but is not started.
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &MDIMainForm::Timer1_Timer);
    Timer2.setInterval(50);
    connect(&Timer2, &QTimer::timeout, this, &MDIMainForm::Timer2_Timer);
    Timer3.setInterval(500);
    connect(&Timer3, &QTimer::timeout, this, &MDIMainForm::Timer3_Timer);
    Timer1.start();
    Timer2.start();

    // The factories are in place before the host is registered, so moduleWindow can build windows
    // from the first request.
    m_factories = ShellWindows::moduleWindows();
    ChildHost::setHost(this);

    // Opens maximised; restored, it stands in the middle of the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Placed before maximising so a restore lands centred. For example, 1000x700 on an area
        // centred at 960,520 gets its top-left at 461,171.
        QRect restored(QPoint(), size());
        restored.moveCenter(screen->availableGeometry().center());
        setGeometry(restored);
    }
    setWindowState(Qt::WindowMaximized);
    // Also run on every side bar resize; this call places the parts at their starting sizes.
    layoutFrame();

    // Runs last, after the host and the factories exist, since it adds the welcome child.
    MDIForm_Load();
}

MDIMainForm::~MDIMainForm()
{
    // Signal links to outside objects go first, so none of their callbacks runs into a window
    // being destroyed.
    disconnect(qApp, &QApplication::focusChanged, this, &MDIMainForm::focusChanged);
    for (XANSideTab *panel : m_xst)
        panel->disconnect(this);
    XanSBCenter1->disconnect(this);
    // The host is cleared only while it is still this window.
    if (ChildHost::host() == this)
        ChildHost::setHost(nullptr);
    XanSBCenter::setRibbonBackColorProvider({});
    modWMSFunction::setLomagLostHandler({});
    // The children go first, while this object is whole; the registry no longer follows them.
    m_tearingDown = true;
    // The loop walks a copy, so it does not depend on m_children while children are deleted. A
    // QPointer to a child already gone yields null, and deleting null does nothing.
    const QList<QPointer<QWidget>> children = m_children;
    for (const QPointer<QWidget> &child : children)
        delete child.data();
}

void MDIMainForm::MDIForm_Load()
{
    ChangeThemes(ShellTheme::readTheme());
    // Picture and colour are read from the ribbon after ChangeThemes has run with the stored
    // theme.
    ChildHost::setPicture(m_client, KXVRibbon1->LoadBackground());
    ChildHost::setBackColor(m_client, KXVRibbon1->BackColor());
    // The image list is given before the ribbon content is added.
    KXVRibbon1->setImageList(&ImageList2);
    KXVRibbon1->setButtonCenter(false);
    addRibbonContent();
    addQuickLaunch();

    // The QPointer turns null if the welcome window is destroyed during AddChild; the look is then
    // skipped.
    QPointer<frmWelcome> welcome = new frmWelcome(m_client);
    connect(welcome, &frmWelcome::KeyDown, this, &MDIMainForm::AFForm_KeyDown);
    AddChild(welcome, false);
    if (welcome) {
        ChildHost::setPicture(welcome, KXVRibbon1->LoadBackground());
        ChildHost::setBackColor(welcome, KXVRibbon1->BackColor());
    }

    // The tab bar is told the side bar's width, converted from twips to pixels.
    XANClientWin1->setSBWidth(Twips::toPixels(XanSBCenter1->widthTwips()));
    // The local database is opened and checked once, here; a file that cannot be used is said
    // once, and the windows then work without it, writing nothing.
    if (!LocalDb::open())
        Vb::MsgBox(LocalDb::failure(), Vb::vbCritical, QStringLiteral("Error"));
    OpenDATECOver();
    ui->lblCurrentUser->setText(QStringLiteral(" Connected "));
    ui->lblCurrentUser->adjustSize();
    // A loss reported before this window existed still shows, since the handler set in the
    // constructor only sees later ones.
    if (modWMSFunction::LomagLost())
        showConnectionLost();
    m_animates[0]->setText(QStringLiteral(" Total GIN Documents - 123 "));
    m_animates[1]->setText(QStringLiteral(" Total GRN Documents - 456 "));
    m_animates[2]->setText(QStringLiteral(" Total Accounts - 789 "));
}

void MDIMainForm::showConnectionLost()
{
    ui->lblCurrentUser->setText(QStringLiteral(" Connection lost "));
    ui->lblCurrentUser->adjustSize();
}

void MDIMainForm::addRibbonContent()
{
    for (const auto &tab : ShellRibbon::tabs())
        KXVRibbon1->AddTab(tab.id, tab.caption);
    for (const auto &cat : ShellRibbon::categories())
        KXVRibbon1->AddCat(cat.id, cat.tab, cat.caption, false);
    for (const auto &button : ShellRibbon::buttons())
        KXVRibbon1->AddButton(button.id, button.category, button.caption, button.picture, false, button.toolTip);
    KXVRibbon1->Refresh();
}

void MDIMainForm::addQuickLaunch()
{
    const QIcon icon(ImageList2.picture(kQuickLaunchPicture));
    for (const auto &entry : ShellRibbon::quickLaunch()) {
        auto *item = new QListWidgetItem(icon, entry.text, listQL);
        item->setData(Qt::UserRole, entry.key);
    }
}

void MDIMainForm::layoutFrame()
{
    const int w = width();
    const int h = height();
    // The ribbon and tab bar keep their own heights. For example, 1280x800 with a 150 ribbon, a 30
    // tab bar and a 200 side bar puts the client at 200,150, 1080x620.
    const int top = KXVRibbon1->height();
    const int bottom = XANClientWin1->height();
    KXVRibbon1->setGeometry(0, 0, w, top);
    XANClientWin1->setGeometry(0, h - bottom, w, bottom);
    int left = 0;
    // isHidden rather than isVisible, because nothing is visible before the first show while the
    // width must still be counted.
    if (!XanSBCenter1->isHidden()) {
        XanSBCenter1->setGeometry(0, top, XanSBCenter1->width(), std::max(0, h - top - bottom));
        left = XanSBCenter1->width();
    }
    m_client->setGeometry(left, top, std::max(0, w - left), std::max(0, h - top - bottom));
}

// ---- ribbon commands

void MDIMainForm::KXVRibbon1_ButtonClick(const QString &ID, const QString &Caption)
{
    Q_UNUSED(Caption);
    bool number = false;
    // IDs are trimmed first; an ID that is not a whole number is ignored.
    const int id = Vb::trim(ID).toInt(&number);
    if (!number)
        return;
    // A child command is handled entirely by openChildCommand; the switch covers the rest.
    if (ShellRibbon::childCommand(id)) {
        openChildCommand(id);
        return;
    }
    switch (id) {
    case ShellRibbon::LogOff:
        // There is no log-in: the label says the user is out, nothing more.
        ui->lblCurrentUser->setText(QStringLiteral("Log-Out"));
        ui->lblCurrentUser->adjustSize();
        break;
    case ShellRibbon::CloseApplication:
        if (Vb::MsgBox(QStringLiteral("Are you sure you want to exit this system?"), Vb::vbYesNo | Vb::vbInformation,
                       QStringLiteral("Exit Application"))
            == Vb::vbYes)
            modWMSFunction::EndProgram();
        break;
    case ShellRibbon::ThemeBlack:
    case ShellRibbon::ThemeBlue:
    case ShellRibbon::ThemeSilver: {
        // The theme number is the offset from ThemeBlack, so ThemeBlack gives 0.
        const int theme = id - ShellRibbon::ThemeBlack;
        ChangeThemes(theme);
        // Stored so the next start reads the same theme in MDIForm_Load.
        ShellTheme::writeTheme(theme);
        break;
    }
    case ShellRibbon::SqlConnection:
        modWMSFunction::ShowSettingsWindow();
        break;
    default:
        break; // the buttons without a command
    }
}

void MDIMainForm::openChildCommand(int id)
{
    const ShellRibbon::ChildCommand *command = ShellRibbon::childCommand(id);
    // Checked again after AddChild and the side tab click, since the QPointer turns null if either
    // destroys the window.
    QPointer<QWidget> window = moduleWindow(command->window);
    if (!window)
        return;
    AddChild(window, command->closeButton);
    if (command->sideTab)
        XST_CaptionClick(2);
    if (!window)
        return;
    giveLook(window, command->controls);
    if (command->settingsTab >= 0) {
        // A tab widget named SSTab1 gets the page through its "Tab" property when it declares one,
        // otherwise through currentIndex.
        if (QWidget *tabs = window->findChild<QWidget *>(QStringLiteral("SSTab1"))) {
            if (tabs->metaObject()->indexOfProperty("Tab") >= 0)
                tabs->setProperty("Tab", command->settingsTab);
            else
                tabs->setProperty("currentIndex", command->settingsTab);
        }
    }
}

QWidget *MDIMainForm::moduleWindow(const QString &name)
{
    // An open child with that object name is returned as it is, so no second window of the name is
    // built.
    for (QWidget *child : childWindows()) {
        if (child->objectName() == name)
            return child;
    }
    const auto factory = m_factories.constFind(name);
    // Unknown names and empty factories give nullptr.
    if (factory == m_factories.constEnd() || !*factory)
        return nullptr;
    QWidget *window = (*factory)();
    // The factory key becomes the object name when the window has none, so the loop above finds it
    // next time.
    if (window && window->objectName().isEmpty())
        window->setObjectName(name);
    return window;
}

void MDIMainForm::setWindowFactory(const QString &name, ShellWindows::Factory factory)
{
    // An existing factory of the same name is replaced.
    m_factories.insert(name, std::move(factory));
}

void MDIMainForm::giveLook(QWidget *window, const QStringList &controls)
{
    const quint32 color = KXVRibbon1->BackColor();
    ChildHost::setPicture(window, KXVRibbon1->LoadBackground());
    ChildHost::setBackColor(window, color);
    // Named controls anywhere under the window get the colour only; names not found are skipped.
    for (const QString &name : controls) {
        if (QWidget *control = window->findChild<QWidget *>(name))
            ChildHost::setBackColor(control, color);
    }
}

// ---- quick launch

void MDIMainForm::listQL_Click()
{
    const QListWidgetItem *item = listQL->currentItem();
    if (!item)
        return;
    const QString key = item->data(Qt::UserRole).toString();
    for (const auto &entry : ShellRibbon::quickLaunch()) {
        if (entry.key != key)
            continue;
        // A non-negative command replays the ribbon button of that number; any other entry opens
        // FormPAY.
        if (entry.command >= 0) {
            KXVRibbon1_ButtonClick(QString::number(entry.command), QString());
        } else if (QWidget *window = moduleWindow(QStringLiteral("FormPAY"))) {
            // Opened as it is: no picture, colour or side tab.
            AddChild(window, false);
        }
        // Only the first entry with the key is used.
        return;
    }
}

void MDIMainForm::AFForm_KeyDown(qint16, qint16)
{
}

// ---- salary period label

void MDIMainForm::OpenDATECOver()
{
    bool readable = false;
    const std::optional<QString> period = SalaryPeriodStore::firstCurrent(&readable);
    if (!readable)
        return; // the label keeps its text
    // A readable store with no current period shows "Date NOT SET", without the prefix.
    ui->Label5->setText(period ? QStringLiteral("Covered date for Salary : ") + *period : QStringLiteral("Date NOT SET"));
}

void MDIMainForm::Label5_Click()
{
    // The signal is connected only when a window is built, so each window reaches OpenDATECOver
    // once per confirmation.
    if (!m_coveredDate) {
        m_coveredDate = new FormCoveredDate(this);
        connect(m_coveredDate, &FormCoveredDate::PeriodConfirmed, this, &MDIMainForm::OpenDATECOver);
    }
    m_coveredDate->show();
    m_coveredDate->raise();
    m_coveredDate->activateWindow();
}

bool MDIMainForm::eventFilter(QObject *watched, QEvent *event)
{
    // A hide of a registered child is reported to childHidden, and the event still goes on to the
    // checks and handling below.
    if (event->type() == QEvent::Hide && watched->isWidgetType() && m_children.contains(static_cast<QWidget *>(watched)))
        childHidden(static_cast<QWidget *>(watched));
    if (watched == ui->Label5 && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Only a left release inside the label counts as a click.
        if (mouse->button() == Qt::LeftButton && ui->Label5->rect().contains(mouse->position().toPoint()))
            Label5_Click();
    }
    // Every event goes on to the default handling.
    return QWidget::eventFilter(watched, event);
}

void MDIMainForm::closeEvent(QCloseEvent *event)
{
    // Closing the frame ends the program without a question.
    event->accept();
    // Accepted first, then EndProgram runs with no question asked.
    modWMSFunction::EndProgram();
}
