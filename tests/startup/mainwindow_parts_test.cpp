// The main window's own commands and small windows: the viewer command line
// and launch, the connection settings dialog, its file and the restart prompt
// after it, the progress window, the about box, the exit confirmation, the
// RMON-state read, and the SNMP version of the two Counter64 tables.

#include "BindingAccess.h"
#include "DeviceCommands.h"
#include "GuiTestSupport.h"
#include "LoggingSimulator.h"
#include "MainFormSuite.h"
#include "Mainunit.h"
#include "MenuCatalogue.h"
#include "MibTables.h"
#include "ModalDriver.h"
#include "TConfigForm.h"
#include "TEditsPanel.h"
#include "TListViewPanel.h"
#include "TSNMPListViewPanel.h"
#include "TMsgPanel.h"
#include "TPanelForm.h"
#include "TSNMPPanel.h"
#include "VnSNMPRequest2Edits.h"
#include "VnSNMPRequest.h"
#include "SnmpSession.h"
#include "StartupTestUtil.h"
#include "TAboutForm.h"
#include "TProgressForm2.h"
#include "TestAgent.h"
#include "TestProcess.h"
#include "TfrmConfigSNMP.h"
#include "VnControls.h"
#include "WrappingMenuBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>
#include <QElapsedTimer>
#include <QTimer>
#include <QToolButton>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <filesystem>
#include <fstream>

using namespace startup_test;

namespace {

// Only the address and both communities are set; version and port stay empty, so the viewer line
// below carries no /t or /v switch.
SessionTexts V1Texts()
{
    SessionTexts t;
    t.address = "10.0.0.2";
    t.readCommunity = "c1";
    t.writeCommunity = "c2";
    return t;
}

// Every SNMPv3 text is set, and a read community as well; the expected SNMPv3 line leaves that
// community out, so with version "3" the SNMPv3 switches replace /R and /W.
SessionTexts V3Texts()
{
    SessionTexts t;
    t.address = "10.0.0.3";
    t.port = "161";
    t.version = "3";
    t.contextEngineID = "80001f8880";
    t.securityModel = "3";
    t.securityName = "SHA_DES_User";
    t.securityLevel = "2";
    t.authProtocol = "2";
    t.privProtocol = "1";
    t.authPassword = "sha password";
    t.privPassword = "despassword";
    t.contextName = "ctx";
    t.readCommunity = "unused";
    return t;
}

TEST(ViewerCommand, CommandLineFromTheSession)
{
    // A copy of V1Texts with both communities emptied and no version text; the line keeps the
    // community form and writes /R and /W with nothing after them.
    SessionTexts commandLineV3 = V1Texts();
    commandLineV3.readCommunity.clear();
    commandLineV3.writeCommunity.clear();
    struct Case {
        const char* name;
        SessionTexts texts;
        const char* viewerSwitch;
        const char* line;
    };
    // In each case the program name is the part of the viewer switch between /T and the first
    // underscore (/TMIB_IFTable gives MIB, /TRmon_Statistics gives Rmon), and the line ends with
    // the viewer switch and a trailing blank.
    const Case cases[] = {
        {"communities", V1Texts(), "/TMIB_IFTable", "MIB /I10.0.0.2 /Rc1 /Wc2 /TMIB_IFTable "},
        {"SNMPv3 from a file", V3Texts(), "/TRmon_Statistics",
         "Rmon /I10.0.0.3 /t161 /v3 /d80001f8880 /m3 /nSHA_DES_User /l2 /a2 /p1 /Asha password /Pdespassword /cctx "
         "/TRmon_Statistics "},
        // Version 3 only on the command line: no version text, so communities.
        {"no version text", commandLineV3, "/TEthernetLike_dot3StatsTable",
         "EthernetLike /I10.0.0.2 /R /W /TEthernetLike_dot3StatsTable "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ViewerCommandLineText(c.viewerSwitch, "", c.texts).toStdString(), c.line);
    }
    // The line is split at runs of blanks, and no shell sees the pieces: a
    // value with blanks or shell characters arrives as it is, in pieces.
    SessionTexts shell = V1Texts();
    // A community with a double blank, a semicolon, a command substitution and a pipe.
    shell.readCommunity = "a  b;$(touch x)|y";
    // Trace of the split: "/Ra  b;$(touch x)|y" breaks at the double blank and at the single blank
    // into "/Ra", "b;$(touch" and "x)|y", with no blank pieces and no character changed.
    const ViewerCommand split = BuildViewerCommand("/TMIB_IFTable", "", shell);
    EXPECT_EQ(split.program, "MIB");
    // The program name is kept apart, so the argument list starts at /I.
    EXPECT_EQ(split.arguments, (QStringList{"/I10.0.0.2", "/Ra", "b;$(touch", "x)|y", "/Wc2", "/TMIB_IFTable"}));
    const ViewerCommand v3 = BuildViewerCommand("/TRmon_Statistics", "", V3Texts());
    EXPECT_EQ(v3.program, "Rmon");
    // Address, port, version, engine ID, model, name, level, both protocols, both passwords,
    // context and viewer switch make 13 switches; the auth password's blank splits one of them,
    // giving 14.
    EXPECT_EQ(v3.arguments.size(), 14);  // "/Asha" "password": 13 switches, one of them in two pieces
    EXPECT_EQ(v3.arguments.last(), "/TRmon_Statistics");
}

TEST(ViewerCommand, LaunchFindsTheViewerBesideTheModuleOrNothing)
{
    vrqtest::EnsureGuiApplication();
    TempDir dir;
    // Bridge is an executable script; MIB below is a plain file without execute permission, which
    // is why /TMIB_IFTable is among the launches that start nothing.
    const std::string viewer = dir.Write("Bridge", "#!/bin/sh\n");
    fs::permissions(viewer, fs::perms::owner_all);
    dir.Write("MIB", "not executable");
    const QString module = QString::fromStdString(dir.Path().string());

    QString started;
    QStringList startedWith;
    QProcessEnvironment startedIn;
    // The starter records the program, arguments and environment that LaunchViewer hands over and
    // reports success, so no process is started.
    const ProgramStarter record = [&](const QString& program, const QStringList& arguments,
                                      const QProcessEnvironment& environment) {
        started = program;
        startedWith = arguments;
        startedIn = environment;
        return true;
    };
    // Port 16100 and SNMPv1 appear nowhere on the command line; the checks below find them in the
    // environment.
    SessionSettings session;
    session.device.port = 16100;
    session.security.version = VnSnmpVersion::V1;
    EXPECT_TRUE(LaunchViewer("/TBridge_Forwarding", V1Texts(), session, module, record));
    // The program is compared in lexically normal form, as it is the module directory joined with
    // the viewer's name.
    EXPECT_EQ(started.toStdString(), fs::path(viewer).lexically_normal().string());
    EXPECT_EQ(startedWith.last(), "/TBridge_Forwarding");
    // The command line stays as it is; the port and version come with the
    // environment.
    EXPECT_EQ(startedWith.join(' '), "/I10.0.0.2 /Rc1 /Wc2 /TBridge_Forwarding");
    EXPECT_EQ(startedIn.value("VRQ6402_SNMP_PORT"), "16100");
    // SNMPv1 is passed as "0", the session's numbering of versions.
    EXPECT_EQ(startedIn.value("VRQ6402_SNMP_VERSION"), "0");
    // PATH arriving unchanged shows the viewer gets the module's own environment with the session
    // variables added to it.
    EXPECT_EQ(startedIn.value("PATH"), qEnvironmentVariable("PATH")) << "the rest of the environment passes on";

    // Not from the current directory, whatever the search path says.
    const fs::path cwd = dir.Path() / "cwd";
    // A directory with its own executable Rmon becomes the current directory, and PATH gets "."
    // and an empty entry at its front, both of which a search can take as the current directory.
    fs::create_directory(cwd);
    const std::string planted = dir.Write("cwd/Rmon", "#!/bin/sh\n");
    fs::permissions(planted, fs::perms::owner_all);
    const fs::path before = fs::current_path();
    fs::current_path(cwd);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", ".::" + path);
    // The planted file must not be the result, whatever else FindViewerProgram returns.
    EXPECT_NE(FindViewerProgram("Rmon", module).toStdString(), fs::path(planted).lexically_normal().string());
    // PATH and the current directory are put back at once so later tests run where they started.
    qputenv("PATH", path);
    fs::current_path(before);

    // Each of these starts nothing: MIB is not executable, NoSuchViewer has no file, "/T" and the
    // empty switch name no program, and the last name carries a parent-directory part.
    for (const char* missing : {"/TMIB_IFTable", "/TNoSuchViewer_X", "/T", "", "/T../Bridge_X"}) {
        SCOPED_TRACE(missing);
        // Clearing the recorded program lets the check below see whether this launch called the
        // starter at all.
        started.clear();
        EXPECT_FALSE(LaunchViewer(missing, V1Texts(), session, module, record));
        EXPECT_TRUE(started.isEmpty());
    }
}

TEST(ViewerCommand, EnvironmentCarriesTheSessionTheCommandLineLacks)
{
    struct Case {
        const char* name;
        SessionSettings session;
        // A null value means the variable must not be in the environment at all.
        std::vector<std::pair<const char*, const char*>> expected;  // name, value; null value: absent
    };
    SessionSettings v1;
    v1.device.port = 1161;
    v1.security.version = VnSnmpVersion::V1;
    v1.timeout = 300;
    // The v1 case expects no VRQ6402_SNMP_SECURITY_NAME, so SNMPv3 values pass only for an SNMPv3
    // session even when the settings hold one.
    v1.security.securityName = "left over";  // not a v3 session: not passed
    // Left at its defaults apart from the version, this session shows the default port 161 and
    // timeout 100 in the expected values, with SNMPv2c passed as "1".
    SessionSettings v2c;
    v2c.security.version = VnSnmpVersion::V2c;
    SessionSettings v3;
    v3.device.port = 50161;
    v3.security.version = VnSnmpVersion::V3;
    v3.security.securityModel = 3;
    v3.security.securityName = "SHA_DES_User";
    v3.security.securityLevel = 3;
    v3.security.authProtocol = 3;
    v3.security.privProtocol = 2;
    v3.security.authPassword = "sha pass";
    v3.security.privPassword = "despassword";
    v3.scope.contextEngineID = "80001F8880";
    v3.scope.contextName = "ctx";
    const Case cases[] = {
        {"SNMPv1 on another port",
         v1,
         {{"VRQ6402_SNMP_PORT", "1161"},
          {"VRQ6402_SNMP_VERSION", "0"},
          {"VRQ6402_SNMP_TIMEOUT", "300"},
          {"VRQ6402_SNMP_SECURITY_NAME", nullptr},
          {"VRQ6402_SNMP_AUTH_PASSWORD", nullptr}}},
        {"SNMPv2c defaults",
         v2c,
         {{"VRQ6402_SNMP_PORT", "161"}, {"VRQ6402_SNMP_VERSION", "1"}, {"VRQ6402_SNMP_TIMEOUT", "100"}}},
        {"SNMPv3",
         v3,
         {{"VRQ6402_SNMP_PORT", "50161"},
          {"VRQ6402_SNMP_VERSION", "3"},
          {"VRQ6402_SNMP_SECURITY_MODEL", "3"},
          {"VRQ6402_SNMP_SECURITY_NAME", "SHA_DES_User"},
          {"VRQ6402_SNMP_SECURITY_LEVEL", "3"},
          {"VRQ6402_SNMP_AUTH_PROTOCOL", "3"},
          {"VRQ6402_SNMP_PRIV_PROTOCOL", "2"},
          {"VRQ6402_SNMP_AUTH_PASSWORD", "sha pass"},
          {"VRQ6402_SNMP_PRIV_PASSWORD", "despassword"},
          {"VRQ6402_SNMP_CONTEXT_ENGINE_ID", "80001F8880"},
          {"VRQ6402_SNMP_CONTEXT_NAME", "ctx"}}},
    };
    // Inherited values of the module's own environment never pass on.
    qputenv("VRQ6402_SNMP_AUTH_PASSWORD", "inherited");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The environment is built from the session settings alone; no command line is involved.
        const QProcessEnvironment environment = ViewerProcessEnvironment(c.session);
        for (const auto& [name, value] : c.expected) {
            SCOPED_TRACE(name);
            // value() returns "(absent)" for a missing variable, so an expected value fails with a
            // readable text rather than an empty one.
            if (value)
                EXPECT_EQ(environment.value(QString::fromLatin1(name), "(absent)").toStdString(), value);
            else
                EXPECT_FALSE(environment.contains(QString::fromLatin1(name)));
        }
    }
    // The variable is removed so the module's environment is as before for later tests.
    qunsetenv("VRQ6402_SNMP_AUTH_PASSWORD");
}

// ---- the connection settings -------------------------------------------------

ConfigSnmpFields V3Fields()
{
    // A complete SNMPv3 form: versionIndex 2 is the SNMPv3 radio item (0 and 1 are SNMPv1 and
    // SNMPv2c in the dialog tests below), with AuthNoPriv, HMACMD5 and no privacy.
    ConfigSnmpFields f;
    f.address = "10.0.0.9";
    f.port = "161";
    f.versionIndex = 2;
    f.securityName = "MD5_User";
    f.securityLevelText = "AuthNoPriv";
    f.securityLevelIndex = 1;
    f.authProtocolText = "HMACMD5";
    f.authProtocolIndex = 1;
    f.privProtocolText = "None";
    f.privProtocolIndex = 0;
    return f;
}

TEST(ConfigSnmp, SnmpV3NeedsEveryDropDownInOrder)
{
    struct Case {
        const char* name;
        void (*change)(ConfigSnmpFields&);
        const char* message;  // empty: accepted
    };
    // The first failing check gives the message: the name comes before the level, the SNMPv3
    // fields before the port; the port takes digits from 0 to 65535 only, an address with a slash
    // or two dots in a row fails, an empty address passes, and SNMPv1 skips every SNMPv3 field.
    const Case cases[] = {
        {"complete", [](ConfigSnmpFields&) {}, ""},
        {"no name", [](ConfigSnmpFields& f) { f.securityName.clear(); }, "SecurityName is empty!"},
        {"no name, no level",
         [](ConfigSnmpFields& f) {
             f.securityName.clear();
             f.securityLevelText.clear();
         },
         "SecurityName is empty!"},
        {"no level", [](ConfigSnmpFields& f) { f.securityLevelText.clear(); }, "SecurityLevel is empty!"},
        {"no auth protocol", [](ConfigSnmpFields& f) { f.authProtocolText.clear(); }, "AuthProtocol is empty!"},
        {"no priv protocol", [](ConfigSnmpFields& f) { f.privProtocolText.clear(); }, "PrivProtocol is empty!"},
        {"SNMPv1 checks no SNMPv3 field",
         [](ConfigSnmpFields& f) {
             f.versionIndex = 0;
             f.securityName.clear();
             f.privProtocolText.clear();
         },
         ""},
        {"port 0", [](ConfigSnmpFields& f) { f.port = "0"; }, ""},
        {"port 65535", [](ConfigSnmpFields& f) { f.port = "65535"; }, ""},
        {"port 65536", [](ConfigSnmpFields& f) { f.port = "65536"; }, kConfigSnmpBadPort},
        {"empty port", [](ConfigSnmpFields& f) { f.port = ""; }, kConfigSnmpBadPort},
        {"port with a sign", [](ConfigSnmpFields& f) { f.port = "-1"; }, kConfigSnmpBadPort},
        {"port with letters", [](ConfigSnmpFields& f) { f.port = "16x"; }, kConfigSnmpBadPort},
        {"SNMPv3 fields before the port",
         [](ConfigSnmpFields& f) {
             f.securityLevelText.clear();
             f.port = "x";
         },
         "SecurityLevel is empty!"},
        {"address with a slash", [](ConfigSnmpFields& f) { f.address = "../etc/x"; }, kConfigSnmpBadAddress},
        {"address with two dots", [](ConfigSnmpFields& f) { f.address = "10..1"; }, kConfigSnmpBadAddress},
        {"no address", [](ConfigSnmpFields& f) { f.address = ""; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigSnmpFields f = V3Fields();
        c.change(f);
        // An accepted form returns no message, which value_or turns into the empty text the cases
        // use for acceptance.
        EXPECT_EQ(CheckConfigSnmpFields(f).value_or(""), c.message);
    }
}

TEST(ConfigSnmp, VersionModifiedAgainstTheStartedSession)
{
    struct Case {
        const char* startedVersion;
        const char* startedUser;
        int savedVersion;
        const char* savedUser;
        bool modified;
    };
    // Traced: an empty started version counts as SNMPv1, so saving index 0 is no change and index
    // 1 is; "1" matches index 1; "3" matches index 2 only with the same security name; "7" and "x"
    // never count as a change.
    const Case cases[] = {
        {"", "", 0, "", false},
        {"", "", 1, "", true},
        {"0", "", 2, "MD5_User", true},
        {"1", "", 1, "", false},
        {"1", "", 0, "", true},
        {"3", "MD5_User", 2, "MD5_User", false},
        {"3", "MD5_User", 2, "SHA_User", true},
        {"3", "MD5_User", 1, "", true},
        {"7", "", 1, "", false},
        {"x", "", 1, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.startedVersion) + "->" + std::to_string(c.savedVersion) + c.savedUser);
        SessionTexts started;
        started.version = c.startedVersion;
        started.securityName = c.startedUser;
        ConfigSnmpFields saved = V3Fields();
        saved.versionIndex = c.savedVersion;
        saved.securityName = c.savedUser;
        EXPECT_EQ(IsVersionModified(started, saved), c.modified);
    }
}

// Each test gets a new temporary directory for the .cfg file and a recorder that takes the message
// boxes; the GUI application is made once for the suite.
class ConfigSnmpDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vrqtest::EnsureGuiApplication(); }
    TempDir dir;
    vrqtest::MessageRecorder boxes;

    std::string File(const std::string& name) const { return (dir.Path() / name).string(); }
};

TEST_F(ConfigSnmpDialog, DefaultsWriteAnSnmpV1FileThatStartUpReadsBack)
{
    SessionTexts started;
    started.address = "192.0.2.5";
    // The third argument is the directory where OK writes "<address>.cfg", here 192.0.2.5.cfg.
    TfrmConfigSNMP dialog(nullptr, started, dir.Path().string());
    EXPECT_EQ(dialog.windowTitle(), "Device SNMP Configure");
    EXPECT_EQ(dialog.lblIP->text(), "192.0.2.5");
    // A new dialog without version text starts in the community layout: the security name is
    // disabled and the auth password read-only.
    EXPECT_FALSE(dialog.cbxSecurityName->isEnabled());
    EXPECT_TRUE(dialog.edtAuthPass->isReadOnly());

    // SNMPv3 and back: the community defaults return, typed SNMPv3 texts stay.
    dialog.rgpSNMPVersion->SetItemIndex(2);
    dialog.rgpSNMPVersionClick();
    EXPECT_TRUE(dialog.cbxSecurityName->isEnabled());
    EXPECT_EQ(dialog.edtContext->text(), "");
    // Every control fits the fixed client area: nothing to scroll to, not
    // even OK and Exit.
    dialog.show();
    vrqtest::ProcessPendingEvents(20);
    auto* scroll = dialog.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_TRUE(scroll->viewport()->rect().contains(dialog.btnOk->geometry()));
    EXPECT_TRUE(scroll->viewport()->rect().contains(dialog.btnExit->geometry()));
    // With VRQ_RENDER_DIR set the dialog is saved as an image for inspection; otherwise nothing is
    // written.
    if (const QString render = qEnvironmentVariable("VRQ_RENDER_DIR"); !render.isEmpty())
        dialog.grab().save(render + "/snmp-configure.png");
    dialog.hide();
    // The typed auth password is kept across the switch back, as the file's "AuthPassword=typed"
    // shows.
    dialog.edtAuthPass->setText("typed");
    dialog.rgpSNMPVersion->SetItemIndex(0);
    dialog.rgpSNMPVersionClick();
    // In SNMPv1 the context field holds the read community and the community field the write one,
    // which is why the file has ContextName=rdcomm beside GetCommStr=rdcomm.
    EXPECT_EQ(dialog.edtContext->text(), "rdcomm");
    EXPECT_EQ(dialog.edtCommunity->text(), "wrcomm1");

    dialog.btnOkClick();
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // SNMPv1 saved after a start with no version text is no change, as in the first case of
    // IsVersionModified.
    EXPECT_FALSE(TfrmConfigSNMP::versionModified);

    // Read in binary so the "\r\n" line ends stay in the bytes compared below.
    std::ifstream in(File("192.0.2.5.cfg"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // For SNMPv1 the SNMPv3 drop-downs are written as -1 and the security name empty.
    for (const char* line :
         {"[Program Information]\r\n", "Version=0\r\n", "SecurityName=\r\n", "AuthPassword=typed\r\n",
          "AuthProtocol=-1\r\n", "PrivProtocol=-1\r\n", "SecurityLevel=-1\r\n", "ContextName=rdcomm\r\n",
          "GetCommStr=rdcomm\r\n", "SetCommStr=wrcomm1\r\n"})
        EXPECT_NE(bytes.find(line), std::string::npos) << line;
    // SecurityModel=3 is the last key, with no line end after it.
    EXPECT_TRUE(bytes.ends_with("SecurityModel=3"));

    SessionSettings settings;
    SessionTexts texts;
    // Reading the file back gives the context as rdcomm and Version=0 as SNMPv1, closing the loop
    // from dialog to start-up.
    ASSERT_TRUE(ReadCfgFile(File("192.0.2.5.cfg"), settings, texts));
    EXPECT_EQ(texts.contextName, "rdcomm");
    EXPECT_EQ(settings.security.version, VnSnmpVersion::V1);
}

TEST_F(ConfigSnmpDialog, AFileThatCannotBeWrittenKeepsTheDialogAndTheOldFile)
{
    SessionTexts started;
    started.address = "192.0.2.6";
    // The target directory does not exist, so the write fails and the dialog stays unaccepted.
    TfrmConfigSNMP dialog(nullptr, started, (dir.Path() / "missing").string());  // no such directory
    dialog.btnOkClick();
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{"Create file error!"});
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // A failed write leaves what was there and no stray file beside it
    // (a directory in the file's place fails the final rename even for root).
    boxes.Clear();
    started.address = "192.0.2.6";
    // A directory with a file in it takes the place of 192.0.2.6.cfg, so the final rename cannot
    // replace it.
    fs::create_directory(dir.Path() / "192.0.2.6.cfg");
    dir.Write("192.0.2.6.cfg/keep", "kept");
    TfrmConfigSNMP second(nullptr, started, dir.Path().string());
    second.btnOkClick();
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{"Create file error!"});
    EXPECT_TRUE(fs::is_directory(dir.Path() / "192.0.2.6.cfg"));
    EXPECT_TRUE(fs::exists(dir.Path() / "192.0.2.6.cfg" / "keep"));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.Path())) ++entries;
    // One entry, the directory itself: the failed write leaves no temporary file beside it.
    EXPECT_EQ(entries, 1);
}

TEST_F(ConfigSnmpDialog, SnmpV3WithAnEmptyDropDownStaysOpen)
{
    SessionTexts started;
    started.address = "192.0.2.8";
    started.version = "3";
    started.securityName = "MD5_User";
    // The started session is SNMPv3 with MD5_User, which matters for versionModified at the end.
    TfrmConfigSNMP dialog(nullptr, started, dir.Path().string());
    dialog.rgpSNMPVersion->SetItemIndex(2);
    dialog.rgpSNMPVersionClick();
    // Only the name is filled; the empty level is the first failing check, and no file is written.
    dialog.cbxSecurityName->setCurrentText("MD5_User");
    dialog.btnOkClick();
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{"SecurityLevel is empty!"});
    EXPECT_FALSE(fs::exists(File("192.0.2.8.cfg")));

    boxes.Clear();
    dialog.cbxSecurityLevel->setCurrentIndex(2);
    dialog.cbxAuthProtocol->setCurrentIndex(2);
    dialog.cbxPrivProtocol->setCurrentIndex(1);
    // A name typed into the editable drop-down, not one of its items, is accepted.
    dialog.cbxSecurityName->setCurrentText("SHA_DES_User");  // typed: accepted
    dialog.btnOkClick();
    EXPECT_TRUE(boxes.Texts().empty());
    // Started as "3" with MD5_User and saved with SHA_DES_User counts as a change, as in the
    // IsVersionModified cases.
    EXPECT_TRUE(TfrmConfigSNMP::versionModified);
    SessionSettings settings;
    SessionTexts texts;
    ASSERT_TRUE(ReadCfgFile(File("192.0.2.8.cfg"), settings, texts));
    EXPECT_EQ(texts.securityName, "SHA_DES_User");
    EXPECT_EQ(texts.version, "3");
}

// ---- small windows -----------------------------------------------------------

TEST(ProgressWindow, ClosesItselfAtTheStepLimitAndIgnoresEsc)
{
    vrqtest::EnsureGuiApplication();
    QWidget parent;
    TProgressForm2 progress(&parent);
    EXPECT_EQ(progress.windowTitle(), "Progress");
    // The bar runs to 76 and the timer ticks every second from construction on.
    EXPECT_EQ(progress.ProgressBar->maximum(), 76);
    EXPECT_EQ(progress.ProgressTimer->interval(), 1000);
    EXPECT_TRUE(progress.ProgressTimer->isActive());
    progress.show();

    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape is sent straight to the window; the visibility check after it shows the key did not
    // close it.
    QCoreApplication::sendEvent(&progress, &esc);
    // close() returns false while the wait runs, so neither Escape nor a close request ends it.
    EXPECT_TRUE(progress.close() == false && progress.isVisible()) << "only the timer ends the wait";

    // Ticks are called by hand to step through the timer's work without waiting a second each;
    // after kStepLimitForDialog of them the bar shows 30 of 76 and the window is still open.
    for (int tick = 0; tick < TProgressForm2::kStepLimitForDialog; ++tick) progress.Tick();
    EXPECT_TRUE(progress.isVisible());
    EXPECT_EQ(progress.ProgressBar->value(), 30);
    // One tick past the limit hides the window and stops the timer.
    progress.Tick();
    EXPECT_FALSE(progress.isVisible());
    EXPECT_FALSE(progress.ProgressTimer->isActive());
}

// In how many of the rows the menu shows whole, its row showing no
// overflow button.
int ShownIn(const std::vector<QMenuBar*>& rows, QAction* menu)
{
    int shown = 0;
    for (QMenuBar* row : rows) {
        if (!row->actions().contains(menu)) continue;
        // qt_menubar_ext_button is the extension button QMenuBar shows when its actions do not
        // fit; when it is visible, part of the row is out of sight.
        const auto* overflow = row->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        const QRect place = row->actionGeometry(menu);
        // A menu counts only when its place is non-empty, lies inside the row and its row shows no
        // extension button.
        if (!place.isEmpty() && row->rect().contains(place) && !(overflow && overflow->isVisible())) ++shown;
    }
    return shown;
}

TEST(MenuBarRows, MenusWrapInOrderOntoAsManyRowsAsTheWidthNeeds)
{
    vrqtest::EnsureGuiApplication();
    QMainWindow window;
    auto* bar = new WrappingMenuBar(&window);
    window.setMenuWidget(bar);
    auto* client = new QWidget(&window);
    // The client's fixed width sets the window's width, and so how much room the menu rows get.
    client->setFixedSize(300, 40);
    window.setCentralWidget(client);
    QList<QAction*> menus;
    for (const char* title :
         {"Basic Configuration", "Single IP Configuration", "Bridge", "VLAN", "Layer2 Management", "Help"})
        menus.append(bar->AddMenu(QString::fromLatin1(title))->menuAction());
    window.show();
    vrqtest::ProcessPendingEvents(20);
    // The rows' actions put end to end; equal to the list of menus means each menu sits in exactly
    // one row, in the order it was added.
    auto rowsInOrder = [&] {
        QList<QAction*> all;
        for (QMenuBar* row : bar->Rows()) all += row->actions();
        return all;
    };
    struct Case {
        const char* name;
        int width;
        int hidden;  // index of a menu to hide, or -1
    } const cases[] = {
        {"wide: one row", 1200, -1}, {"narrow", 300, -1}, {"narrower", 160, -1}, {"narrow, one hidden", 300, 1}};
    size_t previousRows = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the last case menu 1 is hidden; it still sits in its row, since rowsInOrder must
        // still equal every menu.
        for (int i = 0; i < menus.size(); ++i) menus[i]->setVisible(i != c.hidden);
        client->setFixedSize(c.width, 40);
        // adjustSize lets the window shrink to a narrower client rather than keep its earlier
        // width.
        window.adjustSize();
        vrqtest::ProcessPendingEvents(20);
        EXPECT_EQ(rowsInOrder(), menus);  // every menu once, in order
        for (QAction* menu : menus) {
            if (!menu->isVisible()) continue;
            SCOPED_TRACE(menu->text().toStdString());
            EXPECT_EQ(ShownIn(bar->Rows(), menu), 1);
        }
        // The client area keeps its size under the rows.
        EXPECT_EQ(window.centralWidget()->size(), QSize(c.width, 40));
        // At 1200 pixels all six menus fit one row; at 160 more rows are needed than at 300, the
        // case before it.
        if (c.width == 1200) {
            EXPECT_EQ(bar->Rows().size(), 1u);
        }
        if (c.width == 160) {
            EXPECT_GT(bar->Rows().size(), previousRows);
        }
        previousRows = bar->Rows().size();
    }
}

TEST(AboutBox, CaptionAndItDoesNotKeepTheProgramRunning)
{
    vrqtest::EnsureGuiApplication();
    QWidget main;
    // QPointer turns null when the box is deleted, which the check after the click uses.
    QPointer<TAboutForm> about = new TAboutForm(&main, "10.0.0.2");
    EXPECT_EQ(about->windowTitle(), "About VRQ-6402 Module :10.0.0.2");
    EXPECT_EQ(about->ABoutLabel->text(), "Varnok VRQ-6402 Management Module");
    EXPECT_EQ(about->VersionLabel->text(), "Release Version V4.01R21");
    EXPECT_FALSE(about->isModal());
    // With WA_QuitOnClose cleared, closing the box never counts as the last window closing.
    EXPECT_FALSE(about->testAttribute(Qt::WA_QuitOnClose));
    about->show();
    about->BT_Ok->click();
    vrqtest::ProcessPendingEvents(20);
    // Processing events lets the deferred deletion run; the null pointer shows the box was deleted
    // once closed.
    EXPECT_TRUE(about.isNull()) << "closing frees the box";
}

// ---- the main window -----------------------------------------------------------

class MainWindowParts : public MainFormSuite {};

TEST_F(MainWindowParts, ExitAsksFirstAndNoKeepsTheWindow)
{
    auto form = Start({"/I192.0.2.7"});
    form->show();
    // The recorder answers queued boxes in order; No makes close() return false and the window
    // stays.
    boxes.Answer(VnMessageAnswer::No);
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Are you sure to exit?");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Exit");
    EXPECT_EQ(boxes.Boxes()[0].buttons, VnMessageButtons::YesNo);
    boxes.Answer(VnMessageAnswer::Yes);
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
}

// The simulator answers SNMPv1, so the read goes to a device holding the RMON state.
TEST_F(MainWindowParts, RmonStateIsReadIntoTheHiddenTextOrTheErrorToTheStatusBar)
{
    vrqtest::Simulator sim;
    ASSERT_TRUE(sim.Start({"--dir", dir.Str("agent")})) << sim.Output();
    const std::string port = std::to_string(sim.Port());
    auto form = Start({"/I127.0.0.1", "/t" + port, "/v1", "/Rrdcomm", "/Wwrcomm1"});
    // RmonGating reads the state into the hidden label and the device's rmonState; success leaves
    // the status bar empty.
    form->RmonGating();
    const QString state = form->ST_RmonState->text();
    EXPECT_TRUE(state == "enabled" || state == "disabled") << state.toStdString();
    EXPECT_EQ(form->Device().rmonState.Text(), state);  // the label mirrors the state
    EXPECT_FALSE(form->ST_RmonState->isVisible());
    EXPECT_TRUE(form->StatusText().isEmpty());

    // With the agent gone the read times out: the status bar shows why, and neither the label nor
    // the stored state changes.
    sim.Stop();
    form->ST_RmonState->setText("unchanged");
    form->RmonGating();
    EXPECT_EQ(form->StatusText(), "(SNMPClass) SNMP request timed out!");
    EXPECT_EQ(form->ST_RmonState->text(), "unchanged");
    EXPECT_EQ(form->Device().rmonState.Text(), state);  // a failed read keeps what was read
}

TEST_F(MainWindowParts, MenuFollowsTheCatalogueAndDisablesWhatThisBuildCannotOpen)
{
    auto form = Start({"/I192.0.2.7"});
    int items = 0;
    // Each catalogue entry must have exactly one action, found both by its caption path and by the
    // entry itself.
    for (const VnMenuEntry& entry : VnMenu::Entries()) {
        SCOPED_TRACE(VnMenu::PathText(entry.path));
        QStringList path;
        // Paths end with null captions (see the FindByPath call below), which are skipped.
        for (const char* caption : entry.path)
            if (caption) path << caption;
        QAction* action = form->FindMenuAction(path);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action, form->ActionOf(entry));
        // Items marked hidden or emsModeOnly stay invisible in this start.
        EXPECT_EQ(action->isVisible(), !entry.hidden && !entry.emsModeOnly);
        if (VnMenu::IsMenu(entry)) continue;
        ++items;
        // An item's object name is its handler name, or empty when it has none.
        EXPECT_EQ(action->objectName().toStdString(), entry.handler ? entry.handler : "");
        // An item is enabled exactly when its window exists in this build
        // (Qt reports a hidden action as disabled as well).
        EXPECT_EQ(action->isEnabled(), form->CanRun(entry) && action->isVisible());
        // Every item with a handler has its window or action in this build.
        if (entry.handler && entry.action != VnMenuAction::NoHandler) {
            EXPECT_TRUE(form->CanRun(entry));
        }
    }
    EXPECT_GT(items, 0);
    const VnMenuEntry* ifTable = VnMenu::FindByPath({"Basic Configuration", "MIB II", "IF Table", nullptr});
    ASSERT_NE(ifTable, nullptr);
    // The IF Table item launches a viewer, so it is enabled without a configuration window.
    EXPECT_TRUE(form->ActionOf(*ifTable)->isEnabled());  // the viewer launch is ours
    const VnMenuEntry* noHandler = VnMenu::FindByHandler("BasicInfo1Click");
    ASSERT_NE(noHandler, nullptr);
    EXPECT_EQ(form->ActionOf(*noHandler)->isEnabled(), form->CanRun(*noHandler));
}

TEST_F(MainWindowParts, GatingOfTheRmonItemsAndTheSnmpV3Groups)
{
    vrqtest::Simulator sim;
    ASSERT_TRUE(sim.Start({"--dir", dir.Str("agent")})) << sim.Output();
    auto form = Start({"/I127.0.0.1", "/t" + std::to_string(sim.Port()), "/v1"});
    // Writes the RMON state on the simulator with a SET, so the module's next read has a known
    // value.
    auto setRmonState = [&](const char* value) {
        VnSNMPRequest request;
        request.varList.Assign(VnSNMPVarList(VnMib::RmonStateGate, VnKind::SVT_SV, 0));
        request.varList.Entry(0).value = value;
        request.SetValues(false);
    };
    const VnRmonGate& gate = VnMenu::RmonGate();
    // The enabled flags of the gate's items, in the gate's order.
    auto gated = [&] {
        std::vector<bool> enabled;
        for (const VnMenuPath& path : gate.gatedItems)
            enabled.push_back(form->ActionOf(*VnMenu::FindByPath(path))->isEnabled());
        return enabled;
    };
    setRmonState("disabled");
    // FormCreate reads the RMON state, builds the front panel and applies the gate.
    form->FormCreate();
    EXPECT_EQ(form->ST_RmonState->text(), "disabled");
    // The front panel fills the client area above the 22-pixel status bar.
    ASSERT_NE(form->FrontPanel(), nullptr);
    form->show();
    vrqtest::ProcessPendingEvents(50);
    // 777 by 105 is the client area the front panel fills above the status bar.
    EXPECT_EQ(form->centralWidget()->size(), QSize(777, 105));
    // Every visible top-level menu shows in a row of the menu bar, none
    // behind an overflow button.
    EXPECT_GE(form->MenuBarRows()->Rows().size(), 2u);
    for (QAction* menu : form->MenuBarRows()->MenuActions()) {
        if (!menu->isVisible()) continue;
        SCOPED_TRACE(menu->text().toStdString());
        EXPECT_EQ(ShownIn(form->MenuBarRows()->Rows(), menu), 1);
    }
    // With VRQ_MAINWINDOW_PNG set the window is saved to that file; otherwise nothing is written.
    if (const char* png = std::getenv("VRQ_MAINWINDOW_PNG")) form->grab().save(QString::fromLocal8Bit(png));
    // A "disabled" state greys all three gated items.
    EXPECT_EQ(gated(), std::vector<bool>(3, false));

    // Opening the "RMON" menu reads the state again.
    setRmonState("enabled");
    QMenu* rmon = form->FindMenuAction({"RMON"})->menu();
    ASSERT_NE(rmon, nullptr);
    // Emitting aboutToShow runs the menu's handler as opening it would, so the new "enabled" state
    // is read and all three items come on.
    emit rmon->aboutToShow();
    EXPECT_EQ(form->ST_RmonState->text(), "enabled");
    EXPECT_EQ(gated(), std::vector<bool>(3, true));

    // Not SNMPv3: the seven groups are greyed, still visible.
    for (const VnMenuPath& path : VnMenu::SnmpV3Groups()) {
        QAction* group = form->ActionOf(*VnMenu::FindByPath(path));
        EXPECT_FALSE(group->isEnabled()) << VnMenu::PathText(path);
        EXPECT_TRUE(group->isVisible()) << VnMenu::PathText(path);
    }
    // An unreachable device leaves the items as they are and says why.
    sim.Stop();
    // The failed read keeps the items as they were (all enabled) and shows the timeout in the
    // status bar.
    emit rmon->aboutToShow();
    EXPECT_EQ(form->StatusText(), "(SNMPClass) SNMP request timed out!");
    EXPECT_EQ(gated(), std::vector<bool>(3, true));
}

// What a configuration window showed once its first refresh was done.
struct SeenWindow {
    QString caption;
    ConfigPageKind pageKind = ConfigPageKind::None;
    int pages = 0;
    int height = 0;
    // Stays -1 unless the first page is a list, so editor windows can be told apart from empty
    // lists.
    int rows = -1;        // list pages: rows of the first page
    QString firstEditor;  // editor pages: the first editor's text
    QString status;       // the first page's last status line
    // False when the handler has no entry or the window never opened.
    bool opened = false;
};

// Opens the item's window, waits until its first refresh has ended (eight
// seconds at most), records what it shows and closes it.
SeenWindow OpenFromMenu(TMainForm& form, const char* handler)
{
    SeenWindow seen;
    const VnMenuEntry* entry = VnMenu::FindByHandler(handler);
    // An unknown handler returns at once with opened false.
    if (!entry) return seen;
    // RunItemAndInspect runs the menu item, waits up to 8000 ms for the window's first refresh to
    // end and then calls the lambda with the window; the flag saying whether it ended is not used
    // here.
    seen.opened = RunItemAndInspect<TConfigForm>(form, *entry, 8000, FirstRefreshEnded, [&](TConfigForm& window, bool) {
        seen.caption = window.windowTitle();
        seen.pageKind = window.PageKind();
        seen.pages = window.BindingCount();
        seen.height = window.height();
        TSNMPPanel* page = window.Page(0);
        // Page 0 decides what is recorded: row count for a list page, the first edit's text for an
        // editor page.
        if (auto* table = dynamic_cast<TSNMPListViewPanel*>(page))
            seen.rows = table->ListViewPanel()->ListView()->RowCount();
        else if (auto* editor = dynamic_cast<TSNMPEditorPanel*>(page))
            if (VnEdit* edit = editor->EditsPanel()->Row(0).Edit()) seen.firstEditor = edit->text();
        if (page && page->MsgPanel()) {
            // The memo's text is trimmed and the last line taken, which is the latest status of
            // the first page.
            const QStringList lines = page->MsgPanel()->Memo()->toPlainText().trimmed().split('\n');
            seen.status = lines.isEmpty() ? QString() : lines.last();
        }
        // Closing the window here lets the next call open the same item fresh.
        window.close();
    });
    return seen;
}

TEST_F(MainWindowParts, MenuItemsOpenTheirConfigurationWindows)
{
    vrqtest::Simulator sim;
    ASSERT_TRUE(sim.Start({"--dir", dir.Str("agent")})) << sim.Output();
    auto form = Start({"/I127.0.0.1", "/t" + std::to_string(sim.Port()), "/v1"});
    ASSERT_TRUE(form->ActionOf(*VnMenu::FindByHandler("BasicInfo1Click"))->isEnabled());

    // Three kinds of window: an editor page, a list with four rows in a 450-pixel window, and two
    // pages; each caption is the title, " : " and the device address.
    const SeenWindow editor = OpenFromMenu(*form, "BasicInfo1Click");
    ASSERT_TRUE(editor.opened);
    EXPECT_EQ(editor.caption, "Basic Information : 127.0.0.1");
    EXPECT_EQ(editor.pages, 1);
    EXPECT_FALSE(editor.firstEditor.isEmpty());

    const SeenWindow list = OpenFromMenu(*form, "MibCapabilities1Click");
    ASSERT_TRUE(list.opened);
    EXPECT_EQ(list.caption, "Mib Capabilities : 127.0.0.1");
    EXPECT_EQ(list.rows, 4);
    EXPECT_EQ(list.height, 450);

    const SeenWindow pages = OpenFromMenu(*form, "SystemTime1Click");
    ASSERT_TRUE(pages.opened);
    EXPECT_EQ(pages.caption, "System Time : 127.0.0.1");
    EXPECT_EQ(pages.pages, 2);
}

TEST_F(MainWindowParts, DeviceCommandsConfirmThenSendValueThree)
{
    vrqtest::LoggingSimulator sim;
    ASSERT_TRUE(sim.Start()) << sim.sim.Output();
    auto form = Start({"/I127.0.0.1", "/t" + std::to_string(sim.sim.Port()), "/v1"});
    form->FormCreate();  // the front panel
    ASSERT_NE(form->FrontPanel(), nullptr);
    struct Case {
        const char* handler;
        VnMessageAnswer answer;
        const char* caption;
        std::vector<std::string> sent;
        const char* status;  // the command's status text afterwards
    };
    // Cancel sends nothing; OK sends one SET whose one varbind ends in 3. A cancelled reboot shows
    // the earlier Save Changes status, so cancelling leaves the status as it was. The reboot that
    // goes out is last because the simulator restarts after it.
    const Case cases[] = {
        {"SaveChanges1Click", VnMessageAnswer::Cancel, "Device Save Changes", {}, ""},
        {"SaveChanges1Click",
         VnMessageAnswer::Ok,
         "Device Save Changes",
         {"1.3.6.1.4.1.32473.12.1.2.6.0|2|3"},
         "Save Changes: taken; the configuration is saved."},
        {"Reset2Click",
         VnMessageAnswer::Cancel,
         "Device Reboot",
         {},
         "Save Changes: taken; the configuration is saved."},
        // Last: the simulator restarts after it.
        {"Reset2Click",
         VnMessageAnswer::Ok,
         "Device Reboot",
         {"1.3.6.1.4.1.32473.12.1.2.3.0|2|3"},
         "Reboot: taken; the switch is restarting."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + (c.answer == VnMessageAnswer::Ok ? " OK" : " Cancel"));
        // The simulator's log of SETs and the recorded boxes are cleared so each case sees only
        // its own.
        sim.ClearSets();
        boxes.Clear();
        boxes.Answer(c.answer);
        const VnMenuEntry* entry = VnMenu::FindByHandler(c.handler);
        ASSERT_NE(entry, nullptr);
        form->RunMenuEntry(*entry);
        // The first box is the confirmation; its caption tells the two commands apart and it
        // always offers OK and Cancel.
        ASSERT_GE(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].caption, c.caption);
        EXPECT_EQ(boxes.Boxes()[0].buttons, VnMessageButtons::OkCancel);
        const auto sets = sim.Sets();
        if (c.sent.empty()) {
            EXPECT_TRUE(sets.empty());
        } else {
            ASSERT_EQ(sets.size(), 1u);
            EXPECT_EQ(sets[0], c.sent);
        }
        EXPECT_EQ(form->CommandStatusText(), c.status);
        // Only a reboot the switch took makes the front panel say it restarts.
        EXPECT_EQ(form->FrontPanel()->Restarting(), std::string(c.handler) == "Reset2Click" && !c.sent.empty());
    }
    // With VRQ_RENDER_DIR set the window after the reboot is saved as an image.
    if (const QString dir = qEnvironmentVariable("VRQ_RENDER_DIR"); !dir.isEmpty()) {
        form->show();
        vrqtest::ProcessPendingEvents(50);
        form->grab().save(dir + "/main-window-after-reboot.png");
    }
}

// A switch that refuses the command: the status bar gives its reason.
TEST_F(MainWindowParts, DeviceCommandRefusedSaysWhyInTheStatusBar)
{
    // snmpd with the standard configuration refuses the SET, so the status gives the refusal
    // prefix followed by the agent's "(SNMP)" error.
    TestSnmpd agent(StandardAgentConfig());
    ASSERT_TRUE(agent.Running()) << agent.Log();
    auto form = Start({"/I127.0.0.1", "/t" + std::to_string(agent.Port()), "/v1"});
    boxes.Answer(VnMessageAnswer::Ok);
    form->RunMenuEntry(*VnMenu::FindByHandler("SaveChanges1Click"));
    EXPECT_TRUE(form->CommandStatusText().startsWith("Save Changes: refused by the switch: (SNMP)"))
        << form->CommandStatusText().toStdString();
}

// The status texts of every outcome, without a switch.
TEST(DeviceCommandStatus, EveryOutcomeHasItsText)
{
    using O = DeviceCommandOutcome;
    // Traced: cancelling gives no text; taken, refused and no-answer each give their own sentence
    // with the agent's error; only a reboot taken or unanswered counts as restarting, since the
    // switch may already be going down.
    const struct {
        DeviceCommand command;
        DeviceCommandResult result;
        const char* text;
        bool restarts;
    } cases[] = {
        {DeviceCommand::SaveChanges, {O::Cancelled, {}}, "", false},
        {DeviceCommand::SaveChanges, {O::Taken, {}}, "Save Changes: taken; the configuration is saved.", false},
        {DeviceCommand::SaveChanges,
         {O::Refused, "(SNMP) Cannot create/set variable, Not Writable!"},
         "Save Changes: refused by the switch: (SNMP) Cannot create/set variable, Not Writable!",
         false},
        {DeviceCommand::SaveChanges,
         {O::NoAnswer, "(SNMPClass) SNMP request timed out!"},
         "Save Changes: no answer from the switch ((SNMPClass) SNMP request timed out!).",
         false},
        {DeviceCommand::Reboot, {O::Cancelled, {}}, "", false},
        {DeviceCommand::Reboot, {O::Taken, {}}, "Reboot: taken; the switch is restarting.", true},
        {DeviceCommand::Reboot,
         {O::Refused, "(SNMP) Cannot modify variable: Bad Value!"},
         "Reboot: refused by the switch: (SNMP) Cannot modify variable: Bad Value!",
         false},
        {DeviceCommand::Reboot,
         {O::NoAnswer, "(SNMPClass) SNMP request timed out!"},
         "Reboot: no answer from the switch ((SNMPClass) SNMP request timed out!); it may be restarting.",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DeviceCommandStatusText(c.command, c.result), QString::fromLatin1(c.text));
        EXPECT_EQ(RestartsTheSwitch(c.command, c.result), c.restarts);
    }
}

TEST_F(MainWindowParts, Counter64QuestionSwitchesTheSessionOnlyOnOk)
{
    vrqtest::Simulator sim;
    ASSERT_TRUE(sim.Start({"--dir", dir.Str("agent")})) << sim.Output();
    // "/v0" starts the session on SNMPv1, so the Counter64 question is asked.
    auto form = Start({"/I127.0.0.1", "/t" + std::to_string(sim.Port()), "/v0"});
    const VnMenuEntry* statistics = VnMenu::FindByHandler("PortSessionStatistics1Click");
    ASSERT_NE(statistics, nullptr);
    ASSERT_TRUE(statistics->counter64Question);
    // Cancel comes first, so the session is still SNMPv1 when the question is asked again and
    // answered with OK.
    for (VnMessageAnswer answer : {VnMessageAnswer::Cancel, VnMessageAnswer::Ok}) {
        SCOPED_TRACE(answer == VnMessageAnswer::Ok ? "OK" : "Cancel");
        boxes.Clear();
        boxes.Answer(answer);
        const SeenWindow seen = OpenFromMenu(*form, "PortSessionStatistics1Click");
        EXPECT_TRUE(seen.opened);  // the window opens either way
        ASSERT_GE(boxes.Boxes().size(), 1u);
        // The question's text is compared exactly as it stands.
        EXPECT_EQ(boxes.Boxes()[0].text, "This table has Counter64 ! \n Do you want to chane to SNMP V2 ?");
        EXPECT_EQ(boxes.Boxes()[0].caption, "Changes SNMP Version");
        EXPECT_EQ(GlobalSessionSettings().security.version,
                  answer == VnMessageAnswer::Ok ? VnSnmpVersion::V2c : VnSnmpVersion::V1);
    }
}

// A switch that speaks SNMPv1 only: OK to the Counter64 question tries
// SNMPv2c once, keeps the session on SNMPv1 and says so, and the windows
// opened afterwards still read; the IfX table, which reads with SNMPv2c,
// says why it got no answer.
TEST_F(MainWindowParts, SnmpV1OnlySwitchKeepsWorkingAfterTheCounter64Question)
{
    vrqtest::Simulator sim;
    // The simulator answers SNMPv1 only, so the SNMPv2c trial after OK gets no answer.
    ASSERT_TRUE(sim.Start({"--dir", dir.Str("agent"), "--versions", "1"})) << sim.Output();
    auto form = Start({"/I127.0.0.1", "/t" + std::to_string(sim.Port()), "/v0"});
    GlobalSessionSettings().timeout = 30;  // 300 ms a try: the SNMPv2c trial goes unanswered
    boxes.Clear();
    boxes.Answer(VnMessageAnswer::Ok);
    const SeenWindow statistics = OpenFromMenu(*form, "PortSessionStatistics1Click");
    EXPECT_TRUE(statistics.opened);
    ASSERT_GE(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "This table has Counter64 ! \n Do you want to chane to SNMP V2 ?");
    // Two boxes are expected, the question and the notice that the session stays on SNMPv1; the
    // guard below reads the second only when it is there.
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    if (boxes.Boxes().size() >= 2) {
        EXPECT_EQ(boxes.Boxes()[1].text, QString::fromLatin1(VnMenu::kStaysOnSnmpV1Text));
        EXPECT_EQ(boxes.Boxes()[1].caption, "Changes SNMP Version");
    }
    EXPECT_EQ(GlobalSessionSettings().security.version, VnSnmpVersion::V1);

    // Later windows still read over SNMPv1.
    const SeenWindow editor = OpenFromMenu(*form, "BasicInfo1Click");
    ASSERT_TRUE(editor.opened);
    EXPECT_FALSE(editor.firstEditor.isEmpty());
    EXPECT_TRUE(editor.status.contains("Ok!")) << editor.status.toStdString();
    const SeenWindow list = OpenFromMenu(*form, "MibCapabilities1Click");
    ASSERT_TRUE(list.opened);
    EXPECT_EQ(list.rows, 4);

    // The IfX table reads with SNMPv2c of its own, so against this switch its status gives the
    // timeout together with the text that it needs SNMPv2c.
    const SeenWindow ifx = OpenFromMenu(*form, "IFXTable1Click");
    ASSERT_TRUE(ifx.opened);
    EXPECT_TRUE(ifx.status.contains("SNMP request timed out!")) << ifx.status.toStdString();
    EXPECT_TRUE(ifx.status.contains(QString::fromLatin1(VnMenu::kNeedsSnmpV2cText))) << ifx.status.toStdString();
}

// The same question against a switch that answers SNMPv2c switches the
// session, and the IfX table reads as it is.
TEST_F(MainWindowParts, SwitchAnsweringSnmpV2cTakesTheCounter64Switch)
{
    vrqtest::Simulator sim;
    ASSERT_TRUE(sim.Start({"--dir", dir.Str("agent")})) << sim.Output();
    auto form = Start({"/I127.0.0.1", "/t" + std::to_string(sim.Port()), "/v0"});
    // Before any question the IfX table already reads its 26 rows, as it does not depend on the
    // session's version.
    const SeenWindow ifx = OpenFromMenu(*form, "IFXTable1Click");
    ASSERT_TRUE(ifx.opened);
    EXPECT_EQ(ifx.rows, 26);
    EXPECT_TRUE(ifx.status.contains("Ok!")) << ifx.status.toStdString();
    boxes.Clear();
    boxes.Answer(VnMessageAnswer::Ok);
    EXPECT_TRUE(OpenFromMenu(*form, "PortSessionStatistics1Click").opened);
    // Only the question appears, with no notice, since the SNMPv2c trial is answered and the
    // session moves to SNMPv2c.
    ASSERT_EQ(boxes.Boxes().size(), 1u);  // the question only
    EXPECT_EQ(GlobalSessionSettings().security.version, VnSnmpVersion::V2c);
    const SeenWindow editor = OpenFromMenu(*form, "BasicInfo1Click");
    EXPECT_TRUE(editor.status.contains("Ok!")) << editor.status.toStdString();
}

// A page of a MIB the device lacks (snmpd has no private MIB): its read is
// the catalogue's "Variable does not exist", naming the variables, not "Ok!".
TEST_F(MainWindowParts, PageWithoutAnyValueSaysTheVariablesDoNotExist)
{
    TestSnmpd agent(StandardAgentConfig());
    ASSERT_TRUE(agent.Running()) << agent.Log();
    auto form = Start({"/I127.0.0.1", "/t" + std::to_string(agent.Port()), "/v1"});
    // snmpd has no SNTP variables, so the page's status must name the missing "SNTP Poll Interval"
    // with the "does not exist" error and never say "Ok!".
    const SeenWindow sntp = OpenFromMenu(*form, "SNTP1Click");
    ASSERT_TRUE(sntp.opened);
    EXPECT_TRUE(sntp.status.contains("(SNMP) Variable does not exist!")) << sntp.status.toStdString();
    EXPECT_FALSE(sntp.status.contains("Ok!")) << sntp.status.toStdString();
    EXPECT_TRUE(sntp.status.contains("SNTP Poll Interval")) << sntp.status.toStdString();
}

// Turns the box texts into std::string so both sides compare, and print on a mismatch, as standard
// strings.
std::vector<std::string> StdTexts(const std::vector<QString>& texts)
{
    std::vector<std::string> out;
    for (const QString& text : texts) out.push_back(text.toStdString());
    return out;
}

TEST_F(MainWindowParts, SnmpConfigureOffersTheRestartOnlyWhenTheVersionChanged)
{
    // EmsMode: the module lives directly below varnok_ems and keeps its file there.
    fs::create_directories(dir.Path() / "varnok_ems" / "bin");
    // The module's path and its .cfg file sit in the same directory under varnok_ems, where
    // EmsMode keeps the file.
    const std::string exe = dir.Str("varnok_ems/bin/vrq6402");
    const fs::path file = dir.Path() / "varnok_ems" / "bin" / "192.0.2.9.cfg";
    // The restart prompt's text; the exit confirmation follows it only when the prompt is answered
    // Yes.
    const QString prompt = QString::fromLatin1(kVersionChangedText);
    const QString exit = QStringLiteral("Are you sure to exit?");
    struct Case {
        const char* name;
        int version;  // the radio item chosen before OK; -1: the dialog is left with Exit
        std::vector<VnMessageAnswer> answers;
        std::vector<QString> boxes;
        bool stillOpen;
    };
    // Started without a file, the module compares against SNMPv1. The Exit
    // case follows a change: the flag of the dialog before does not linger.
    const Case cases[] = {
        {"SNMPv2c, No", 1, {VnMessageAnswer::No}, {prompt}, true},
        {"Exit after a change", -1, {}, {}, true},
        {"SNMPv1 kept", 0, {}, {}, true},
        {"SNMPv3, Yes, then No to the exit", 2, {VnMessageAnswer::Yes, VnMessageAnswer::No}, {prompt, exit}, true},
        {"SNMPv2c, Yes, Yes", 1, {VnMessageAnswer::Yes, VnMessageAnswer::Yes}, {prompt, exit}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file makes each case start without one, so each compares against SNMPv1.
        fs::remove(file);
        auto form = Start({"/I192.0.2.9"}, exe);
        ASSERT_TRUE(form->EmsMode());
        ASSERT_NE(form->SnmpConfigureAction(), nullptr);
        EXPECT_TRUE(form->SnmpConfigureAction()->isVisible());
        form->show();
        boxes.Clear();
        // The answers are queued in the order the boxes appear: the restart prompt first, then the
        // exit confirmation.
        for (VnMessageAnswer answer : c.answers) boxes.Answer(answer);
        bool dialogSeen = false;
        // The driver runs for each modal widget that opens; anything but the dialog is closed, and
        // Calls() of 1 shows the dialog was the only one.
        vrqtest::ModalDriver driver([&](QWidget* modal) {
            auto* dialog = qobject_cast<TfrmConfigSNMP*>(modal);
            dialogSeen = dialog != nullptr;
            if (!dialog) {
                modal->close();
                return;
            }
            if (c.version < 0) {
                dialog->btnExit->click();
                return;
            }
            dialog->rgpSNMPVersion->SetItemIndex(c.version);
            dialog->rgpSNMPVersionClick();
            // For SNMPv3 item 1 of the name, level and auth protocol and item 0 of the priv
            // protocol fill every drop-down the check needs.
            if (c.version == 2) {
                dialog->cbxSecurityName->setCurrentIndex(1);
                dialog->cbxSecurityLevel->setCurrentIndex(1);
                dialog->cbxAuthProtocol->setCurrentIndex(1);
                dialog->cbxPrivProtocol->setCurrentIndex(0);
            }
            dialog->btnOk->click();
        });
        form->SnmpConfigureAction()->trigger();
        EXPECT_EQ(driver.Calls(), 1);
        EXPECT_TRUE(dialogSeen);
        // A file is written only when OK was pressed, never after Exit.
        EXPECT_EQ(fs::exists(file), c.version >= 0);
        EXPECT_EQ(StdTexts(boxes.Texts()), StdTexts(c.boxes));
        if (!boxes.Boxes().empty()) {
            EXPECT_EQ(boxes.Boxes()[0].buttons, VnMessageButtons::YesNo);
        }
        EXPECT_EQ(form->isVisible(), c.stillOpen);
        // The running session keeps the version it started with.
        EXPECT_EQ(GlobalSessionSettings().security.version, VnSnmpVersion::V1);
    }
}

// The column of a list view whose caption is `caption`, or -1.
int ColumnNamed(const VnListView& list, const QString& caption)
{
    // Linear search by caption; -1 when no column has it.
    for (int c = 0; c < list.ColumnCount(); ++c)
        if (list.ColumnCaption(c) == caption) return c;
    return -1;
}

TEST_F(MainWindowParts, IfxTableReadsOverSnmpV2cWhileTheSessionStaysOnSnmpV1)
{
    // A 64-bit counter above 2^32 on port 3: only SNMPv2c can carry it.
    vrqtest::LoggingSimulator sim;
    // 5000000000 is above 2^32 (4294967296).
    ASSERT_TRUE(sim.StartWithSeed({"1.3.6.1.2.1.31.1.1.1.6.3|70|5000000000"})) << sim.sim.Output();
    // "/v0" is SNMPv1 in the session's numbering ("/v1" would be SNMPv2c).
    auto form = Start({"/I127.0.0.1", "/t" + std::to_string(sim.sim.Port()), "/v0"});
    ASSERT_EQ(GlobalSessionSettings().security.version, VnSnmpVersion::V1);

    struct Read {
        bool opened = false;
        bool ended = false;
        // Uses the session's numbering: 1 for SNMPv2c, 0 for SNMPv1.
        int version = -1;  // of the window's request
        int rows = -1;
        QString status;
        QString port3Octets;  // "IF HC In Octets" of the row named Port3
    };
    auto open = [&](const char* handler) {
        Read read;
        const VnMenuEntry* entry = VnMenu::FindByHandler(handler);
        if (!entry) return read;
        read.opened =
            RunItemAndInspect<TConfigForm>(*form, *entry, 8000, FirstRefreshEnded, [&](TConfigForm& w, bool ended) {
                read.ended = ended;
                // The version of the window's own request, which can differ from the session's.
                read.version = VersionNumber(vrqtest::RequestOf(*w.Binding(0)).security.version);
                read.status = w.Page(0)->MsgPanel()->Memo()->toPlainText();
                if (auto* table = dynamic_cast<TSNMPListViewPanel*>(w.Page(0))) {
                    const VnListView& list = *table->ListViewPanel()->ListView();
                    read.rows = list.RowCount();
                    const int name = ColumnNamed(list, "IF Name");
                    const int octets = ColumnNamed(list, "IF HC In Octets");
                    // The loop condition ends it at once when either column is missing, leaving
                    // port3Octets empty.
                    for (int r = 0; r < list.RowCount() && name >= 0 && octets >= 0; ++r)
                        if (list.Cell(r, name) == "Port3") read.port3Octets = list.Cell(r, octets);
                }
                w.close();
            });
        return read;
    };

    const Read ifx = open("IFXTable1Click");
    ASSERT_TRUE(ifx.opened);
    EXPECT_TRUE(ifx.ended);
    EXPECT_TRUE(boxes.Texts().empty()) << "nothing is asked";
    // The IfX window reads with SNMPv2c while the session is SNMPv1, and the counter arrives whole
    // as 5000000000.
    EXPECT_EQ(ifx.version, 1);
    EXPECT_TRUE(ifx.status.contains("Ok!")) << ifx.status.toStdString();
    EXPECT_EQ(ifx.rows, 26);
    EXPECT_EQ(ifx.port3Octets.toStdString(), "5000000000");
    // The session, and so every other window, stays on SNMPv1.
    EXPECT_EQ(GlobalSessionSettings().security.version, VnSnmpVersion::V1);
    const Read other = open("BasicInfo1Click");
    ASSERT_TRUE(other.opened);
    // Another window keeps the session's SNMPv1 (0).
    EXPECT_EQ(other.version, 0);
    EXPECT_TRUE(other.status.contains("Ok!")) << other.status.toStdString();
}

}  // namespace
