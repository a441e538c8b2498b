#include "Functions.h"

#include "AppFolder.h"
#include "LocalDatabase.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlError>
#include <QSqlField>

static void initShellResources()
{
    Q_INIT_RESOURCE(shellcore);
}

namespace {

const QString kConnection = QStringLiteral("dbPayroll");

QSqlQuery &sharedQuery()
{
    static QSqlQuery *query = new QSqlQuery; // lives as long as the program, as the record set did
    return *query;
}

QString schemaSql()
{
    initShellResources();
    QFile f(QStringLiteral(":/shell/localdb.sql"));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

bool ensureOpen()
{
    QSqlDatabase db = QSqlDatabase::contains(kConnection) ? QSqlDatabase::database(kConnection, false)
                                                          : QSqlDatabase();
    if (db.isValid() && db.isOpen() && db.databaseName() == Functions::databasePath())
        return true;
    sharedQuery() = QSqlQuery();
    db = LocalDatabase::open(kConnection, Functions::databasePath(), schemaSql());
    return db.isValid() && db.isOpen();
}

QString whereClause(const Functions::Conditions &where)
{
    if (where.isEmpty())
        return QString();
    QStringList parts;
    for (const auto &c : where)
        parts.append(c.first + QStringLiteral(" = ? COLLATE UNICASE"));
    return QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

} // namespace

namespace Functions {

QString databasePath()
{
    return AppFolder::file(QStringLiteral("Database/PayrollBilling1.db"));
}

bool OpenTable(const QString &table)
{
    sharedQuery() = QSqlQuery();
    if (!ensureOpen())
        return false;
    QSqlQuery q(dbPayroll());
    if (!q.exec(QStringLiteral("SELECT rowid AS rowid, * FROM ") + table + QStringLiteral(" ORDER BY rowid")))
        return false;
    sharedQuery() = std::move(q);
    return true;
}

QSqlDatabase dbPayroll()
{
    ensureOpen();
    return QSqlDatabase::database(kConnection, false);
}

QSqlQuery &rsShared()
{
    return sharedQuery();
}

void closeDatabase()
{
    sharedQuery() = QSqlQuery();
    if (QSqlDatabase::contains(kConnection)) {
        {
            QSqlDatabase db = QSqlDatabase::database(kConnection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(kConnection);
    }
}

QList<QSqlRecord> selectRows(const QString &table, const Conditions &where)
{
    QList<QSqlRecord> rows;
    if (!ensureOpen())
        return rows;
    QSqlQuery q(dbPayroll());
    q.prepare(QStringLiteral("SELECT rowid AS rowid, * FROM ") + table + whereClause(where)
              + QStringLiteral(" ORDER BY rowid"));
    for (const auto &c : where)
        q.addBindValue(c.second);
    if (!q.exec())
        return rows;
    while (q.next())
        rows.append(q.record());
    return rows;
}

QSqlRecord firstRow(const QString &table, const Conditions &where)
{
    const QList<QSqlRecord> rows = selectRows(table, where);
    return rows.isEmpty() ? QSqlRecord() : rows.first();
}

QStringList columnValues(const QString &table, const QString &column)
{
    QStringList out;
    if (!ensureOpen())
        return out;
    QSqlQuery q(dbPayroll());
    if (!q.exec(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table + QStringLiteral(" ORDER BY rowid")))
        return out;
    while (q.next())
        out.append(q.value(0).toString());
    return out;
}

qint64 insertRow(const QString &table, const Values &values)
{
    if (!ensureOpen())
        return -1;
    QStringList cols, marks;
    for (const auto &v : values) {
        cols.append(v.first == QStringLiteral("Return") ? QStringLiteral("\"Return\"") : v.first);
        marks.append(QStringLiteral("?"));
    }
    QSqlQuery q(dbPayroll());
    q.prepare(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + cols.join(u',')
              + QStringLiteral(") VALUES (") + marks.join(u',') + u')');
    for (const auto &v : values)
        q.addBindValue(v.second);
    if (!q.exec())
        return -1;
    return q.lastInsertId().toLongLong();
}

bool updateRow(const QString &table, qint64 rowid, const Values &values)
{
    if (!ensureOpen())
        return false;
    QStringList sets;
    for (const auto &v : values)
        sets.append((v.first == QStringLiteral("Return") ? QStringLiteral("\"Return\"") : v.first) + QStringLiteral(" = ?"));
    QSqlQuery q(dbPayroll());
    q.prepare(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(u',')
              + QStringLiteral(" WHERE rowid = ?"));
    for (const auto &v : values)
        q.addBindValue(v.second);
    q.addBindValue(rowid);
    return q.exec() && q.numRowsAffected() == 1;
}

bool deleteRow(const QString &table, qint64 rowid)
{
    if (!ensureOpen())
        return false;
    QSqlQuery q(dbPayroll());
    q.prepare(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE rowid = ?"));
    q.addBindValue(rowid);
    return q.exec() && q.numRowsAffected() == 1;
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
