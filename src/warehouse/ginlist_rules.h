#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Rules of the GIN list window that need no window: the date presets, how dates are shown,
// where a note's documents and an item's certificate are found, and the texts of the
// certificate request mail.
namespace GinListRules {

enum class DatePreset { Today, ThisMonth, ThisYear, PrevMonth };

struct DateRange
{
    QDate from;
    QDate to;
};

// The range a preset button puts into the two pickers, for the given today.
DateRange presetRange(DatePreset preset, const QDate &today);

// A date as the lists show it: "DD/MM/YYYY"; a null date is the empty text.
QString dateText(const QDateTime &value);

// A document named after a number in a folder: folder + number without surrounding blanks +
// ".pdf". Vouchers (by tracking number), purchase orders and certificates.
QString documentPath(const QString &folder, const QString &number);

// An invoice: invoices folder + "INV" + invoice number without surrounding blanks + ".pdf".
QString invoicePath(const QString &folder, const QString &invoiceNumber);

// A note's document: GIN folder + year + "/" + folder level + "/" + file name, where the file
// name is the trimmed document number with "/" and "-" turned into "_", then ".pdf", and the
// folder level is the part of the file name before its first " _ " with "_" turned back into
// "-" (no blank at its end). Without " _ " the folder level is empty. The year is the last
// four characters of the note's date text ("DD/MM/YYYY"); without a date there is no path (the
// empty text).
QString ginDocumentPath(const QString &ginFolder, const QString &documentNumber, const QString &noteDate);

// The certificate request mail.
QString ginRequestSubject(const QString &documentNumber, const QString &noteDate);
QString ginRequestMessage(const QString &documentNumber, const QString &noteDate);
QString itemRequestSubject(const QString &documentNumber, const QString &noteDate);
QString itemRequestMessage(const QString &lotNumber, const QString &documentNumber, const QString &noteDate);

// A mail party: name + "<" + address + ">" (an empty name still gives "<address>").
QString mailParty(const QString &name, const QString &address);

// A mail server port typed in a box: a whole number from 1 to 65535, blanks around it allowed.
bool parsePort(const QString &text, quint16 *port);

} // namespace GinListRules
