#include "Fonts.h"
#include "frmSplash2.h"
#include "frmSqlConnection.h"
#include "frmStartingUP.h"
#include "modWMSFunction.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PayrollBilling"));
    Fonts::install();

    modWMSFunction::setStartupWindows({
        [] { return new frmStartingUP; },
        [] { return new frmSplash2; },
        [] { return new frmSqlConnection; },
    });
    modWMSFunction::setMainWindowFactory([]() -> QWidget * {
        // Stands in for the main window until it is built.
        auto *window = new QLabel(QStringLiteral("PayrollBilling"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(QStringLiteral("PayrollBilling"));
        window->setAlignment(Qt::AlignCenter);
        window->resize(640, 480);
        return window;
    });

    modWMSFunction::Main();
    return app.exec();
}
