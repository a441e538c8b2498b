#pragma once

#include "ChildHostWindow.h"
#include "ginlist_mail.h"
#include "ginlist_rules.h"
#include "warehouse_queries.h"

#include <QDate>
#include <QStringList>

#include <functional>
#include <memory>

namespace Ui {
class frmGINList;
}

class QLabel;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

// The warehouse wing's module window ("Certificates - "): the goods issue notes of a date range,
// the items of the current note with the state of their parts certificates, the note's
// documents and the carrier's tracking page, and the certificate request mail. A child of the
// main window, opened by the ribbon's GINList button.
//
// The current note (a row of lvGIN) and the current item (a row of lvGINItems) are kept apart:
// a click on an item never changes the note the note menu acts on. Refilling a list leaves it
// without a current row until the user picks one.
class frmGINList : public ChildHost::Window
{
    Q_OBJECT

public:
    // Columns of the two lists.
    enum NoteColumn { NoteId = 0, NoteDate, NoteDocNumber, NoteAccount, NoteForwarder, NoteTracking, NoteShipDate,
                      NoteInvoice, NoteInvDate, NotePO, NoteStatus, NoteCerts };
    enum ItemColumn { ItemNr = 0, ItemPartNumber, ItemDescription, ItemQty, ItemLot, ItemBatch, ItemCertificate,
                      ItemCertStatus };
    // Tabs of SSTab1.
    enum Tab { GinListTab = 0, GinDetailsTab, CommunicationTab, Tab3 };

    explicit frmGINList(QWidget *parent = nullptr);
    ~frmGINList() override;

    // Rows (from 0) of the current note and the current item; -1 when there is none.
    int currentNote() const { return m_note; }
    int currentItem() const { return m_item; }

    // Lists the notes of the picked range in lvGIN, newest first.
    void FillGINList();
    // Lists the notes of one customer in lvGIN.
    void FillGINListByCustomer(const QString &customer);
    // Lists the items of the current note in lvGINItems with the state of their certificates.
    void FillGINItems();
    // Lists the items of the current note as the certificate search finds them.
    void FillCertSearchItems();

    // Requests for the certificates of the current note and of the current item: they fill the
    // mail form and bring the "Communication" tab up. Run by the (invisible) request buttons.
    void AskGinCerts_Click();
    void AskforItemCert_Click();

    // The table of contents of the current note's items, bin/certsoutput/ToC_Certs.pdf. False
    // when the file could not be written (the user has been told).
    bool CreateToC();
    // Earlier ways to a watermarked certificate file in the application folder, from the parts
    // certificates folder of the configuration: every item by certificate number, every item
    // by part number, the current item alone. No control runs them.
    void MergeGINCertificates();
    void MergeGINPartCertificates();
    void WatermarkItemCertificate();

    // The date the preset buttons count from and the table of contents is printed on (today
    // unless a test gives another).
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

protected:
    // The mail routine of the request mail. It sends nothing and answers with an empty text;
    // Send takes "ok" as sent and shows any other answer as it is.
    virtual QString SendMail(const GinListMail::Message &message);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Notes (frmGINList.cpp)
    void Form_Load();
    void setUpLists();
    void buildMenus();
    void preset(GinListRules::DatePreset which);
    void cmdQuoteSearchByLog_Click();
    void showNotes(const QList<WarehouseQueries::NoteRow> &rows);
    void lvGIN_ItemClick(QTreeWidgetItem *item);
    void lvGIN_DblClick();
    void setStatus(const QString &text);
    QString noteText(int column) const;
    // A warehouse query failed: a lost connection is said once; anything else ends quietly.
    void queryFailed();
    // Empties a list without the signals of a change of its current row.
    static void clearQuietly(QTreeWidget *list);
    static void AutoSizeColumns(QTreeWidget *list);
    static void StripeListView(QTreeWidget *list, quint32 color1, quint32 color2);

    // Items (frmGINList_items.cpp)
    // Empties the item list and lists what the query finds for the current note, each item with
    // the state of its certificate (or says it found none); the number of items listed.
    template <class Row>
    int listItems(WarehouseQueries::Reply<QList<Row>> (*query)(qint64));
    void chkIFFileExists(const QString &name);
    QString certificateState(const QString &certificateNumber);
    // Whether the item's certificate was not on file when the items were listed.
    static bool certificateMissing(const QTreeWidgetItem *item);
    // Offers to ask the warehouse administrators for a missing certificate; true on Yes.
    bool askToRequestCertificate();
    void lvGINItems_ItemClick(QTreeWidgetItem *item);
    void cbViewItemCert_Click();
    QString itemText(int column) const;

    // Document and tracking openers (frmGINList_openers.cpp)
    void mnuShowGIN_Click();
    void mnuVoucher_Click();
    void mnuTracking_Click();
    void mnuPO_Click();
    void mnuESCInvoice_Click();
    // Right button released over a list: the row under the pointer becomes current, then the
    // list's menu pops up.
    void listMouseUp(QTreeWidget *list, const QPoint &pos);
    // Opens a certificate or a bundle with the desktop's PDF viewer. When the viewer cannot open
    // it, the user is told where the file is, to open it another way.
    static void openPdf(const QString &path);

    // Certificate bundle (frmGINList_bundle.cpp)
    enum class EarlierTake { Certificates, PartNumbers, CurrentItem };
    void setUpBundle();
    void cmdCertsGen_Click();
    void cmdViewGINCers_Click();
    // Deletes the files that exist; false, after saying which, when one cannot be deleted.
    bool removeFiles(const QStringList &paths);
    // Puts the files together with the watermark over every page into `result` and opens it. A
    // failure is told and nothing is opened.
    void mergeStampAndOpen(const QStringList &files, const QString &result, const QString &watermarkText);
    void runEarlierProcedure(EarlierTake take);

    // Request mail (frmGINList_mail.cpp)
    void setUpMail();
    void fillRequestParties();
    void showCommunication();
    void cmdSend_Click();
    void setMailFormEnabled(bool enabled);

    // The note whose items lvGINItems lists. The bundle and the item request name this note,
    // whichever note has been clicked since.
    struct ListedNote
    {
        QString documentNumber;
        QString date;
        QString account;
    };

    std::unique_ptr<Ui::frmGINList> ui;
    QLabel *m_panel1 = nullptr; // the status bar's first panel
    QMenu *mnuMenu = nullptr;
    QMenu *mnuGINCerts = nullptr;
    int m_note = -1;
    int m_item = -1;
    ListedNote m_listed;
    bool bCertFileExists = false;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
    GinListMail::Settings m_mail;
};
