/*
 * Runs the trip entry window: it holds one trip on screen together with its crew, customer, route,
 * amounts and the salary, expense and gate-pass panels. The constructor groups the boxes into
 * arrays (crew name/pay pairs, expense boxes, and amount boxes with captions) that the other trip
 * methods share. It colours every edit box, installs the event filter, wires the buttons and
 * lists, and only then calls Form_Load, which fills the lists and starts a new trip. eventFilter
 * routes key presses to the crew, customer and Enter handlers. It also swaps edit colours on focus
 * changes, and hides a panel when its close image, or the gate-pass panel or Label18, is clicked.
 */
#include "frmTrips.h"
#include "ui_frmTrips.h"

#include "CustomerStore.h"
#include "Dialogs.h"
#include "FormTRIPprint.h"
#include "FunctionsBoxes.h"
#include "ListStore.h"
#include "SalaryPeriodStore.h"
#include "SeenControls.h"
#include "TripStore.h"
#include "TruckStore.h"
#include "VbRuntime.h"
#include "WageRateStore.h"
#include "trips_pictures.h"
#include "trips_ui.h"

#include <QDate>
#include <QKeyEvent>

using Boxes::focusAndSelect;

frmTrips::frmTrips(QWidget *parent)
    : ChildHost::Window(parent)
    , ui(std::make_unique<Ui::frmTrips>())
{
    ui->setupUi(this);
    setTitleBar(ui->XANTitleBar1);
    setObjectName(QStringLiteral("frmTrips"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    // Index 0 is the driver and 1 to 5 are the helpers. Enter moves from m_crew[i] to m_crew[i +
    // 1], so this order is the order in which focus moves through the crew boxes.
    m_crew = {{{ui->Text3, ui->Text21}, {ui->Text1, ui->Text22}, {ui->Text2, ui->Text23},
               {ui->Text10, ui->Text25}, {ui->Text4, ui->Text26}, {ui->Text11, ui->Text27}}};
    m_expenseBoxes = {ui->Text15, ui->Text16, ui->Text17, ui->Text18, ui->Text19, ui->Text20};
    // Each amount box is paired with a caption that names it when the amount checks refuse it.
    m_expenseAmounts = {{ui->Text15, QStringLiteral("GAS and OIL")}, {ui->Text16, QStringLiteral("Meal Allowance")},
                        {ui->Text17, QStringLiteral("TOLL FEE")},    {ui->Text18, QStringLiteral("LOAD")},
                        {ui->Text19, QStringLiteral("LTO/TMG")},     {ui->Text20, QStringLiteral("Total Other Charges")}};
    m_tripAmounts = {{ui->Text13, QStringLiteral("Trip Allowance")}, {ui->Text24, QStringLiteral("Expenses")},
                     {ui->Text5, QStringLiteral("Balance")}};
    m_crewRates = {{ui->Text7, QStringLiteral("Driver")}, {ui->Text8, QStringLiteral("Helper")}};

    // The boxes that turn light yellow while edited.
    m_editColoured = {ui->Text1, ui->Text2, ui->Text3, ui->Text4, ui->Text5, ui->Text6, ui->Text7, ui->Text8,
                      ui->Text9, ui->Text10, ui->Text11, ui->Text12, ui->Text13, ui->Text24, ui->Text15,
                      ui->Text16, ui->Text17, ui->Text18, ui->Text19, ui->Text20, ui->Combo1, ui->Combo2,
                      ui->Combo3, ui->Combo4, ui->Combo5, ui->Combo7, ui->Combo8, ui->Combo9, ui->Combo10};
    // Every line edit, combo box and plain text edit is greyed, except the gate-pass box, and is
    // watched by the filter. A combo box's inner line edit is skipped, so only the combo itself is
    // registered.
    const QList<QWidget *> boxes = findChildren<QWidget *>();
    for (QWidget *w : boxes) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QPlainTextEdit *>(w)) {
            if (w->parentWidget() && qobject_cast<QComboBox *>(w->parentWidget()))
                continue; // a combo box's own line edit
            if (w != ui->txtGpass)
                Boxes::setBackColor(w, TripUi::Grey);
            w->installEventFilter(this);
        }
    }
    for (QComboBox *combo : findChildren<QComboBox *>())
        Boxes::keepTypedText(combo);
    // The six crew pay boxes are right-aligned like amounts.
    for (QLineEdit *pay : {ui->Text21, ui->Text22, ui->Text23, ui->Text25, ui->Text26, ui->Text27})
        pay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui->Combo10->addItems({QStringLiteral("Pick-Up Delivery"), QStringLiteral("Delivery"), QStringLiteral("Pick-Up"),
                           QStringLiteral("Others")});
    // Empties the edit text so no delivery kind is preselected.
    ui->Combo10->setEditText(QString());

    // Panels and pictures.
    for (QWidget *panel : {static_cast<QWidget *>(ui->sts), static_cast<QWidget *>(ui->CompanyEX),
                           static_cast<QWidget *>(ui->GPass)})
        Boxes::setFillColor(panel, TripUi::Panel);
    for (QWidget *frame : {ui->Frame1, ui->Frame2, ui->Frame3, ui->Frame4})
        Boxes::setFillColor(frame, 0x8000000F);
    Boxes::setBackColor(ui->txtGpass, TripUi::GatePass);
    ui->imgSalaryIcon->setPixmap(TripPictures::salaryIcon());
    ui->imgExpenseIcon->setPixmap(TripPictures::expenseIcon());
    ui->imgClose0->setPixmap(TripPictures::closeHighlighted());
    ui->imgClose1->setPixmap(TripPictures::closePlain());
    ui->imgClose2->setPixmap(TripPictures::closePlain());
    ui->imgClose3->setPixmap(TripPictures::closeHighlighted());
    // Mouse tracking is needed so the MouseMove case in eventFilter receives moves over the panels
    // and close images without a button held down.
    for (QWidget *w : {static_cast<QWidget *>(ui->sts), static_cast<QWidget *>(ui->CompanyEX),
                       static_cast<QWidget *>(ui->imgClose0), static_cast<QWidget *>(ui->imgClose1),
                       static_cast<QWidget *>(ui->imgClose2), static_cast<QWidget *>(ui->imgClose3)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // These widgets are watched only for clicks, so they need no mouse tracking.
    for (QWidget *w : {static_cast<QWidget *>(ui->GPass), static_cast<QWidget *>(ui->Label18),
                       static_cast<QWidget *>(ui->Label1), static_cast<QWidget *>(ui->List1)})
        w->installEventFilter(this);
    QPalette status = ui->TRStatus->palette();
    status.setColor(QPalette::WindowText, Qt::red);
    ui->TRStatus->setPalette(status);
    // Raising these widgets keeps the customer list and the three panels above the boxes they
    // overlap.
    ui->List1->raise();
    ui->sts->raise();
    ui->CompanyEX->raise();
    ui->GPass->raise();

    // Buttons and lists.
    connect(ui->StyledButton2, &StyledButton::Click, this, &frmTrips::NewTrip);
    connect(ui->ButEmpty, &StyledButton::Click, this, &frmTrips::EmptyTrip);
    connect(ui->ButPreview, &StyledButton::Click, this, &frmTrips::Preview);
    connect(ui->StyledButton3, &StyledButton::Click, this, &frmTrips::SaveTrip);
    connect(ui->StyledButton1, &StyledButton::Click, this, &frmTrips::SearchTrip);
    connect(ui->StyledButton5, &StyledButton::Click, this, &frmTrips::SalarySave);
    connect(ui->StyledButton4, &StyledButton::Click, this, &frmTrips::OpenExpensePanel);
    connect(ui->StyledButton6, &StyledButton::Click, this, &frmTrips::ExpenseSave);
    connect(ui->Command1, &QPushButton::clicked, this, &frmTrips::CrewCheck);
    connect(ui->Command2, &QPushButton::clicked, this, &frmTrips::ShowGatePass);
    connect(ui->Option1, &QRadioButton::clicked, this, &frmTrips::gatePassOptionClicked);
    connect(ui->Option2, &QRadioButton::clicked, this, &frmTrips::gatePassOptionClicked);
    connect(ui->txtGpass, &QLineEdit::textChanged, this, &frmTrips::gatePassChanged);
    connect(ui->Combo4, &QComboBox::activated, this, &frmTrips::PlateChoice);
    connect(ui->Combo3, &QComboBox::activated, this, &frmTrips::SearchTrip);
    // A new covered date first runs the plate choice and then searches for the trip, in that
    // order.
    connect(ui->Combo9, &QComboBox::activated, this, [this] {
        PlateChoice();
        SearchTrip();
    });
    connect(ui->Combo7, &QComboBox::activated, this, &frmTrips::WageRouteLookup);
    connect(ui->Text9, &QLineEdit::textChanged, this, &frmTrips::customerChanged);
    connect(ui->List1, &QListWidget::currentRowChanged, this, &frmTrips::customerListRowChanged);
    connect(ui->Text5, &QLineEdit::textChanged, this, &frmTrips::balanceChanged);
    // Each change in any expense box recomputes the running total.
    for (QLineEdit *box : m_expenseBoxes)
        connect(box, &QLineEdit::textChanged, this, &frmTrips::runningTotal);

    // This call must come last, because NewTrip uses the crew arrays filled above.
    Form_Load();
}

frmTrips::~frmTrips() = default;

void frmTrips::Form_Load()
{
    Boxes::addItems(ui->Combo2, ListStore::personnelGroups());
    loadOrigins();
    Boxes::addItems(ui->Combo7, WageRateStore::routes());
    Boxes::addItems(ui->Combo8, ListStore::truckTypes());
    LOADdateTime();
    loadCoveredDates();
    // Every customer is offered, also when there is only one.
    ui->List1->addItems(CustomerStore::names());
    Boxes::addItems(ui->Combo4, TruckStore::plates());

    // Starts on today's date. Combo1 is emptied here, and NewTrip then refills it with 1 to 5 and
    // sets it to "1".
    ui->Combo3->setEditText(Vb::dateText(QDate::currentDate()));
    ui->Combo1->setEditText(QString());
    NewTrip();
}

void frmTrips::loadOrigins()
{
    Boxes::refill(ui->Combo5, ListStore::origins());
}

void frmTrips::loadCoveredDates()
{
    ui->Combo9->clear();
    ui->Combo9->addItems(SalaryPeriodStore::periods());
    ui->Combo9->setEditText(SalaryPeriodStore::lastCurrent().value_or(QString()));
}

// Clears the trip's boxes and the crew pay and greys the crew. It then resets the date to today
// and the helper list to 1–5 with "1" chosen, hides the trip status, and reloads the covered dates
// and origins.
void frmTrips::NewTrip()
{
    for (QWidget *box : std::initializer_list<QWidget *>{
             ui->Text13, ui->Combo5, ui->Text12, ui->Text9, ui->Combo10, ui->Combo7, ui->Combo8, ui->Text7, ui->Text8,
             ui->Text11, ui->Text4, ui->Text10, ui->Text2, ui->Text1, ui->Text3, ui->Text24, ui->Text6, ui->Text5,
             ui->Combo4, ui->Text15, ui->Text16, ui->Text17, ui->Text18, ui->Text19, ui->Text20, ui->Text28})
        Boxes::setText(box, QString());
    for (const CrewMember &m : m_crew)
        m.pay->clear();
    greyCrew();
    ui->Combo3->setEditText(Vb::dateText(QDate::currentDate()));
    Boxes::refill(ui->Combo1, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                QStringLiteral("5")});
    ui->TRStatus->hide();
    loadCoveredDates();
    loadOrigins();
    ui->Combo1->setEditText(QStringLiteral("1"));
}

// Marks the route and customer fields as EMPTY and moves the focus on to the allowance.
void frmTrips::EmptyTrip()
{
    for (QWidget *box : std::initializer_list<QWidget *>{ui->Combo5, ui->Text12, ui->Text9, ui->Combo10, ui->Combo7,
                                                         ui->Text6})
        Boxes::setText(box, QStringLiteral("EMPTY"));
    ui->Text13->setFocus();
}

void frmTrips::Preview()
{
    // Loads the trip's stored expenses into the panel first, so the ticket takes its charges from
    // the boxes after that load.
    OPENTrucExpense();
    auto t = [](const QWidget *box) { return Vb::trim(Boxes::text(box)); };
    TripTicketData d;
    d.personel = t(ui->Combo2);
    d.plate = t(ui->Combo4);
    d.driver = t(ui->Text3);
    for (int i = 0; i < 5; ++i)
        d.helpers[i] = t(m_crew[i + 1].name);
    d.date = t(ui->Combo3);
    d.origin = t(ui->Combo5);
    d.delivery = t(ui->Combo10);
    d.customer = t(ui->Text9);
    d.cases = t(ui->Text12);
    d.chargesInfo = t(ui->Text28);
    for (int i = 0; i < 6; ++i)
        d.charges[i] = t(m_expenseBoxes[i]);
    d.allowance = t(ui->Text13);
    d.cashReturn = t(ui->Text5);
    // The ticket lives on the stack and is destroyed once its modal run ends.
    FormTRIPprint ticket(d, this);
    Platform::showModal(&ticket);
}

void frmTrips::dateCheck()
{
    QLineEdit *edit = ui->Combo3->lineEdit();
    // The date is accepted only by the length of the selected text. A 10-character selection
    // passes, and a 9-character one fails. The text is not parsed as a date.
    if (edit->selectedText().size() == 10) {
        focusAndSelect(ui->Combo1);
        return;
    }
    Vb::MsgBox(QStringLiteral("Invalid Date Format"), Vb::vbCritical, QStringLiteral("Invalid"));
    focusAndSelect(ui->Combo3);
}

bool frmTrips::amountsTaken(const AmountBoxes &boxes)
{
    // When an amount is refused, the box that has the focus is treated as the refused one. The
    // expense panel is hidden first if the box is not visible, and the salary panel is hidden only
    // if the box is still not visible after that.
    if (Boxes::amountsTaken(boxes))
        return true;
    // The allowance, expenses and balance lie under the salary and expense panels: a refused one
    // is brought into view by closing the panels over it, as their close images do.
    QWidget *refused = focusWidget();
    if (refused && !SeenControls::canBeSeen(refused)) {
        for (QWidget *panel : {static_cast<QWidget *>(ui->CompanyEX), static_cast<QWidget *>(ui->sts)})
            if (!SeenControls::canBeSeen(refused))
                panel->hide();
        focusAndSelect(refused);
    }
    return false;
}

bool frmTrips::handleEnter(QObject *watched)
{
    // Enter in the crew boxes: the employee check, then the next crew box.
    for (int i = 0; i < 5; ++i) {
        if (watched == m_crew[i].name) {
            OpenEXIST(Vb::trim(m_crew[i].name->text()), m_crew[i].name, m_crew[i + 1].name);
            return true;
        }
    }
    // Enter in the last helper box is consumed and does nothing.
    if (watched == ui->Text11)
        return true;
    if (watched == ui->Combo4)
        PlateChoice();
    else if (watched == ui->Combo3)
        dateCheck();
    else if (watched == ui->Combo1)
        SearchTrip();
    else if (watched == ui->Combo5)
        focusAndSelect(ui->Combo10);
    else if (watched == ui->Combo10)
        focusAndSelect(ui->Text9);
    else if (watched == ui->Text9)
        CustomerLookup();
    else if (watched == ui->Combo7)
        WageRouteLookup();
    else if (watched == ui->Text6)
        ui->Text9->setFocus();
    else if (watched == ui->Text12)
        focusAndSelect(ui->Text13);
    else if (watched == ui->Text13)
        OpenExpensePanel();
    else if (watched == ui->txtGpass)
        SearchTRIPexistGatePass();
    else if (watched == ui->Text28)
        return false; // a new line
    else {
        // Expense boxes 0 to 4 pass the focus to the next one. The sixth box, Text20, moves on to
        // the charges text instead.
        for (int i = 0; i < 5; ++i) {
            if (watched == m_expenseBoxes[i]) {
                focusAndSelect(m_expenseBoxes[i + 1]);
                return true;
            }
        }
        if (watched == ui->Text20)
            focusAndSelect(ui->Text28);
        // Every other box does nothing on Enter.
    }
    // Enter is consumed in every case that reaches here.
    return true;
}

bool frmTrips::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Crew keys are tried first and then customer keys. The customer list's keys are decided
        // entirely by customerListKey, and Enter is handled only after these.
        for (const CrewMember &m : m_crew)
            if (watched == m.name && crewKey(m.name, key))
                return true;
        if (watched == ui->Text9 && customerKey(key))
            return true;
        if (watched == ui->List1)
            return customerListKey(key);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return handleEnter(watched);
        break;
    }
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Focus changes caused by a popup or by switching windows are ignored, so opening a
        // combo's list does not recolour the box.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            break;
        auto *w = static_cast<QWidget *>(watched);
        if (m_editColoured.contains(w))
            Boxes::setBackColor(w, TripUi::Editing);
        // A combo selects all of its text on focus, which is the selection that dateCheck
        // measures.
        if (auto *combo = qobject_cast<QComboBox *>(w))
            combo->lineEdit()->selectAll();
        if (watched == ui->Text9)
            ui->List1->show();
        if (watched == ui->List1)
            customerListFocus();
        break;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            break;
        auto *w = static_cast<QWidget *>(watched);
        if (m_editColoured.contains(w))
            Boxes::setBackColor(w, TripUi::Grey);
        break;
    }
    case QEvent::MouseButtonRelease: {
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            break;
        // Both close images of a panel hide that panel.
        if (watched == ui->imgClose0 || watched == ui->imgClose1) {
            ui->sts->hide();
            return true;
        }
        if (watched == ui->imgClose2 || watched == ui->imgClose3) {
            ui->CompanyEX->hide();
            return true;
        }
        // A click on the gate-pass panel or on Label18 hides the gate-pass panel.
        if (watched == ui->GPass || watched == ui->Label18) {
            ui->GPass->hide();
            return true;
        }
        if (watched == ui->Label1) {
            greyCrew();
            return true;
        }
        // A click in the customer box selects its text and shows the customer list. The click is
        // not consumed.
        if (watched == ui->Text9) {
            ui->Text9->selectAll();
            ui->List1->show();
        }
        break;
    }
    case QEvent::MouseMove: {
        // Over the plain close image the highlighted one beneath shows; elsewhere on the panel
        // the plain one is back.
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        // Hiding imgClose1 or imgClose2 uncovers the highlighted image beneath it. Moving
        // elsewhere on the panel, away from that highlighted image, shows the plain image again.
        if (watched == ui->imgClose1)
            ui->imgClose1->hide();
        else if (watched == ui->sts && !ui->imgClose0->geometry().contains(pos))
            ui->imgClose1->show();
        else if (watched == ui->imgClose2)
            ui->imgClose2->hide();
        else if (watched == ui->CompanyEX && !ui->imgClose3->geometry().contains(pos))
            ui->imgClose2->show();
        break;
    }
    default:
        break;
    }
    // Every event, including those handled above without returning, ends in the base filter.
    return QWidget::eventFilter(watched, event);
}
