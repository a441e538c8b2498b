#pragma once

#include <QSqlDatabase>
#include <QSqlDriver>

#include "SocketWatch.h"

// A Qt Sql driver that runs the connection of another driver (ODBC) and gives every call that
// waits on the server (statements, fetching rows, transactions, catalogue look-ups) a time limit
// counted here, on the client: a driver's own query time-out is left to the server, which a
// server that stopped answering never applies. When the time runs out the call fails with a
// connection error and the connection counts as lost: every later call fails at once, as on a
// connection that dropped. Opening it again starts afresh.
//
// The wrapped connection is one of Qt's named connections, handed in and removed by the owner
// after this driver: Qt destroys drivers while it holds its lock on the named connections, so
// this driver never looks a name up.
class TimedSqlDriver final : public QSqlDriver
{
    Q_OBJECT
public:
    TimedSqlDriver(const QSqlDatabase &inner, int timeOutSeconds, QObject *parent = nullptr);
    ~TimedSqlDriver() override;

    void setTimeOutSeconds(int seconds) { m_timeOut = seconds; }
    // The error of a call that ran out of time, and of every call after it.
    QSqlError lostError() const;

    // Runs one call that may wait on the server under the time limit. False, with the connection
    // lost, when the time ran out (or it was lost before: the call is then not made).
    template <typename Call>
    bool run(Call &&call) const
    {
        if (m_lost)
            return false;
        SocketWatch::Deadline deadline(m_sockets, std::chrono::seconds(m_timeOut));
        call();
        if (deadline.expired())
            const_cast<TimedSqlDriver *>(this)->lose();
        return !m_lost;
    }

    // The wrapped connection.
    QSqlDatabase inner() const { return m_inner; }

    bool hasFeature(DriverFeature feature) const override;
    bool open(const QString &db, const QString &user, const QString &password, const QString &host, int port,
              const QString &options) override;
    void close() override;
    QSqlResult *createResult() const override;
    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
    QStringList tables(QSql::TableType type) const override;
    QSqlIndex primaryIndex(const QString &table) const override;
    QSqlRecord record(const QString &table) const override;
    QString formatValue(const QSqlField &field, bool trimStrings) const override;
    QString escapeIdentifier(const QString &identifier, IdentifierType type) const override;
    bool isIdentifierEscaped(const QString &identifier, IdentifierType type) const override;
    QString stripDelimiters(const QString &identifier, IdentifierType type) const override;
    int maximumIdentifierLength(IdentifierType type) const override;
    QVariant handle() const override;

private:
    void lose();
    bool transaction(bool (QSqlDatabase::*step)());

    QSqlDatabase m_inner;
    int m_timeOut;
    SocketWatch::Sockets m_sockets; // opened by the wrapped driver for this connection
    bool m_lost = false;
};
