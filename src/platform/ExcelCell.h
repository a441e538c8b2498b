#pragma once

#include <QStringView>

// What Excel makes of a text typed into a cell, for the workbooks the program writes in its
// place: a text that reads as a number ("1,500.00", "-1,250.00", ".00", "1,200") becomes that
// number and a date "MM/DD/YYYY" a date, each with a number format that shows it exactly as it
// was typed; every other text stays a text. Where Excel would change what is shown (a code with
// leading zeros, more digits than it keeps, blanks around a number), the text stays a text.
namespace ExcelCell {

struct Typed
{
    enum Kind { Text, Number, Date };
    Kind kind = Text;
    double number = 0;              // Number
    int year = 0, month = 0, day = 0; // Date
    char format[24] = {};           // the number format that shows it as typed; "" is General
};

Typed read(QStringView text);

} // namespace ExcelCell
