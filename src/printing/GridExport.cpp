#include "GridExport.h"

#include "DataGrid.h"
#include "Dialogs.h"
#include "XlsxWorkbook.h"

#include <QDir>
#include <QFile>

namespace {

constexpr double WidenedColumnWidth = 30;

// Takes a new file of that name for this user alone, so that nothing else in a shared temporary
// folder (another user's file or link of the same name) is written through. Adds " (2)", " (3)"
// ... when the name is taken. Empty, with the reason, when the folder cannot be written.
QString reserveFile(const QString &folder, const QString &name, QString *error)
{
    const QString base = name.chopped(5); // without ".xlsx"
    for (int n = 1; n < 100; ++n) {
        const QString path = QDir(folder).filePath(n == 1 ? name : QStringLiteral("%1 (%2).xlsx").arg(base).arg(n));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            return path;
        }
        if (!file.exists()) {
            *error = file.errorString();
            return QString();
        }
    }
    *error = QStringLiteral("too many copies of that name");
    return QString();
}

// The folder Qt takes as the temporary one: TMPDIR, else /tmp. Qt names it by the empty path
// when it is not there, which would put the copy into the current folder.
QString configuredTemporaryFolder()
{
    return qEnvironmentVariable("TMPDIR", QStringLiteral("/tmp"));
}

void tellNotWritten(const QString &folder, const QString &reason)
{
    Vb::MsgBox(QStringLiteral("The Excel copy could not be written in the folder %1 (%2).")
                   .arg(QDir::toNativeSeparators(folder), reason),
               Vb::vbCritical, QStringLiteral("Error"));
}

} // namespace

namespace GridExport {

bool writeGrid(const DataGrid &grid, int widenColumn, const QString &path, QString *error)
{
    XlsxWorkbook book(path);
    if (book.isValid()) {
        // Widened also for a list of headings only, as the trip lists do.
        if (widenColumn >= 1)
            book.setColumnWidth(widenColumn - 1, WidenedColumnWidth);
        const int lastCol = grid.Cols();
        for (int c = 0; c <= lastCol; ++c)
            book.writeTyped(0, c, grid.ColHeading(c));
        const int rows = grid.RowCount();
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c <= lastCol; ++c)
                book.writeTyped(r + 1, c, grid.CellText(r, c));
        if (book.close())
            return true;
    }
    if (error)
        *error = book.errorString();
    return false;
}

QString fileName(const QString &windowTitle, const QDateTime &time)
{
    QString title;
    for (const QChar ch : windowTitle.trimmed())
        title += (ch.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(ch)) ? QChar(u'_') : ch;
    if (title.isEmpty())
        title = QStringLiteral("List");
    return QStringLiteral("%1 %2.xlsx").arg(title, time.toString(QStringLiteral("yyyy-MM-dd hh.mm.ss")));
}

QString toExcel(const DataGrid &grid, int widenColumn, const QString &windowTitle)
{
    const QString folder = QDir::tempPath();
    if (folder.isEmpty()) {
        tellNotWritten(configuredTemporaryFolder(), QStringLiteral("the folder does not exist"));
        return QString();
    }
    QString error;
    const QString path = reserveFile(folder, fileName(windowTitle, QDateTime::currentDateTime()), &error);
    if (path.isEmpty()) {
        tellNotWritten(folder, error);
        return QString();
    }
    if (!writeGrid(grid, widenColumn, path, &error)) {
        QFile::remove(path);
        tellNotWritten(folder, error);
        return QString();
    }
    // The copy stays where it is, so the user can open it another way.
    Platform::openLocalFile(path, [path] {
        Vb::MsgBox(QStringLiteral("Can't open Excel.\n\nThe copy was written to %1; open it with a spreadsheet program.")
                       .arg(QDir::toNativeSeparators(path)),
                   Vb::vbOKOnly);
    });
    return path;
}

} // namespace GridExport
