/*
 * Finds the payroll report window among the top-level widgets and reads its list. Every accessor
 * searches again on each call and keeps no pointer, so a closed report gives nullptr, 0 or the
 * empty text.
 */
#include "payroll_walk.h"

#include "DataGrid.h"
#include "VbRuntime.h"

#include <QApplication>

namespace PayrollWalk {

QWidget *reportWindow()
{
    const QString name = QStringLiteral("frmPayrollReport");
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // A top-level widget that is itself the report wins; otherwise the first named descendant
        // is taken, in top-level order.
        if (QWidget *report = top->objectName() == name ? top : top->findChild<QWidget *>(name))
            return report;
    }
    return nullptr;
}

DataGrid *reportList()
{
    QWidget *report = reportWindow();
    return report ? report->findChild<DataGrid *>(QStringLiteral("listEntries")) : nullptr;
}

int reportRowCount()
{
    const DataGrid *list = reportList();
    return list ? list->RowCount() : 0;
}

QString reportName(int row)
{
    const DataGrid *list = reportList();
    return list ? Vb::trim(list->CellText(row, 1)) : QString();
}

} // namespace PayrollWalk
