// Shows the data grid in its four header styles and four colour presets, filled with trip rows.
// With --shots FOLDER it writes one picture per style and preset instead (header cell 1 hot,
// header cell 2 pressed) and quits.

#include "DataGrid.h"
#include "Fonts.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>

namespace {

const char *const kStyles[] = {"button", "flat", "visual styles", "gradient"};
const char *const kThemes[] = {"custom", "system", "blue", "green"};

DataGrid *makeGrid(int style, int theme, QWidget *parent)
{
    auto *g = new DataGrid(parent);
    // The name encodes both indices, so style 2 with theme 3 is named grid_2_3.
    g->setObjectName(QStringLiteral("grid_%1_%2").arg(style).arg(theme));
    g->resize(430, 170);
    g->setRedraw(false);
    g->AddColumn(QStringLiteral("Date"), 80);
    g->AddColumn(QStringLiteral("Plate"), 70);
    g->AddColumn(QStringLiteral("Customer"), 110);
    g->AddColumn(QStringLiteral("Amount"), 80, 6, GridType::Number, QStringLiteral("###,###.00"));
    g->AddColumn(QStringLiteral("Billed"), 45, 5, GridType::CheckBox);
    g->AddColumn(QStringLiteral("Loaded"), 70, 4, GridType::ProgressBar);
    // Each row has six tab-separated fields; the last two are empty and are filled by the calls
    // below, by column index 4 and 5.
    const char *const rows[] = {
        "01/05/2024\tABC 123\tSan Miguel Foods\t12500\t\t",
        "01/05/2024\tXYZ 987\tMetro Grocers\t8300.5\t\t",
        "01/06/2024\tJKL 456\tNorth Depot\t1520\t\t",
        "01/07/2024\tABC 123\tCoast Traders\t990\t\t",
        "01/08/2024\tQRS 222\tSan Miguel Foods\t23100.25\t\t",
        "01/09/2024\tXYZ 987\tHarbor Mart\t450\t\t",
        "01/10/2024\tMNO 741\tValley Farms\t7100\t\t",
        "01/11/2024\tJKL 456\tNorth Depot\t3150\t\t",
    };
    int i = 0;
    for (const char *r : rows) {
        const int row = g->AddItem(QString::fromLatin1(r));
        // Rows 0, 3 and 6 come out checked.
        g->setCellChecked(row, 4, i % 3 == 0);
        // The values stay within 0 to 100: 0, 37, 74, 10, 47, 84, 20, 57.
        g->setCellProgressValue(row, 5, (i * 37) % 101);
        ++i;
    }
    g->setCellFontBold(2, 2, true);
    g->setCellForeColor(3, 3, 0x0000C0);
    g->setItemSelected(1, true);
    g->setStriped(true);
    g->setColumnSort(true);
    g->setThemeStyle(style);
    g->setThemeColor(theme);
    g->ColSort(2);
    g->setRedraw(true);
    g->Refresh();
    return g;
}

void mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The event carries a widget-local point plus its global position and is delivered at once
    // through sendEvent, not queued.
    QMouseEvent e(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Fonts::install();
    const QStringList args = app.arguments();
    // indexOf gives -1 when the flag is absent, and position 0 is the program name, so only a flag
    // followed by a folder argument starts this mode.
    const int shots = args.indexOf(QStringLiteral("--shots"));
    if (shots > 0 && shots + 1 < args.size()) {
        const QDir dir(args.at(shots + 1));
        // mkpath(".") creates the folder if it is missing.
        dir.mkpath(QStringLiteral("."));
        for (int style = 0; style < 4; ++style) {
            for (int theme = 0; theme < 4; ++theme) {
                DataGrid *g = makeGrid(style, theme, nullptr);
                g->show();
                g->setFocus();
                // Pending show and layout events are handled before Refresh and the synthetic
                // mouse events.
                app.processEvents();
                g->Refresh();
                QWidget *vp = g->viewport();
                // Half the header height puts both points on the header row.
                const int y = g->headerHeight() / 2;
                mouse(vp, QEvent::MouseMove, QPoint(120, y), Qt::NoButton, Qt::NoButton);
                mouse(vp, QEvent::MouseButtonPress, QPoint(200, y), Qt::LeftButton, Qt::LeftButton);
                app.processEvents();
                // One file per pair, so style 1 with theme 2 is saved as grid_style1_theme2.png.
                g->grab().save(dir.filePath(QStringLiteral("grid_style%1_theme%2.png").arg(style).arg(theme)));
                // The press is ended, at a point outside the grid, only after the picture is
                // taken, and before the grid is deleted.
                mouse(vp, QEvent::MouseButtonRelease, QPoint(5000, 5000), Qt::LeftButton, Qt::NoButton);
                delete g;
            }
        }
        // Shots mode returns without entering the event loop.
        return 0;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("DataGrid"));
    // Row 0 holds the theme labels and column 0 the style labels, so the grid for a style and
    // theme goes in cell (style+1, theme+1).
    auto *layout = new QGridLayout(&window);
    for (int theme = 0; theme < 4; ++theme)
        layout->addWidget(new QLabel(QStringLiteral("ThemeColor %1 (%2)").arg(theme).arg(QLatin1String(kThemes[theme]))), 0, theme + 1);
    for (int style = 0; style < 4; ++style) {
        layout->addWidget(new QLabel(QStringLiteral("ThemeStyle %1\n(%2)").arg(style).arg(QLatin1String(kStyles[style]))), style + 1, 0);
        for (int theme = 0; theme < 4; ++theme) {
            DataGrid *g = makeGrid(style, theme, &window);
            // The minimum matches makeGrid's 430x170, so the layout cannot shrink a grid below
            // that.
            g->setMinimumSize(430, 170);
            layout->addWidget(g, style + 1, theme + 1);
        }
    }
    window.show();
    return app.exec();
}
