/*
 * Lets the user set the SNMP settings for the started session's device and writes them to
 * <address>.cfg in the program's directory. Free functions check the fields, turn them into file
 * contents and build the path. On OK the dialog reads its widgets into a ConfigSnmpFields and runs
 * them in that order, then sets versionModified and accepts. versionModified is static and shared
 * by all instances; constructing any dialog resets it.
 */
#include "TfrmConfigSNMP.h"

#include "VnControls.h"
#include "VnMessageBox.h"

#include <QGridLayout>
#include <cstdint>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// True only when the last successful OK changed the version or, for SNMPv3, the security name; see
// IsVersionModified.
bool TfrmConfigSNMP::versionModified = false;

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string S(const QString& text)
{
    return text.toStdString();
}

}  // namespace

namespace {

// A port the next start-up can read: decimal digits, 0 to 65535.
bool IsPortText(const std::string& text)
{
    // At most five characters, so stoi below cannot overflow: "65535" passes, "65536" fails the
    // range check and "161a" fails the digit check; leading zeros as in "00161" are accepted.
    if (text.empty() || text.size() > 5) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return std::stoi(text) <= 65535;
}

// The address names the file: it must stay one name in the directory.
bool IsFileNameSafe(const std::string& address)
{
    // Rejects an address holding a slash, a backslash or "..", any of which would make the name
    // reach beyond a single directory entry.
    return address.find('/') == std::string::npos && address.find('\\') == std::string::npos &&
           address.find("..") == std::string::npos;
}

}  // namespace

std::optional<std::string> CheckConfigSnmpFields(const ConfigSnmpFields& f)
{
    // Index 2 is SNMPv3. Only it needs the security fields, which are checked in this order; the
    // first message that applies is returned.
    if (f.versionIndex == 2) {
        if (f.securityName.empty()) return "SecurityName is empty!";
        if (f.securityLevelText.empty()) return "SecurityLevel is empty!";
        if (f.authProtocolText.empty()) return "AuthProtocol is empty!";
        if (f.privProtocolText.empty()) return "PrivProtocol is empty!";
    }
    // A port the start-up could not read would stop every later start.
    if (!IsPortText(f.port)) return kConfigSnmpBadPort;
    // Port and address are checked for every version, after the SNMPv3 fields.
    if (!IsFileNameSafe(f.address)) return kConfigSnmpBadAddress;
    return std::nullopt;
}

CfgFileContents CfgContentsOf(const ConfigSnmpFields& f)
{
    CfgFileContents c;
    c.agentIP = f.address;
    c.agentPort = f.port;
    // Maps the radio index to the version number written to the file: 0 gives "0", 1 gives "1" and
    // 2 (SNMPv3) gives "3"; any other index writes an empty version.
    static const char* const kVersions[] = {"0", "1", "3"};
    c.version = f.versionIndex >= 0 && f.versionIndex < 3 ? kVersions[f.versionIndex] : "";
    // The security name is kept only for SNMPv3 and written empty otherwise; passwords and
    // protocol indexes are written for every version.
    c.securityName = f.versionIndex == 2 ? f.securityName : std::string();
    c.authPassword = f.authPassword;
    c.privPassword = f.privPassword;
    // Protocols and the security level are stored as their drop-down positions in decimal, e.g.
    // HMAC_SHA at index 2 becomes "2".
    c.authProtocol = std::to_string(f.authProtocolIndex);
    c.privProtocol = std::to_string(f.privProtocolIndex);
    c.contextEngineID = f.contextEngine;
    c.securityLevel = std::to_string(f.securityLevelIndex);
    c.contextName = f.context;
    c.getCommStr = f.context;
    c.setCommStr = f.community;
    return c;
}

std::string CfgFilePathOf(const std::string& exeDirectory, const std::string& address)
{
    std::string path = exeDirectory;
    // Adds a slash only when one is missing: directory "bin" and address "sw1" give "bin/sw1.cfg",
    // "bin/" gives the same, and an empty directory gives "sw1.cfg".
    if (!path.empty() && path.back() != '/') path += '/';
    return path + address + ".cfg";
}

bool IsVersionModified(const SessionTexts& started, const ConfigSnmpFields& saved)
{
    int version = 0;
    if (!started.version.empty()) {
        try {
            version = std::stoi(started.version);
        } catch (const std::exception&) {
            return false;  // not a version this module runs with
        }
    }
    // Only 0 to 255 reach VersionFromNumber; any other value counts as no change.
    if (version < 0 || version > UINT8_MAX) return false;
    // Each known version is compared with its radio index; for SNMPv3 a changed security name also
    // counts as a change.
    switch (VersionFromNumber(version)) {
    case VnSnmpVersion::V1: return saved.versionIndex != 0;
    case VnSnmpVersion::V2c: return saved.versionIndex != 1;
    case VnSnmpVersion::V3: return saved.versionIndex != 2 || saved.securityName != started.securityName;
    default: return false;
    }
}

TfrmConfigSNMP::TfrmConfigSNMP(QWidget* parent, const SessionTexts& started, const std::string& exeDirectory)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_started(started),
      m_exeDirectory(exeDirectory)
{
    // Reset here so that a value left by an earlier dialog does not survive a new one closed with
    // Exit.
    versionModified = false;
    setObjectName(QStringLiteral("frmConfigSNMP"));
    setWindowTitle(QStringLiteral("Device SNMP Configure"));
    setFixedSize(482, 203);

    QGridLayout* grid = BuildScrollArea();
    QWidget* box = grid->parentWidget();
    BuildConnectionFields(box);
    BuildSecurityFields(box);
    BuildButtons(box);
    PlaceRows(grid, box);
    ChainTabOrder();

    // The initial SNMPv1 selection needs the SNMPv3 fields off, so that state is set here
    // directly.
    SetV3Enabled(false);
}

QGridLayout* TfrmConfigSNMP::BuildScrollArea()
{
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* box = new QWidget;
    scroll->setWidget(box);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(2);
    return grid;
}

void TfrmConfigSNMP::BuildConnectionFields(QWidget* box)
{
    lblIP = new QLabel(Q(m_started.address), box);
    edtPort = new VnEdit(box);
    edtPort->setText(QStringLiteral("161"));
    // Wide enough for six zeros plus 12 pixels, one digit more than the longest valid port.
    edtPort->setFixedWidth(edtPort->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    rgpSNMPVersion = new VnRadioGroup(QStringLiteral("SNMP Version"), box);
    rgpSNMPVersion->SetColumns(3);
    rgpSNMPVersion->SetItems({QStringLiteral("SNMPv1"), QStringLiteral("SNMPv2c"), QStringLiteral("SNMPv3")});
    rgpSNMPVersion->SetItemIndex(0);
    // A click on a version radio turns the SNMPv3 fields on or off and resets the context and
    // community texts.
    rgpSNMPVersion->OnClick = [this](QObject*) { rgpSNMPVersionClick(); };
    if (QLayout* radios = rgpSNMPVersion->layout()) {
        const QMargins m = radios->contentsMargins();
        radios->setContentsMargins(6, m.top(), 6, m.bottom());
    }
}

void TfrmConfigSNMP::BuildSecurityFields(QWidget* box)
{
    // Drop-downs as narrow as their fields allow: their widest items would
    // push the right-hand column out of the fixed client area.
    auto combo = [box](const QStringList& items, bool editable) {
        auto* c = new VnComboBox(box);
        c->setEditable(editable);
        c->SetItems(items);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(4);
        return c;
    };
    auto edit = [box] {
        auto* e = new VnEdit(box);
        e->setMinimumWidth(60);
        // With the Ignored policy the edit's size hint does not widen its column; 60 pixels is the
        // floor.
        e->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        return e;
    };

    // Only the security name drop-down is editable, so a name outside the list can be typed.
    cbxSecurityName = combo({"noAuthUser", "MD5_User", "MD5_DES_User", "SHA_User", "SHA_DES_User"}, true);
    cbxSecurityLevel = combo({"NoAuthNoPriv", "AuthNoPriv", "AuthPriv"}, false);
    cbxAuthProtocol = combo({"None", "HMACMD5", "HMAC_SHA"}, false);
    edtAuthPass = edit();
    MakeSecretEdit(edtAuthPass);
    cbxPrivProtocol = combo({"None", "CBC_DES", "CBC_IDEA"}, false);
    edtPrivPass = edit();
    MakeSecretEdit(edtPrivPass);
    edtContext = edit();
    edtContext->setText(QStringLiteral("rdcomm"));
    edtContextEngine = edit();
    edtCommunity = edit();
    edtCommunity->setText(QStringLiteral("wrcomm1"));
}

void TfrmConfigSNMP::BuildButtons(QWidget* box)
{
    btnOk = new QPushButton(QStringLiteral("OK"), box);
    btnExit = new QPushButton(QStringLiteral("Exit"), box);
    connect(btnOk, &QPushButton::clicked, this, &TfrmConfigSNMP::btnOkClick);
    connect(btnExit, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmConfigSNMP::PlaceRows(QGridLayout* grid, QWidget* box)
{
    auto label = [box](const char* text) { return new QLabel(QString::fromLatin1(text), box); };
    auto* row1 = new QHBoxLayout;
    row1->addWidget(label("IP : "));
    row1->addWidget(lblIP, 1);
    row1->addWidget(label("Port : "));
    row1->addWidget(edtPort);
    // The grid has four columns, holding a label and a field for each of two pairs. The first row
    // puts IP and port in the left pair and spreads the version radios across the right pair.
    grid->addLayout(row1, 0, 0, 1, 2);
    grid->addWidget(rgpSNMPVersion, 0, 2, 1, 2);
    int row = 1;
    auto pair = [&](int column, const char* text, QWidget* field) {
        grid->addWidget(label(text), row, column * 2);
        grid->addWidget(field, row, column * 2 + 1);
    };
    pair(0, "Security Name : ", cbxSecurityName);
    pair(1, "Security Level : ", cbxSecurityLevel);
    ++row;
    pair(0, "Auth Protocol : ", cbxAuthProtocol);
    pair(1, "Auth Password : ", edtAuthPass);
    ++row;
    pair(0, "Priv Protocol : ", cbxPrivProtocol);
    pair(1, "Priv Password : ", edtPrivPass);
    ++row;
    pair(0, "Context Name : ", edtContext);
    pair(1, "Context Engine ID :  ", edtContextEngine);
    ++row;
    // The last row's label is the longest: it wraps rather than widen the
    // first column, and OK and Exit share its row, so that everything fits
    // the fixed client area without scrolling.
    QLabel* communityLabel = label("Write Community String : ");
    communityLabel->setWordWrap(true);
    grid->addWidget(communityLabel, row, 0);
    grid->addWidget(edtCommunity, row, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnExit);
    grid->addLayout(buttons, row, 2, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
}

void TfrmConfigSNMP::ChainTabOrder()
{
    // Tab starts at OK and Exit, then runs through the fields row by row, left pair before right;
    // the IP label is not in the chain.
    setTabOrder(btnOk, btnExit);
    setTabOrder(btnExit, edtPort);
    setTabOrder(edtPort, rgpSNMPVersion);
    setTabOrder(rgpSNMPVersion, cbxSecurityName);
    setTabOrder(cbxSecurityName, cbxSecurityLevel);
    setTabOrder(cbxSecurityLevel, cbxAuthProtocol);
    setTabOrder(cbxAuthProtocol, edtAuthPass);
    setTabOrder(edtAuthPass, cbxPrivProtocol);
    setTabOrder(cbxPrivProtocol, edtPrivPass);
    setTabOrder(edtPrivPass, edtContext);
    setTabOrder(edtContext, edtContextEngine);
    setTabOrder(edtContextEngine, edtCommunity);
}

void TfrmConfigSNMP::SetV3Enabled(bool enabled)
{
    for (VnComboBox* c : {cbxSecurityName, cbxSecurityLevel, cbxAuthProtocol, cbxPrivProtocol}) c->setEnabled(enabled);
    // These edits are made read-only rather than disabled, with the button colour as background to
    // look inactive. The context name and community edits are left out and stay editable for every
    // version.
    for (VnEdit* e : {edtAuthPass, edtPrivPass, edtContextEngine}) {
        e->setReadOnly(!enabled);
        QPalette palette = e->palette();
        palette.setColor(QPalette::Base,
                         enabled ? QPalette().color(QPalette::Base) : QPalette().color(QPalette::Button));
        e->setPalette(palette);
    }
}

void TfrmConfigSNMP::rgpSNMPVersionClick()
{
    const bool v3 = rgpSNMPVersion->ItemIndex() == 2;
    SetV3Enabled(v3);
    if (v3) {
        // Switching to SNMPv3 empties context and community; switching to v1 or v2c restores the
        // defaults, overwriting whatever was typed.
        edtContext->clear();
        edtCommunity->clear();
    } else {
        edtContext->setText(QStringLiteral("rdcomm"));
        edtCommunity->setText(QStringLiteral("wrcomm1"));
    }
}

ConfigSnmpFields TfrmConfigSNMP::Fields() const
{
    ConfigSnmpFields f;
    // The address comes from the IP label, which shows the started session's address and cannot be
    // edited.
    f.address = S(lblIP->text());
    f.port = S(edtPort->text());
    f.versionIndex = rgpSNMPVersion->ItemIndex();
    f.securityName = S(cbxSecurityName->currentText());
    f.securityLevelText = S(cbxSecurityLevel->currentText());
    // Each drop-down keeps both its text and its index: the text for the empty checks, the index
    // for the file.
    f.securityLevelIndex = cbxSecurityLevel->currentIndex();
    f.authProtocolText = S(cbxAuthProtocol->currentText());
    f.authProtocolIndex = cbxAuthProtocol->currentIndex();
    f.authPassword = S(edtAuthPass->text());
    f.privProtocolText = S(cbxPrivProtocol->currentText());
    f.privProtocolIndex = cbxPrivProtocol->currentIndex();
    f.privPassword = S(edtPrivPass->text());
    f.context = S(edtContext->text());
    f.contextEngine = S(edtContextEngine->text());
    f.community = S(edtCommunity->text());
    return f;
}

void TfrmConfigSNMP::btnOkClick()
{
    const ConfigSnmpFields fields = Fields();
    if (const auto message = CheckConfigSnmpFields(fields)) {
        // A failed check shows its message and leaves the dialog open with nothing written.
        ShowMessage(this, Q(*message));
        return;
    }
    CfgFileContents contents = CfgContentsOf(fields);
    SetUpdateStamp(contents);
    // Written whole or not at all: a failure leaves an existing file as it was.
    std::string reason;
    if (!WriteCfgFile(CfgFilePathOf(m_exeDirectory, fields.address), contents, &reason)) {
        ShowMessage(this, QStringLiteral("Create file error!"));
        return;
    }
    // Set only after a successful write, so a failed OK leaves versionModified false.
    versionModified = IsVersionModified(m_started, fields);
    accept();
}
