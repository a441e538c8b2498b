#pragma once

// The warehouse options window over a seeded warehouse database, driven as a user would.

#include "frmOptions.h"
#include "tst_warehouse_support.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QSqlRecord>

namespace OptionsTest {

using WarehouseTest::Lomag;

// The options row, the own company, four warehouses (two share a name; one id beyond 16 bits),
// three carriers and one tracking link. The logo names a picture file written by the test;
// the signature a file that does not exist.
inline bool seedOptions(Lomag &lomag, const QString &logoPath)
{
    QSqlQuery q(lomag.db.connection());
    q.prepare(QStringLiteral(
        "INSERT INTO dbo.tslWMSOptions (ActiveWarehouseID, GRNPrefix, GINPrefix, CompanyLogoFilePath,"
        " DocumentSignatureFilePath, NameOnDocuments, CertsPrintoutText, GRNFilePath, GinFilePath, ImagesFilePath,"
        " TempCertFilePath, CurrentCertsFilePath, VouchersFilePath, InvoicesFilePath, POFilePath) VALUES"
        " (2, ' PZ ', 'WZ ', ?, '/nowhere/signature.jpg', ' Firm Ltd ',"
        "  ' Approved {CertPrefix} on {DateofDocument} {certprefix} ', ' /docs/grn/ ', '/docs/gin/', '/docs/images/',"
        "  '/docs/temp/', '/docs/certs/', '/docs/vouchers/', '/docs/invoices/', NULL)"));
    q.addBindValue(logoPath);
    if (!q.exec())
        return false;
    return lomag.db.exec(QStringLiteral(
        "INSERT INTO dbo.Kontrahent (IDKontrahenta, Nazwa, UlicaLokal, KodPocztowy, Miejscowosc, NIP) VALUES"
        " (1, ' Firm ', ' Main Street 1 ', '1000', ' Town ', ' 123 '),"
        " (2, 'Customer', 'Side Street', '2000', 'Village', '999');"
        "INSERT INTO dbo.Magazyn (IDMagazynu, Nazwa, Symbol) VALUES"
        " (2, 'Main  ', 'MG1'), (5, 'Annex', 'ANX'), (40000, 'Far Depot', 'FAR'), (7, 'Annex', 'AN2');"
        "INSERT INTO dbo.RodzajTransportu (Nazwa) VALUES (' UPS '), ('DHL'), ('Own truck');"
        "INSERT INTO dbo.tslForwarder (ForwarderName, DirectLink) VALUES"
        " ('DHL', 'https://old.example/?n='), ('DHL', '  https://dhl.example/?awb=  ')"));
}

// The columns of the options row, by name (lower case, as PostgreSQL gives them).
inline QVariantMap optionsRow(Lomag &lomag)
{
    QSqlQuery q(lomag.db.connection());
    QVariantMap row;
    if (!q.exec(QStringLiteral("SELECT * FROM dbo.tslWMSOptions")) || !q.next())
        return row;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        row.insert(r.fieldName(i).toLower(), r.value(i));
    return row;
}

// The tracking links stored, as "name|link" in name order.
inline QStringList forwarders(Lomag &lomag)
{
    QSqlQuery q(lomag.db.connection());
    QStringList out;
    q.exec(QStringLiteral("SELECT ForwarderName, DirectLink FROM dbo.tslForwarder ORDER BY ForwarderName, DirectLink"));
    while (q.next())
        out.append(q.value(0).toString() + u'|' + q.value(1).toString());
    return out;
}

class OptionsDriver : public FormDriver<frmOptions>
{
public:
    frmOptions &open() { return show(std::make_unique<frmOptions>()); }
    // The seeded warehouse (seedOptions) with the logo's picture (red) and the fallback picture
    // (green) on file.
    bool seed(Lomag &lomag)
    {
        writePicture(QStringLiteral("bin/images/no-image.jpg"), Qt::green);
        return seedOptions(lomag, writePicture(QStringLiteral("pictures/logo.bmp"), Qt::red));
    }

    QTabWidget *tabs() const { return get<QTabWidget>("SSTab1"); }
    QString plain(const char *name) const { return get<QPlainTextEdit>(name)->toPlainText(); }
    // A picture file under the application folder.
    QString writePicture(const QString &relative, const QColor &colour) const
    {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = app.file(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        // BMP whatever the name: its colours come back exactly.
        return image.save(path, "BMP") ? path : QString();
    }
    // The colour in the middle of a picture shown by a label.
    QColor pictureColour(const char *name) const
    {
        const QPixmap p = label(name)->pixmap();
        return p.isNull() ? QColor() : p.toImage().pixelColor(p.width() / 2, p.height() / 2);
    }
    // A folder under the application folder, made, with native separators.
    QString folder(const QString &relative) const
    {
        QDir().mkpath(app.file(relative));
        return QDir::toNativeSeparators(app.file(relative));
    }
    void doubleClick(const char *name)
    {
        tabs()->setCurrentWidget(get(name)->parentWidget());
        QTest::mouseDClick(get(name), Qt::LeftButton);
    }
};

} // namespace OptionsTest
