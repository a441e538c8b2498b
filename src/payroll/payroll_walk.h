#pragma once

#include <QString>

class DataGrid;
class QWidget;

// The crew payroll window steps through the rows of the payroll report's list: the report is
// the open window named "frmPayrollReport", its list the grid "listEntries", and the names
// stand in its column 1.
namespace PayrollWalk {

// The report window and its list, nullptr while no report window exists.
QWidget *reportWindow();
DataGrid *reportList();
// Its row count (0 without a report) and the trimmed name of one of its rows.
int reportRowCount();
QString reportName(int row);

} // namespace PayrollWalk
