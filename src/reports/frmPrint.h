#pragma once

#include "TabPlace.h"

#include <QMainWindow>
#include <QPicture>
#include <QPointer>
#include <QRect>

#include <memory>

namespace Ui {
class frmPrint;
}
class frmTripReport;
class QPrinter;

// The grid print window ("Printing Preview"): borrows the trip expense report's list panel onto
// a page of 8.5 x 13 inches, keeps a picture of it and prints that picture, and then the window's
// own image, from its File menu: Print on the default printer, Page Setup on the printer chosen,
// once for each copy. Closing it gives the panel back. Nothing in the program opens it.
class frmPrint : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmPrint(frmTripReport *report, QWidget *parent = nullptr);
    ~frmPrint() override;

    // Lays the page out and draws the panel into the page picture.
    void fixprintarea();
    // The page picture that printing sends.
    const QPicture &pagePicture() const { return m_picture; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void printData();
    void pageSetup();
    void defaultPrinter();
    // Prints the page picture, then the window's own image, each a job of its own, on the printer
    // chosen or (none) the default printer; false when not printed (the user has been told).
    bool printSteps(QPrinter *chosen);
    void printFailed();
    void giveBack();

    std::unique_ptr<Ui::frmPrint> ui;
    QPointer<frmTripReport> m_report;
    QPointer<QWidget> m_panel;
    QRect m_panelPlace; // where the panel and its grid were in the report
    QRect m_gridPlace;
    TabPlace m_panelTabPlace; // the panel's place in the report's Tab order
    QPicture m_picture;
    bool m_borrowed = false;
};
