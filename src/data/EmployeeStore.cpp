#include "EmployeeStore.h"

#include "AppFolder.h"
#include "RowMapping.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

namespace EmployeeStore {

namespace {
const QString kTable = QStringLiteral("EmployeeInfo");

std::optional<Employee> first(const QString &column, const QString &value, bool *ok)
{
    return LocalDb::fromFirst<Employee>(LocalDb::firstRow(kTable, {{column, value}}, ok));
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Why a write to the local database did not happen.
QString databaseProblem()
{
    const QString failure = LocalDb::failure();
    return failure.isEmpty() ? QStringLiteral("The local database refused the change.") : failure;
}

// Replaces a file with new bytes and can put the earlier content back while the write it
// belongs to is not yet committed.
class FileReplacement
{
public:
    explicit FileReplacement(const QString &path)
        : m_path(path)
    {
    }

    bool write(const QByteArray &bytes, QString *problem)
    {
        m_existed = QFileInfo::exists(m_path);
        if (m_existed) {
            QFile old(m_path);
            if (!old.open(QIODevice::ReadOnly)) {
                *problem = old.errorString();
                return false;
            }
            m_old = old.readAll();
        }
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        QSaveFile file(m_path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            *problem = file.errorString();
            return false;
        }
        m_written = true;
        return true;
    }

    void undo()
    {
        if (!m_written)
            return;
        m_written = false;
        if (!m_existed) {
            QFile::remove(m_path);
            return;
        }
        QSaveFile file(m_path);
        if (file.open(QIODevice::WriteOnly) && file.write(m_old) == m_old.size())
            file.commit();
    }

private:
    QString m_path;
    QByteArray m_old;
    bool m_existed = false;
    bool m_written = false;
};

// The picture moves of a renumbering: every old picture is first moved aside (so no new name
// can meet a picture still waiting to be moved), then copied to its new name. Until finish()
// everything can be put back.
class PictureRenumbering
{
public:
    ~PictureRenumbering() { undo(); }

    // Moves a file aside; false (and *failed names it) when it cannot be moved.
    bool moveAside(const QString &path, QString *failed)
    {
        // A name no picture has; one left by an interrupted run is kept, it may hold a picture.
        QString aside = path + QStringLiteral(".renumbering");
        for (int n = 1; QFileInfo::exists(aside); ++n)
            aside = path + QStringLiteral(".renumbering%1").arg(n);
        if (!QFile::rename(path, aside)) {
            *failed = path;
            return false;
        }
        m_aside.append({path, aside});
        return true;
    }
    // The moved-aside copy of a file, empty when it was not moved.
    QString asideOf(const QString &path) const
    {
        for (const auto &[original, aside] : m_aside) {
            if (original == path)
                return aside;
        }
        return QString();
    }
    bool copyTo(const QString &aside, const QString &target, QString *failed)
    {
        if (QFileInfo::exists(target) && !moveAside(target, failed))
            return false;
        if (!QFile::copy(aside, target)) {
            *failed = target;
            return false;
        }
        m_created.append(target);
        return true;
    }
    // The moves stay: the copies moved aside go.
    void finish()
    {
        for (const auto &entry : std::as_const(m_aside))
            QFile::remove(entry.second);
        m_aside.clear();
        m_created.clear();
    }
    void undo()
    {
        for (const QString &created : std::as_const(m_created))
            QFile::remove(created);
        for (auto it = m_aside.crbegin(); it != m_aside.crend(); ++it)
            QFile::rename(it->second, it->first);
        m_created.clear();
        m_aside.clear();
    }

private:
    QList<std::pair<QString, QString>> m_aside; // original, moved-aside path
    QStringList m_created;
};

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

bool isValidCode(const QString &code)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9-]+$"));
    return allowed.match(code).hasMatch();
}

std::optional<Employee> findByCode(const QString &code, bool *ok)
{
    return first(QStringLiteral("ECode"), code, ok);
}

std::optional<Employee> findByName(const QString &name, bool *ok)
{
    return first(QStringLiteral("EName"), name, ok);
}

QList<Employee> all(bool *ok)
{
    return LocalDb::select<Employee>(kTable, {}, ok);
}

std::optional<Employee> findByCodeAndName(const QString &code, const QString &name, bool *ok)
{
    return LocalDb::fromFirst<Employee>(
        LocalDb::firstRow(kTable, {{QStringLiteral("ECode"), code}, {QStringLiteral("EName"), name}}, ok));
}

QString picturePath(const QString &code)
{
    if (!isValidCode(code))
        return QString();
    return AppFolder::file(QStringLiteral("Database/PICTURES/") + code + QStringLiteral(".pic"));
}

QString placeholderPicturePath()
{
    return AppFolder::file(QStringLiteral("Database/PICTURES/NULL.pic"));
}

QString nextFreeCode(const QString &prefix, bool *ok)
{
    bool read = false;
    const QStringList codes = LocalDb::columnValues(kTable, QStringLiteral("ECode"), &read);
    if (ok)
        *ok = read;
    if (!read)
        return QString();
    QSet<QString> taken;
    for (const QString &code : codes)
        taken.insert(code.toCaseFolded());
    for (int counter = 1;; ++counter) {
        const QString candidate = prefix + QStringLiteral("%1").arg(counter, 4, 10, QLatin1Char('0'));
        if (!taken.contains(candidate.toCaseFolded()))
            return candidate;
    }
}

bool save(const Employee &e, const QByteArray &picture, QString *error)
{
    const QString failed = QStringLiteral("The employee could not be saved. ");
    if (!isValidCode(e.ECode)) {
        setError(error, failed + QStringLiteral("The code \"%1\" cannot name a picture file.").arg(e.ECode));
        return false;
    }
    LocalDb::Transaction transaction;
    bool ok = false;
    const std::optional<Employee> stored = transaction.isActive() ? findByCode(e.ECode, &ok) : std::nullopt;
    if (!ok) {
        setError(error, failed + databaseProblem());
        return false;
    }
    if (stored) // the stored code stays
        ok = LocalDb::updateRow(kTable, stored->rowid, LocalDb::valuesAfterKey(e, 1));
    else
        ok = LocalDb::insertRow(kTable, LocalDb::valuesOf(e)) > 0;
    if (!ok) {
        setError(error, failed + databaseProblem());
        return false;
    }
    // The picture goes under the code as stored, which may differ from the typed one in case
    // (codes are found ignoring case, file names are not).
    const QString path = picturePath(stored ? stored->ECode : e.ECode);
    FileReplacement file(path);
    QString problem;
    if (!picture.isEmpty() && !file.write(picture, &problem)) {
        setError(error, failed + QStringLiteral("The picture file %1 could not be written (%2).")
                                     .arg(nativePath(path), problem));
        return false;
    }
    if (!transaction.commit()) {
        file.undo();
        setError(error, failed + databaseProblem());
        return false;
    }
    return true;
}

LocalDb::Removal remove(const Employee &found)
{
    return LocalDb::deleteListed(kTable, found.rowid,
                                 {{QStringLiteral("ECode"), found.ECode}, {QStringLiteral("EName"), found.EName}});
}

bool renumber(const QString &prefix, QString *error)
{
    const QString failed = QStringLiteral("The employees could not be renumbered. ");
    LocalDb::Transaction transaction;
    bool ok = false;
    const QList<Employee> employees = transaction.isActive() ? all(&ok) : QList<Employee>();
    if (!ok) {
        setError(error, failed + databaseProblem());
        return false;
    }
    QStringList newCodes;
    for (int i = 0; i < employees.size(); ++i) {
        newCodes.append(prefix + QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0')));
        if (!LocalDb::updateRow(kTable, employees[i].rowid, {{QStringLiteral("ECode"), newCodes.last()}})) {
            setError(error, failed + databaseProblem());
            return false;
        }
    }

    PictureRenumbering pictures;
    QString file;
    // Every picture of an employee moves aside first; a code that several employees share has one.
    for (const Employee &e : employees) {
        const QString path = picturePath(e.ECode);
        if (!path.isEmpty() && QFileInfo::exists(path) && pictures.asideOf(path).isEmpty()
            && !pictures.moveAside(path, &file)) {
            setError(error, failed + QStringLiteral("The picture file %1 could not be renamed.").arg(nativePath(file)));
            return false;
        }
    }
    for (int i = 0; i < employees.size(); ++i) {
        const QString path = picturePath(employees[i].ECode);
        const QString aside = path.isEmpty() ? QString() : pictures.asideOf(path);
        const QString target = picturePath(newCodes[i]);
        if (aside.isEmpty()) {
            // A file under the new code belongs to no stored employee; it must not become this
            // one's picture.
            if (QFileInfo::exists(target) && !pictures.moveAside(target, &file)) {
                setError(error, failed + QStringLiteral("The picture file %1 could not be renamed.").arg(nativePath(file)));
                return false;
            }
            continue;
        }
        if (!pictures.copyTo(aside, target, &file)) {
            setError(error, failed + QStringLiteral("The picture file %1 could not be renamed to %2.")
                                         .arg(nativePath(path), nativePath(target)));
            return false;
        }
    }
    if (!transaction.commit()) {
        setError(error, failed + databaseProblem());
        return false; // the pictures go back with `pictures`
    }
    pictures.finish();
    return true;
}

} // namespace EmployeeStore
