#pragma once

// Reads a workbook back with openpyxl, a reader of its own: the active sheet's rows as Excel
// shows them (each value rendered through its number format; empty cells as ""), the type of
// each cell ("s" text, "n" number, "d" date, "" empty), the values (a double, a QDate or a
// text), each cell's number format, and the widths of the columns that have one of their own.

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QVariant>

namespace TestSupport {

struct Sheet
{
    QList<QStringList> rows; // as shown
    QList<QStringList> types;
    QList<QVariantList> values;
    QList<QStringList> formats;
    QMap<QString, double> widths;
    QString error;
};

inline Sheet readWorkbook(const QString &path)
{
    // The rendering knows the format codes a typed number or date gets in Excel: General, digit
    // placeholders 0 and # with a thousands comma and decimals, and m/d/yyyy dates.
    static const char *script = R"(
import datetime, json, re, sys, openpyxl

def number(v, fmt):
    if fmt == "General":
        return str(int(v)) if float(v).is_integer() and abs(v) < 1e11 else repr(float(v))
    whole, _, frac = fmt.partition(".")
    decimals = frac.count("0")
    text = "%.*f" % (decimals, abs(v))
    digits, _, fraction = text.partition(".")
    if digits == "0" and "0" not in whole:
        digits = ""
    if "," in whole and digits:
        digits = "{:,}".format(int(digits))
    shown = digits + ("." + fraction if decimals else "")
    return ("-" if v < 0 else "") + shown

def date(v, fmt):
    parts = {"yyyy": "%04d" % v.year, "yy": "%02d" % (v.year % 100), "mm": "%02d" % v.month,
             "m": str(v.month), "dd": "%02d" % v.day, "d": str(v.day)}
    return "".join(parts.get(t, t) for t in re.findall(r"yyyy|yy|mm|m|dd|d|.", fmt))

ws = openpyxl.load_workbook(sys.argv[1]).active
rows = []
for row in ws.iter_rows():
    cells = []
    for c in row:
        v, fmt = c.value, c.number_format
        if v is None:
            cells.append(["", "", None, fmt])
        elif isinstance(v, datetime.datetime):
            cells.append([date(v, fmt), "d", v.date().isoformat(), fmt])
        elif isinstance(v, (int, float)):
            cells.append([number(v, fmt), "n", float(v), fmt])
        else:
            cells.append([str(v), c.data_type, str(v), fmt])
    rows.append(cells)
widths = {k: d.width for k, d in ws.column_dimensions.items() if d.customWidth}
print(json.dumps({"rows": rows, "widths": widths}))
)";
    Sheet sheet;
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        sheet.error = QString::fromUtf8(p.readAllStandardError());
        return sheet;
    }
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    for (const QJsonValue &row : o.value(QStringLiteral("rows")).toArray()) {
        QStringList shown, types, formats;
        QVariantList values;
        for (const QJsonValue &cell : row.toArray()) {
            const QJsonArray c = cell.toArray();
            shown.append(c.at(0).toString());
            types.append(c.at(1).toString());
            const QJsonValue v = c.at(2);
            if (types.last() == u"d")
                values.append(QDate::fromString(v.toString(), Qt::ISODate));
            else
                values.append(v.isDouble() ? QVariant(v.toDouble()) : v.isString() ? QVariant(v.toString()) : QVariant());
            formats.append(c.at(3).toString());
        }
        sheet.rows.append(shown);
        sheet.types.append(types);
        sheet.values.append(values);
        sheet.formats.append(formats);
    }
    const QJsonObject widths = o.value(QStringLiteral("widths")).toObject();
    for (auto it = widths.begin(); it != widths.end(); ++it)
        sheet.widths.insert(it.key(), it.value().toDouble());
    return sheet;
}

// The sum of the number cells of a sheet column (0 is the first) between two sheet rows, the
// last excluded, as Excel's SUM takes it: texts and empty cells count nothing.
inline double sumOf(const Sheet &sheet, int column, int firstRow, int endRow)
{
    double sum = 0;
    for (int r = firstRow; r < endRow && r < sheet.rows.size(); ++r)
        if (sheet.types[r].value(column) == u"n")
            sum += sheet.values[r].value(column).toDouble();
    return sum;
}

} // namespace TestSupport
