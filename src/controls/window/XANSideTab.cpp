/*
 * Implements the collapsible panel and its caption strip. The strip forwards presses, moves,
 * releases and leaves to the owner's private handlers. A caption release toggles the panel through
 * setExpanded when AutoExpand is set, then queues the release and reports it once no growth is
 * running. An expansion either jumps to MaxHeight or runs startGrowth, then timed growStep calls,
 * then finishGrowth. contract stops that timer and shrinks the panel to the caption height. Signal
 * handlers may delete the panel, so every method that emits re-checks a QPointer before touching
 * members again.
 */
#include "XANSideTab.h"

#include "HandCursor.h"
#include "Twips.h"
#include "VbColor.h"
#include "WindowPictures.h"
#include "VbEvents.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace {

// Side of the pin square. For a strip 200 wide, pinRect spans x 181 to 196 and y 4 to 19.
constexpr int PinSize = 16;
constexpr int GrowInterval = 4; // ms between growth steps

} // namespace

// The caption strip: title picture, caption text and pin. It has a window of its own so that
// it stays above the widgets the host places in the panel.
class XANSideTabCaption : public QWidget
{
public:
    // The panel is the strip's parent, so the strip is deleted with it and m_owner outlives it.
    explicit XANSideTabCaption(XANSideTab *owner)
        : QWidget(owner)
        , m_owner(owner)
    {
        setObjectName(QStringLiteral("bgCaption"));
        // Lets plain moves reach mouseMoveEvent to start the hover look.
        setMouseTracking(true);
    }

    QRect pinRect() const { return {width() - PinSize - 3, 4, PinSize, PinSize}; }
    // The text band is 13 pixels high and starts at y 4, centred across the strip.
    QRect captionRect() const { return {0, 4, width(), 13}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), VbColor::toColor(0xE0E0E0));
        // TitleExpanded and TitleHovered have pictures of their own; any other look uses the
        // contracted picture. The picture is stretched over the strip's width.
        const QImage &title = m_owner->m_titleLook == XANSideTab::TitleExpanded ? WindowPictures::sideTabExpanded()
                            : m_owner->m_titleLook == XANSideTab::TitleHovered  ? WindowPictures::sideTabHovered()
                                                                                 : WindowPictures::sideTabContracted();
        p.drawImage(QRect(0, 0, width(), XANSideTab::CaptionHeight), title);
        // A set AutoContract shows the unpinned picture.
        p.drawImage(pinRect().topLeft(),
                    m_owner->m_autoContract ? WindowPictures::pinUnpinned() : WindowPictures::pinPinned());
        p.setFont(m_owner->m_captionFont);
        p.setPen(VbColor::toColor(m_owner->m_foreColor));
        p.drawText(captionRect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, m_owner->m_caption);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        // True only when the pressed button is the only one held. m_onPin is decided at the first
        // press of a chord, and later presses keep it.
        if (event->buttons() == event->button())
            m_onPin = pinRect().contains(event->position().toPoint());
        // CaptionClick is raised on the press, before any toggle.
        if (!m_onPin)
            m_owner->captionPressed();
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        // Any move off the pin starts the hover look; moving onto the pin does not end it.
        if (!pinRect().contains(event->position().toPoint()))
            m_owner->hoverStarted();
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The owner's handlers may delete the panel and this strip with it: call them last.
        const QPoint pos = event->position().toPoint();
        // A release after a press on the pin never reaches captionReleased, so it neither toggles
        // the panel nor raises CaptionMouseUp.
        if (m_onPin) {
            if (event->button() == Qt::LeftButton && pinRect().contains(pos))
                m_owner->pinClicked();
            return;
        }
        // Converts Qt's button and modifiers into the values CaptionMouseUp carries.
        m_owner->captionReleased({Vb::mouseButton(event->button()), Vb::shiftState(event->modifiers()), float(event->position().x()),
                                  float(event->position().y())});
    }

    void leaveEvent(QEvent *event) override
    {
        QWidget::leaveEvent(event);
        // Restores the look that matches m_expanded.
        m_owner->hoverEnded();
    }

private:
    XANSideTab *m_owner;
    bool m_onPin = false;
};

XANSideTab::XANSideTab(QWidget *parent)
    : QWidget(parent)
    , m_strip(new XANSideTabCaption(this))
{
    // The caption's default font is 8.25 points and bold.
    m_captionFont = QFont(QStringLiteral("Tahoma"));
    m_captionFont.setPointSizeF(8.25);
    m_captionFont.setBold(true);
    // The strip spans the width the panel has now; resizeEvent keeps it in step later.
    m_strip->setGeometry(0, 0, width(), CaptionHeight);
    m_growTimer.setInterval(GrowInterval);
    // Each tick runs one growth step until growStep or contract stops the timer.
    connect(&m_growTimer, &QTimer::timeout, this, &XANSideTab::growStep);
}

// ---- properties

void XANSideTab::setCaption(const QString &New_Caption)
{
    m_caption = New_Caption;
    PropertyChanged(QStringLiteral("Caption"));
    // Only the strip is repainted, as it alone draws the caption.
    m_strip->update();
}

void XANSideTab::applyCaptionFont(const QFont &font)
{
    // Marks nothing; each caller marks its own property.
    m_captionFont = font;
    m_strip->update();
}

void XANSideTab::setFontBold(bool New_FontBold)
{
    // Each font setter copies the font and changes one attribute, so the others are kept.
    QFont f = m_captionFont;
    f.setBold(New_FontBold);
    applyCaptionFont(f);
    PropertyChanged(QStringLiteral("FontBold"));
}

void XANSideTab::setFontItalic(bool New_FontItalic)
{
    QFont f = m_captionFont;
    f.setItalic(New_FontItalic);
    applyCaptionFont(f);
    PropertyChanged(QStringLiteral("FontItalic"));
}

void XANSideTab::setFontName(const QString &New_FontName)
{
    QFont f = m_captionFont;
    f.setFamily(New_FontName);
    applyCaptionFont(f);
    PropertyChanged(QStringLiteral("FontName"));
}

void XANSideTab::setFontSize(double New_FontSize)
{
    QFont f = m_captionFont;
    // A size of zero or less keeps the old size, but FontSize is still marked changed.
    if (New_FontSize > 0)
        f.setPointSizeF(New_FontSize);
    applyCaptionFont(f);
    PropertyChanged(QStringLiteral("FontSize"));
}

void XANSideTab::setFontStrikethru(bool New_FontStrikethru)
{
    QFont f = m_captionFont;
    f.setStrikeOut(New_FontStrikethru);
    applyCaptionFont(f);
    PropertyChanged(QStringLiteral("FontStrikethru"));
}

void XANSideTab::setFontUnderline(bool New_FontUnderline)
{
    QFont f = m_captionFont;
    f.setUnderline(New_FontUnderline);
    applyCaptionFont(f);
    PropertyChanged(QStringLiteral("FontUnderline"));
}

void XANSideTab::setForeColor(quint32 New_ForeColor)
{
    // Contraction and expansion reuse setCaptionColor and overwrite this colour without marking
    // ForeColor.
    setCaptionColor(New_ForeColor);
    PropertyChanged(QStringLiteral("ForeColor"));
}

void XANSideTab::setCaptionColor(quint32 color)
{
    m_foreColor = color;
    m_strip->update();
}

void XANSideTab::setMaxHeight(int New_MaxHeight)
{
    // The panel is not resized here; the value is used at the next expansion.
    m_maxHeight = New_MaxHeight;
    PropertyChanged(QStringLiteral("MaxHeight"));
}

void XANSideTab::setResizeAni(bool New_ResizeAni)
{
    m_resizeAni = New_ResizeAni;
    PropertyChanged(QStringLiteral("ResizeAni"));
}

void XANSideTab::setBordercolor(quint32 New_Bordercolor)
{
    m_borderColor = New_Bordercolor;
    PropertyChanged(QStringLiteral("BorderColor"));
    update();
}

void XANSideTab::setAutoExpand(bool New_AutoExpand)
{
    m_autoExpand = New_AutoExpand;
    PropertyChanged(QStringLiteral("AutoExpand"));
}

void XANSideTab::setContractedForeColor(quint32 New_ContractedForeColor)
{
    m_contractedForeColor = New_ContractedForeColor;
    PropertyChanged(QStringLiteral("ContractedForeColor"));
}

void XANSideTab::setExpandedForeColor(quint32 New_ExpandedForeColor)
{
    m_expandedForeColor = New_ExpandedForeColor;
    PropertyChanged(QStringLiteral("ExpandedForeColor"));
}

void XANSideTab::setBackColor(quint32 New_BackColor)
{
    m_backColor = New_BackColor;
    PropertyChanged(QStringLiteral("BackColor"));
    update();
}

void XANSideTab::setAutoContract(bool New_AutoContract)
{
    m_autoContract = New_AutoContract;
    PropertyChanged(QStringLiteral("AutoContract"));
    m_strip->update();
}

void XANSideTab::setEnabledValue(bool New_Enabled)
{
    // Covers only the widgets contained at this moment.
    for (QWidget *w : ContainedControls())
        w->setEnabled(New_Enabled);
    m_enabled = New_Enabled;
    PropertyChanged(QStringLiteral("Enabled"));
}

QList<QWidget *> XANSideTab::ContainedControls() const
{
    QList<QWidget *> out;
    // Direct children only, minus the strip; grandchildren are left out.
    for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w != m_strip)
            out.append(w);
    return out;
}

int XANSideTab::heightTwips() const
{
    return Twips::toTwips(height());
}

void XANSideTab::setHeightTwips(int twips)
{
    // A negative result is clamped to 0 pixels.
    resize(width(), std::max(0, Twips::toPixels(twips)));
}

void XANSideTab::setTitleLook(TitleLook look)
{
    m_titleLook = look;
    m_strip->update();
}

// ---- expanding and contracting

void XANSideTab::setExpanded(bool New_Expanded)
{
    if (!New_Expanded) {
        contract(true);
        return;
    }
    // Stops any running growth, so a new expansion starts from the current height.
    m_growTimer.stop();
    // Set before BeforeExpand so a handler reads Expanded as true and can contract the panel.
    m_expanded = true;
    QPointer<XANSideTab> self(this);
    emit BeforeExpand();
    if (!self)
        return;
    if (!m_expanded) {
        // The handler contracted the panel already; contract once more, as a second request.
        contract(true);
        return;
    }
    setTitleLook(TitleExpanded);
    PropertyChanged(QStringLiteral("Expanded"));
    // Without ResizeAni the panel jumps to MaxHeight; this path neither changes the caption colour
    // nor emits CompleteExpand.
    if (!m_resizeAni) {
        setHeightTwips(m_maxHeight);
        return;
    }
    // With ResizeAni and the panel already at MaxHeight or taller, nothing more happens: no growth
    // and no CompleteExpand.
    if (m_maxHeight <= heightTwips())
        return;
    startGrowth(GrowMode::Expand);
}

void XANSideTab::contract(bool markChanged)
{
    // A contraction ends a growth that is still running: the latest request wins.
    m_growTimer.stop();
    QPointer<XANSideTab> self(this);
    // The Resize raised here still sees the flag as it was.
    setHeightTwips(Twips::toTwips(CaptionHeight));
    if (!self)
        return;
    m_expanded = false;
    setTitleLook(TitleContracted);
    setCaptionColor(m_contractedForeColor);
    if (markChanged)
        PropertyChanged(QStringLiteral("Expanded"));
    // Emitted whether or not the change was marked, and so from HideExpand too.
    emit CompleteContract();
    if (self)
        flushMouseUps();
}

void XANSideTab::HideExpand()
{
    if (m_expanded) {
        // An expanded panel contracts without marking Expanded.
        contract(false);
        return;
    }
    m_growTimer.stop();
    QPointer<XANSideTab> self(this);
    emit BeforeExpand(); // a handler cannot stop this expansion
    if (!self)
        return;
    // With ResizeAni and the panel already tall enough, no growth runs. The flag stays false and
    // no CompleteExpand follows.
    if (m_resizeAni && m_maxHeight <= heightTwips()) {
        m_expanded = false;
        setCaptionColor(m_contractedForeColor);
        return;
    }
    if (m_resizeAni) {
        // In Toggle mode m_expanded stays false until finishGrowth sets it.
        startGrowth(GrowMode::Toggle);
        return;
    }
    // Without ResizeAni the panel jumps to MaxHeight, then sets the flag and colour and emits
    // CompleteExpand.
    setHeightTwips(m_maxHeight);
    if (!self)
        return;
    m_expanded = true;
    setCaptionColor(m_expandedForeColor);
    emit CompleteExpand();
}

void XANSideTab::startGrowth(GrowMode mode)
{
    // Twice the distance in pixels, applied in twips: about eight steps at 15 twips a pixel.
    m_growMode = mode;
    // With MaxHeight 3000 and a height of 345 twips, the step is 2 × 2655 / 15 = 354 twips, so 7.5
    // steps reach the target. Both callers start a growth only below MaxHeight, so the step is
    // positive.
    m_growStep = int(std::nearbyint(2.0 * (m_maxHeight - heightTwips()) / Twips::PerPixel));
    // The first step at once, the others from the timer.
    m_growTimer.start();
    // If this first step reaches MaxHeight, finishGrowth and CompleteExpand run before startGrowth
    // returns.
    growStep();
}

void XANSideTab::growStep()
{
    const int before = heightTwips();
    // Ends the growth when the height was already reached, for example after a host resize between
    // ticks.
    if (before >= m_maxHeight) {
        finishGrowth();
        return;
    }
    QPointer<XANSideTab> self(this);
    // The height goes through pixels, so it rounds, and resizeEvent emits Resize before the check
    // below.
    setHeightTwips(before + m_growStep);
    if (!self || !m_growTimer.isActive())
        return; // deleted, or contracted by a Resize handler
    // The last step may pass MaxHeight. A step that does not grow the panel (a step that
    // rounds to nothing, a host that holds the height) ends the growth as well.
    const int after = heightTwips();
    if (after >= m_maxHeight || after <= before)
        finishGrowth();
}

void XANSideTab::finishGrowth()
{
    m_growTimer.stop();
    // Expand mode set the flag when it started; Toggle mode sets it only here.
    if (m_growMode == GrowMode::Toggle)
        m_expanded = true;
    setTitleLook(TitleExpanded);
    setCaptionColor(m_expandedForeColor);
    QPointer<XANSideTab> self(this);
    emit CompleteExpand();
    if (self)
        flushMouseUps();
}

void XANSideTab::flushMouseUps()
{
    // Releases on the caption that started a growth are reported once it has ended.
    QPointer<XANSideTab> self(this);
    // Stops as soon as a CaptionMouseUp handler starts a new growth or deletes the panel; the
    // remaining releases stay queued.
    while (self && !m_pendingMouseUps.isEmpty() && !m_growTimer.isActive()) {
        // Taken off the list before the emit, so a nested flush cannot report the same release
        // twice.
        const MouseUp up = m_pendingMouseUps.takeFirst();
        emit CaptionMouseUp(up.button, up.shift, up.x, up.y);
    }
}

// ---- caption strip input

void XANSideTab::captionPressed()
{
    emit CaptionClick();
}

void XANSideTab::captionReleased(const MouseUp &up)
{
    QPointer<XANSideTab> self(this);
    // Goes through setExpanded, so Expanded is marked. With ResizeAni the release then waits in
    // the queue until finishGrowth flushes it.
    if (m_autoExpand)
        setExpanded(!m_expanded);
    if (!self)
        return;
    // If a growth is running, the flush returns at once and the release stays queued.
    m_pendingMouseUps.append(up);
    flushMouseUps();
}

void XANSideTab::pinClicked()
{
    // Goes through the setter, so AutoContract is marked and the pin repainted.
    setAutoContract(!m_autoContract);
}

void XANSideTab::hoverStarted()
{
    m_strip->setCursor(handCursor());
    setTitleLook(TitleHovered);
}

void XANSideTab::hoverEnded()
{
    m_strip->unsetCursor();
    // During a Toggle growth m_expanded is still false, so the contracted look returns until
    // finishGrowth.
    setTitleLook(m_expanded ? TitleExpanded : TitleContracted);
}

// ---- layout, painting, stored values

void XANSideTab::changeEvent(QEvent *event)
{
    // Only a font set on the panel itself replaces the caption font and marks Font; a font
    // inherited from a parent is ignored.
    if (event->type() == QEvent::FontChange && testAttribute(Qt::WA_SetFont)) {
        applyCaptionFont(font());
        PropertyChanged(QStringLiteral("Font"));
    }
    QWidget::changeEvent(event);
}

void XANSideTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_strip->setGeometry(0, 0, width(), CaptionHeight);
    // Raised on each resize so it stays above widgets the host added later.
    m_strip->raise();
    update();
    emit Resize();
}

void XANSideTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Re-runs the setter to repaint the strip; this also marks AutoContract as changed.
    setAutoContract(m_autoContract);
}

void XANSideTab::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), VbColor::toColor(m_backColor));
    p.setPen(VbColor::toColor(m_borderColor));
    // Drawn at width-1 and height-1 so the right and bottom lines fall on the last pixel.
    p.drawRect(0, 0, width() - 1, height() - 1);
}

void XANSideTab::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press makes the matching release come to this widget.
    event->accept(); // the release comes back here and may be a Click
}

void XANSideTab::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left release inside the panel raises Click. The strip takes its own area, so this
    // covers only the body.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

// Built on each call because the Font default depends on the host's font and on the direction.
StoredPropertyTable<XANSideTab> XANSideTab::storedProperties(const QFont &hostFont, bool forWriting)
{
    using T = XANSideTab;
    // Binds a QFont getter and setter pair to a stored flag with a default of false.
    auto fontFlag = [](const char *key, bool (QFont::*get)() const, void (QFont::*set)(bool)) {
        return StoredProperty<T>{QString::fromLatin1(key), QVariant(false),
                                 [get](const T &c) { return QVariant((c.m_captionFont.*get)()); },
                                 [set](T &c, const QVariant &v) { (c.m_captionFont.*set)(v.toBool()); }};
    };
    auto colour = [](const char *key, quint32 def, quint32 T::*field) {
        return StoredProperty<T>{QString::fromLatin1(key), QVariant(def),
                                 [field](const T &c) { return QVariant(c.*field); },
                                 [field](T &c, const QVariant &v) { c.*field = v.toUInt(); }};
    };
    auto flag = [](const char *key, bool def, bool T::*field) {
        return StoredProperty<T>{QString::fromLatin1(key), QVariant(def),
                                 [field](const T &c) { return QVariant(c.*field); },
                                 [field](T &c, const QVariant &v) { c.*field = v.toBool(); }};
    };
    // Name and size read back what the stored font just set; they are always written.
    const QVariant nameDefault = forWriting ? QVariant(QString()) : QVariant();
    const QVariant sizeDefault = forWriting ? QVariant(0.0) : QVariant();
    return {
        {QStringLiteral("Caption"), QVariant(QStringLiteral("XANSideTab")), [](const T &c) { return QVariant(c.m_caption); },
         [](T &c, const QVariant &v) { c.m_caption = v.toString(); }},
        {QStringLiteral("Font"), QVariant(hostFont), [](const T &c) { return QVariant(c.m_captionFont); },
         [](T &c, const QVariant &v) { c.m_captionFont = v.value<QFont>(); }},
        fontFlag("FontBold", &QFont::bold, &QFont::setBold),
        fontFlag("FontItalic", &QFont::italic, &QFont::setItalic),
        {QStringLiteral("FontName"), nameDefault, [](const T &c) { return QVariant(c.m_captionFont.family()); },
         [](T &c, const QVariant &v) {
             // An invalid value keeps the family that Font set.
             if (v.isValid())
                 c.m_captionFont.setFamily(v.toString());
         }},
        {QStringLiteral("FontSize"), sizeDefault, [](const T &c) { return QVariant(c.m_captionFont.pointSizeF()); },
         [](T &c, const QVariant &v) {
             // A missing or non-positive size keeps the size that Font set.
             if (v.isValid() && v.toDouble() > 0)
                 c.m_captionFont.setPointSizeF(v.toDouble());
         }},
        fontFlag("FontStrikethru", &QFont::strikeOut, &QFont::setStrikeOut),
        fontFlag("FontUnderline", &QFont::underline, &QFont::setUnderline),
        colour("ForeColor", 0x30A0B8, &T::m_foreColor),
        {QStringLiteral("MaxHeight"), QVariant(0), [](const T &c) { return QVariant(c.m_maxHeight); },
         [](T &c, const QVariant &v) { c.m_maxHeight = v.toInt(); }},
        flag("Expanded", false, &T::m_expanded),
        flag("ResizeAni", true, &T::m_resizeAni),
        colour("BorderColor", 0x80000008, &T::m_borderColor),
        flag("AutoExpand", true, &T::m_autoExpand),
        flag("Enabled", true, &T::m_enabled),
        colour("ContractedForeColor", 0xC25418, &T::m_contractedForeColor),
        colour("ExpandedForeColor", 0xFFFFFF, &T::m_expandedForeColor),
        colour("BackColor", 0xFFFFFF, &T::m_backColor),
        flag("AutoContract", true, &T::m_autoContract),
    };
}

void XANSideTab::ReadProperties(const PropertyBag &bag)
{
    // The parent's font, or the application's if there is no parent, is the default for Font.
    const QFont host = parentWidget() ? parentWidget()->font() : QApplication::font();
    readStoredProperties(*this, bag, storedProperties(host, false));
    // The loaded values are not counted as changes. Fields were set directly, so both parts are
    // repainted below.
    clearPropertyChanges();
    m_strip->update();
    update();
}

void XANSideTab::WriteProperties(PropertyBag &bag) const
{
    const QFont host = parentWidget() ? parentWidget()->font() : QApplication::font();
    writeStoredProperties(*this, bag, storedProperties(host, true));
}
