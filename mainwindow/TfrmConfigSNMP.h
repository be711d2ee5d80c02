#pragma once
// The connection settings dialog of a module running in EmsMode: the SNMP
// version with the communities or the SNMPv3 user settings, written as the
// per-device .cfg file beside the executable, which the next start reads.
// The running session is not changed; the caller learns through
// versionModified whether the version or the SNMPv3 user changed.
//
// The checks and the file contents are plain functions of the field texts,
// so they can be tried without a window.

#include "SessionSettings.h"
#include "StartupConfig.h"

#include <QDialog>

#include <optional>
#include <string>

class QGridLayout;
class QLabel;
class QScrollArea;
class VnComboBox;
class VnEdit;
class VnRadioGroup;
class QPushButton;

// What the dialog's fields hold when OK is pressed.
struct ConfigSnmpFields {
    std::string address;       // lblIP
    std::string port;          // edtPort
    int versionIndex = 0;      // rgpSNMPVersion: 0 SNMPv1, 1 SNMPv2c, 2 SNMPv3, -1 none
    std::string securityName;  // cbxSecurityName (editable)
    std::string securityLevelText;
    int securityLevelIndex = -1;
    std::string authProtocolText;
    int authProtocolIndex = -1;
    std::string authPassword;
    std::string privProtocolText;
    int privProtocolIndex = -1;
    std::string privPassword;
    std::string context;  // edtContext: read community or context name
    std::string contextEngine;
    std::string community;  // edtCommunity: write community
};

inline constexpr char kConfigSnmpBadPort[] = "The port must be a number from 0 to 65535!";
inline constexpr char kConfigSnmpBadAddress[] = "The agent address cannot name a configuration file!";

// The message that stops OK (SNMPv3 with an empty drop-down, a port that is
// not 0 to 65535, an address that would leave the directory), or none.
std::optional<std::string> CheckConfigSnmpFields(const ConfigSnmpFields& fields);
// The file's contents (without the date and time stamp).
CfgFileContents CfgContentsOf(const ConfigSnmpFields& fields);
// The file the dialog writes: the executable's directory + address + ".cfg".
std::string CfgFilePathOf(const std::string& exeDirectory, const std::string& address);
// Whether the saved settings differ from those the module was started with
// in version, or in the SNMPv3 user.
bool IsVersionModified(const SessionTexts& started, const ConfigSnmpFields& saved);

class TfrmConfigSNMP : public QDialog {
    Q_OBJECT
public:
    TfrmConfigSNMP(QWidget* parent, const SessionTexts& started, const std::string& exeDirectory);

    // Set false when a dialog is created; read by the caller afterwards.
    static bool versionModified;

    ConfigSnmpFields Fields() const;
    void rgpSNMPVersionClick();
    void btnOkClick();

    QLabel* lblIP = nullptr;
    VnEdit* edtPort = nullptr;
    VnRadioGroup* rgpSNMPVersion = nullptr;
    VnComboBox* cbxSecurityName = nullptr;
    VnComboBox* cbxSecurityLevel = nullptr;
    VnComboBox* cbxAuthProtocol = nullptr;
    VnEdit* edtAuthPass = nullptr;
    VnComboBox* cbxPrivProtocol = nullptr;
    VnEdit* edtPrivPass = nullptr;
    VnEdit* edtContext = nullptr;
    VnEdit* edtContextEngine = nullptr;
    VnEdit* edtCommunity = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnExit = nullptr;

private:
    // The constructor's steps: the scroll area and its grid, the address
    // and version fields, the SNMPv3 fields, the buttons, their rows in the
    // grid, the tab order.
    QGridLayout* BuildScrollArea();
    void BuildConnectionFields(QWidget* box);
    void BuildSecurityFields(QWidget* box);
    void BuildButtons(QWidget* box);
    void PlaceRows(QGridLayout* grid, QWidget* box);
    void ChainTabOrder();

    void SetV3Enabled(bool enabled);

    SessionTexts m_started;
    std::string m_exeDirectory;
};
