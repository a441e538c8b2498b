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
// ... when the name is taken.
QString reserveFile(const QString &folder, const QString &name)
{
    const QString base = name.chopped(5); // without ".xlsx"
    for (int n = 1; n < 100; ++n) {
        const QString path = QDir(folder).filePath(n == 1 ? name : QStringLiteral("%1 (%2).xlsx").arg(base).arg(n));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            return path;
        }
        if (!file.exists())
            return QString(); // the folder cannot be written
    }
    return QString();
}

} // namespace

namespace GridExport {

bool writeGrid(const DataGrid &grid, int widenColumn, const QString &path)
{
    XlsxWorkbook book(path);
    if (!book.isValid())
        return false;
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
    return book.close();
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
    const QString path = reserveFile(QDir::tempPath(), fileName(windowTitle, QDateTime::currentDateTime()));
    if (path.isEmpty() || !writeGrid(grid, widenColumn, path) || !Platform::openLocalFile(path)) {
        if (!path.isEmpty())
            QFile::remove(path);
        Vb::MsgBox(QStringLiteral("Can't open Excel."), Vb::vbOKOnly);
        return QString();
    }
    return path;
}

} // namespace GridExport
