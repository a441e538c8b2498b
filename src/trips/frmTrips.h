#pragma once

#include "ChildHostWindow.h"
#include "FunctionsBoxes.h"

#include <QList>

#include <array>
#include <memory>

namespace Ui {
class frmTrips;
}
namespace LocalDb {
enum class Write;
}
namespace PayRowStore {
struct PayRow;
}
namespace TripExpenseStore {
struct Expense;
}
namespace TripStore {
struct Trip;
}

class QKeyEvent;
class QLineEdit;

// Trip entry ("Trip Entry"): one trip ticket at a time with its crew and their pay, customer,
// route, cases, allowance, expenses and gate pass; the salary, expense and gate pass panels;
// and the printed ticket. A child of the main window, opened by the ribbon's ENTRY button.
class frmTrips : public ChildHost::Window
{
    Q_OBJECT

public:
    explicit frmTrips(QWidget *parent = nullptr);
    ~frmTrips() override;

    // The number of helpers of the crew on screen (0 to 5), as last set or recomputed.
    int HelperCount() const { return m_helperCount; }

    // Loads the rates of the wage route and truck type into the rate and pay boxes.
    void OPENWAGES();
    // Stores the open trip; false when the write failed.
    bool saveTripsInfo();
    // Finds the trip of the window's key and fills the window, or empties the trip's fields.
    void SearchTRIPexist();
    // Fills the trip-date list with the dates of every trip.
    void LOADdateTime();
    // The employee check of one crew member: Names is the trimmed name, TXT its box and
    // txtSet the box that takes the focus when the name is known.
    void OpenEXIST(const QString &Names, QLineEdit *TXT, QWidget *txtSet);
    // Adds one person's pay row for the trip on screen unless one is stored; a failed write is
    // said.
    void SAVEPayroll(const QString &TXTName, const QString &TXTSalary);
    // Adds the pay rows of the crew on screen; false when the write failed.
    bool SAVEPayrolls();
    // Marks one crew member by whether the pay row of the trip exists.
    void PayrollExist(const QString &Ename, QLineEdit *TXT, QLineEdit *TXTS);
    // Loads the open trip's stored expenses into the expense panel.
    void OPENTrucExpense();
    // Adds or rewrites the open trip's expense row; false when the write failed.
    bool SAVETrucExpense();
    // Looks the gate pass number up in the chosen source and fills the window.
    void SearchTRIPexistGatePass();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct CrewMember
    {
        QLineEdit *name;
        QLineEdit *pay;
    };
    using AmountBoxes = Boxes::AmountBoxes;

    // Window (frmTrips.cpp)
    void Form_Load();
    void NewTrip();
    void EmptyTrip();
    void Preview();
    void dateCheck();
    void loadCoveredDates();
    void loadOrigins();
    bool handleEnter(QObject *watched);
    bool amountsTaken(const AmountBoxes &boxes);

    // Trip records (frmTrips_records.cpp)
    void SaveTrip();
    void SearchTrip();
    bool keyFieldsFilled() const;
    void invalidNull();
    void saveFailed();
    bool prepareSalaryPanel();
    TripStore::Trip tripOnScreen() const;
    void showSaved(LocalDb::Write write);
    void resetTripFields();
    void tripNotFound();
    void fillFromTrip(const TripStore::Trip &row, bool withPlate);

    // Crew (frmTrips_crew.cpp)
    void PlateChoice();
    void greyCrew();
    int countHelpers() const;

    // Customer and rates (frmTrips_customer.cpp)
    void CustomerLookup();
    void WageRouteLookup();
    void customerChanged();
    void customerListRowChanged(int row);
    void customerListFocus();
    bool customerKey(QKeyEvent *event);
    bool customerListKey(QKeyEvent *event);

    // Crew pay (frmTrips_pay.cpp)
    void CrewCheck();
    void SalarySave();
    PayRowStore::PayRow payRowOnScreen(const QString &name, const QString &salary) const;
    // Whether the pay of every named crew member (or of `only`) may be stored.
    bool crewPayTaken(const CrewMember *only = nullptr);
    bool crewKey(QLineEdit *box, QKeyEvent *event);

    // Expenses (frmTrips_expenses.cpp)
    void OpenExpensePanel();
    void ExpenseSave();
    void runningTotal();
    void balanceChanged();
    QStringList expenseTexts() const;
    TripExpenseStore::Expense expenseOnScreen() const;

    // Gate pass (frmTrips_gatepass.cpp)
    void ShowGatePass();
    void gatePassChanged();
    void gatePassOptionClicked();

    std::unique_ptr<Ui::frmTrips> ui;
    std::array<CrewMember, 6> m_crew{};        // driver, helpers 1 to 5
    std::array<QLineEdit *, 6> m_expenseBoxes{}; // the six amounts of the expense panel
    AmountBoxes m_expenseAmounts;                // the same with their captions
    AmountBoxes m_tripAmounts;                   // allowance, expenses and balance
    AmountBoxes m_crewRates;                     // the driver's pay and the helpers' rate
    QList<QWidget *> m_editColoured;           // boxes that turn light yellow while edited
    int m_helperCount = 0;
};
