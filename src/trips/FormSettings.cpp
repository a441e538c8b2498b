/*
 * Builds the master data window and connects the controls on its three tabs to handlers kept in
 * the trucks, rates and customers files. One event filter carries the key, focus and mouse events
 * of its boxes. The constructor sets up the helper and rate box arrays and the fixed lists before
 * any handler is connected and before Form_Load fills the window from the stores. Key presses go
 * through handleKey: the Customer box and its list go to the type-ahead handlers, and the other
 * boxes get the window's own Delete, Backspace and Enter rules.
 */
#include "FormSettings.h"
#include "ui_FormSettings.h"

#include "Functions.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include <algorithm>

FormSettings::FormSettings(QWidget *parent)
    : ChildHost::Window(parent)
    , ui(std::make_unique<Ui::FormSettings>())
{
    ui->setupUi(this);
    setTitleBar(ui->XANTitleBar1);
    setObjectName(QStringLiteral("FormSettings"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The palette makes the window colour white, and auto-fill makes the window actually paint it
    // as its background.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    // The helper boxes are held in the order helper 1 to 5, the order the trucks code and the
    // Delete rule below look them up in.
    m_helperBoxes = {ui->Text2, ui->Text10, ui->Text11, ui->Text3, ui->Text4};
    // Four rate rows, each a truck type label followed by its driver box and then five helper
    // boxes.
    m_rateRows = {{{ui->Label13, {ui->Text12, ui->Text13, ui->Text14, ui->Text15, ui->Text16, ui->Text17}},
                   {ui->Label14, {ui->Text18, ui->Text19, ui->Text20, ui->Text21, ui->Text22, ui->Text23}},
                   {ui->Label15, {ui->Text24, ui->Text25, ui->Text26, ui->Text27, ui->Text28, ui->Text29}},
                   {ui->Label16, {ui->Text5, ui->Text6, ui->Text7, ui->Text8, ui->Text9, ui->Text30}}}};

    // What the form holds before it loads: the fixed lists and the helper count "0".
    ui->Combo2->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                          QStringLiteral("5")});
    // The edit text "0" is not one of the items 1 to 5, so the box shows a count of no helpers
    // until one is picked.
    ui->Combo2->setEditText(QStringLiteral("0"));
    ui->Combo8->addItems({QStringLiteral("Virenta"), QStringLiteral("Morsethal"), QStringLiteral("Others")});
    ui->Combo8->setEditText(QString());
    ui->List1->hide();
    // The list is hidden until a click in the Customer box, and raised so that, once shown, it
    // draws over the neighbouring controls.
    ui->List1->raise();
    // Must follow setupUi, because watchBoxes finds the controls with findChildren.
    watchBoxes();

    // Trucks and crews.
    connect(ui->Combo1->lineEdit(), &QLineEdit::textEdited, this, &FormSettings::LOADPlateNumbers);
    // Picking a truck in Combo5 and pressing Search run the same search.
    connect(ui->Combo5, &QComboBox::activated, this, &FormSettings::searchTruck);
    connect(ui->Combo2, &QComboBox::activated, this, &FormSettings::helperCountPicked);
    connect(ui->ButSave, &StyledButton::Click, this, &FormSettings::saveTruck);
    connect(ui->ButDelete, &StyledButton::Click, this, &FormSettings::deleteTruck);
    connect(ui->ButSearch, &StyledButton::Click, this, &FormSettings::searchTruck);
    connect(ui->ButNew, &StyledButton::Click, this, &FormSettings::newTruck);
    // Salary rates.
    connect(ui->Combo3, &QComboBox::activated, this, &FormSettings::SearchORIGIN);
    connect(ui->StyledButton4, &StyledButton::Click, this, &FormSettings::SearchORIGIN);
    connect(ui->StyledButton6, &StyledButton::Click, this, &FormSettings::saveRates);
    connect(ui->StyledButton8, &StyledButton::Click, this, &FormSettings::newRates);
    // Customers.
    connect(ui->Text1, &QLineEdit::textChanged, this, &FormSettings::customerChanged);
    connect(ui->List1, &QListWidget::currentRowChanged, this, &FormSettings::customerListRowChanged);
    connect(ui->listEntries, &DataGrid::Click, this, &FormSettings::gridClick);
    connect(ui->StyledButton1, &StyledButton::Click, this, &FormSettings::saveCustomer);
    connect(ui->StyledButton3, &StyledButton::Click, this, &FormSettings::deleteCustomer);
    connect(ui->StyledButton9, &StyledButton::Click, this, &FormSettings::newCustomer);

    // Runs last, once every connection is in place.
    Form_Load();
}

FormSettings::~FormSettings() = default;

void FormSettings::Form_Load()
{
    // The grid columns must exist before LoadEntries adds rows to them.
    setUpGrid();
    LoadEntries();
    move(0, 0);
    LOADComboOrigin();
    LOADPersonelsTypes();
    LOADTRuckWHeel();
    LoadEntries();
    LOADPlateNumbers();
    loadCustomers();
}

void FormSettings::showTab(int index)
{
    // Only the current tab changes; nothing is reloaded.
    ui->SSTab1->setCurrentIndex(index);
}

void FormSettings::watchBoxes()
{
    for (QComboBox *combo : findChildren<QComboBox *>()) {
        combo->setCompleter(nullptr); // typed text stays as typed
        // Keys typed into an editable combo box go to its line edit, so the filter is placed on
        // both.
        combo->installEventFilter(this);
        combo->lineEdit()->installEventFilter(this);
    }
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        // Line edits that belong to a combo box are skipped here, since the loop above already
        // watches them.
        if (!qobject_cast<QComboBox *>(edit->parentWidget()))
            edit->installEventFilter(this);
    }
    ui->List1->installEventFilter(this);
}

bool FormSettings::handleKey(QObject *watched, QKeyEvent *event)
{
    // A combo box's own line edit stands for the combo box.
    QObject *box = watched;
    // For example, a key in Combo9's line edit reaches here with watched as that line edit, and
    // box becomes Combo9.
    if (auto *combo = qobject_cast<QComboBox *>(watched->parent()); combo && combo->lineEdit() == watched)
        box = combo;

    // The Customer box and its list are handed over whole, before the generic Delete and Enter
    // rules.
    if (box == ui->Text1)
        return customerKey(event);
    if (box == ui->List1)
        return customerListKey(event);
    const int key = event->key();
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        // These boxes complete nothing themselves; the next completion elsewhere is skipped.
        if (box == ui->Combo4 || std::find(m_helperBoxes.begin(), m_helperBoxes.end(), box) != m_helperBoxes.end())
            Functions::bNoAutoComplete = true;
        // Returning false lets the key still edit the box.
        return false;
    }
    // Enter is always consumed, so it never reaches the box; in Combo9 it also moves focus to
    // Combo8.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (box == ui->Combo9)
            ui->Combo8->setFocus(Qt::OtherFocusReason);
        // Enter does nothing in any other box of this window.
        return true;
    }
    return false;
}

bool FormSettings::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return handleKey(watched, static_cast<QKeyEvent *>(event));
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Focus that comes from a popup closing or from the window being activated does not move
        // the selection.
        if (watched == ui->List1 && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            customerListFocus();
        break;
    }
    case QEvent::MouseButtonRelease:
        // A left release in the Customer box selects its whole text and shows the type-ahead list.
        if (watched == ui->Text1 && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            ui->Text1->selectAll();
            ui->List1->show();
        }
        break;
    default:
        break;
    }
    // The base result is returned, so the events handled above still reach their targets.
    return QWidget::eventFilter(watched, event);
}
