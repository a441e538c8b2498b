#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>

#include "ConfigValues.h"
#include "WarehouseConnection.h"

class QWidget;

// Module values of the configuration file, the warehouse connections and the start-up options.
// They start empty and are set at start-up only.
namespace modWMSFunction {

inline const QString kEscSection = QStringLiteral("zMarle Terminal Settings");
inline const QString kLogSection = QStringLiteral("Lomag Terminal Settings");
inline const QString kGeneralSection = QStringLiteral("General");
inline const QString kFirmSection = QStringLiteral("Firm");

// Application folder + "bin/Config.ini".
QString configPath();

// Reads the configuration file and hands it to the module (once, at start-up).
void ReadConfig();
// The nineteen keys of the given file and the firm's texts; the warehouse password is stored
// shifted.
ConfigValues LoadIniSettings(const QString &file);
// One value, at most 254 characters; the default ("" unless given) when missing.
QString ReadIni(const QString &section, const QString &key, const QString &file,
                const QString &defaultValue = QString());
// Writes one value, creating file, section or key where missing. False when it failed or the
// value cannot be held by the file (IniFile::refusal).
bool WriteIni(const QString &section, const QString &key, const QString &value, const QString &file);

// The configuration in effect: empty until start-up has read it.
const ConfigValues &config();
void setConfig(ConfigValues values);

// The configuration's values under the names the settings window shows them by.
inline const QString &sEscTermId() { return config().erp.TermId; }
inline const QString &sEscTermAway() { return config().erp.TermAway; }
inline const QString &sEscTermServer() { return config().erp.TermServer; }
inline const QString &sEscTermUserName() { return config().erp.TermUserName; }
inline const QString &sEscTermPassword() { return config().erp.TermPassword; }
inline const QString &sEscTermDatabase() { return config().erp.TermDatabase; }
inline const QString &sEscTermTimeOut() { return config().erp.TermTimeOut; }
inline const QString &sLogTermId() { return config().warehouse.TermId; }
inline const QString &sLogTermAway() { return config().warehouse.TermAway; }
inline const QString &sLogTermServer() { return config().warehouse.TermServer; }
inline const QString &sLogTermUserName() { return config().warehouse.TermUserName; }
inline const QString &sLogTermPassword() { return config().warehouse.TermPassword; }
inline const QString &sLogTermDatabase() { return config().warehouse.TermDatabase; }
inline const QString &sLogTermTimeOut() { return config().warehouse.TermTimeOut; }

// ---- Warehouse connections and start-up options -----------------------------------------------

// Names of the two program connections (Qt Sql connection names).
inline const QString kLomagConnection = QStringLiteral("cnLomag");
inline const QString kEscapeConnection = QStringLiteral("cnEscape");
// Fixed login time-out of both program connections. Statements on every warehouse connection
// wait for the section's TermTimeOut (WarehouseConnection::statementTimeOut).
constexpr int kConnectionTimeOut = 5;
// The probe and Test wait as long as the original provider's default did.
constexpr int kProbeTimeOut = 15;

// The warehouse program's database, opened at start-up and kept until the program ends. Not
// valid (and not open) when it was not opened.
QSqlDatabase cnLomag();
// The ERP database, opened only when [General] Escape is "1"; nothing uses it.
QSqlDatabase cnEscape();

// Options of tslWMSOptions and the own company, read at start-up and again after each change
// the options window stores.
inline qint32 iActiveWarehouseID = 0;
inline QString sGRNPrefix, sGINPrefix, sCompanyLogoFilePath, sDocumentSignatureFilePath, sNameOnDocuments,
    sCertsPrintoutText, sGRNFilePath, sGinFilePath, sImagesFilePath, sTempCertFilePath, sCurrentCertsFilePath,
    sVouchersFilePath, sInvoicesFilePath, sPOFilePath;
inline QString sCompanyName, sCompanyAddress;

// True when the connection is open and "SELECT 1" runs on it.
bool IsConnected(const QSqlDatabase &cn);
// Whether the warehouse connection still answers (IsConnected). One that was open and no longer
// answers (a statement ran out of time, the server dropped it) counts as lost from then on: it is
// not opened again, and the handler below is called, once.
bool LomagAnswers();
// Whether the warehouse connection has been found lost; asks nothing of the server.
bool LomagLost();
// Called when the warehouse connection is found lost (the main window's side bar says so).
void setLomagLostHandler(std::function<void()> handler);
// Opens a connection of its own with the warehouse values, asks IsConnected and closes it again.
bool ProbeLomag();
// Opens the configured connections (flags Escape and Lomag) and shows the splash. When a
// connection fails it shows "Sql Error No <n>" / "Connection Issues" and the server connection
// settings window instead, and returns false.
bool OpenConnections();
// Reads tslWMSOptions (the last row wins) and the own company into the module values. Ends
// silently at the first failure, keeping what it had set.
void LoadWMSOptions();
// Reads the own company (Kontrahent 1) into sCompanyName and sCompanyAddress; the options
// window calls it again when it loads, asking for the VAT number (NIP, NULL as empty) too.
// False when it could not (values set before stay).
bool LoadOwnCompany(QString *vatNumber = nullptr);
// A warehouse id in its text form (stored or picked) as a 32-bit whole number, read as CLng
// reads a text. Nothing when the text is not a number or does not fit.
std::optional<qint32> warehouseId(const QString &text);
// "Address: street,postal code,town", each part trimmed; a NULL part counts as empty.
QString CompanyAddressText(const QVariant &street, const QVariant &postalCode, const QVariant &town);

// Clears the option and company values and closes both program connections (tests).
void resetOptionValues();
void closeConnections();

// ---- Start-up ----------------------------------------------------------------------------------

// The program's entry point: notice, configuration, probe, one of the two roads, options.
// Returns at once; the program then lives on the windows it left open.
void Main();
// The start-up probe of the warehouse values with both of its roads.
void CheckConnection();
// The settings window's Test: probes the warehouse values read at start-up (not what is typed)
// and says whether they connect.
void TestLomagConnection();

// The windows start-up shows. They live in the window library, so the program hands them in.
// Each factory returns a new top-level window that deletes itself when closed.
struct StartupWindows
{
    std::function<QWidget *()> notice;   // frmStartingUP
    std::function<QWidget *()> splash;   // frmSplash2
    std::function<QWidget *()> settings; // frmSqlConnection
};
void setStartupWindows(StartupWindows windows);
// The main window, shown by the splash when its fade ends.
void setMainWindowFactory(std::function<QWidget *()> factory);

// Shows the fading splash (not modal).
void ShowSplash();
// Creates and shows the main window; from then on the program ends with its last window.
QWidget *ShowMainWindow();
// Shows the server connection settings window, or brings the open one forward.
QWidget *ShowSettingsWindow();
// Ends the program at once: nothing is asked, closed or saved first.
void EndProgram();

enum class SaveResult { Saved, PasswordHasNoStoredForm, WriteFailed };
// Writes the section "Lomag Terminal Settings" of the configuration file from the settings
// window's values (password shifted by its length; TermDbType is not written), keeping every
// other line. The whole file is replaced at once: either every value is written or the file stays
// as it was. A value the file cannot hold (IniFile::refusal) writes nothing.
SaveResult SaveLomagSettings(const TerminalSettings &settings);

// ---- Files and addresses -----------------------------------------------------------------------

// True when the path names a file that can be opened for reading.
bool FileExists(const QString &path);
// Opens a document with the desktop's program for its type; a missing or unreadable file, or a
// desktop that cannot open it, shows "Failed to open PDF file! or PDF File does not exist".
void OpenDocument(const QString &path);
// Opens an absolute address (scheme and all) with the desktop's program; anything else, or a
// desktop that cannot open it, shows "Failed to open URL!".
void OpenUrl(const QString &address);

} // namespace modWMSFunction
