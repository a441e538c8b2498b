#pragma once

#include "ChildHostWindow.h"

#include <QImage>
#include <QPointer>

#include <functional>
#include <memory>

namespace Ui {
class frmPreviewTripExpenses;
}
class DataGrid;
class ListPreview;
class clsTablePrint;

// The print preview of a trip list ("Print Preview"): the list of the window that opened it as a
// paged table on A4 pages under two header rows (the title and "Page No:", then the headings), in
// a picture the user scrolls; Print prints the list as it stands then, after a question.
// One preview at a time: opening it again shows the list of the window that asked last.
class frmPreviewTripExpenses : public ChildHost::Window
{
    Q_OBJECT

public:
    explicit frmPreviewTripExpenses(QWidget *parent = nullptr);
    ~frmPreviewTripExpenses() override;

    // Shows the preview of that list as a child with a close image on its tab, under the title
    // in mdlImportLVTR::sReportTitle; returns the preview.
    static frmPreviewTripExpenses *Open(DataGrid *source);
    // The preview that is open, if any.
    static frmPreviewTripExpenses *current();

    // Copies the list into the table and draws it into the picture.
    void TransferDataList(const DataGrid &G);
    // Asks, then prints the list as it is now.
    void PrintPL();

    clsTablePrint &cTP();
    // The whole page picture (pages stacked, a grey line where each page ends).
    QImage page() const;

private:
    std::unique_ptr<Ui::frmPreviewTripExpenses> ui;
    ListPreview *m_preview = nullptr;
    QPointer<DataGrid> m_source;
    bool m_copied = false; // the table holds a copy of a list
};
