/*
 * Runs print jobs through a callback that receives the printer and an active painter, and draws
 * widgets as shown. onDefaultPrinter sets up the default printer; onPrinter opens the painter,
 * calls the callback and reports how the job ended. asShown builds on both to print one widget
 * scaled to fit the page.
 */
#include "WindowPrint.h"

#include "Dialogs.h"

#include <QPainter>
#include <QPicture>
#include <QWidget>

#include <algorithm>

namespace WindowPrint {

void drawWidget(QPainter &painter, QWidget *widget, const QPoint &at)
{
    QPicture picture;
    {
        // The recorder sits in its own scope so its recording is finished before the picture is
        // replayed.
        QPainter recorder(&picture);
        widget->render(&recorder, at, QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    painter.drawPicture(QPoint(0, 0), picture);
}

namespace {

void drawAsShown(QWidget *page, QPrinter &printer, QPainter &painter)
{
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    // The scale never exceeds 1, so a small widget keeps its screen size. A 1200-px-wide widget on
    // a 900-px page is drawn at 0.75.
    const double scale = std::min({1.0, double(area.width()) / page->width(), double(area.height()) / page->height()});
    painter.scale(scale, scale);
    drawWidget(painter, page);
}

} // namespace

Printed onDefaultPrinter(QPrinter::PrinterMode mode, const Draw &draw)
{
    QPrinter printer(mode);
    if (!Platform::useDefaultPrinter(&printer))
        return Printed::NoPrinter;
    return onPrinter(printer, draw);
}

Printed onPrinter(QPrinter &printer, const Draw &draw)
{
    Platform::beginPrintJob(&printer);
    QPainter painter;
    if (!painter.begin(&printer))
        return Printed::Failed;
    draw(printer, painter);
    // A failure while ending the painter also reports Failed.
    return painter.end() ? Printed::Done : Printed::Failed;
}

Printed asShown(QWidget *page)
{
    // Screen resolution keeps the page's text the size it has on screen.
    return onDefaultPrinter(QPrinter::ScreenResolution,
                            [page](QPrinter &printer, QPainter &painter) { drawAsShown(page, printer, painter); });
}

Printed asShown(QWidget *page, QPrinter &printer)
{
    return onPrinter(printer, [page](QPrinter &p, QPainter &painter) { drawAsShown(page, p, painter); });
}

} // namespace WindowPrint
