/*
 * Starts the application. It creates QApplication, names it and runs the two installers. It then
 * registers the startup windows and the main window with modWMSFunction as factories, so the
 * windows are built only when asked for. Finally it hands control to modWMSFunction::Main and then
 * to the event loop.
 */
#include "Fonts.h"
#include "MDIMainForm.h"
#include "frmPicPrev.h"
#include "frmSplash2.h"
#include "frmSqlConnection.h"
#include "frmStartingUP.h"
#include "modWMSFunction.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PayrollBilling"));
    Fonts::install();
    frmPicPrev::install();

    modWMSFunction::setStartupWindows({
        [] { return new frmStartingUP; },
        [] { return new frmSplash2; },
        [] { return new frmSqlConnection; },
    });
    modWMSFunction::setMainWindowFactory([]() -> QWidget * {
        auto *window = new MDIMainForm;
        // Qt deletes the main window once it is closed.
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    });

    modWMSFunction::Main();
    return app.exec();
}
