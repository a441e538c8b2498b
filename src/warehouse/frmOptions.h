#pragma once

#include "ChildHostWindow.h"
#include "warehouse_queries.h"

#include <memory>
#include <optional>

namespace Ui {
class frmOptions;
}

class QLabel;
class QLineEdit;
class QPushButton;

// The warehouse options window: the own company as the warehouse program knows it, the active
// warehouse, the note prefixes and the certificate print-out text, the eight folders, the
// company logo and signature pictures, and the carriers' tracking links. A child of the main
// window, opened by the ribbon's Options button.
//
// Only the "Set" buttons write, each its own columns of the one options row. A statement that
// fails, a missing options row or an id that does not convert is told in a box titled "Error"
// and changes nothing. After every stored change the module values the rest of the warehouse
// wing reads (modWMSFunction::LoadWMSOptions) are read again, so an open GIN list uses a new
// folder at once.
class frmOptions : public ChildHost::Window
{
    Q_OBJECT

public:
    // Tabs of SSTab1.
    enum Tab { GeneralTab = 0, CompanyTab, DocumentsTab, FilesTab, EscapeCompanyTab, EscapeDocumentsTab,
               EscapeFilesTab, NetworkTab, PrintersTab, Tab9 };

    explicit frmOptions(QWidget *parent = nullptr);
    ~frmOptions() override;

    // The own company, shown and refreshed in modWMSFunction's company values.
    void LomagCompany();
    // The warehouse list of cmbLogWH.
    void FillWH();
    // The stored active warehouse and the two prefix boxes.
    void Chk4ActiveWH();
    // The document settings and the certificate print-out preview.
    void LomagDocSettings();
    // The eight folder boxes.
    void LoadLomagDocumentsFileFolders();
    // The stored pictures, or the fallback picture "bin/images/no-image.jpg".
    void LoadCompanyLogo();
    void LoadSignature();
    // The carrier list of cmbCarrierName.
    void ForwardersLoad();
    // Lets the user pick any file and says which one was picked. Nothing calls it.
    void ShowNonModalOpenDialog();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // A folder setting: its box, its button, its column and what storing it says.
    struct Folder
    {
        QLineEdit *box;
        QPushButton *button;
        WarehouseQueries::OptionsColumn column;
        QString WarehouseQueries::OptionsRow::*stored;
        QString message;
    };
    // A picture setting: the picture, its column and what storing it says.
    struct Picture
    {
        QLabel *image;
        WarehouseQueries::OptionsColumn column;
        QString WarehouseQueries::OptionsRow::*stored;
        QString message;
    };

    // Company, warehouse and documents (frmOptions.cpp)
    void Form_Load();
    void setLook();
    void centreTabs();
    void cmbLogWH_Click();
    void cmdAWHSet_Click();
    void cmdLomagDocSettings_Click();
    void previewNote(QLabel *preview, const QString &prefix);

    // Statements: the options row, storing columns, and what a failure says.
    std::optional<WarehouseQueries::OptionsRow> readOptions();
    bool store(const QList<WarehouseQueries::OptionValue> &values);
    void failed(const QString &what, const QString &why = QString());

    // Folders, pictures and carriers (frmOptions_files.cpp)
    void setUpFiles();
    void setFolder(const Folder &folder);
    void loadPicture(const Picture &picture);
    void showPicture(QLabel *image, const QString &path);
    void changePicture(const Picture &picture);
    void cmbCarrierName_Click();
    void cmbForwarderSave_Click();

    std::unique_ptr<Ui::frmOptions> ui;
    QList<Folder> m_folders;
    Picture m_logo{};
    Picture m_signature{};
    QString m_cdFileName; // the picture dialog starts at the file it last gave
    bool m_loading = false;
    bool m_loadFailureTold = false;
};
