/*
 * Pure helpers behind the GIN list window. They turn a preset and today's date into a picker
 * range, show dates as DD/MM/YYYY, and build the paths where vouchers, invoices and note documents
 * are looked up. They also compose the certificate request mail texts and check a typed port. None
 * keeps state, so they can be called in any order.
 */
#include "ginlist_rules.h"

#include "VbRuntime.h"

namespace GinListRules {

DateRange presetRange(DatePreset preset, const QDate &today)
{
    // ThisMonth and PrevMonth are worked out from the first of today's month. For 15/03/2024,
    // ThisMonth gives 01/03 to 31/03 (1 April minus a day) and PrevMonth gives 01/02 to 29/02.
    const QDate monthStart(today.year(), today.month(), 1);
    switch (preset) {
    case DatePreset::Today:
        return {today, today};
    case DatePreset::ThisMonth:
        return {monthStart, monthStart.addMonths(1).addDays(-1)};
    case DatePreset::ThisYear:
        return {QDate(today.year(), 1, 1), QDate(today.year(), 12, 31)};
    case DatePreset::PrevMonth:
        return {monthStart.addMonths(-1), monthStart.addDays(-1)};
    }
    // Reached only for a value outside the four named presets, which fall back to Today's range.
    return {today, today};
}

QString dateText(const QDateTime &value)
{
    return value.isValid() ? value.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString documentPath(const QString &folder, const QString &number)
{
    return folder + Vb::trim(number) + QStringLiteral(".pdf");
}

QString invoicePath(const QString &folder, const QString &invoiceNumber)
{
    return folder + QStringLiteral("INV") + Vb::trim(invoiceNumber) + QStringLiteral(".pdf");
}

QString ginDocumentPath(const QString &ginFolder, const QString &documentNumber, const QString &noteDate)
{
    // The year folder is later cut from the text itself, so a text that does not parse as
    // DD/MM/YYYY stops here.
    const QDate date = QDate::fromString(noteDate, QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid())
        return QString();
    // For WZ9999/25 - MG1 dated 05/03/2025, the file becomes WZ9999_25 _ MG1.pdf and the folder
    // WZ9999-25, giving ginFolder + 2025/WZ9999-25/WZ9999_25 _ MG1.pdf.
    QString file = Vb::trim(documentNumber);
    file.replace(u'/', u'_').replace(u'-', u'_');
    file += QStringLiteral(".pdf");
    const qsizetype k = file.indexOf(QStringLiteral(" _ "));
    // Windows drops the blanks at the end of a folder name (the one that opens " _ " among them)
    // when it resolves a path, so the folders on the shared drive have none.
    QString folder = k < 0 ? QString() : Vb::rtrim(file.left(k));
    folder.replace(u'_', u'-');
    return ginFolder + noteDate.right(4) + u'/' + folder + u'/' + file;
}

QString ginRequestSubject(const QString &documentNumber, const QString &noteDate)
{
    return QStringLiteral(" GIN certificates from ") + documentNumber + QStringLiteral(",  Date - ") + noteDate;
}

QString ginRequestMessage(const QString &documentNumber, const QString &noteDate)
{
    return QStringLiteral("Kindly send us the all the certificates from  ") + documentNumber
           + QStringLiteral(",  Date - ") + noteDate;
}

QString itemRequestSubject(const QString &documentNumber, const QString &noteDate)
{
    return QStringLiteral("Certificate Request From ") + documentNumber + QStringLiteral(",  Date - ") + noteDate;
}

QString itemRequestMessage(const QString &lotNumber, const QString &documentNumber, const QString &noteDate)
{
    return QStringLiteral("Kindly send us the certificate with Lot Number - ") + Vb::trim(lotNumber)
           + QStringLiteral(", from ") + documentNumber + QStringLiteral(",  Date - ") + noteDate;
}

QString mailParty(const QString &name, const QString &address)
{
    return name + u'<' + address + u'>';
}

bool parsePort(const QString &text, quint16 *port)
{
    const QString t = text.trimmed();
    // Only the ASCII digits 0 to 9 pass; a sign or a blank inside the number is refused, and an
    // empty text fails at toUInt.
    for (const QChar c : t) {
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    }
    bool ok = false;
    const uint value = t.toUInt(&ok);
    // Zero and anything above 65535 are refused; *port is written only on success.
    if (!ok || value < 1 || value > 65535)
        return false;
    *port = quint16(value);
    return true;
}

} // namespace GinListRules
