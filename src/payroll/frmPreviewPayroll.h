#pragma once

#include "ChildHostWindow.h"

#include <functional>
#include <memory>

namespace Ui {
class frmPreviewPayroll;
}
class DataGrid;
class ListPreview;
class clsTablePrint;

// "Print Preview" of the payroll report: the report's list as a paged table on A4 pages, the
// header on every page, in a picture the user scrolls; Print prints the report's list as it
// stands then. A child of the main window, opened by the report's Print Preview button.
class frmPreviewPayroll : public ChildHost::Window
{
    Q_OBJECT

public:
    explicit frmPreviewPayroll(QWidget *parent = nullptr);
    ~frmPreviewPayroll() override;

    // Copies the list into the table and draws it into the picture.
    void TransferDataList(const DataGrid &grid);
    // Asks, then prints the list on the printer.
    void PrintPL(const DataGrid &grid);

    clsTablePrint &cTP();

private:
    void print();
    void askAndPrint(const std::function<void(clsTablePrint &, float)> &fill, bool fitToPage);

    std::unique_ptr<Ui::frmPreviewPayroll> ui;
    ListPreview *m_preview = nullptr;
    bool m_copied = false; // the table holds a copy of the report's list
};
