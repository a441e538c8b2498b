/*
 * Keeps a month list, a year text box and a year spinner in step, and turns their edits into one
 * Change signal. The spinner holds the year: typing a valid year sets it, its own Change rewrites
 * the box text, and leaving the box repairs an unusable text. The list's selected index is the
 * month, and typing in its edit clears the selection without raising Change. Event filters on the
 * box and the list react when the focus leaves them, and m_readingStored keeps ReadProperties from
 * recording the Enabled state it restores.
 */
#include "XANMonthView.h"

#include "VbColor.h"
#include "VbError.h"
#include "VbRuntime.h"
#include "XANMonthViewUpDown.h"

#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

namespace {

// Index i holds month i+1, so a list position and MonthVal always differ by one.
const QStringList &monthNames()
{
    static const QStringList names{
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return names;
}

constexpr int kMonthLeft = 56;

int currentYear()
{
    return QDate::currentDate().year();
}

bool inYearRange(double v)
{
    return v >= XANMonthView::MinYear && v <= XANMonthView::MaxYear;
}

qint32 wholeYear(double v)
{
    return qint32(Vb::roundHalfEven(v));
}

} // namespace

XANMonthView::XANMonthView(QWidget *parent)
    : QWidget(parent)
    , m_txtYear(new QLineEdit(this))
    , m_updYear(new XANMonthViewUpDown(this))
    , m_cmbMonth(new QComboBox(this))
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);

    m_txtYear->setObjectName(QStringLiteral("txtYear"));
    // The year box spans x 0 to 38 and the spinner 38 to 55. The month list runs from 56 to the
    // 146-pixel right edge, and resizeEvent later stretches only the list.
    m_txtYear->setGeometry(0, 0, 38, 21);
    m_updYear->setObjectName(QStringLiteral("updYear"));
    m_updYear->setGeometry(38, 0, 17, 21);
    // Min is set while Max is still 10. setValue's clamp accepts the inverted range, so the value
    // 0 becomes 10 here and then 1900 on setMax, and each step runs spinnerChanged.
    m_updYear->setMin(MinYear);
    m_updYear->setMax(MaxYear);
    m_updYear->setIncrement(1);
    m_cmbMonth->setObjectName(QStringLiteral("cmbMonth"));
    m_cmbMonth->setEditable(true);
    // Typed text never becomes a new item and no completer finishes it, so a typed name stays
    // plain text with no selection.
    m_cmbMonth->setInsertPolicy(QComboBox::NoInsert);
    m_cmbMonth->setCompleter(nullptr);
    m_cmbMonth->setGeometry(kMonthLeft, 0, 146 - kMonthLeft, 21);
    // Tab moves from the month list to the spinner and then on to the year box.
    setTabOrder(m_cmbMonth, m_updYear);
    setTabOrder(m_updYear, m_txtYear);

    m_cmbMonth->clear();
    m_cmbMonth->addItems(monthNames());

    connect(m_cmbMonth, &QComboBox::currentIndexChanged, this, &XANMonthView::monthSelectionChanged);
    connect(m_cmbMonth->lineEdit(), &QLineEdit::textEdited, this, &XANMonthView::monthTextEdited);
    connect(m_txtYear, &QLineEdit::textChanged, this, &XANMonthView::yearTextChanged);
    connect(m_updYear, &XANMonthViewUpDown::Change, this, &XANMonthView::spinnerChanged);
    m_cmbMonth->installEventFilter(this);
    m_txtYear->installEventFilter(this);

    selectToday();
    // Usually a no-op, because the spinner's Change has already written this text.
    setYearText(QString::number(currentYear()));
    resize(146, 22);
    // Forgets any property change recorded while the control was being built.
    clearPropertyChanges();
}

// ---- properties

void XANMonthView::setBackColor(quint32 New_BackColor)
{
    m_backColor = New_BackColor;
    PropertyChanged(QStringLiteral("BackColor"));
    update();
}

void XANMonthView::setBackStyle(qint16 New_BackStyle)
{
    m_backStyle = New_BackStyle;
    PropertyChanged(QStringLiteral("BackStyle"));
    update();
}

qint16 XANMonthView::MonthVal() const
{
    // An index of -1, meaning no selection, gives 0.
    return qint16(m_cmbMonth->currentIndex() + 1);
}

void XANMonthView::setMonthVal(qint16 New_MonthVal)
{
    // A value of 0 passes the check and selects index -1, clearing the list. The list's index
    // signal then raises Change through monthSelectionChanged.
    if (New_MonthVal < 0 || New_MonthVal > 12)
        throw VbError(VbError::InvalidPropertyValue);
    m_cmbMonth->setCurrentIndex(New_MonthVal - 1);
    PropertyChanged(QStringLiteral("MonthVal"));
}

qint32 XANMonthView::YearVal() const
{
    return m_updYear->Value();
}

void XANMonthView::setYearVal(qint32 New_YearVal)
{
    // The year is converted to double for the range check. For example, 1850 becomes the current
    // year.
    if (!inYearRange(New_YearVal))
        New_YearVal = currentYear();
    // The spinner emits its Change only when the value differs, and that rewrites the year box
    // through spinnerChanged. raiseChange below fires in either case.
    m_updYear->setValue(New_YearVal);
    PropertyChanged(QStringLiteral("YearVal"));
    raiseChange();
}

QString XANMonthView::MonthToString() const
{
    return m_cmbMonth->currentText();
}

void XANMonthView::setMonthToString(const QString &New_MonthToString)
{
    const QString wanted = Vb::trim(New_MonthToString).toLower();
    // A name equal to the current one returns early and records nothing.
    if (wanted == Vb::trim(m_cmbMonth->currentText()).toLower())
        return;
    // A name matching no month leaves the selection as it is, yet the property is still recorded
    // and Change raised. A match also raises Change through the list's index signal.
    for (int i = 0; i < monthNames().size(); ++i) {
        if (monthNames().at(i).toLower() == wanted) {
            m_cmbMonth->setCurrentIndex(i);
            break;
        }
    }
    PropertyChanged(QStringLiteral("MonthToString"));
    raiseChange();
}

// ---- stored properties

const StoredPropertyTable<XANMonthView> &XANMonthView::storedProperties()
{
    using T = XANMonthView;
    static const StoredPropertyTable<T> table{
        {QStringLiteral("BackColor"), QVariant(quint32(VbColor::ButtonFace)),
         [](const T &c) { return QVariant(c.m_backColor); }, [](T &c, const QVariant &v) { c.m_backColor = v.toUInt(); }},
        {QStringLiteral("BackStyle"), QVariant(qint16(0)), [](const T &c) { return QVariant(c.m_backStyle); },
         [](T &c, const QVariant &v) { c.m_backStyle = qint16(v.toInt()); }},
        // The zero-based position in the list (-1 none), not the month number.
        {QStringLiteral("MonthVal"), QVariant(qint16(0)),
         [](const T &c) { return QVariant(qint16(c.m_cmbMonth->currentIndex())); },
         [](T &c, const QVariant &v) {
             // Positions outside -1 to count-1 are ignored, and the current month stays.
             const int position = v.toInt();
             if (position >= -1 && position < c.m_cmbMonth->count())
                 c.m_cmbMonth->setCurrentIndex(position);
         }},
        {QStringLiteral("YearVal"), QVariant(qint32(MinYear)), [](const T &c) { return QVariant(c.m_updYear->Value()); },
         [](T &c, const QVariant &v) { c.m_updYear->setValue(v.toInt()); }},
        {QStringLiteral("Enabled"), QVariant(true), [](const T &c) { return QVariant(c.selfEnabled()); },
         [](T &c, const QVariant &v) { c.setEnabled(v.toBool()); }},
    };
    return table;
}

void XANMonthView::ReadProperties(const PropertyBag &bag)
{
    // The read sets Enabled through setEnabled, and this flag keeps changeEvent from recording
    // that change.
    m_readingStored = true;
    readStoredProperties(*this, bag, storedProperties());
    m_readingStored = false;
    clearPropertyChanges();
    update();
}

// ---- behaviour

void XANMonthView::raiseChange()
{
    // Only the control's own disabled flag counts; a disabled parent does not stop Change.
    if (selfEnabled())
        emit Change();
}

void XANMonthView::selectToday()
{
    m_cmbMonth->setCurrentIndex(QDate::currentDate().month() - 1);
    m_updYear->setValue(currentYear());
}

void XANMonthView::clearMonthTextSelection()
{
    m_cmbMonth->lineEdit()->setSelection(0, 0);
    m_cmbMonth->lineEdit()->deselect();
}

void XANMonthView::setYearText(const QString &text)
{
    // Skipping equal text avoids a textChanged round trip back into the spinner.
    if (m_txtYear->text() != text)
        m_txtYear->setText(text); // runs the text-changed rule
}

void XANMonthView::monthSelectionChanged()
{
    // The index change that monthTextEdited makes while clearing the selection raises no Change.
    if (!m_typingMonth)
        raiseChange();
}

void XANMonthView::monthTextEdited(const QString &text)
{
    // A typed text is no selection of the list, as in a drop-down combo box.
    if (m_cmbMonth->currentIndex() == -1)
        return;
    QLineEdit *edit = m_cmbMonth->lineEdit();
    // Clearing the index also empties the edit, so the typed text and the cursor position are
    // saved and put back afterwards.
    const int cursor = edit->cursorPosition();
    m_typingMonth = true;
    m_cmbMonth->setCurrentIndex(-1);
    m_typingMonth = false;
    edit->setText(text);
    edit->setCursorPosition(cursor);
}

void XANMonthView::yearTextChanged(const QString &text)
{
    // Partial input such as the first digits of a year stays in the box without effect.
    double v = 0;
    if (!Vb::regionalNumber(text, &v) || !inYearRange(v))
        return;
    // The parsed value is rounded to a whole year. The spinner's Change comes back through
    // spinnerChanged, which leaves equal text alone.
    m_updYear->setValue(wholeYear(v));
    raiseChange();
}

void XANMonthView::spinnerChanged()
{
    // When the text differs, setting it runs yearTextChanged on the new text.
    setYearText(QString::number(m_updYear->Value()));
}

void XANMonthView::yearBoxLeft()
{
    // Kept so the end of this method can tell whether the box text was replaced.
    const QString remembered = Vb::trim(m_txtYear->text());
    double v = 0;
    // Unreadable text is replaced by the current year. setYearText's own textChanged path then
    // sets the spinner.
    if (!Vb::regionalNumber(m_txtYear->text(), &v)) {
        setYearText(QString::number(currentYear()));
        return;
    }
    // A readable year out of range, such as 1850, is replaced by the current year. The text is
    // then parsed again, so the spinner takes whichever year the box now shows.
    if (!inYearRange(v))
        setYearText(QString::number(currentYear()));
    Vb::regionalNumber(m_txtYear->text(), &v);
    m_updYear->setValue(wholeYear(v));
    // Change is raised here only when the text was replaced; a valid text that stayed the same
    // already raised it while it was typed.
    if (Vb::trim(m_txtYear->text()) != remembered)
        raiseChange();
}

bool XANMonthView::eventFilter(QObject *watched, QEvent *event)
{
    // Losing focus to a popup, such as the month list's own drop-down, does not count as leaving
    // the box or the list.
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason) {
            if (watched == m_txtYear) {
                yearBoxLeft();
            } else if (watched == m_cmbMonth && m_cmbMonth->currentIndex() == -1) {
                // Refused: the list takes the focus back once the move has finished.
                QTimer::singleShot(0, m_cmbMonth, [combo = m_cmbMonth] {
                    // The state is checked again after the delay, because a month may have been
                    // selected or the list hidden in the meantime.
                    if (combo->currentIndex() == -1 && combo->isEnabled() && combo->isVisible())
                        combo->setFocus(Qt::OtherFocusReason);
                });
            }
        }
    }
    // The event is never consumed, so the box and the list still handle their own loss of focus.
    return QWidget::eventFilter(watched, event);
}

void XANMonthView::changeEvent(QEvent *event)
{
    // EnabledChange also arrives when a parent's state changes. Comparing the control's own flag
    // with the last one records only the control's own changes.
    if (event->type() == QEvent::EnabledChange && selfEnabled() != m_lastSelfEnabled) {
        m_lastSelfEnabled = selfEnabled();
        if (!m_readingStored)
            PropertyChanged(QStringLiteral("Enabled"));
    }
    QWidget::changeEvent(event);
}

void XANMonthView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only the month list follows the width: its left edge stays at 56 pixels, and its top and
    // height are kept.
    m_cmbMonth->setGeometry(kMonthLeft, m_cmbMonth->y(), width() - kMonthLeft, m_cmbMonth->height());
    clearMonthTextSelection();
}

void XANMonthView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows, which come from the window system, keep the current month and year; only
    // shows made by the program reset them.
    if (event->spontaneous())
        return;
    // Each showing starts again from today.
    selectToday();
    clearMonthTextSelection();
}

void XANMonthView::paintEvent(QPaintEvent *)
{
    // Only BackStyle 1 paints; any other value leaves the widget unpainted.
    if (m_backStyle != 1)
        return;
    QPainter p(this);
    p.fillRect(rect(), VbColor::toColor(m_backColor));
}
