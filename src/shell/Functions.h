#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <utility>

class QLineEdit;
class QListWidget;

// Services every trucking window shares: the local database and the type-ahead.
namespace Functions {

// Path of the local database file under the application folder.
QString databasePath();

// Opens the local database (created with the whole schema when the file is missing) into
// dbPayroll() and every row of the named table, in stored order, into rsShared().
// Returns false when the database or the table cannot be opened; rsShared() is then inactive.
bool OpenTable(const QString &table);

// The open local database, shared by every trucking window.
QSqlDatabase dbPayroll();
// The shared record set: the rows of the last OpenTable or of the caller's last query.
QSqlQuery &rsShared();

// Closes the local database (tests switch application folders between cases).
void closeDatabase();

using Conditions = QList<std::pair<QString, QVariant>>;
using Values = QList<std::pair<QString, QVariant>>;

// All columns (and the rowid) of the rows of one table whose given columns equal the given
// values, texts compared ignoring case; values are bound as parameters, rows in stored order.
// Texts are compared as given: callers trim where the window trims.
QList<QSqlRecord> selectRows(const QString &table, const Conditions &where = {});
// The first such row, or an empty record when there is none (check isEmpty()).
QSqlRecord firstRow(const QString &table, const Conditions &where);
// One column of every row, in stored order.
QStringList columnValues(const QString &table, const QString &column);

// Adds a row; returns its rowid, or -1 when the write failed.
qint64 insertRow(const QString &table, const Values &values);
// Changes the given columns of the row with that rowid.
bool updateRow(const QString &table, qint64 rowid, const Values &values);
// Deletes the row with that rowid.
bool deleteRow(const QString &table, qint64 rowid);

// The type-ahead: selects in lstList the first item that begins with txtText's text (ignoring
// case) and, unless bNoAutoComplete is set, completes the text with it and selects the part
// that was not typed. A call made while one runs does nothing.
void AutoComplete(QListWidget *lstList, QLineEdit *txtText);

// Selects the whole text of a text box.
void SelectAll(QLineEdit *txtText);

// Set by Delete or Backspace in a box's key handler: the next completion leaves the text alone.
inline bool bNoAutoComplete = false;
// True while AutoComplete changes the list and the box (list click handlers ignore the change).
inline bool bAutoCompleting = false;
// The payroll report's walk shared with the crew payroll window.
inline bool bPayrollReportOpen = false;
inline qint32 lPayrollRow = 0;

} // namespace Functions
