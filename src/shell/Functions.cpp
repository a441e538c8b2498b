#include "Functions.h"

#include "LocalDb.h"

#include <QLineEdit>
#include <QListWidget>

namespace {

QSqlQuery &sharedQuery()
{
    static QSqlQuery *query = new QSqlQuery; // lives as long as the program, as the record set did
    return *query;
}

} // namespace

namespace Functions {

QString databasePath()
{
    return LocalDb::filePath();
}

bool OpenTable(const QString &table)
{
    sharedQuery() = QSqlQuery();
    QSqlDatabase db = LocalDb::database();
    if (!db.isOpen())
        return false;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT rowid AS rowid, * FROM ") + table + QStringLiteral(" ORDER BY rowid")))
        return false;
    sharedQuery() = std::move(q);
    return true;
}

QSqlDatabase dbPayroll()
{
    return LocalDb::database();
}

QSqlQuery &rsShared()
{
    return sharedQuery();
}

void closeDatabase()
{
    sharedQuery() = QSqlQuery();
    LocalDb::close();
}

QList<QSqlRecord> selectRows(const QString &table, const Conditions &where)
{
    return LocalDb::selectRows(table, where);
}

QSqlRecord firstRow(const QString &table, const Conditions &where)
{
    return LocalDb::firstRow(table, where);
}

QStringList columnValues(const QString &table, const QString &column)
{
    return LocalDb::columnValues(table, column);
}

qint64 insertRow(const QString &table, const Values &values)
{
    return LocalDb::insertRow(table, values);
}

bool updateRow(const QString &table, qint64 rowid, const Values &values)
{
    return LocalDb::updateRow(table, rowid, values);
}

bool deleteRow(const QString &table, qint64 rowid)
{
    return LocalDb::deleteRow(table, rowid);
}

void AutoComplete(QListWidget *lstList, QLineEdit *txtText)
{
    static bool bBusy = false;
    if (bBusy)
        return;
    bAutoCompleting = true;
    bBusy = true;

    const QString typed = txtText->text();
    int found = -1;
    if (!typed.isEmpty()) {
        for (int i = 0; i < lstList->count(); ++i) {
            if (lstList->item(i)->text().startsWith(typed, Qt::CaseInsensitive)) {
                found = i;
                break;
            }
        }
    }
    lstList->setCurrentRow(found);
    if (found < 0)
        lstList->clearSelection();

    if (!bNoAutoComplete && found >= 0) {
        const int n = int(typed.size());
        const QString item = lstList->item(found)->text();
        txtText->setText(item);
        txtText->setSelection(n, int(item.size()) - n);
    }

    bNoAutoComplete = false;
    bBusy = false;
    bAutoCompleting = false;
}

void SelectAll(QLineEdit *txtText)
{
    txtText->setSelection(0, int(txtText->text().size()));
}

} // namespace Functions
