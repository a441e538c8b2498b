#include "Fonts.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

void Fonts::install()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    // Wine's fonts are not registered with fontconfig; load the ones the windows name. Wine's
    // Tahoma Bold outlines draw no heavier than the regular face once antialiased, so bold Tahoma
    // is left to the renderer's emboldening of the regular face.
    // Wine's MS Sans Serif holds a single bitmap size that neither scales nor turns bold, so
    // that family is mapped to Liberation Sans below.
    static const char *const wineFonts[] = {"tahoma.ttf", "small_fonts.ttf"};
    for (const char *name : wineFonts) {
        const QString path = QStringLiteral("/usr/share/wine/fonts/") + QLatin1String(name);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }

    const QStringList families = QFontDatabase::families();
    auto substitute = [&](const QString &family, const QStringList &candidates) {
        if (families.contains(family))
            return;
        QFont::insertSubstitutions(family, candidates);
    };
    substitute(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    substitute(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans")});
    substitute(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
    substitute(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    substitute(QStringLiteral("Microsoft Sans Serif"), {QStringLiteral("Liberation Sans")});
    substitute(QStringLiteral("Segoe UI"), {QStringLiteral("DejaVu Sans")});
    substitute(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")});
    substitute(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono")});

    QFont base(QStringLiteral("MS Sans Serif"));
    base.setPointSizeF(8.25);
    QApplication::setFont(base);
}
