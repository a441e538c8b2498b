/*
 * Loads the warehouse options and the own company's name and address from the database into the
 * module's shared option values. LoadWMSOptions takes the connection from cnLomag and passes every
 * row of dbo.tslWMSOptions to takeOptionsRow. That function overwrites iActiveWarehouseID and then
 * each text option, column by column. LoadOwnCompany then fills the company name and address from
 * the contractor whose id is 1. The helpers report a missing column as false, so loading stops
 * there and values already written stay as they are. resetOptionValues clears the same values,
 * including the company name and address.
 */
#include "modWMSFunction.h"

#include "VbError.h"
#include "VbRuntime.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace modWMSFunction {

namespace {

// A column's value by name (names ignore case); false when the row has no such column.
bool field(const QSqlRecord &row, const QString &name, QVariant *value)
{
    // QSqlRecord::indexOf gives -1 for a name the record lacks, and that is the only case that
    // returns false.
    const int i = row.indexOf(name);
    if (i < 0)
        return false;
    *value = row.value(i);
    return true;
}

// A text column; NULL gives the empty text.
bool textField(const QSqlRecord &row, const QString &name, QString *out)
{
    QVariant v;
    // A missing column fails, while a present column holding NULL succeeds with empty text.
    if (!field(row, name, &v))
        return false;
    *out = v.isNull() ? QString() : v.toString();
    return true;
}

// The warehouse id of the row: NULL, an empty or non-numeric text and a value outside the range
// are errors.
bool warehouseIdOf(const QSqlRecord &row, qint32 *out)
{
    QVariant v;
    // A missing column and a NULL value are both rejected before any parsing is tried.
    if (!field(row, QStringLiteral("ActiveWarehouseID"), &v) || v.isNull())
        return false;
    // Parsing and the range check are left to warehouseId, so a row's value follows the same rule
    // as any other caller's text.
    const std::optional<qint32> id = warehouseId(v.toString());
    if (!id)
        return false;
    *out = *id;
    return true;
}

// Overwrites the option values from one row, column by column; false at the first failure.
bool takeOptionsRow(const QSqlRecord &row)
{
    qint32 id = 0;
    if (!warehouseIdOf(row, &id))
        return false;
    // The id is stored before the text columns are read, so a row that fails further on has still
    // changed the active warehouse.
    iActiveWarehouseID = id;
    // Pairs a column name with the shared option it fills. Only the two prefixes and the document
    // name are trimmed; paths and printout text are kept exactly as stored.
    struct Column
    {
        const char *name;
        QString *value;
        bool trimmed;
    };
    const Column columns[] = {
        {"GRNPrefix", &sGRNPrefix, true},
        {"GINPrefix", &sGINPrefix, true},
        {"CompanyLogoFilePath", &sCompanyLogoFilePath, false},
        {"DocumentSignatureFilePath", &sDocumentSignatureFilePath, false},
        {"NameOnDocuments", &sNameOnDocuments, true},
        {"CertsPrintoutText", &sCertsPrintoutText, false},
        {"GRNFilePath", &sGRNFilePath, false},
        {"GinFilePath", &sGinFilePath, false},
        {"ImagesFilePath", &sImagesFilePath, false},
        {"TempCertFilePath", &sTempCertFilePath, false},
        {"CurrentCertsFilePath", &sCurrentCertsFilePath, false},
        {"VouchersFilePath", &sVouchersFilePath, false},
        {"InvoicesFilePath", &sInvoicesFilePath, false},
        {"POFilePath", &sPOFilePath, false},
    };
    // Columns are read in table order, and the first missing one returns false with the earlier
    // options already overwritten.
    for (const Column &c : columns) {
        QString text;
        if (!textField(row, QLatin1String(c.name), &text))
            return false;
        *c.value = c.trimmed ? Vb::trim(text) : text;
    }
    return true;
}

} // namespace

// The text is first read as a number under Vb::regionalNumber's rules. Vb::toLong then converts
// it, and any VbError from that conversion gives nullopt, the same as unparsable text.
std::optional<qint32> warehouseId(const QString &text)
{
    double number = 0;
    if (!Vb::regionalNumber(text, &number))
        return std::nullopt;
    try {
        return Vb::toLong(number);
    } catch (const VbError &) {
        return std::nullopt;
    }
}

// Each part is trimmed, NULL gives empty text, and both commas are always present; for example "
// Main 1 ", NULL and "Town" give "Address: Main 1,,Town".
QString CompanyAddressText(const QVariant &street, const QVariant &postalCode, const QVariant &town)
{
    const auto part = [](const QVariant &v) { return v.isNull() ? QString() : Vb::trim(v.toString()); };
    return QStringLiteral("Address: ") + part(street) + u',' + part(postalCode) + u',' + part(town);
}

bool LoadOwnCompany(QString *vatNumber)
{
    QSqlDatabase db = cnLomag();
    // Without an open connection nothing is read and both company values keep their previous
    // contents.
    if (!db.isOpen())
        return false;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Only the contractor with id 1 is read, with the id bound as a parameter; the query is
    // forward-only because the row is read once.
    q.prepare(QStringLiteral("SELECT * FROM dbo.Kontrahent WHERE IDKontrahenta = ?"));
    q.addBindValue(1);
    // A failed query and a missing row both return false before any value changes.
    if (!q.exec() || !q.next())
        return false;
    const QSqlRecord row = q.record();
    QVariant name, street, postalCode, town;
    if (!field(row, QStringLiteral("Nazwa"), &name) || name.isNull())
        return false;
    // The name is stored before the address columns are checked, so a missing address column
    // leaves the new name next to the old address.
    sCompanyName = Vb::trim(name.toString());
    if (!field(row, QStringLiteral("UlicaLokal"), &street) || !field(row, QStringLiteral("KodPocztowy"), &postalCode)
        || !field(row, QStringLiteral("Miejscowosc"), &town))
        return false;
    sCompanyAddress = CompanyAddressText(street, postalCode, town);
    // The NIP column is looked up only when the caller passes a target, so its absence fails the
    // load only for such callers.
    if (vatNumber) {
        QVariant vat;
        if (!field(row, QStringLiteral("NIP"), &vat))
            return false;
        *vatNumber = vat.isNull() ? QString() : vat.toString();
    }
    return true;
}

void LoadWMSOptions()
{
    QSqlDatabase db = cnLomag();
    // Without an open connection no option is touched, not even the company details.
    if (!db.isOpen())
        return;
    {
        // The query lives in its own block, so it is finished and released before LoadOwnCompany
        // queries the same connection.
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT * FROM dbo.tslWMSOptions"))) {
            LomagAnswers(); // a connection lost at start-up is shown lost from the first
            return;
        }
        // Every row overwrites the same values, so with several rows the last row read wins. A row
        // that fails ends the whole function, which also skips the company load.
        while (q.next())
            if (!takeOptionsRow(q.record()))
                return;
    }
    // The call passes no VAT target, so the NIP column is not read here, and its result is not
    // checked.
    LoadOwnCompany();
}

void resetOptionValues()
{
    // Puts the warehouse id back to 0 and empties each text option, including the company name and
    // address that LoadOwnCompany fills.
    iActiveWarehouseID = 0;
    for (QString *v : {&sGRNPrefix, &sGINPrefix, &sCompanyLogoFilePath, &sDocumentSignatureFilePath,
                       &sNameOnDocuments, &sCertsPrintoutText, &sGRNFilePath, &sGinFilePath, &sImagesFilePath,
                       &sTempCertFilePath, &sCurrentCertsFilePath, &sVouchersFilePath, &sInvoicesFilePath,
                       &sPOFilePath, &sCompanyName, &sCompanyAddress})
        v->clear();
}

} // namespace modWMSFunction
