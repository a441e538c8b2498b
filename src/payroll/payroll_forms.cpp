/*
 * Small helpers that dress the payroll and payslip windows: fractional point sizes, text and frame
 * colours, the editing highlight, the payslip dialog's frame and position, and the save-failed
 * message. Each one works only on the widgets it is given and keeps no state.
 */
#include "payroll_forms.h"

#include "Dialogs.h"
#include "FunctionsBoxes.h"
#include "Twips.h"
#include "VbColor.h"
#include "payroll_ui.h"

#include <QDialog>
#include <QFrame>
#include <QVariant>
#include <QWidget>

namespace PayrollForms {

void applyPointSizes(QWidget *form)
{
    QList<QWidget *> widgets = form->findChildren<QWidget *>();
    // The form itself is added because findChildren returns only its descendants.
    widgets.prepend(form);
    for (QWidget *w : widgets) {
        const QVariant size = w->property("vbPointSize");
        // Widgets without the property keep the font Designer gave them.
        if (!size.isValid())
            continue;
        QFont f = w->font();
        f.setPointSizeF(size.toDouble());
        w->setFont(f);
    }
}

void setTextColor(QWidget *widget, quint32 color)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, VbColor::toColor(color));
    p.setColor(QPalette::Text, VbColor::toColor(color));
    widget->setPalette(p);
}

void setFrameColor(QWidget *form, std::initializer_list<const char *> names, quint32 color)
{
    for (const char *name : names) {
        // A name that matches no QFrame child is skipped without notice.
        if (auto *frame = form->findChild<QFrame *>(QLatin1String(name))) {
            QPalette p = frame->palette();
            p.setColor(QPalette::WindowText, VbColor::toColor(color));
            frame->setPalette(p);
        }
    }
}

void setEditing(QWidget *box, bool editing, bool bold)
{
    Boxes::setBackColor(box, editing ? Editing : White);
    // With bold false only the colour changes and the font is left as it was.
    if (bold) {
        QFont f = box->font();
        f.setBold(editing);
        box->setFont(f);
    }
}

void dressPayslip(QDialog *dialog, QWidget *slip)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Fixed at the size the form was built with, so the user cannot resize it.
    dialog->setFixedSize(dialog->size());
    // The position is given in twips and converted to pixels.
    dialog->move(Twips::toPixels(3060, 1455));
    applyPointSizes(dialog);
    QPalette page = slip->palette();
    page.setColor(QPalette::Window, Qt::white);
    page.setColor(QPalette::WindowText, Qt::black);
    slip->setPalette(page);
    slip->setAutoFillBackground(true);
}

void showSaveFailed()
{
    PayrollUi::showError(QStringLiteral("Saving failed.. Nothing was saved, please try again.."));
}

} // namespace PayrollForms
