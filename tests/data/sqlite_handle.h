#pragma once

#include "LocalDb.h"

#include <QSqlDriver>

#include <sqlite3.h>

// The SQLite handle of the program's connection, for looking at what it runs.
inline sqlite3 *localDbHandle()
{
    const QSqlDatabase db = LocalDb::database();
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(v.constData());
}

// Whether a statement of the program's connection has begun and not been read to its end.
inline bool anyStatementRunning()
{
    sqlite3 *handle = localDbHandle();
    for (sqlite3_stmt *s = sqlite3_next_stmt(handle, nullptr); s; s = sqlite3_next_stmt(handle, s)) {
        if (sqlite3_stmt_busy(s))
            return true;
    }
    return false;
}
