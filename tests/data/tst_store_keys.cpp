#include "BillingStore.h"
#include "CustomerStore.h"
#include "DeductionStore.h"
#include "EmployeeStore.h"
#include "LocalDb.h"
#include "PayRowStore.h"
#include "PayrollPersonStore.h"
#include "RowMapping.h"
#include "SalaryPeriodStore.h"
#include "TestSupport.h"
#include "TripExpenseStore.h"
#include "TripStore.h"
#include "TruckStore.h"
#include "WageRateStore.h"

#include <functional>
#include <optional>

using LocalDb::Removal;
using LocalDb::Write;

namespace {

// The values of a case's columns, in the order the case names them.
using Values = QStringList;
using Found = std::optional<QString>;

enum Kind {
    Key,      // part of the key, compared ignoring case
    ExactKey, // part of the key, compared exactly: another case is another row
    NotKey,   // a row that differs here only is the same row
};

struct Column
{
    const char *name;
    QString value, other;
    Kind kind = Key;
};

// One table as its store writes and reads it. The mark is a text the row holds apart from the
// columns named, so that a reader shows which row it found.
struct StoreCase
{
    const char *name;
    const char *table; // whose rows are counted
    QList<Column> columns;
    bool keepsMark; // rows written with different marks read back differently
    std::function<bool(const Values &, const QString &mark)> write;
    std::function<Found(const Values &)> found; // what the store's reader finds for the values
    // Empty where the program changes, or deletes, no row of the table found by its key.
    std::function<bool(const Values &, const QString &mark)> change;
    std::function<bool(const Values &)> remove;
};

template <class Row, class Field>
Found fieldOf(const std::optional<Row> &row, Field Row::*field)
{
    return row ? Found((*row).*field) : std::nullopt;
}

bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// ---- trips and their expenses

TripStore::Trip trip(const QString &group, const QString &date, const QString &plate, const QString &number)
{
    TripStore::Trip t;
    t.PersonelTypes = group;
    t.Tripdate = date;
    t.truckNumber = plate;
    t.TimeTime = number;
    t.Particulars = QStringLiteral("Abacus Trading   (2)");
    t.Cases = QStringLiteral("120");
    t.ECOde = QStringLiteral("777");
    return t;
}

bool saveTrip(const Values &v, const QString &mark)
{
    TripStore::Trip t = trip(v[0], v[1], v[2], v[3]);
    t.coverdate = v[4];
    t.tripamount = mark;
    return TripStore::save(t) != Write::Failed;
}

// Trip entry stores a trip's expenses with the trip.
bool saveExpense(const Values &v, const QString &mark)
{
    TripExpenseStore::Expense e;
    e.Tdate = v[0];
    e.PlateNumber = v[1];
    e.TTime = v[2];
    e.GasOil = mark;
    return TripStore::saveWithExpense(trip(v[3], v[0], v[1], v[2]), e) != Write::Failed;
}

// ---- pay rows

// The crew payroll lists a person's rows of a period; a trip's row is the one of its date and
// trip number.
std::optional<PayRowStore::PayRow> listedPay(const QString &name, const QString &period, const QString &date = {},
                                             const QString &number = {})
{
    for (const PayRowStore::PayRow &row : PayRowStore::ofPerson(name, period)) {
        if (same(row.DateTrip, date) && same(row.Ptime, number))
            return row;
    }
    return std::nullopt;
}

bool addTripPay(const Values &v, const QString &mark)
{
    PayRowStore::PayRow p;
    p.DateTrip = v[0];
    p.Ptime = v[1];
    p.coverdate = v[2];
    p.ECOde = v[3];
    p.truckNumber = v[4];
    p.Amount = mark;
    return PayRowStore::addTripPay(p) != Write::Failed;
}

// An office pay row and its settlement: the row's amount and status, and the statuses of the
// person's deductions of the period.
Found officePay(const Values &v)
{
    const auto pay = listedPay(v[0], v[1]);
    if (!pay)
        return std::nullopt;
    QString state = pay->Amount + u' ' + pay->Status;
    for (const DeductionStore::Deduction &d : DeductionStore::ofPerson(v[0], v[1]))
        state += u' ' + d.Status;
    return state;
}

// ---- deductions

std::optional<DeductionStore::Deduction> listedDeduction(const Values &v)
{
    for (const DeductionStore::Deduction &d : DeductionStore::listed(v[0], DeductionStore::kNotPaid, v[3])) {
        if (same(d.DDate, v[1]) && same(d.DType, v[2]))
            return d;
    }
    return std::nullopt;
}

bool addDeduction(const Values &v, const QString &mark)
{
    return DeductionStore::addAmount({0, v[0], v[1], v[2], mark.toDouble(), QString(), v[3], {}});
}

// ---- master data

bool saveEmployee(const Values &v, const QString &mark)
{
    EmployeeStore::Employee e;
    e.ECode = v[0];
    e.EName = v[1];
    e.EAddress = mark;
    return EmployeeStore::save(e, {});
}

bool saveTruck(const Values &v, const QString &mark)
{
    TruckStore::Truck t;
    t.PlateNumber = v[0];
    t.Perdonels = v[1];
    t.Driver = mark;
    return TruckStore::save(t) != Write::Failed;
}

bool saveCustomer(const Values &v, const QString &mark)
{
    return CustomerStore::save({0, v[0], v[1], mark}) != Write::Failed;
}

bool saveRates(const Values &v, const QString &mark)
{
    WageRateStore::Rates r;
    r.TruckTypes = v[1];
    r.DriverSalary = mark;
    return WageRateStore::saveRoute(v[0], {r});
}

// Found when the store lists the value; such rows hold no mark.
Found listedIn(const QStringList &list, const QString &value, Qt::CaseSensitivity cs = Qt::CaseInsensitive)
{
    return list.contains(value, cs) ? Found(QString()) : std::nullopt;
}

const QList<StoreCase> &stores()
{
    static const QList<StoreCase> cases{
        {"trips", "TripInfo",
         {{"PersonelTypes", "694 Quarlo (Tremo)", "Other Firm"},
          {"Tripdate", "03/02/2026", "03/03/2026"},
          {"truckNumber", "Abc-123", "Wng-777"},
          {"TimeTime", "1", "2"},
          {"coverdate", "March 1-7, 2026", "March 8-14, 2026", NotKey}},
         true, saveTrip,
         [](const Values &v) { return fieldOf(TripStore::find(v[0], v[1], v[2], v[3]), &TripStore::Trip::tripamount); },
         saveTrip,
         // The trip lists delete the trip they list.
         [](const Values &v) {
             const auto t = TripStore::find(v[0], v[1], v[2], v[3]);
             return t
                    && TripStore::remove({t->rowid, t->Tripdate, t->truckNumber, t->Particulars, t->Cases, t->ECOde})
                           == Removal::Deleted;
         }},

        // Two trips that differ in personnel group only share one expense row.
        {"trip expenses", "TruckTripExpense",
         {{"Tdate", "03/02/2026", "03/03/2026"},
          {"PlateNumber", "Abc-123", "Wng-777"},
          {"TTime", "1", "2"},
          {"PersonelTypes of the trip", "694 Quarlo (Tremo)", "Other Firm", NotKey}},
         true, saveExpense,
         [](const Values &v) {
             return fieldOf(TripExpenseStore::find(v[0], v[1], v[2]), &TripExpenseStore::Expense::GasOil);
         },
         saveExpense, {}},

        // Trip entry adds a person's pay of a trip once, whatever the truck; the crew payroll
        // edits and deletes the rows it lists.
        {"crew pay rows", "Payrolls",
         {{"DateTrip", "03/02/2026", "03/03/2026"},
          {"Ptime", "1", "2"},
          {"coverdate", "March 1-7, 2026", "March 8-14, 2026"},
          {"ECOde", "Niño Peña", "Juan Cruz"},
          {"truckNumber", "Abc-123", "Wng-777", NotKey}},
         true, addTripPay,
         [](const Values &v) { return fieldOf(listedPay(v[3], v[2], v[0], v[1]), &PayRowStore::PayRow::Amount); },
         [](const Values &v, const QString &mark) {
             const auto row = listedPay(v[3], v[2], v[0], v[1]);
             return row && PayRowStore::setAmount(*row, mark) == Write::Updated;
         },
         [](const Values &v) {
             const auto row = listedPay(v[3], v[2], v[0], v[1]);
             return row && PayRowStore::remove(*row) == Removal::Deleted;
         }},

        // One office payslip per person and period; settling the period marks its rows paid.
        {"office pay rows", "Payrolls",
         {{"ECOde", "Ana Reyes", "Niño Peña"}, {"coverdate", "March 1-7, 2026", "March 8-14, 2026"}},
         true,
         [](const Values &v, const QString &mark) {
             return PayRowStore::addOfficePay(v[0], v[1], mark, mark.toDouble()) != Write::Failed;
         },
         officePay, [](const Values &v, const QString &) { return PayRowStore::markPaid(v[0], v[1], true); },
         [](const Values &v) {
             const auto row = listedPay(v[0], v[1]);
             return row && PayRowStore::remove(*row) == Removal::Deleted;
         }},

        // The deductions window adds an amount into the equal unpaid row and deletes the row
        // it lists.
        {"deductions", "DeductionsInfo",
         {{"DName", "Niño Peña", "Juan Cruz"},
          {"DDate", "03/02/2026", "03/03/2026"},
          {"DType", "Advance", "Loans"},
          {"DateCover", "March 1-7, 2026", "March 8-14, 2026"}},
         true, addDeduction,
         [](const Values &v) -> Found {
             const auto d = listedDeduction(v);
             return d ? Found(QString::number(d->DAmount)) : std::nullopt;
         },
         addDeduction,
         [](const Values &v) {
             const auto d = listedDeduction(v);
             return d && DeductionStore::remove(*d) == Removal::Deleted;
         }},

        // A save under a stored code edits that employee, whatever the name.
        {"employees", "EmployeeInfo",
         {{"ECode", "Emp-0001", "Emp-0002"}, {"EName", "Niño Peña", "Juan Cruz", NotKey}},
         true, saveEmployee,
         [](const Values &v) { return fieldOf(EmployeeStore::findByCode(v[0]), &EmployeeStore::Employee::EAddress); },
         saveEmployee,
         [](const Values &v) {
             const auto e = EmployeeStore::findByCodeAndName(v[0], v[1]);
             return e && EmployeeStore::remove(*e) == Removal::Deleted;
         }},

        {"trucks", "TruckPersonel",
         {{"PlateNumber", "Abc-123", "Wng-777"}, {"Perdonels", "694 Quarlo (Tremo)", "Other Firm", NotKey}},
         true, saveTruck, [](const Values &v) { return fieldOf(TruckStore::find(v[0]), &TruckStore::Truck::Driver); },
         saveTruck, [](const Values &v) { return TruckStore::remove(v[0]) == Removal::Deleted; }},

        // A customer is deleted under its name and wage route.
        {"customers", "Cwages",
         {{"Customer", "Compañía Ñandú", "Abacus Trading"}, {"Wages", "North Route", "South Route", NotKey}},
         true, saveCustomer,
         [](const Values &v) -> Found {
             const auto c = CustomerStore::find(v[0]);
             return c ? c->Source : std::nullopt;
         },
         saveCustomer, [](const Values &v) { return CustomerStore::remove(v[0], v[1]) == Removal::Deleted; }},

        {"wage routes", "PointOrigin",
         {{"POriginName", "Ruta Ñ", "North Route"}},
         false, [](const Values &v, const QString &) { return WageRateStore::saveRoute(v[0], {}); },
         [](const Values &v) { return listedIn(WageRateStore::routes(), v[0]); }, {}, {}},

        {"rates", "SalariesWages",
         {{"POriginCode", "Ruta Ñ", "North Route"}, {"TruckTypes", "10 Wheels", "Forward"}},
         true, saveRates,
         [](const Values &v) { return fieldOf(WageRateStore::find(v[0], v[1]), &WageRateStore::Rates::DriverSalary); },
         saveRates, {}},

        {"payees", "PayrollPersonels",
         {{"Names", "Niño Peña", "Juan Cruz"}},
         false, [](const Values &v, const QString &) { return PayrollPersonStore::addIfMissing(v[0]); },
         [](const Values &v) { return PayrollPersonStore::contains(v[0]) ? Found(QString()) : std::nullopt; }, {}, {}},

        // A period text entered again while current stays the one row; another case is another
        // period.
        {"salary periods", "DateCover",
         {{"CoveredDate", "March 1-7, 2026", "March 8-14, 2026", ExactKey}},
         false, [](const Values &v, const QString &) { return SalaryPeriodStore::makeCurrent(v[0]); },
         [](const Values &v) { return listedIn(SalaryPeriodStore::periods(), v[0], Qt::CaseSensitive); }, {}, {}},

        // Filled by another program; the first billing of a gate pass counts, read alike by
        // the gate pass search and the trip status list.
        {"billings", "Billings",
         {{"Phealth", "100231", "100232"}},
         true,
         [](const Values &v, const QString &mark) {
             const BillingStore::Billing b{0, v[0], QStringLiteral("03/02/2026"), QStringLiteral("Abc-123"),
                                           QStringLiteral("Abacus Trading"), QStringLiteral("120"), mark};
             return LocalDb::insertRow(QStringLiteral("Billings"), LocalDb::valuesOf(b)) > 0;
         },
         [](const Values &v) -> Found {
             const Found searched = fieldOf(BillingStore::find(v[0]), &BillingStore::Billing::Status);
             const Found listed = BillingStore::references({v[0]}).value(0);
             return searched == listed ? searched : Found(QStringLiteral("readers differ"));
         },
         {}, {}},
    };
    return cases;
}

Values valuesOf(const StoreCase &s)
{
    Values v;
    for (const Column &c : s.columns)
        v.append(c.value);
    return v;
}

// The value in other capitals; empty when it has no letters.
QString otherCase(const QString &value)
{
    const QString upper = value.toUpper();
    return upper != value ? upper : value.toLower() != value ? value.toLower() : QString();
}

int rowCount(const StoreCase &s)
{
    return int(LocalDb::selectRows(QLatin1String(s.table)).size());
}

} // namespace

namespace QTest {
template <>
char *toString(const Found &found)
{
    return found ? toString(*found) : qstrdup("nothing found");
}
} // namespace QTest

// Every table the program writes keeps its rows apart by the whole of their key: two rows that
// differ in one key column only stay two rows, and each is found, changed and deleted as
// itself; rows that differ in case only (where the key ignores it), or only outside the key,
// are one row.
class TestStoreKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { LocalDb::close(); }

    void rowsDifferingInOneColumn_data()
    {
        QTest::addColumn<int>("store");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("other"); // the second row's value of the column
        QTest::addColumn<bool>("sameRow");
        for (int i = 0; i < stores().size(); ++i) {
            const StoreCase &s = stores().at(i);
            for (int c = 0; c < s.columns.size(); ++c) {
                const Column &column = s.columns.at(c);
                QTest::addRow("%s: %s%s", s.name, column.name, column.kind == NotKey ? ", not in the key" : "")
                    << i << c << column.other << (column.kind == NotKey);
                const QString cased = otherCase(column.value);
                if (column.kind != NotKey && !cased.isEmpty())
                    QTest::addRow("%s: %s in other capitals", s.name, column.name) << i << c << cased << (column.kind == Key);
            }
        }
    }
    void rowsDifferingInOneColumn()
    {
        QFETCH(int, store);
        QFETCH(int, column);
        QFETCH(QString, other);
        QFETCH(bool, sameRow);
        TestSupport::TempAppFolder app;
        const StoreCase &s = stores().at(store);
        const Values a = valuesOf(s);
        Values b = a;
        b[column] = other;

        QVERIFY(s.write(a, QStringLiteral("100")));
        Found foundA = s.found(a);
        QVERIFY(foundA);
        QVERIFY(s.write(b, QStringLiteral("200")));
        if (sameRow) {
            QCOMPARE(rowCount(s), 1);
            QVERIFY(s.found(a));
            QCOMPARE(s.found(b), s.found(a));
            return;
        }
        QCOMPARE(rowCount(s), 2);
        QCOMPARE(s.found(a), foundA);
        Found foundB = s.found(b);
        QVERIFY(foundB);
        if (s.keepsMark)
            QVERIFY2(foundB != foundA, qPrintable(*foundB));

        if (s.change) {
            QVERIFY(s.change(b, QStringLiteral("300")));
            QCOMPARE(s.found(a), foundA);
            QVERIFY(s.found(b) && s.found(b) != foundB);
            foundB = s.found(b);
            QVERIFY(s.change(a, QStringLiteral("400")));
            QCOMPARE(s.found(b), foundB);
            QVERIFY(s.found(a) && s.found(a) != foundA);
            foundA = s.found(a);
            QCOMPARE(rowCount(s), 2);
        }
        if (s.remove) {
            QVERIFY(s.remove(b));
            QVERIFY(!s.found(b));
            QCOMPARE(s.found(a), foundA);
            QCOMPARE(rowCount(s), 1);
            QVERIFY(s.remove(a));
            QVERIFY(!s.found(a));
            QCOMPARE(rowCount(s), 0);
        }
    }
};

PB_TEST_MAIN(TestStoreKeys)
#include "tst_store_keys.moc"
