#include "trips_ui.h"

#include "VbColor.h"
#include "VbRuntime.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace TripUi {

void setBackColor(QWidget *box, quint32 color)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, VbColor::toColor(color));
    box->setPalette(p);
}

quint32 backColor(const QWidget *box)
{
    return VbColor::fromColor(box->palette().color(QPalette::Base));
}

void setFillColor(QWidget *widget, quint32 color)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, VbColor::toColor(color));
    p.setColor(QPalette::Button, VbColor::toColor(color));
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

QString text(const QWidget *box)
{
    if (auto *e = qobject_cast<const QLineEdit *>(box))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(box))
        return c->currentText();
    if (auto *t = qobject_cast<const QPlainTextEdit *>(box))
        return t->toPlainText();
    return QString();
}

void setText(QWidget *box, const QString &value)
{
    if (auto *e = qobject_cast<QLineEdit *>(box))
        e->setText(value);
    else if (auto *c = qobject_cast<QComboBox *>(box))
        c->setEditText(value);
    else if (auto *t = qobject_cast<QPlainTextEdit *>(box))
        t->setPlainText(value);
}

void focusAndSelect(QWidget *box)
{
    box->setFocus(Qt::OtherFocusReason);
    if (auto *e = qobject_cast<QLineEdit *>(box)) {
        e->home(false);
        e->end(true);
    } else if (auto *c = qobject_cast<QComboBox *>(box)) {
        if (QLineEdit *le = c->lineEdit()) {
            le->home(false);
            le->end(true);
        }
    } else if (auto *t = qobject_cast<QPlainTextEdit *>(box)) {
        t->selectAll();
    }
}

void addItems(QComboBox *combo, const QStringList &items)
{
    const QString keep = combo->currentText();
    combo->addItems(items);
    if (combo->currentText() != keep)
        combo->setEditText(keep);
}

void refill(QComboBox *combo, const QStringList &items)
{
    combo->clear();
    combo->addItems(items);
    combo->setEditText(QString());
}

bool isOne(const QString &value)
{
    double v = 0;
    return Vb::regionalNumber(value, &v) && v == 1.0;
}

} // namespace TripUi
