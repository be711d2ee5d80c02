// The spanning-tree dialog: the cross-checks of its timers, Hello Time under
// MSTP, what one SET carries for each version (read from the simulator's SET
// log), the remembered version, and the wait window.

#include "BindingAccess.h"
#include "DialogTestUtil.h"
#include "GuiTestSupport.h"
#include "StpSettingsCheck.h"
#include "TSTP_Info.h"
#include "VnDeviceState.h"
#include "VnControls.h"
#include "VnSNMPRequest2Edits.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

using namespace dialogtest;

namespace {

// Builds fields that pass every check for the given version. With forward delay 1500 and hello
// time 200, max age 2000 stays under 2 × (1500 − 100) = 2800 and over 2 × (200 + 100) = 600. The
// recover time 60 is the lowest accepted value other than 0.
StpFields Valid(const char* version)
{
    StpFields f;
    f.version = version;
    f.maxAge = "2000";
    f.helloTime = "200";
    f.forwardDelay = "1500";
    f.maxHops = "20";
    f.txHoldCount = "6";
    f.lbdRecoverTime = "60";
    return f;
}

TEST(StpCheck, TimersAgreeWithEachOther)
{
    struct Case {
        const char* name;
        const char* version;
        // Applied to a fresh copy of Valid(version), so a case names only the fields it alters.
        void (*change)(StpFields&);
        const char* message;  // empty: the SET goes out
    };
    // The boundary pairs put the timer rules here. Max age may be at most 2 × (forward delay −
    // 100): with 1000 that allows 1800 but not 1801. Max age must be at least 2 × (hello time +
    // 100): with 1000 that needs 2200, and 2199 fails. Under mstp Hello Time is not checked at
    // all. Max hops may be at most 65535, and the recover time must be 0 or from 60 to 1000000.
    // Any text outside the 32-bit range is refused as a non-integer.
    const Case cases[] = {
        {"valid rstp", "rstp", [](StpFields&) {}, ""},
        {"max age at the forward-delay limit", "rstp",
         [](StpFields& f) { f.maxAge = "1800", f.forwardDelay = "1000", f.helloTime = "100"; }, ""},
        {"max age over the forward-delay limit", "rstp",
         [](StpFields& f) { f.maxAge = "1801", f.forwardDelay = "1000", f.helloTime = "100"; }, kStpDataError},
        {"hello time at the max-age limit", "rstp",
         [](StpFields& f) { f.forwardDelay = "1500", f.helloTime = "1000", f.maxAge = "2200"; }, ""},
        {"hello time over the max-age limit", "stp",
         [](StpFields& f) { f.forwardDelay = "1500", f.helloTime = "1000", f.maxAge = "2199"; }, kStpDataError},
        {"mstp ignores hello time", "mstp", [](StpFields& f) { f.helloTime = ""; }, ""},
        {"mstp ignores a hello time too large", "mstp", [](StpFields& f) { f.helloTime = "1000"; }, ""},
        {"empty hello time outside mstp", "rstp", [](StpFields& f) { f.helloTime = ""; }, kStpEmptyField},
        {"empty max hops", "mstp", [](StpFields& f) { f.maxHops = ""; }, kStpEmptyField},
        {"empty max age", "rstp", [](StpFields& f) { f.maxAge = ""; }, kStpEmptyField},
        {"empty forward delay", "rstp", [](StpFields& f) { f.forwardDelay = ""; }, kStpEmptyField},
        {"empty recover time", "rstp", [](StpFields& f) { f.lbdRecoverTime = ""; }, kStpEmptyField},
        {"max hops over 65535", "rstp", [](StpFields& f) { f.maxHops = "65536"; }, kStpPriorityWrong},
        {"recover time 0", "rstp", [](StpFields& f) { f.lbdRecoverTime = "0"; }, ""},
        {"recover time 1000000", "rstp", [](StpFields& f) { f.lbdRecoverTime = "1000000"; }, ""},
        {"recover time 59", "rstp", [](StpFields& f) { f.lbdRecoverTime = "59"; }, kStpLbdRecover},
        {"recover time 1000001", "rstp", [](StpFields& f) { f.lbdRecoverTime = "1000001"; }, kStpLbdRecover},
        {"not a number", "rstp", [](StpFields& f) { f.maxAge = "-"; }, "'-' is not a valid integer value"},
        // Pasted texts beyond 32 bits are no integers here (and used to
        // overflow the timer arithmetic).
        {"forward delay beyond 32 bits", "rstp", [](StpFields& f) { f.forwardDelay = "-9223372036854775808"; },
         "'-9223372036854775808' is not a valid integer value"},
        {"hello time beyond 32 bits", "rstp", [](StpFields& f) { f.helloTime = "9223372036854775807"; },
         "'9223372036854775807' is not a valid integer value"},
        {"largest 32-bit forward delay", "rstp", [](StpFields& f) { f.forwardDelay = "2147483647"; }, ""},
        {"smallest 32-bit hello time", "rstp", [](StpFields& f) { f.helloTime = "-2147483648"; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StpFields f = Valid(c.version);
        c.change(f);
        // CheckStpFields yields no value when the fields pass, so value_or("") turns a pass into
        // the empty message that the table uses for a SET that goes out.
        EXPECT_EQ(CheckStpFields(f).value_or(""), c.message);
    }
}

class StpDialogTest : public vrqtest::SharedSimulatorSuite {
protected:
    void SetUp() override
    {
        SharedSimulatorSuite::SetUp();
        // If the shared suite's SetUp failed fatally, the session is not pointed anywhere and
        // gtest then skips the test body.
        if (HasFatalFailure()) return;
        PointSessionAt(s_sim->sim.Port());
        // The main window's remembered version, mirrored by its hidden label.
        stSTP = new QLabel(&mainWindow);
        // Ties the remembered text to the label, so tests read the version from stSTP->text() and
        // see each change the dialog makes to stpVersion.
        stpVersion.SetMirror(stSTP);
        // ReadStpVersion must return an empty string here. After it, the remembered text and its
        // label must agree, and every test relies on stSTP holding the version the device runs.
        ASSERT_EQ(ReadStpVersion(stpVersion, &mainWindow), "");
        ASSERT_EQ(stpVersion.Text(), stSTP->text());
    }

    // Opens the dialog, the wait window recorded instead of shown.
    std::unique_ptr<TSTP_Info> Open()
    {
        // The SET log is cleared only after the dialog exists, so nothing logged before it,
        // including by an earlier dialog in the same test, is counted.
        auto dialog = std::make_unique<TSTP_Info>(&mainWindow, &stpVersion, "127.0.0.1");
        // The wait window is only counted, so a test can assert how often the dialog asked for
        // one.
        dialog->showWaitWindow = [this](QWidget*) { ++waitWindows; };
        s_sim->ClearSets();
        return dialog;
    }

    static void Fill(TSTP_Info& d, const StpFields& f)
    {
        // findText gives the index of the version's item. Combo_STPVersionChange is then called
        // directly, so Hello Time is enabled or emptied for that version before the other fields
        // are written.
        d.Combo_STPVersion->setCurrentIndex(d.Combo_STPVersion->findText(QString::fromStdString(f.version)));
        d.Combo_STPVersionChange();
        d.ET_AgingTime->setText(QString::fromStdString(f.maxAge));
        // Under mstp the Hello Time field is disabled and empty, and it is left that way instead
        // of taking the case's text.
        if (f.version != "mstp") d.ET_HelloTime->setText(QString::fromStdString(f.helloTime));
        d.ET_ForwardDelay->setText(QString::fromStdString(f.forwardDelay));
        // Max hops goes into the field named ET_Priority, which is why its range error is
        // kStpPriorityWrong.
        d.ET_Priority->setText(QString::fromStdString(f.maxHops));
        d.ED_TxHoldCount->setText(QString::fromStdString(f.txHoldCount));
        d.ET_LBDRecover->setText(QString::fromStdString(f.lbdRecoverTime));
    }

    static std::vector<std::string> Columns(const std::vector<std::string>& varbinds)
    {
        std::vector<std::string> columns;
        // Each logged varbind reads "oid|type|value". Keeping the text before the first '|' lets a
        // test compare which columns a SET carries and in what order.
        for (const std::string& vb : varbinds) columns.push_back(vb.substr(0, vb.find('|')));
        return columns;
    }

    QWidget mainWindow;
    VnRememberedText stpVersion;
    QLabel* stSTP = nullptr;
    int waitWindows = 0;
    vrqtest::MessageRecorder boxes;
};

// Column n of the spanning-tree group is kGroup + "n.0".
const std::string kGroup = "1.3.6.1.4.1.32473.12.15.1.";

TEST_F(StpDialogTest, OpensWithTheDeviceValuesAndHelloTimeByTheRememberedVersion)
{
    const QString device = stSTP->text();
    ASSERT_TRUE(device == "stp" || device == "rstp" || device == "mstp") << device.toStdString();
    for (const char* remembered : {"rstp", "mstp"}) {
        SCOPED_TRACE(remembered);
        stpVersion.Set(remembered);
        auto d = Open();
        EXPECT_EQ(d->windowTitle(), "Spanning Tree Control : 127.0.0.1");
        EXPECT_EQ(d->Combo_STPVersion->currentText(), device);  // what the device runs
        EXPECT_FALSE(d->ET_AgingTime->text().isEmpty());
        EXPECT_EQ(d->ListView1->RowCount(), 1);  // the MSTP group's one row
        EXPECT_FALSE(d->ListView1->isVisibleTo(d.get()));
        const bool mstp = std::string(remembered) == "mstp";
        // Hello Time follows the remembered version, not the device's. With mstp remembered, the
        // field is disabled and empty even though the combo shows what the device runs.
        EXPECT_EQ(d->ET_HelloTime->isEnabled(), !mstp);
        EXPECT_EQ(d->ET_HelloTime->text().isEmpty(), mstp);
    }
}

TEST_F(StpDialogTest, VersionBoxDrivesHelloTime)
{
    auto d = Open();
    d->Combo_STPVersion->setCurrentIndex(d->Combo_STPVersion->findText("mstp"));
    d->Combo_STPVersionChange();
    EXPECT_FALSE(d->ET_HelloTime->isEnabled());
    EXPECT_EQ(d->ET_HelloTime->text(), "");
    d->Combo_STPVersion->setCurrentIndex(d->Combo_STPVersion->findText("rstp"));
    d->Combo_STPVersionChange();
    EXPECT_TRUE(d->ET_HelloTime->isEnabled());
    // Going back to rstp re-enables the field, and it shows 200 again instead of staying empty.
    EXPECT_EQ(d->ET_HelloTime->text(), "200");
}

TEST_F(StpDialogTest, EachVersionSendsItsGroupInOneSet)
{
    struct Case {
        const char* version;
        const char* versionValue;
        bool withHelloTime;
    };
    // The version goes out as 0 for stp, 1 for rstp and 2 for mstp. Only mstp leaves column 4.0,
    // the Hello Time, out of the SET.
    const Case cases[] = {{"rstp", "1", true}, {"mstp", "2", false}, {"stp", "0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        auto d = Open();
        Fill(*d, Valid(c.version));
        d->BT_SetClick();
        const auto sets = s_sim->Sets();
        ASSERT_EQ(sets.size(), 1u) << d->StatusText().toStdString();
        // Expected order: version 2.0, max age 3.0, Hello Time 4.0 when sent, then 5.0 to 10.0,
        // all in a single SET.
        std::vector<std::string> expected{kGroup + "2.0", kGroup + "3.0"};
        if (c.withHelloTime) expected.push_back(kGroup + "4.0");
        for (const char* column : {"5.0", "6.0", "7.0", "8.0", "9.0", "10.0"}) expected.push_back(kGroup + column);
        EXPECT_EQ(Columns(sets[0]), expected);
        // These values are logged with type 2. For rstp the first entry is kGroup + "2.0|2|1".
        EXPECT_EQ(sets[0][0], kGroup + "2.0|2|" + c.versionValue);
        EXPECT_EQ(sets[0][1], kGroup + "3.0|2|2000");
        if (c.withHelloTime) {
            EXPECT_EQ(sets[0][2], kGroup + "4.0|2|200");
        }
        // The last column carries the recover time, 60 from Valid.
        EXPECT_EQ(sets[0].back(), kGroup + "10.0|2|60");
        // Accepted: the main window now remembers the version.
        EXPECT_EQ(stSTP->text(), c.version);
    }
}

TEST_F(StpDialogTest, ChecksStopTheSetInTheStatusPanel)
{
    auto d = Open();
    const QString remembered = stSTP->text();
    StpFields f = Valid("rstp");
    // With forward delay 1000, a max age of 1801 passes every emptiness check but fails the
    // cross-check.
    f.maxAge = "1801";
    f.forwardDelay = "1000";
    f.helloTime = "100";
    Fill(*d, f);
    d->BT_SetClick();
    EXPECT_EQ(d->StatusText(), kStpDataError);
    // Max age is still 1801, yet the message becomes kStpEmptyField, so an empty field is reported
    // ahead of the timer cross-check.
    d->ET_LBDRecover->setText("");
    d->BT_SetClick();
    EXPECT_EQ(d->StatusText(), kStpEmptyField);
    EXPECT_TRUE(s_sim->Sets().empty());
    // A failed check shows only in the status panel, with no message box.
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(stSTP->text(), remembered);
}

TEST_F(StpDialogTest, MstpWithoutItsGroupReadSendsNothing)
{
    auto d = Open();
    d->ListView1->ClearRows();  // as after a failed read of the MSTP group
    Fill(*d, Valid("mstp"));
    const QString remembered = stSTP->text();
    d->BT_SetClick();
    EXPECT_TRUE(s_sim->Sets().empty());
    // The refusal names MSTP in the status text.
    EXPECT_TRUE(d->StatusText().contains("MSTP")) << d->StatusText().toStdString();
    EXPECT_EQ(stSTP->text(), remembered);
}

TEST_F(StpDialogTest, WaitWindowOnlyAfterAnAcceptedVersionChangeOnARunningTree)
{
    struct Case {
        const char* state;
        bool changeVersion;
        int waits;
    };
    // Only an enabled tree with a changed version gets the wait window. The same version on an
    // enabled tree, or a change on a disabled tree, gets none.
    const Case cases[] = {{"enabled", true, 1}, {"enabled", false, 0}, {"disabled", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.changeVersion ? " change" : " same"));
        waitWindows = 0;
        auto d = Open();
        // The tree state is set by writing its label directly.
        d->lbMSTPState->setText(c.state);
        const std::string now = stSTP->text().toStdString();
        // If the device runs rstp the other version is stp, otherwise rstp, so other always
        // differs from now.
        const char* other = now == "rstp" ? "stp" : "rstp";
        Fill(*d, Valid(c.changeVersion ? other : now.c_str()));
        d->BT_SetClick();
        // Every case still sends its single SET; only the wait-window count differs.
        ASSERT_EQ(s_sim->Sets().size(), 1u) << d->StatusText().toStdString();
        EXPECT_EQ(waitWindows, c.waits);
    }
}

TEST_F(StpDialogTest, ARefusedSetLeavesTheRememberedVersion)
{
    // The device refuses (the write goes with the read community) or nobody
    // answers: either way the status line reports the Set, nothing was
    // applied and the remembered version stays.
    struct Case {
        const char* name;
        bool timeOut;
        const char* error;
    };
    const Case cases[] = {
        {"refused by the device", false, "No Access!"},
        {"timed out", true, "timed out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = Open();
        const QString remembered = stSTP->text();
        const char* other = remembered == "rstp" ? "stp" : "rstp";
        Fill(*d, Valid(other));
        if (c.timeOut) {
            // Aims the request at a UDP port that nobody answers, with a timeout of 20 and no
            // retries, so the failure comes quickly.
            vrqtest::RequestOf(d->FullGroup()).device.port = static_cast<uint16_t>(vrqtest::FreeUdpPort());
            vrqtest::RequestOf(d->FullGroup()).timeout = 20;
            vrqtest::RequestOf(d->FullGroup()).retries = 0;
        } else {
            // Writing with the read community is what makes the simulator refuse with No Access.
            vrqtest::RequestOf(d->FullGroup()).security.writeCommunity =
                vrqtest::RequestOf(d->FullGroup()).security.readCommunity;
        }
        d->BT_SetClick();
        // Both failures are reported in the status text as "Set: " followed by the error.
        EXPECT_TRUE(d->StatusText().startsWith("Set: ")) << d->StatusText().toStdString();
        EXPECT_TRUE(d->StatusText().contains(c.error)) << d->StatusText().toStdString();
        EXPECT_TRUE(s_sim->Sets().empty());
        EXPECT_EQ(stSTP->text(), remembered);
        // A failed SET never asks for the wait window.
        EXPECT_EQ(waitWindows, 0);
    }
}

}  // namespace
