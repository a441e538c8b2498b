#pragma once

#include "triplist_range.h"
#include "triplist_rules.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class DataGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QWidget;
class StyledButton;

// What the trip status list and the trip expense report have in common, bound to the controls
// of either window: the date boxes with the TO proposal, the day list and its builder, the plate
// filter with its list, the two check boxes that exclude each other, the search, the record
// counter, the grid's popup menu and Delete key, deleting or re-dating the listed trip, the
// print preview and the copy into a workbook.
// A listed trip keeps its TripInfo rowid as its grid row's tag; rows without one (blank, TOTAL,
// billed trips, expense rows) name no trip. It is deleted or re-dated only while its rowid still
// holds the trip as listed.
class TripListFrame : public QObject
{
    Q_OBJECT

public:
    struct Controls
    {
        QComboBox *fromMonth, *fromDay, *fromYear; // Combo2, Combo3, Combo4
        QComboBox *toMonth, *toDay, *toYear;       // Combo5, Combo6, Combo7
        QRadioButton *allTrucks, *onePlate;        // Option1, Option2
        QComboBox *plate;                          // Combo1
        QCheckBox *check1, *check2;                // the source or view boxes
        DataGrid *grid;                            // listEntries
        QLabel *recSum;                            // lblRecSum
        QListWidget *dayList;                      // List1
        QPushButton *dayListBuilder;               // Command1
        QLabel *tripCount;                         // NumberTR
        StyledButton *search, *remove;             // ButSearch, ButDelete
        StyledButton *preview, *excelCopy;         // ButPrev, StyledButton1
    };

    // The controls of a trip list form: both forms name them alike.
    template <class Form>
    static Controls controlsOf(Form *ui)
    {
        return {ui->Combo2,  ui->Combo3,      ui->Combo4,  ui->Combo5,      ui->Combo6,       ui->Combo7,   ui->Option1,
                ui->Option2, ui->Combo1,      ui->Check1,  ui->Check2,      ui->listEntries,  ui->lblRecSum, ui->List1,
                ui->Command1, ui->NumberTR,   ui->ButSearch, ui->ButDelete, ui->ButPrev,      ui->StyledButton1};
    }

    // `fill` lists the trips of the day list (the window's OPENTrucExpense).
    TripListFrame(QWidget *window, const Controls &controls, std::function<void()> fill);

    // The search: with the three FROM boxes filled, builds the day list and fills the grid.
    void Search();
    // Builds the day list from the date boxes; a range that is not valid is said and lists none.
    bool BuildDayList();
    // Fills the plate list from the trucks.
    void LOADPlateNumbers();
    // "Record n of m".
    void ShowRecSum();
    // Deletes, or gives another date to, the trip of the grid's current row after asking.
    void DELrecsme();
    void EditDATEme();
    // Opens the print preview of the list under its title (range and trip count as shown).
    void Preview();
    // Copies the list into a workbook, its third column widened.
    void ExcelCopy();

    // The day texts of the last day list.
    QStringList days() const;
    // The plate the list is limited to (trimmed), none with "All Trucks".
    std::optional<QString> plateFilter() const;
    TripListRange::DateBoxes dateBoxes() const;

    // Grid helpers for the list builders.
    // Empties the grid and gives it these columns (caption and width only, as the lists add them).
    void setColumns(const std::vector<TripListRules::Column> &columns);
    // Appends a listed row under its day: the day text on the day's first row only, then these
    // cells, each aligned as its column says; returns its row.
    int appendDayRow(const QString &day, const QStringList &cells);
    // Appends a row of these cell texts, the rest empty; returns its row.
    int appendRow(const QStringList &cells);
    // The same, the first cell given apart from the others.
    int appendRow(const QString &first, const QStringList &rest);
    // Keeps the trip with its row.
    void setRowTrip(int row, const TripStore::StatusTrip &trip);
    // The grid's width in twips.
    void setGridWidthTwips(int twips);

    QMenu *popup() const { return m_popup; }

private:
    void fromDayChosen();
    void plateOptionClicked();
    void gridKeyDown(int &keyCode, int shift);
    void gridMouseUp(int button, int shift, float x, float y);
    // The trip of the current row, after checking it is still stored as listed; none (and the
    // user told) otherwise.
    std::optional<TripStore::StatusTrip> currentTrip();

    QWidget *m_window;
    Controls m_c;
    std::function<void()> m_fill;
    std::vector<TripListRules::Column> m_columns; // of the list being built
    QString m_lastDay;                            // the day of its last row
    QHash<qint64, TripStore::StatusTrip> m_trips;     // the listed trips by rowid
    QMenu *m_popup = nullptr;
};
