/*
 * Lets the user see and replace the salary period kept by SalaryPeriodStore. The constructor
 * builds the form, blanks the six FROM and TO combos and runs Form_Load, which shows the stored
 * period in Label4 and fills both year lists. Save checks all six combos and builds sPeriodText
 * with ShellPeriod::periodText. It then stores that text and shows the panel Picture1 with the
 * result. The panel's Okay closes the window and then emits PeriodConfirmed; its Cancel only hides
 * the panel. Label12 and Label13 act as close buttons through the event filter.
 */
#include "FormCoveredDate.h"
#include "ui_FormCoveredDate.h"

#include "SalaryPeriodStore.h"
#include "VbColor.h"
#include "VbRuntime.h"
#include "shell_period.h"

#include <QMouseEvent>
#include <QScreen>

FormCoveredDate::FormCoveredDate(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , ui(std::make_unique<Ui::FormCoveredDate>())
{
    ui->setupUi(this);
    // Each close destroys the window, so every opening after a close builds a new object.
    setAttribute(Qt::WA_DeleteOnClose);
    // The size the designer form has after setupUi becomes the only size.
    setFixedSize(size());

    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, VbColor::toColor(VbColor::ActiveTitleBar));
    setPalette(windowPalette);
    QPalette panelPalette = ui->Picture1->palette();
    panelPalette.setColor(QPalette::Window, VbColor::toColor(0xC0C0C0));
    ui->Picture1->setPalette(panelPalette);

    // Index -1 leaves every combo blank, so no month, day or year is chosen until the user picks
    // one.
    for (QComboBox *combo : {ui->Combo2, ui->Combo3, ui->Combo4, ui->Combo5, ui->Combo6, ui->Combo7})
        combo->setCurrentIndex(-1);
    for (QLabel *close : {ui->Label12, ui->Label13}) {
        close->setCursor(Qt::PointingHandCursor);
        close->installEventFilter(this);
    }

    connect(ui->StyledButton1, &StyledButton::Click, this, &FormCoveredDate::StyledButton1_Click);
    connect(ui->StyledButton2, &StyledButton::Click, this, &FormCoveredDate::StyledButton2_Click);
    connect(ui->StyledButton3, &StyledButton::Click, this, &FormCoveredDate::StyledButton3_Click);
    // Only a choice from the list proposes the TO values; typing does not.
    connect(ui->Combo2, &QComboBox::activated, this, &FormCoveredDate::Combo2_Click);
    connect(ui->Combo3, &QComboBox::activated, this, &FormCoveredDate::Combo3_Click);
    connect(ui->Combo4, &QComboBox::activated, this, &FormCoveredDate::Combo4_Click);

    Form_Load();
}

FormCoveredDate::~FormCoveredDate() = default;

void FormCoveredDate::Form_Load()
{
    OpenDATECOver();
    // The same 45 years, 2006 to 2050 inclusive, go into the FROM year and the TO year.
    for (int year = 2006; year <= 2050; ++year) {
        ui->Combo4->addItem(QString::number(year));
        ui->Combo7->addItem(QString::number(year));
    }
    // Adding the first item to an empty combo makes it current; resetting keeps the years blank
    // after filling.
    ui->Combo4->setCurrentIndex(-1);
    ui->Combo7->setCurrentIndex(-1);
}

void FormCoveredDate::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // showEvent comes again after every hide; the flag centres only the first time, so a window
    // the user moved stays where it was put.
    if (m_centred)
        return;
    m_centred = true;
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void FormCoveredDate::OpenDATECOver()
{
    bool readable = false;
    const std::optional<QString> period = SalaryPeriodStore::firstCurrent(&readable);
    // Not readable means the store could not be read, which is told apart from a readable store
    // that has no current period.
    if (!readable)
        return; // the label keeps its text
    ui->Label4->setText(period ? *period : QStringLiteral("Date NOT SET"));
}

bool FormCoveredDate::saveDateC()
{
    return SalaryPeriodStore::makeCurrent(sPeriodText);
}

void FormCoveredDate::StyledButton1_Click()
{
    // An empty choice would make a broken text the period of every later trip and pay row.
    for (QComboBox *combo : {ui->Combo2, ui->Combo3, ui->Combo4, ui->Combo5, ui->Combo6, ui->Combo7}) {
        // A box holding only spaces counts as empty; the first empty one, checked from Combo2 to
        // Combo7, takes the keyboard.
        if (Vb::trim(combo->currentText()).isEmpty()) {
            combo->setFocus();
            return;
        }
    }
    sPeriodText = ShellPeriod::periodText(ui->Combo2->currentText(), ui->Combo3->currentText(),
                                          ui->Combo4->currentText(), ui->Combo5->currentText(),
                                          ui->Combo6->currentText(), ui->Combo7->currentText());
    // On success the label shows the text just saved, trimmed, without reading the store again.
    if (saveDateC())
        ui->Label4->setText(Vb::trim(sPeriodText));
    else
        OpenDATECOver(); // the panel shows what is really current
    // The panel is shown whether or not the save succeeded, with the label telling which period
    // holds.
    ui->Picture1->show();
}

void FormCoveredDate::StyledButton2_Click()
{
    // With delete-on-close the deletion that close starts is deferred, so the signal is still sent
    // from a live object.
    close();
    Q_EMIT PeriodConfirmed();
}

void FormCoveredDate::StyledButton3_Click()
{
    ui->Picture1->hide();
}

void FormCoveredDate::Combo2_Click()
{
    // The month goes in as edit text, which proposes the value without making it a choice from the
    // TO list.
    ui->Combo5->setEditText(ui->Combo2->currentText());
}

void FormCoveredDate::Combo3_Click()
{
    // The TO day is whatever ShellPeriod::proposedToDay derives from the FROM day chosen.
    ui->Combo6->setEditText(ShellPeriod::proposedToDay(ui->Combo3->currentText()));
}

void FormCoveredDate::Combo4_Click()
{
    ui->Combo7->setEditText(ui->Combo4->currentText());
}

bool FormCoveredDate::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == ui->Label12 || watched == ui->Label13) && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Only a left release inside the label closes, so a press dragged off the label does
        // nothing.
        if (mouse->button() == Qt::LeftButton && static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint())) {
            close();
            return true;
        }
    }
    // All other events go on to the default handling.
    return QWidget::eventFilter(watched, event);
}
