/*
 * Wraps a QSqlDatabase connection as a Qt Sql driver: each result hands its statement to a
 * QSqlQuery on that connection, and every call that may wait on the server goes through the
 * driver's run(), which arms a deadline on the sockets the wrapped connection opened. open() finds
 * those sockets by comparing the process's open sockets before and after the wrapped open(). A
 * call that runs out of time marks the driver lost. After every statement or fetch, each result
 * copies the wrapped query's position, activity and error into its own state.
 */
#include "TimedSqlDriver.h"

#include <QSqlError>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

namespace {

// A result that runs its statement as a query of the wrapped connection, each call that may
// wait on the server under the driver's time limit.
class TimedSqlResult final : public QSqlResult
{
public:
    // The inner query is made on the wrapped connection, so its statements go to the wrapped
    // driver and not back through this one.
    explicit TimedSqlResult(const TimedSqlDriver *driver)
        : QSqlResult(driver)
        , m_driver(driver)
        , m_inner(driver->inner())
    {
    }

    QVariant handle() const override
    {
        return m_inner.result() ? m_inner.result()->handle() : QVariant();
    }

protected:
    QVariant data(int i) override { return m_inner.value(i); }
    bool isNull(int i) override { return m_inner.isNull(i); }
    int size() override { return m_inner.size(); }
    int numRowsAffected() override { return m_inner.numRowsAffected(); }
    QSqlRecord record() const override { return m_inner.record(); }
    QVariant lastInsertId() const override { return m_inner.lastInsertId(); }

    bool reset(const QString &sql) override
    {
        // The forward-only flag has to reach the wrapped query before the statement runs, because
        // it only affects the next execution.
        m_inner.setForwardOnly(isForwardOnly());
        return settle(call([&] { return m_inner.exec(sql); }));
    }

    bool prepare(const QString &sql) override
    {
        m_inner.setForwardOnly(isForwardOnly());
        return settle(call([&] { return m_inner.prepare(sql); }));
    }

    bool exec() override
    {
        const QList<QVariant> &values = boundValues();
        // Bound values are copied by position into the wrapped query before it runs. Output
        // parameters are copied back afterwards even when the call failed, so callers see whatever
        // the driver left in them.
        for (int i = 0; i < values.size(); ++i)
            m_inner.bindValue(i, values.at(i), bindValueType(i));
        const bool ok = call([&] { return m_inner.exec(); });
        for (int i = 0; i < values.size(); ++i)
            if (bindValueType(i) & QSql::Out)
                bindValue(i, m_inner.boundValue(i), bindValueType(i));
        return settle(ok);
    }

    bool fetch(int i) override { return move([&] { return m_inner.seek(i); }); }
    bool fetchNext() override { return move([&] { return m_inner.next(); }); }
    bool fetchPrevious() override { return move([&] { return m_inner.previous(); }); }
    bool fetchFirst() override { return move([&] { return m_inner.first(); }); }
    bool fetchLast() override { return move([&] { return m_inner.last(); }); }
    bool nextResult() override { return settle(call([&] { return m_inner.nextResult(); })); }
    void detachFromResultSet() override { m_inner.finish(); }

    void setForwardOnly(bool forward) override
    {
        QSqlResult::setForwardOnly(forward);
        m_inner.setForwardOnly(forward);
    }

    void setNumericalPrecisionPolicy(QSql::NumericalPrecisionPolicy policy) override
    {
        QSqlResult::setNumericalPrecisionPolicy(policy);
        m_inner.setNumericalPrecisionPolicy(policy);
    }

private:
    template <typename Call>
    bool call(Call &&c)
    {
        bool ok = false;
        // run() also returns false when the connection was already lost; c is then never called
        // and ok stays false.
        m_timedOut = !m_driver->run([&] { ok = c(); });
        return ok && !m_timedOut;
    }

    // Takes over the wrapped query's state after a statement.
    bool settle(bool ok)
    {
        setSelect(m_inner.isSelect());
        // After a timeout the result counts as inactive even if the wrapped query still reports
        // itself active.
        setActive(m_inner.isActive() && !m_timedOut);
        setAt(m_inner.at());
        if (!ok)
            setLastError(m_timedOut ? m_driver->lostError() : m_inner.lastError());
        return ok;
    }

    template <typename Move>
    bool move(Move &&m)
    {
        const bool ok = call(std::forward<Move>(m));
        setAt(m_inner.at());
        if (m_timedOut) {
            setActive(false);
            setLastError(m_driver->lostError());
        } else if (!ok && m_inner.lastError().isValid()) {
            setLastError(m_inner.lastError());
        }
        return ok;
    }

    const TimedSqlDriver *m_driver;
    QSqlQuery m_inner;
    bool m_timedOut = false;
};

} // namespace

TimedSqlDriver::TimedSqlDriver(const QSqlDatabase &inner, int timeOutSeconds, QObject *parent)
    : QSqlDriver(parent)
    , m_inner(inner)
    , m_timeOut(timeOutSeconds)
{
}

TimedSqlDriver::~TimedSqlDriver()
{
    m_inner.close();
}

QSqlError TimedSqlDriver::lostError() const
{
    return QSqlError(QStringLiteral("The server did not answer within %1 s; the connection is lost.")
                         .arg(m_timeOut),
                     QString(), QSqlError::ConnectionError);
}

void TimedSqlDriver::lose()
{
    m_lost = true;
    setLastError(lostError());
}

bool TimedSqlDriver::hasFeature(DriverFeature feature) const
{
    const QSqlDriver *d = m_inner.driver();
    return d && d->hasFeature(feature);
}

bool TimedSqlDriver::open(const QString &db, const QString &user, const QString &password, const QString &host,
                          int port, const QString &options)
{
    // Closing first clears the lost flag and the old sockets, so a reopened connection carries no
    // limit state from before.
    close();
    m_inner.setDatabaseName(db);
    m_inner.setUserName(user);
    m_inner.setPassword(password);
    m_inner.setHostName(host);
    m_inner.setPort(port);
    m_inner.setConnectOptions(options);
    // Sockets already open before the wrapped open() are left out afterwards, leaving those it
    // created; if none are found, each Deadline sets no limit.
    const SocketWatch::Sockets before = SocketWatch::openSockets();
    if (!m_inner.open()) {
        setLastError(m_inner.lastError());
        setOpenError(true);
        return false;
    }
    m_sockets = SocketWatch::added(before, SocketWatch::openSockets());
    setOpen(true);
    setOpenError(false);
    return true;
}

void TimedSqlDriver::close()
{
    m_inner.close();
    m_sockets.clear();
    m_lost = false;
    setOpen(false);
    setOpenError(false);
}

QSqlResult *TimedSqlDriver::createResult() const
{
    return new TimedSqlResult(this);
}

bool TimedSqlDriver::transaction(bool (QSqlDatabase::*step)())
{
    bool ok = false;
    // On a timeout this returns at once and keeps the lost-connection error that lose() set,
    // rather than the wrapped connection's error.
    if (!run([&] { ok = (m_inner.*step)(); }))
        return false;
    if (!ok)
        setLastError(m_inner.lastError());
    return ok;
}

bool TimedSqlDriver::beginTransaction()
{
    return transaction(&QSqlDatabase::transaction);
}

bool TimedSqlDriver::commitTransaction()
{
    return transaction(&QSqlDatabase::commit);
}

bool TimedSqlDriver::rollbackTransaction()
{
    return transaction(&QSqlDatabase::rollback);
}

QStringList TimedSqlDriver::tables(QSql::TableType type) const
{
    QStringList out;
    // On a timeout or an already lost connection the list stays empty.
    run([&] { out = m_inner.tables(type); });
    return out;
}

QSqlIndex TimedSqlDriver::primaryIndex(const QString &table) const
{
    QSqlIndex out;
    run([&] { out = m_inner.primaryIndex(table); });
    return out;
}

QSqlRecord TimedSqlDriver::record(const QString &table) const
{
    QSqlRecord out;
    run([&] { out = m_inner.record(table); });
    return out;
}

QString TimedSqlDriver::formatValue(const QSqlField &field, bool trimStrings) const
{
    // Formatting and identifier handling do not wait on the server, so they go straight to the
    // wrapped driver without a time limit.
    return m_inner.driver()->formatValue(field, trimStrings);
}

QString TimedSqlDriver::escapeIdentifier(const QString &identifier, IdentifierType type) const
{
    return m_inner.driver()->escapeIdentifier(identifier, type);
}

bool TimedSqlDriver::isIdentifierEscaped(const QString &identifier, IdentifierType type) const
{
    return m_inner.driver()->isIdentifierEscaped(identifier, type);
}

QString TimedSqlDriver::stripDelimiters(const QString &identifier, IdentifierType type) const
{
    return m_inner.driver()->stripDelimiters(identifier, type);
}

int TimedSqlDriver::maximumIdentifierLength(IdentifierType type) const
{
    return m_inner.driver()->maximumIdentifierLength(type);
}

QVariant TimedSqlDriver::handle() const
{
    return m_inner.driver()->handle();
}
