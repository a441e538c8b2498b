#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class frmPreviewTripExpenses;
}
class DataGrid;
class QPainter;
class QPrinter;
class TableOutput;
class clsTablePrint;

// The print preview of a trip list ("Print Preview"): the list of the window that opened it as a
// paged table on A4 pages under two header rows (the title and "Page No:", then the headings),
// drawn by the table printer on a page picture the user scrolls, and printed after a question.
// One preview at a time: opening it again shows the list of the window that asked last.
class frmPreviewTripExpenses : public QWidget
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

    void SetPageSize();
    void SetScrollRanges();
    // Copies the list into the table printer and draws it on the page picture.
    void TransferDataList(const DataGrid &G);
    // Asks, then prints the list as it is now.
    void PrintPL();

    // The page picture as drawn (pages stacked, a grey line where each page ends).
    const QImage &page() const { return m_page; }

    Q_INVOKABLE void Form_Activate();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void newPage(TableOutput &out, bool &topMarginAlreadySet, bool &cancel, qint32 lastPrintedRow);
    void showPage();

    std::unique_ptr<Ui::frmPreviewTripExpenses> ui;
    clsTablePrint *cTP = nullptr;
    QPointer<DataGrid> m_source;
    QImage m_page;
    QPainter *m_pagePainter = nullptr; // while the picture is drawn
    QPrinter *m_printer = nullptr;     // while the list is printed
    bool m_unloaded = false;
};
