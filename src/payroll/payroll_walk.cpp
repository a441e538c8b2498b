#include "payroll_walk.h"

#include "DataGrid.h"
#include "VbRuntime.h"

#include <QApplication>

namespace PayrollWalk {

DataGrid *reportList()
{
    const QString name = QStringLiteral("frmPayrollReport");
    for (QWidget *top : QApplication::topLevelWidgets()) {
        QWidget *report = top->objectName() == name ? top : top->findChild<QWidget *>(name);
        if (report)
            return report->findChild<DataGrid *>(QStringLiteral("listEntries"));
    }
    return nullptr;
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
