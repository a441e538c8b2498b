/*
 * Lists the goods issue notes of a date range and lets the user pick one. The constructor builds
 * the lists, menus, mail and bundle parts, then Form_Load fixes the note kind and sets this
 * month's range. A search runs FillGINList, which resets the current note to -1 and either fills
 * lvGIN through showNotes or reports no match. A click, or a row reached with the keys, makes a
 * row current through lvGIN_ItemClick; a double click or the default menu item opens the details
 * tab and lists that note's items. Every failed query goes through queryFailed, which speaks only
 * when the connection is gone.
 */
#include "frmGINList.h"
#include "ui_frmGINList.h"

#include "Dialogs.h"
#include "Twips.h"
#include "VbColor.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>

using namespace WarehouseQueries;

namespace {

// A list column: its header text and its width in twips, which setColumns turns into pixels.
struct Column
{
    const char *header;
    int widthTwips;
};

// The order must match NoteColumn and noteTexts, because rows are read back by enum index; there
// are twelve entries, like the enum.
const Column kNoteColumns[] = {
    {"Row", 1000},          {"Date", 1000},           {"Doc Number", 1440},   {"Account", 1440},
    {"Forwarder", 1440},    {"Tracking Number", 2000}, {"Shipping Date", 1440}, {"Invoice Number", 1440},
    {"Invoic Date", 1440},  {"Purchace Order", 1440},  {"Status", 1440},       {"Certs", 1440},
};

// Eight columns in ItemColumn order: itemTexts fills the first seven, and listItems appends the
// certificate state as the eighth.
const Column kItemColumns[] = {
    {"Row", 1000},        {"Part Number", 1000},  {"Description", 1440}, {"Qty", 1440},
    {"Lot Number", 2000}, {"Batch Number", 1440}, {"Certificate", 1440}, {"Cert. Status", 1440},
};

// The stripes of the note list.
constexpr quint32 kStripe1 = 0xF0FFFF;
// Given to StripeListView as the palette's Base and AlternateBase colours.
constexpr quint32 kStripe2 = 0xBFE9EE;

// N is deduced from the array, so the header labels and the width loop always cover the same
// columns.
template <size_t N>
void setColumns(QTreeWidget *list, const Column (&columns)[N])
{
    QStringList headers;
    for (const Column &c : columns)
        headers.append(QLatin1String(c.header));
    list->setHeaderLabels(headers);
    for (int i = 0; i < int(N); ++i)
        list->setColumnWidth(i, Twips::toPixels(columns[i].widthTwips));
}

// The text order must follow NoteColumn: lvGIN_ItemClick and noteText read cells by enum index, so
// reordering one without the other shows wrong values. Each date goes through dateText.
QStringList noteTexts(const NoteRow &n)
{
    using GinListRules::dateText;
    return {n.idGIN,           dateText(n.nDate),    n.GIN,     n.Account,         n.Forwarder, n.TransportNumber,
            dateText(n.ShipDate), n.Invoice,         dateText(n.InvDate), n.po, n.Status,    n.Certs};
}

} // namespace

frmGINList::frmGINList(QWidget *parent)
    : ChildHost::Window(parent)
    , ui(std::make_unique<Ui::frmGINList>())
{
    // setupUi must run first, because every later step uses widgets from ui.
    ui->setupUi(this);
    setTitleBar(ui->XANTitleBar1);
    setObjectName(QStringLiteral("frmGINList"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    // Added with stretch 1, so the panel takes the spare width of the status bar.
    m_panel1 = new QLabel(ui->StatusBar1);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    ui->StatusBar1->addWidget(m_panel1, 1);

    setUpLists();
    buildMenus();
    setUpMail();
    setUpBundle();

    using GinListRules::DatePreset;
    // Each preset sets both date pickers from m_today, so a test date given through setToday also
    // drives these buttons.
    connect(ui->Command3, &QPushButton::clicked, this, [this] { preset(DatePreset::Today); });
    connect(ui->Command4, &QPushButton::clicked, this, [this] { preset(DatePreset::ThisMonth); });
    connect(ui->Command5, &QPushButton::clicked, this, [this] { preset(DatePreset::ThisYear); });
    connect(ui->Command9, &QPushButton::clicked, this, [this] { preset(DatePreset::PrevMonth); });
    connect(ui->cmdQuoteSearchByLog, &QPushButton::clicked, this, &frmGINList::cmdQuoteSearchByLog_Click);
    connect(ui->cbViewItemCert, &QPushButton::clicked, this, &frmGINList::cbViewItemCert_Click);

    // Runs last, once the lists, menus and buttons it relies on exist.
    Form_Load();
}

frmGINList::~frmGINList() = default;

void frmGINList::Form_Load()
{
    // Goods issue notes only: the received notes are not offered.
    ui->optGIN->setChecked(true);
    // With the received-notes option disabled, FillGINList always queries NoteKind::GIN.
    ui->optGRN->setEnabled(false);
    ui->SearchFrame2->hide();
    ui->SearchFrame3->hide();
    preset(GinListRules::DatePreset::ThisMonth);
    // The details tab opens with the first note listed for it; the mail tab with a request.
    ui->SSTab1->setCurrentIndex(GinListTab);
    // lvGIN_DblClick enables the details tab again.
    ui->SSTab1->setTabEnabled(GinDetailsTab, false);
    ui->SSTab1->setTabEnabled(CommunicationTab, false);
}

void frmGINList::setUpLists()
{
    setColumns(ui->lvGIN, kNoteColumns);
    setColumns(ui->lvGINItems, kItemColumns);
    QFont tahoma(QStringLiteral("Tahoma"));
    // 9.75 pt is applied to the note list only; the item list keeps the form's font.
    tahoma.setPointSizeF(9.75);
    ui->lvGIN->setFont(tahoma);
    for (QTreeWidget *list : {ui->lvGIN, ui->lvGINItems}) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setSortingEnabled(false);
        list->header()->setSectionsClickable(false); // the lists are never sorted by the user
        list->header()->setStretchLastSection(true);
        // Both the list and its viewport are watched: eventFilter expects key events on the list
        // and mouse events on the viewport.
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }
    connect(ui->lvGIN, &QTreeWidget::itemClicked, this, &frmGINList::lvGIN_ItemClick);
    connect(ui->lvGINItems, &QTreeWidget::itemClicked, this, &frmGINList::lvGINItems_ItemClick);
}

void frmGINList::buildMenus()
{
    // A null handler leaves the action unconnected here.
    const auto add = [this](QMenu *menu, const char *name, const QString &text, void (frmGINList::*handler)()) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QLatin1String(name));
        if (handler)
            connect(a, &QAction::triggered, this, handler);
        return a;
    };

    mnuMenu = new QMenu(QStringLiteral("GIN List"), this);
    mnuMenu->setObjectName(QStringLiteral("mnuMenu"));
    QAction *details = add(mnuMenu, "mnuGINDetails", QStringLiteral("GIN Details"), &frmGINList::lvGIN_DblClick);
    // The default action is the one a double click also reaches, since both call lvGIN_DblClick.
    mnuMenu->setDefaultAction(details);
    add(mnuMenu, "mnuShowGIN", QStringLiteral("Show GIN Document"), &frmGINList::mnuShowGIN_Click);
    mnuMenu->addSeparator();
    add(mnuMenu, "mnuVoucher", QStringLiteral("Show Forwarder Voucher"), &frmGINList::mnuVoucher_Click);
    add(mnuMenu, "mnuTracking", QStringLiteral("Track Shipment"), &frmGINList::mnuTracking_Click);
    mnuMenu->addSeparator();
    add(mnuMenu, "mnuPO", QStringLiteral("Show PO"), &frmGINList::mnuPO_Click);
    add(mnuMenu, "mnuESCInvoice", QStringLiteral("Show Invoice"), &frmGINList::mnuESCInvoice_Click);
    mnuMenu->addSeparator();
    add(mnuMenu, "mnuClose", QStringLiteral("Close"), nullptr);

    mnuGINCerts = new QMenu(QStringLiteral("GIN Details"), this);
    mnuGINCerts->setObjectName(QStringLiteral("mnuGINCerts"));
    add(mnuGINCerts, "mnuViewCerts", QStringLiteral("View Certficate"), &frmGINList::cbViewItemCert_Click);
    QAction *all = add(mnuGINCerts, "mnuViewCertificates", QStringLiteral("View GIN Certificates"), nullptr);
    // Whatever the button does, the menu item does.
    connect(all, &QAction::triggered, ui->cmdViewGINCers, &QPushButton::click);
    mnuGINCerts->setDefaultAction(all);
    mnuGINCerts->addSeparator();
    // The two request entries exist but stay hidden.
    add(mnuGINCerts, "mnuAsk4Cert", QStringLiteral("Ask for a Certificate"), nullptr)->setVisible(false);
    add(mnuGINCerts, "mnuAsk4Certificates", QStringLiteral("Ask for GIN Certificates"), nullptr)->setVisible(false);
}

void frmGINList::preset(GinListRules::DatePreset which)
{
    const GinListRules::DateRange range = GinListRules::presetRange(which, m_today());
    ui->DTFrom->setDate(range.from);
    ui->DTTo->setDate(range.to);
}

// FillGINList has already set m_note to -1, and the highlight below does not change it, so the
// note menu has no current note until the user clicks or moves with the keys.
void frmGINList::cmdQuoteSearchByLog_Click()
{
    FillGINList();
    if (ui->lvGIN->topLevelItemCount() == 0)
        return;
    // The first row shows selected; the current note stays for the user to pick.
    {
        // The blocker's scope ends before setFocus, so only the change of current item is
        // silenced.
        const QSignalBlocker quiet(ui->lvGIN);
        ui->lvGIN->setCurrentItem(ui->lvGIN->topLevelItem(0));
    }
    ui->lvGIN->setFocus(Qt::OtherFocusReason);
}

void frmGINList::FillGINList()
{
    // Clearing and resetting m_note together keeps noteText from reading a row of an earlier
    // search.
    clearQuietly(ui->lvGIN);
    m_note = -1;
    const NoteKind kind = ui->optGIN->isChecked() ? NoteKind::GIN : NoteKind::GRN;
    const Reply<QList<NoteRow>> notes = findNotes(kind, ui->DTFrom->date(), ui->DTTo->date());
    if (!notes.ok) {
        queryFailed();
        return;
    }
    // The empty case still reaches AutoSizeColumns; StripeListView then returns without changing
    // the palette.
    if (notes.value.isEmpty())
        Vb::MsgBox(QStringLiteral("Not Matching Records.\nPlease, Select a different range of dates"), Vb::vbInformation,
                   QStringLiteral("Info"));
    else
        showNotes(notes.value);
    AutoSizeColumns(ui->lvGIN);
    StripeListView(ui->lvGIN, kStripe1, kStripe2);
}

// Unlike FillGINList, this returns before sizing when nothing matches, and it never stripes the
// list.
void frmGINList::FillGINListByCustomer(const QString &customer)
{
    clearQuietly(ui->lvGIN);
    m_note = -1;
    const Reply<QList<NoteRow>> notes = notesByCustomer(customer);
    if (!notes.ok) {
        queryFailed();
        return;
    }
    if (notes.value.isEmpty()) {
        Vb::MsgBox(QStringLiteral("Not Matching Records"), Vb::vbInformation, QStringLiteral("Info"));
        return;
    }
    showNotes(notes.value);
    AutoSizeColumns(ui->lvGIN);
}

void frmGINList::showNotes(const QList<NoteRow> &rows)
{
    const int count = int(rows.size());
    setStatus(QStringLiteral("Records : ") + QString::number(count));
    // The range is 0..count and the value jumps to count once all rows are added in one call, so
    // no intermediate steps show.
    ui->ProgressBar1->setRange(0, count);
    ui->ProgressBar1->setValue(0);
    QList<QTreeWidgetItem *> items;
    items.reserve(count);
    for (const NoteRow &n : rows)
        items.append(new QTreeWidgetItem(noteTexts(n)));
    const QSignalBlocker quiet(ui->lvGIN);
    ui->lvGIN->addTopLevelItems(items);
    ui->ProgressBar1->setValue(count);
}

void frmGINList::lvGIN_ItemClick(QTreeWidgetItem *item)
{
    if (!item)
        return;
    // The row index from 0 becomes the current note; indexOfTopLevelItem gives -1 for an item that
    // is not top-level.
    m_note = ui->lvGIN->indexOfTopLevelItem(item);
    ui->Label2->setText(item->text(NoteId));
    // Label7 and Label8 both show the note date.
    ui->Label7->setText(item->text(NoteDate));
    ui->Label8->setText(item->text(NoteDate));
    ui->Label9->setText(item->text(NoteDocNumber));
    ui->Label3->setText(item->text(NoteAccount));
    ui->Label4->setText(item->text(NoteForwarder));
}

void frmGINList::lvGIN_DblClick()
{
    // Only an empty list is refused. With no current note, FillGINItems just empties the item list
    // and sets m_listed blank.
    if (ui->lvGIN->topLevelItemCount() == 0) {
        Vb::MsgBox(QStringLiteral("A GIN must be selected"), Vb::vbCritical, QStringLiteral("Information"));
        return;
    }
    ui->SSTab1->setTabEnabled(GinDetailsTab, true);
    ui->SSTab1->setCurrentIndex(GinDetailsTab);
    FillGINItems();
}

QString frmGINList::noteText(int column) const
{
    // topLevelItem returns null for -1 or any other out-of-range index, so this gives an empty
    // text when no note is current.
    const QTreeWidgetItem *item = ui->lvGIN->topLevelItem(m_note);
    return item ? item->text(column) : QString();
}

void frmGINList::setStatus(const QString &text)
{
    m_panel1->setText(text);
}

void frmGINList::queryFailed()
{
    // A statement that fails on a live connection (a missing object, a wrong argument) ends the
    // operation quietly; a connection that no longer answers is worth one clear word.
    if (connectionAlive())
        return;
    Vb::MsgBox(kConnectionLost, Vb::vbCritical, QStringLiteral("Error"));
}

void frmGINList::clearQuietly(QTreeWidget *list)
{
    // The blocker keeps the view's change signals from reaching any connected handler while it
    // empties.
    const QSignalBlocker quiet(list);
    list->clear();
}

void frmGINList::AutoSizeColumns(QTreeWidget *list)
{
    // Each column as wide as the wider of its header and its contents; the last one then takes
    // the rest of the list's width.
    for (int i = 0; i < list->columnCount(); ++i)
        list->resizeColumnToContents(i);
}

// An empty list returns early and keeps its old palette. Otherwise row 0 takes color1 as Base, row
// 1 takes color2 as AlternateBase, and so on.
void frmGINList::StripeListView(QTreeWidget *list, quint32 color1, quint32 color2)
{
    if (list->topLevelItemCount() == 0)
        return;
    QPalette p = list->palette();
    p.setColor(QPalette::Base, VbColor::toColor(color1));
    p.setColor(QPalette::AlternateBase, VbColor::toColor(color2));
    list->setPalette(p);
    list->setAlternatingRowColors(true);
}

bool frmGINList::eventFilter(QObject *watched, QEvent *event)
{
    // Moving to a row with the keys picks it as a click does (the view's own move to its first
    // row when it takes the focus does not).
    if ((watched == ui->lvGIN || watched == ui->lvGINItems) && event->type() == QEvent::KeyRelease) {
        // Key release rather than press: by now the view has already moved its current item to the
        // row reached.
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            // Requiring the current row to be selected filters out the view's own current-row move
            // on focus, which does not select it.
            if (auto *list = static_cast<QTreeWidget *>(watched); list->currentItem() && list->currentItem()->isSelected()) {
                if (list == ui->lvGIN)
                    lvGIN_ItemClick(list->currentItem());
                else
                    lvGINItems_ItemClick(list->currentItem());
            }
            break;
        default:
            break;
        }
    }
    // Mouse events arrive at the viewport, not at the list widget itself.
    const bool notes = watched == ui->lvGIN->viewport();
    const bool items = watched == ui->lvGINItems->viewport();
    if (notes || items) {
        // Only the note list reacts to a left double click; a double click on the item list passes
        // through to the view.
        if (event->type() == QEvent::MouseButtonDblClick && notes
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            lvGIN_DblClick();
        } else if (event->type() == QEvent::MouseButtonRelease
                   && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            // The position is in viewport coordinates. The release is consumed so the view does no
            // handling of its own after the menu.
            listMouseUp(notes ? ui->lvGIN : ui->lvGINItems, static_cast<QMouseEvent *>(event)->position().toPoint());
            return true;
        }
    }
    // Every other event, including the key releases handled above, carries on to the view.
    return QWidget::eventFilter(watched, event);
}
