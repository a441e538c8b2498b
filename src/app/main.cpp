#include "Fonts.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PayrollBilling"));
    Fonts::install();
    QLabel placeholder(QStringLiteral("PayrollBilling"));
    placeholder.resize(640, 480);
    placeholder.show();
    return app.exec();
}
