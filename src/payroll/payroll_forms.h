#pragma once

#include <QString>

#include <initializer_list>

class QDialog;
class QWidget;

// What the payroll and payslip windows share in dressing their controls.
namespace PayrollForms {

constexpr quint32 Editing = 0xC0FFFF; // a box being edited (light yellow)
constexpr quint32 White = 0xFFFFFF;

// Point sizes with fractions (9.75, 8.25) are kept in the forms as the dynamic property
// "vbPointSize" beside the whole size Designer stores; this applies them.
void applyPointSizes(QWidget *form);
// Text colour of a label or box (&HBBGGRR).
void setTextColor(QWidget *widget, quint32 color);
// Line colour of the frames named, children of the form.
void setFrameColor(QWidget *form, std::initializer_list<const char *> names, quint32 color);
// Light yellow and bold while the box has the focus, white and normal after.
void setEditing(QWidget *box, bool editing, bool bold);

// A payslip window: a fixed-size dialog with only a close button at its place on the screen, its
// point sizes applied, the slip black on white.
void dressPayslip(QDialog *dialog, QWidget *slip);

// The message shown when a write to the local database failed (title "Error").
void showSaveFailed();

} // namespace PayrollForms
