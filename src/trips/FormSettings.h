#pragma once

#include "ChildHostWindow.h"

#include <array>
#include <memory>

namespace Ui {
class FormSettings;
}
namespace WageRateStore {
struct Rates;
}

class QKeyEvent;
class QLabel;
class QLineEdit;

// The master data window ("Settings"): trucks with their standing crews, salary rates per wage
// route and truck type, and customers with their wage routes, one tab each. A child of the
// main window, opened by the ribbon's TRUCK PERSONNELS, SALARIES and CUSTOMERS buttons.
class FormSettings : public ChildHost::Window
{
    Q_OBJECT

public:
    enum Tab { TruckPersonnels = 0, SalariesAndWages = 1, Customers = 2 };

    explicit FormSettings(QWidget *parent = nullptr);
    ~FormSettings() override;

    // Makes a tab (0 trucks, 1 salaries, 2 customers) the current one; the fields keep their texts.
    Q_INVOKABLE void showTab(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Window (FormSettings.cpp)
    void Form_Load();
    void watchBoxes();
    bool handleKey(QObject *watched, QKeyEvent *event);

    // Trucks and crews (FormSettings_trucks.cpp)
    void LOADPlateNumbers();
    void LOADTRuckWHeel();
    void LOADPersonelsTypes();
    void helperCountPicked(int index);
    void showHelpers(const QString &count);
    void searchTruck();
    void saveTruck();
    void deleteTruck();
    void newTruck();
    bool truckFieldsFilled() const;

    // Customers (FormSettings_customers.cpp)
    void setUpGrid();
    void LoadEntries();
    void loadCustomers();
    void customerChanged();
    void customerListRowChanged(int row);
    void customerListFocus();
    bool customerKey(QKeyEvent *event);
    bool customerListKey(QKeyEvent *event);
    void customerEnter();
    void gridClick();
    void saveCustomer();
    void deleteCustomer();
    void newCustomer();

    // Salary rates (FormSettings_rates.cpp)
    void LOADComboOrigin();
    void SearchORIGIN();
    WageRateStore::Rates ratesOnScreen(int row) const;
    void saveRates();
    void newRates();

    struct RateRow
    {
        QLabel *truckType;                // its text is the truck type the rates are stored under
        std::array<QLineEdit *, 6> boxes; // driver, then helpers 1 to 5
    };

    std::unique_ptr<Ui::FormSettings> ui;
    std::array<QLineEdit *, 5> m_helperBoxes{}; // helper 1 to 5
    std::array<RateRow, 4> m_rateRows{};
    bool m_fillingCustomer = false; // a grid row is being copied into the fields
};
