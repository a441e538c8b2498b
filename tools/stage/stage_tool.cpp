// Prepares a staged application folder for the run command: the pictures that belong to the
// installation, a new local database with sample rows in the lists that are filled outside the
// program, and demo certificate PDFs. Never overwrites what exists.

#include "AppFolder.h"
#include "Encrypt.h"
#include "IniFile.h"
#include "LocalDb.h"
#include "modWMSFunction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>

#include <functional>

namespace {

QImage placeholderPicture(int w, int h, const QString &words)
{
    // Draws a light grey picture of w by h pixels with a grey head-and-shoulders shape and the
    // given words in the lower part; all sizes are fractions of w and h, so both picture sizes
    // below keep the same proportions.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(240, 240, 240));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 200));
    // Head and shoulders.
    p.drawEllipse(QRectF(w * 0.35, h * 0.12, w * 0.30, h * 0.30));
    p.drawRoundedRect(QRectF(w * 0.18, h * 0.45, w * 0.64, h * 0.45), w * 0.2, h * 0.2);
    p.setPen(QColor(120, 120, 120));
    QFont f(QStringLiteral("DejaVu Sans"));
    // Text height is a ninth of the picture height but never below 9 pixels: 103 high gives 11
    // pixels, 180 high gives 20.
    f.setPixelSize(qMax(9, h / 9));
    f.setBold(true);
    p.setFont(f);
    // The text box starts at 62% of the height and is 30% tall, so it lies over the shoulders; for
    // a 180-high picture that is rows 111 to 165.
    p.drawText(QRect(0, int(h * 0.62), w, int(h * 0.3)), Qt::AlignCenter, words);
    return img;
}

// Writes the two fallback pictures under the application folder, each only when missing, after
// creating its folder; it returns false at the first failed save, so the second picture is not
// tried after the first fails.
bool writePictures(const QString &app)
{
    const QString noImage = app + QStringLiteral("/bin/images/no-image.jpg");
    if (!QFile::exists(noImage)) {
        QDir().mkpath(QFileInfo(noImage).absolutePath());
        if (!placeholderPicture(240, 180, QStringLiteral("No image")).save(noImage, "JPG"))
            return false;
    }
    const QString nullPic = app + QStringLiteral("/Database/PICTURES/NULL.pic");
    if (!QFile::exists(nullPic)) {
        QDir().mkpath(QFileInfo(nullPic).absolutePath());
        // The format is given explicitly because the .pic suffix does not name an image format.
        if (!placeholderPicture(103, 103, QStringLiteral("No Picture")).save(nullPic, "BMP"))
            return false;
    }
    return true;
}

bool seedLocalDatabase(const QString &app)
{
    // Set first, so the LocalDb calls that follow work against the given folder.
    AppFolder::setPath(app);
    if (QFile::exists(LocalDb::filePath()))
        return true; // the user's data stays as it is
    QDir().mkpath(QFileInfo(LocalDb::filePath()).absolutePath());
    // If the open fails, nothing has been inserted and the tool reports failure.
    if (!LocalDb::open())
        return false;
    // Inserts each value as a one-column row; a negative insertRow result counts as failure and
    // stops the list at that value.
    auto add = [](const char *table, const char *column, std::initializer_list<const char *> values) {
        for (const char *v : values)
            if (LocalDb::insertRow(QLatin1String(table), {{QLatin1String(column), QString::fromUtf8(v)}}) < 0)
                return false;
        return true;
    };
    // The && chain stops at the first failing list, so later lists are skipped while rows already
    // inserted stay.
    bool ok = add("Origin", "Originname", {"Manila North Harbor", "Batangas Port", "Calamba Warehouse", "Cebu Depot"})
              && add("TruckWheel", "TruckTypes", {"10 Wheels", "Forward", "ELF", "4 WHEELS"})
              && add("Personels", "PersonelsType", {"694 QUARLO (Tremo)", "Virenta Logistics", "Morsethal Hauling"});
    // Each billing row holds six strings in the same order as the columns in the insert below.
    const char *billings[][6] = {
        {"100231", "12/01/2026", "ABC-1234", "Santos Grocery", "120", "BL-2026-0412"},
        {"100232", "12/02/2026", "XYZ-5678", "Dela Cruz Trading", "85", "BL-2026-0413"},
    };
    for (const auto &b : billings) {
        // Once ok is false, the short-circuit skips the remaining inserts, although the loop still
        // runs.
        ok = ok && LocalDb::insertRow(QStringLiteral("Billings"), {{QStringLiteral("Phealth"), QLatin1String(b[0])},
                                                                 {QStringLiteral("Loans"), QLatin1String(b[1])},
                                                                 {QStringLiteral("SSS"), QLatin1String(b[2])},
                                                                 {QStringLiteral("Advances"), QLatin1String(b[3])},
                                                                 {QStringLiteral("ECOde"), QLatin1String(b[4])},
                                                                 {QStringLiteral("Status"), QLatin1String(b[5])}}) >= 0;
    }
    // Closed on success and on failure alike; a partly seeded file stays, and the existence check
    // above keeps later runs from filling it.
    LocalDb::close();
    return ok;
}

// A one-page A4 PDF at 72 dots per inch drawn by `draw`, its folder made; a file that exists stays.
bool writePdf(const QString &file, const QString &title, const std::function<void(QPainter &)> &draw)
{
    // An existing file counts as success without its content being looked at.
    if (QFile::exists(file))
        return true;
    QDir().mkpath(QFileInfo(file).absolutePath());
    QPdfWriter pdf(file);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots per inch one unit is one point, so A4 is about 595 by 842 units; the 40-unit
    // margin plus a 515-wide box ends at 555.
    pdf.setResolution(72);
    pdf.setTitle(title);
    QPainter p(&pdf);
    // An inactive painter means the PDF could not be started, so nothing is drawn.
    if (!p.isActive())
        return false;
    // The painter goes out of scope on return, which ends the page and finishes the file.
    draw(p);
    return true;
}

bool writeCertificate(const QString &file, const QString &number)
{
    // writePdf calls the lambda before it returns, so capturing number by reference is enough.
    return writePdf(file, QStringLiteral("Certificate ") + number, [&number](QPainter &p) {
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 20, QFont::Bold));
        p.drawText(QRect(40, 60, 515, 40), Qt::AlignCenter, QStringLiteral("Certificate of Conformity"));
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        p.drawText(QRect(40, 130, 515, 200), Qt::AlignLeft | Qt::TextWordWrap,
                   QStringLiteral("Certificate number: %1\n\nThe parts delivered under this number conform to the "
                                  "purchase order and the applicable drawings.\n\nDemo document.")
                       .arg(number));
        // The frame runs from (40,40) to (555,800), inside the page.
        p.drawRect(40, 40, 515, 760);
    });
}

// A demo document (note, voucher, purchase order, invoice): one page with its title.
bool writeDocument(const QString &file, const QString &title)
{
    return writePdf(file, title, [&title](QPainter &p) {
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 18, QFont::Bold));
        p.drawText(QRect(40, 60, 515, 40), Qt::AlignCenter, title);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        p.drawText(QRect(40, 130, 515, 40), Qt::AlignLeft, QStringLiteral("Demo document."));
    });
}

// Config.ini pointing at the demo warehouse database (PostgreSQL); the warehouse password is
// stored in its shifted form, the way the settings window writes it.
bool writeConfig(const QString &app, const QStringList &v)
{
    const QString file = app + QStringLiteral("/bin/Config.ini");
    if (QFile::exists(file))
        return true;
    bool ok = false;
    // The password is shifted with its own length as the second argument; if ok comes back false,
    // no file is written.
    const QString stored = Encrypt::EncryptText(v[2], int(v[2].size()), &ok);
    if (!ok)
        return false;
    const QString esc = QStringLiteral("zMarle Terminal Settings");
    const QString wms = QStringLiteral("Lomag Terminal Settings");
    const QString gen = QStringLiteral("General");
    // The first section gets every terminal key with an empty value.
    for (const char *key : {"TermId", "TermAway", "TermDbType", "TermServer", "TermUserName", "TermPassword",
                            "TermDatabase", "TermTimeOut"})
        ok = ok && IniFile::write(esc, QLatin1String(key), QString(), file);
    // v holds server, user, password and database in that order, as main passes them after the
    // folder.
    const std::pair<const char *, QString> warehouse[] = {
        {"TermId", QStringLiteral("1")}, {"TermAway", QStringLiteral("0")}, {"TermDbType", QStringLiteral("PostgreSQL")},
        {"TermServer", v[0]}, {"TermUserName", v[1]}, {"TermPassword", stored}, {"TermDatabase", v[3]},
        {"TermTimeOut", QStringLiteral("15")}};
    for (const auto &kv : warehouse)
        ok = ok && IniFile::write(wms, QLatin1String(kv.first), kv.second, file);
    // The General flags are written only if every earlier write succeeded.
    ok = ok && IniFile::write(gen, QStringLiteral("TipOfTheDay"), QStringLiteral("0"), file)
         && IniFile::write(gen, QStringLiteral("Escape"), QStringLiteral("0"), file)
         && IniFile::write(gen, QStringLiteral("Lomag"), QStringLiteral("1"), file);
    // The certificate request mail of the GIN list (nothing is sent).
    const QString mail = QStringLiteral("Mail Settings");
    const std::pair<const char *, const char *> mailValues[] = {
        {"FromEmail", "certificates@northgate.example"}, {"AdminEmail", "warehouse-admin@northgate.example"},
        {"SmtpServer", "smtp.northgate.example"},        {"SmtpUser", "certificates@northgate.example"}};
    for (const auto &kv : mailValues)
        ok = ok && IniFile::write(mail, QLatin1String(kv.first), QLatin1String(kv.second), file);
    // The program must read back what was written, the shifted password above all.
    const TerminalSettings back = modWMSFunction::LoadIniSettings(file).warehouse;
    // The values read back are compared with the plain inputs, so the password must survive
    // shifting and reading back unchanged; the check is skipped when a write already failed.
    if (ok && (back.TermServer != v[0] || back.TermUserName != v[1] || back.TermPassword != v[2]
               || back.TermDatabase != v[3])) {
        QTextStream(stderr) << "Config.ini does not read back the demo connection values as written\n";
        ok = false;
    }
    // Any failure removes the partial file, so a later run, which skips existing files, writes it
    // fresh.
    if (!ok)
        QFile::remove(file);
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    // A GUI application object is used because the tool paints text into images and PDFs.
    QGuiApplication app(argc, argv);
    // Drops the program name, so args[0] is the command.
    const QStringList args = app.arguments().mid(1);
    if (args.size() >= 2 && args[0] == QLatin1String("pictures"))
        return writePictures(args[1]) ? 0 : 1;
    if (args.size() >= 2 && args[0] == QLatin1String("seed"))
        return seedLocalDatabase(args[1]) ? 0 : 1;
    // config needs exactly six arguments: the command, the folder and the four connection values.
    if (args.size() == 6 && args[0] == QLatin1String("config"))
        return writeConfig(args[1], args.mid(2)) ? 0 : 1;
    if (args.size() >= 2 && args[0] == QLatin1String("certs")) {
        // The folder is made first; with no numbers given, nothing else is written and the command
        // returns 0.
        QDir().mkpath(args[1]);
        for (const QString &n : args.mid(2))
            if (!writeCertificate(args[1] + u'/' + n + QStringLiteral(".pdf"), n))
                return 1;
        return 0;
    }
    if (args.size() == 3 && args[0] == QLatin1String("doc"))
        return writeDocument(args[1], args[2]) ? 0 : 1;
    // Any unmatched command or argument count ends here with exit code 2, which keeps usage errors
    // apart from a failed step, reported as 1.
    QTextStream(stderr) << "usage: pb_stage_tool pictures|seed <appdir> | config <appdir> <server> <user> <password> <database> | certs <folder> <number>... | doc <file> <title>\n";
    return 2;
}
