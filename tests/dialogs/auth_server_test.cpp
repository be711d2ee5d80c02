// The authentication-server dialogs: the IPv4 text check and the server
// table's decisions as tables, then the server table and the server-group
// control offscreen against the simulator, checked on the SETs it committed.

#include "AuthServerCheck.h"
#include "TServerInformationForm.h"
#include "TfrmACCServerCtrl.h"
#include "acl_dialog_test_util.h"
#include "VnControls.h"

#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTime>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using namespace AuthServer;

// IsIpv4Text accepts exactly four dot-separated decimal octets from 0 to 255 and at most 15
// characters; a zero octet must be written "0", so "00" and "000" fail, while "010" passes.
TEST(Ipv4TextCheck, AcceptsFourOctetsAndNothingElse)
{
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"10.0.0.1", true},
        {"192.168.010.1", true},  // a leading zero of a non-zero octet
        {"0.0.0.0", true},
        {"255.255.255.255", true},
        {"192.168.100.100", true},  // 15 characters
        {"", false},
        {".10.0.0.1", false},
        {"10..0.1", false},
        {"10.0.1", false},
        {"10.0.0.1.5", false},
        {"10.0.0.1.", false},
        {"10.0.0.256", false},
        {"10.256.0.1", false},
        {"10.00.0.1", false},
        {"10.0.0.00", false},
        {"10.0.0.000", false},
        {"10.0.0.0001", false},
        {"10.a.0.1", false},
        {"10.0.0.1 ", false},
        {"192.168.100.100x", false},  // 16 characters: the 16th counts too
        {"192.168.100.1000", false},
        {"-1.0.0.1", false},
    };
    // The text is printed in quotes so that a trailing space is visible in a failure.
    for (const Case& c : cases) EXPECT_EQ(IsIpv4Text(c.text), c.valid) << '"' << c.text << '"';
}

// Builds an input with every field filled and two servers already listed, so each case changes one
// thing; the default Row Status is the one Add accepts.
ServerInput Server(const char* address, const char* protocol, const char* rowStatus = "createAndGo")
{
    ServerInput in;
    in.Field(kAddress, address)
        .Field(kProtocol, protocol)
        .Field(kPort, "49")
        .Field(kKey, "k")
        .Field(kTimeout, "5")
        .Field(kRetry, "2")
        .Field(kRowStatus, rowStatus);
    in.rowKeys = {{"10.90.90.10", "tacacs"}, {"10.90.90.11", "radius"}};
    return in;
}

// Each protocol leaves out the field it does not use (tacacs and xtacacs the key, tacacs-plus the
// retry count), and an emptied field is left out too: tacacs-plus with an empty key leaves out
// both key and retry.
TEST(ServerDecision, FieldsTheProtocolUsesAndEmptyFields)
{
    struct Case {
        const char* protocol;
        int emptied;  // a field left empty, or -1
        std::set<int> leaveOut;
    };
    const Case cases[] = {
        {"tacacs", -1, {kKey}},
        {"xtacacs", -1, {kKey}},
        {"tacacs-plus", -1, {kRetry}},
        {"radius", -1, {}},
        {"radius", kPort, {kPort}},
        {"radius", kTimeout, {kTimeout}},
        {"tacacs-plus", kKey, {kKey, kRetry}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.protocol) + " " + std::to_string(c.emptied));
        ServerInput in = Server("10.1.1.1", c.protocol);
        if (c.emptied >= 0) in.Field(c.emptied, "");
        EXPECT_EQ(ServerFieldMarks(in), c.leaveOut);
        const AclDecision add = ServerAdd(in);
        EXPECT_EQ(add.message, "");
        EXPECT_EQ(add.leaveOut, c.leaveOut);
        // Edit leaves out the same fields as Add, and Row Status as well when it holds active.
        std::set<int> editOut = c.leaveOut;
        editOut.insert(kRowStatus);
        EXPECT_EQ(ServerEdit(Server("10.90.90.10", c.protocol, "active")).leaveOut.count(kRowStatus), 1u);
        in.Field(kRowStatus, "active");
        EXPECT_EQ(ServerEdit(in).leaveOut, editOut);
    }
}

// The checks run in a fixed order and the first one that fails gives the message and the field to
// focus; a passing case has an empty message and a default FieldId.
TEST(ServerDecision, RefusalsInTheirOrder)
{
    struct Case {
        const char* name;
        bool add;
        ServerInput in;
        const char* message;
        FieldId focus;
    };
    const Case cases[] = {
        {"Add of a bad address", true, Server("10.1.1", "radius"), kServerInvalidIp, FieldId(kAddress)},
        {"Add of a 16-character address", true, Server("192.168.100.100x", "radius"), kServerInvalidIp,
         FieldId(kAddress)},
        {"Add without protocol", true, Server("10.1.1.1", ""), kServerProtocolNotSet, FieldId(kProtocol)},
        {"Add of a listed server", true, Server("10.90.90.11", "radius"), kServerDuplicate, FieldId(kAddress)},
        {"same address, other protocol", true, Server("10.90.90.11", "tacacs"), "", FieldId()},
        {"Add with active", true, Server("10.1.1.1", "radius", "active"), kServerRowStateForAdd, FieldId(kRowStatus)},
        {"Add without Row Status", true, Server("10.1.1.1", "radius", ""), kServerRowStateForAdd, FieldId(kRowStatus)},
        {"Edit without address", false, Server("", "radius", "active"), kServerIpNotSet, FieldId(kAddress)},
        {"Edit without protocol", false, Server("10.90.90.11", "", "active"), kServerProtocolNotSet,
         FieldId(kProtocol)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The Add cases use ServerAdd, with its duplicate and createAndGo rules; the Edit cases
        // use ServerEdit, where an empty address is refused instead.
        const AclDecision d = c.add ? ServerAdd(c.in) : ServerEdit(c.in);
        EXPECT_EQ(d.message, c.message);
        EXPECT_EQ(d.focus, c.focus);
    }
    // Destroying, by Edit or Delete, sends Row Status alone.
    for (const AclDecision& d : {ServerEdit(Server("10.90.90.11", "radius", "destroy")), ServerDelete()}) {
        EXPECT_EQ(d.message, "");
        EXPECT_EQ(d.leaveOut, (std::set<int>{kPort, kKey, kTimeout, kRetry}));
    }
    // Delete has no input and sets the destroy Row Status itself.
    EXPECT_EQ(ServerDelete().rowStatus, "destroy");
}

// CheckServerGroupMember returns nullopt when all four fields are filled and the address is valid;
// empty fields are checked first, so a bad address is reported only once nothing is empty.
TEST(ServerGroupDecision, EveryFieldAndAnAddress)
{
    struct Case {
        const char* group;
        const char* address;
        const char* protocol;
        const char* rowState;
        std::optional<std::string> message;
    };
    const Case cases[] = {
        {"grp", "10.1.1.1", "radius", "add", std::nullopt},
        {"", "10.1.1.1", "radius", "add", kServerGroupEmptyField},
        {"grp", "", "radius", "add", kServerGroupEmptyField},
        {"grp", "10.1.1.1", "", "delete", kServerGroupEmptyField},
        {"grp", "10.1.1.1", "radius", "", kServerGroupEmptyField},
        {"grp", "10.1.1.1x", "radius", "add", kServerInvalidIp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.group) + "/" + c.address + "/" + c.protocol + "/" + c.rowState);
        EXPECT_EQ(CheckServerGroupMember(c.group, c.address, c.protocol, c.rowState), c.message);
    }
    EXPECT_EQ(ServerGroupSetOkText("10:01:02 AM"), "Set: Ok!. Receive at 10:01:02 AM.");
}

// ---- the windows against the simulator ------------------------------------------

const std::string kServer = "1.3.6.1.4.1.32473.12.5.10.1.";
// Column prefix of the server-group table; the tests append a column number and the instance
// MemberKey builds.
const std::string kMember = "1.3.6.1.4.1.32473.12.5.12.1.";

// The suite supplies the main window, the recorded message boxes, s_sim and Sets() used below.
class AuthServerDialogTest : public acltest::SimulatorSuite<AuthServerDialogTest> {};

using acltest::Pick;
using acltest::RowOf;

// Picking the item alone does not run the dialog's slot, so ProtocolComboBoxChange is called to
// enable and empty the key and retry fields as a user's change would.
void PickProtocol(TServerInformationForm& d, const char* protocol)
{
    Pick(d.ProtocolComboBox, protocol);
    d.ProtocolComboBoxChange();
}

// The selection is cleared first because a selected row locks the address and protocol; key and
// retry are filled only when the chosen protocol leaves them enabled.
void FillServer(TServerInformationForm& d, const char* address, const char* protocol)
{
    d.ListView1->ClearSelection();
    d.IPEdit->setText(QString::fromLatin1(address));
    PickProtocol(d, protocol);
    d.PortEdit->setText("1645");
    if (d.KeyEdit->isEnabled()) d.KeyEdit->setText("abc");
    d.TimeoutEdit->setText("7");
    if (d.RetryCEdit->isEnabled()) d.RetryCEdit->setText("3");
    Pick(d.RowComboBox, "createAndGo");
}

TEST_F(AuthServerDialogTest, ServerTableOpensAndTheProtocolDecidesTheFields)
{
    TServerInformationForm d(&mainWindow, "127.0.0.1");
    EXPECT_EQ(d.windowTitle(), "ZQV Server Information Table: 127.0.0.1");
    EXPECT_TRUE(d.StatusText().startsWith("Get: (VnSNMP++) Ok!")) << d.StatusText().toStdString();
    ASSERT_GE(d.ListView1->RowCount(), 1);
    EXPECT_EQ(d.Static->text(), QString::number(d.ListView1->RowCount()));
    EXPECT_EQ(d.RowComboBox->currentText(), "createAndGo");
    EXPECT_FALSE(d.EditButton->isEnabled());

    struct Case {
        const char* protocol;
        bool keyOpen;
        bool retryOpen;
    };
    // Key and retry are filled before each pick so that the check on empty text shows the pick
    // clearing the field it closes.
    const Case cases[] = {
        {"tacacs", false, true}, {"xtacacs", false, true}, {"tacacs-plus", true, false}, {"radius", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protocol);
        d.KeyEdit->setText("key");
        d.RetryCEdit->setText("4");
        PickProtocol(d, c.protocol);
        EXPECT_EQ(d.KeyEdit->isEnabled(), c.keyOpen);
        EXPECT_EQ(d.KeyEdit->text().isEmpty(), !c.keyOpen);
        EXPECT_EQ(d.RetryCEdit->isEnabled(), c.retryOpen);
        EXPECT_EQ(d.RetryCEdit->text().isEmpty(), !c.retryOpen);
    }

    // A row click: keys locked, the row's protocol applies its rule.
    d.ListView1->SelectRow(0);
    EXPECT_FALSE(d.IPEdit->isEnabled());
    EXPECT_FALSE(d.ProtocolComboBox->isEnabled());
    EXPECT_TRUE(d.EditButton->isEnabled());
    EXPECT_FALSE(d.AddButton->isEnabled());
    // The key field follows the selected row's protocol by the same rule the decision code uses.
    EXPECT_EQ(d.KeyEdit->isEnabled(), ServerKeyUsed(d.ProtocolComboBox->currentText().toStdString()));
    // Clearing the selection empties the address, sets the protocol to no choice and enables Add
    // again.
    d.ListView1->ClearSelection();
    EXPECT_TRUE(d.IPEdit->text().isEmpty());
    EXPECT_EQ(d.ProtocolComboBox->currentIndex(), -1);
    EXPECT_TRUE(d.AddButton->isEnabled());
}

TEST_F(AuthServerDialogTest, ServerAddEditDeleteSendWhatTheFieldsHold)
{
    TServerInformationForm d(&mainWindow, "127.0.0.1");
    const int rows = d.ListView1->RowCount();
    // Add a TACACS+ server without a port: no port, no retry count.
    FillServer(d, "10.7.7.7", "tacacs-plus");
    d.PortEdit->clear();
    d.AddButtonClick();
    EXPECT_TRUE(boxes.Texts().empty());
    const std::string key = ".10.7.7.7.3";
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    // One SET of three variables: key in column 4, time-out 7 in column 5 and Row Status 4
    // (createAndGo) in column 7; the instance is the address followed by 3, the number tacacs-plus
    // gets here.
    EXPECT_EQ(Sets()[0], (std::vector<std::string>{kServer + "4" + key + "|4x|616263", kServer + "5" + key + "|2|7",
                                                   kServer + "7" + key + "|2|4"}));
    EXPECT_EQ(d.ListView1->RowCount(), rows + 1);
    // After an Add the Row Status combo shows no choice, so the next Add must pick createAndGo
    // again.
    EXPECT_EQ(d.RowComboBox->currentIndex(), -1);  // Add asks for createAndGo again

    // The same server again is refused; so are a bad address and no protocol.
    s_sim->ClearSets();
    struct Refusal {
        const char* address;
        const char* protocol;
        const char* message;
    };
    // The third refusal has 16 characters, one more than an IPv4 text may have.
    for (const Refusal& r :
         {Refusal{"10.7.7.7", "tacacs-plus", kServerDuplicate}, Refusal{"10.7.7.77x", "radius", kServerInvalidIp},
          Refusal{"192.168.100.100x", "radius", kServerInvalidIp}}) {
        boxes.Clear();
        FillServer(d, r.address, r.protocol);
        d.AddButtonClick();
        EXPECT_EQ(boxes.Texts(), (std::vector<QString>{r.message})) << r.address;
    }
    boxes.Clear();
    FillServer(d, "10.7.7.8", "radius");
    // The protocol is unset after filling, so only the missing protocol is left to refuse.
    d.ProtocolComboBox->setCurrentIndex(-1);
    d.AddButtonClick();
    EXPECT_EQ(boxes.Texts(), (std::vector<QString>{kServerProtocolNotSet}));
    EXPECT_TRUE(Sets().empty());

    // Edit: the time-out only (the key box emptied, the port left empty by the user).
    boxes.Clear();
    int row = RowOf(d.ListView1, "10.7.7.7", "tacacs-plus");
    ASSERT_GE(row, 0);
    // Selecting the row reloads its stored key, and the retry field stays closed for tacacs-plus.
    d.ListView1->SelectRow(row);
    EXPECT_EQ(d.KeyEdit->text(), "abc");
    EXPECT_FALSE(d.RetryCEdit->isEnabled());
    d.KeyEdit->clear();
    d.PortEdit->clear();
    d.TimeoutEdit->setText("9");
    d.EditButtonClick();
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    // The emptied key and port are left out, and so is Row Status, leaving only the time-out 9.
    EXPECT_EQ(Sets()[0], (std::vector<std::string>{kServer + "5" + key + "|2|9"}));

    // Delete: Row Status 6 alone.
    s_sim->ClearSets();
    d.ListView1->SelectRow(RowOf(d.ListView1, "10.7.7.7", "tacacs-plus"));
    d.DeleteButtonClick();
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    // Destroy is Row Status 6 in column 7, and the row leaves the list.
    EXPECT_EQ(Sets()[0], (std::vector<std::string>{kServer + "7" + key + "|2|6"}));
    EXPECT_EQ(RowOf(d.ListView1, "10.7.7.7", "tacacs-plus"), -1);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(AuthServerDialogTest, ServerEditWithDestroyAndARefusedSet)
{
    TServerInformationForm d(&mainWindow, "127.0.0.1");
    FillServer(d, "10.8.8.8", "radius");
    d.AddButtonClick();
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    // A radius server uses every field, so port, key, time-out, retry and Row Status all go out.
    EXPECT_EQ(Sets()[0].size(), 5u);  // port, key, time-out, retry, Row Status
    s_sim->ClearSets();

    // Edit of a server the device does not have: refused, the error is shown.
    d.ListView1->SelectRow(RowOf(d.ListView1, "10.8.8.8", "radius"));
    // The address is changed in code after selecting the row, so Edit targets an instance the
    // device lacks; no SET is logged, and the status line reports the failure.
    d.IPEdit->setText("10.8.8.9");
    d.EditButtonClick();
    EXPECT_TRUE(Sets().empty());
    EXPECT_TRUE(d.StatusText().startsWith("Set: ")) << d.StatusText().toStdString();
    EXPECT_FALSE(d.StatusText().contains("Ok!"));
    EXPECT_TRUE(d.AddButton->isEnabled());

    d.ListView1->SelectRow(RowOf(d.ListView1, "10.8.8.8", "radius"));
    Pick(d.RowComboBox, "destroy");
    d.EditButtonClick();
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    // Destroy through Edit sends Row Status 6 alone, at the instance ending in 4 for radius.
    EXPECT_EQ(Sets()[0], (std::vector<std::string>{kServer + "7.10.8.8.8.4|2|6"}));
}

// The instance of the group table: the group name as a text key, then the
// address and the protocol.
std::string MemberKey(const std::string& group, const char* address, int protocol)
{
    // The group name becomes its length and then each byte as a number: "ab" gives ".2.97.98",
    // followed by ".10.3.3.3.4" for that address with radius.
    std::string s = "." + std::to_string(group.size());
    for (unsigned char c : group) s += "." + std::to_string(c);
    return s + "." + address + "." + std::to_string(protocol);
}

void FillMember(TfrmACCServerCtrl& d, const char* group, const char* address, const char* protocol,
                const char* rowState)
{
    d.edtGroupName->setText(QString::fromLatin1(group));
    d.edtIPAddr->setText(QString::fromLatin1(address));
    Pick(d.cbAuthProtocol, protocol);
    Pick(d.cbRowState, rowState);
}

TEST_F(AuthServerDialogTest, ServerGroupControlAddsAndRemovesAMember)
{
    TfrmACCServerCtrl d(&mainWindow, "127.0.0.1");
    EXPECT_EQ(d.windowTitle(), "ZQV Server Control Table: 127.0.0.1");
    EXPECT_TRUE(d.edtGroupName->text().isEmpty());
    EXPECT_TRUE(d.edtIPAddr->text().isEmpty());
    EXPECT_EQ(d.cbAuthProtocol->currentIndex(), -1);
    EXPECT_EQ(d.cbRowState->currentIndex(), -1);

    // Empty fields and a bad address: the status panel says so, nothing goes out.
    struct Refusal {
        const char* address;
        const char* rowState;
        const char* message;
    };
    for (const Refusal& r :
         {Refusal{"10.3.3.3", nullptr, kServerGroupEmptyField}, Refusal{"", "add", kServerGroupEmptyField},
          Refusal{"10.3.3.3.3", "add", kServerInvalidIp}}) {
        FillMember(d, "grpX", r.address, "radius", "add");
        // A null row state resets the combo that FillMember had set to add, so that field is
        // empty.
        if (!r.rowState) d.cbRowState->setCurrentIndex(-1);
        d.Button1Click();
        // The group control reports refusals in its status panel, not in a message box.
        EXPECT_EQ(d.StatusText(), r.message);
    }
    EXPECT_TRUE(Sets().empty());
    EXPECT_TRUE(boxes.Texts().empty());

    // The time of the answer on the 12-hour clock of every status line.
    const QLocale locale;
    // The pattern wants a two-digit hour 01 to 12 and the locale's AM or PM text; it captures the
    // hour, minute, second and suffix in groups 2 to 5.
    const QRegularExpression done(
        QStringLiteral("^Set: Ok!\\. Receive at ((0[1-9]|1[0-2]):([0-5]\\d):([0-5]\\d) (%1|%2))\\.$")
            .arg(QRegularExpression::escape(locale.amText()), QRegularExpression::escape(locale.pmText())));
    struct Step {
        const char* rowState;
        int value;
    };
    // Add writes 1 and delete writes 2 to column 4 of the group table.
    for (const Step& s : {Step{"add", 1}, Step{"delete", 2}}) {
        SCOPED_TRACE(s.rowState);
        s_sim->ClearSets();
        FillMember(d, "grpX", "10.3.3.3", "radius", s.rowState);
        const QTime before = QTime::currentTime();
        d.Button1Click();
        const QTime after = QTime::currentTime();
        ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
        EXPECT_EQ(Sets()[0], (std::vector<std::string>{kMember + "4" + MemberKey("grpX", "10.3.3.3", 4) + "|2|" +
                                                       std::to_string(s.value)}));
        const QRegularExpressionMatch match = done.match(d.StatusText());
        ASSERT_TRUE(match.hasMatch()) << d.StatusText().toStdString();
        // The time shown lies between the click and its return (to the second).
        const int hour = match.captured(2).toInt() % 12 + (match.captured(5) == locale.pmText() ? 12 : 0);
        const QTime shown(hour, match.captured(3).toInt(), match.captured(4).toInt());
        // The start is cut to whole seconds because the shown time has none: a click at
        // 10:01:02.500 shown as 10:01:02 would otherwise fail.
        const QTime from(before.hour(), before.minute(), before.second());
        // Across midnight from is later than after, so the order check would not hold and is
        // skipped.
        if (from <= after) {  // not across midnight
            EXPECT_TRUE(from <= shown && shown <= after) << match.captured(1).toStdString();
        }
        // What the user typed stays (the re-read does not replace it).
        EXPECT_EQ(d.edtGroupName->text(), "grpX");
        EXPECT_EQ(d.edtIPAddr->text(), "10.3.3.3");
        EXPECT_EQ(d.cbAuthProtocol->currentText(), "radius");
        EXPECT_EQ(d.cbRowState->currentText(), s.rowState);
        EXPECT_TRUE(boxes.Texts().empty());
    }
}

// A UDP port on 127.0.0.1 that takes datagrams and never answers.
class SilentPort {
public:
    // Binding to port 0 on loopback lets the system choose a free port, and getsockname reads it
    // back; on any failure m_port stays 0, which the test asserts against.
    SilentPort() : m_fd(::socket(AF_INET, SOCK_DGRAM, 0))
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &n) == 0)
            m_port = ntohs(a.sin_port);
    }
    ~SilentPort()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    int Port() const { return m_port; }

private:
    int m_fd;
    int m_port = 0;
};

TEST_F(AuthServerDialogTest, ServerGroupControlReportsAFailedSet)
{
    // A port where nothing answers: the SET times out.
    SilentPort silent;
    ASSERT_GT(silent.Port(), 0);
    // The session is aimed at the silent port, so the dialog's first read and its SET both go
    // unanswered.
    dialogtest::PointSessionAt(silent.Port(), 20);
    TfrmACCServerCtrl d(&mainWindow, "127.0.0.1");
    // The failed first read leaves the fields empty and shows no box.
    EXPECT_TRUE(d.edtGroupName->text().isEmpty());  // the failed first read is not reported
    EXPECT_TRUE(boxes.Texts().empty());
    FillMember(d, "grpY", "10.4.4.4", "tacacs", "add");
    d.Button1Click();
    // The failed SET is shown as one box, and the typed group name stays.
    EXPECT_EQ(boxes.Texts(), (std::vector<QString>{kServerGroupSetFailed}));
    EXPECT_EQ(d.edtGroupName->text(), "grpY");
    EXPECT_FALSE(d.StatusText().startsWith("Set: Ok!"));
}

}  // namespace
