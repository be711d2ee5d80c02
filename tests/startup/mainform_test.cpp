// The main window shell: caption and the "SNMP Configure" item by EmsMode.

#include "MainFormSuite.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

using namespace startup_test;

namespace {

class MainFormTest : public MainFormSuite {};

// Each case starts a fresh main window from the given executable path, store file and arguments,
// then checks the caption, EmsMode, the termination request and where "SNMP Configure" sits.
TEST_F(MainFormTest, CaptionAndSnmpConfigureFollowEmsModeAndTheStore)
{
    // "none.ini" is never written, so it gives a start with no store file, while "store.ini" holds
    // an ExePath section whose Path names an "nms/" directory under the temporary directory.
    const QString noStore = QString::fromStdString(dir.Str("none.ini"));
    const QString store = QString::fromStdString(dir.Write("store.ini", "[ExePath]\nPath=" + dir.Str("nms/") + "\n"));
    struct Case {
        const char* exePath;
        QString storeFile;
        std::vector<std::string> args;
        const char* caption;
        bool ems;
        bool terminate;
    };
    // The cases, traced: a varnok_ems path with no store is in EmsMode with the address in the
    // caption; another path with the store keeps the address but not EmsMode; the same path with
    // no store shows only "VRQ-6402"; and an EmsMode start with no arguments shows only the model
    // name and asks to terminate.
    const Case cases[] = {
        {"/opt/varnok_ems/y/vrq6402", noStore, {"/I192.0.2.7"}, "VRQ-6402 : 192.0.2.7", true, false},
        {"/opt/orvex/bin/vrq6402", store, {"/I192.0.2.7"}, "VRQ-6402 : 192.0.2.7", false, false},
        {"/opt/orvex/bin/vrq6402", noStore, {"/I192.0.2.7"}, "VRQ-6402", false, false},
        {"/opt/varnok_ems/y/vrq6402", noStore, {}, "VRQ-6402", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exePath);
        // Boxes are cleared each round so that "No parameter input" is matched only against the
        // start that should show it.
        boxes.Clear();
        const std::unique_ptr<TMainForm> started = StartMainForm(MainFormStart{c.args, c.exePath, c.storeFile});
        TMainForm& form = *started;
        // Without an address the module says so and ends.
        EXPECT_EQ(boxes.Texts(), c.terminate ? std::vector<QString>{"No parameter input"} : std::vector<QString>{});
        EXPECT_EQ(form.windowTitle().toStdString(), c.caption);
        EXPECT_EQ(form.EmsMode(), c.ems);
        EXPECT_EQ(form.TerminationRequested(), c.terminate);
        ASSERT_NE(form.SnmpConfigureAction(), nullptr);
        EXPECT_EQ(form.SnmpConfigureAction()->text(), "SNMP Configure");
        // The item is in the SNMP V3 menu in every case, as the next checks show; only its
        // visibility follows EmsMode.
        EXPECT_EQ(form.SnmpConfigureAction()->isVisible(), c.ems);
        EXPECT_EQ(form.SnmpV3Menu()->title(), "SNMP V3");
        EXPECT_TRUE(form.SnmpV3Menu()->actions().contains(form.SnmpConfigureAction()));
        // With no /I switch the session's address text stays empty.
        EXPECT_EQ(form.Texts().address, c.args.empty() ? "" : "192.0.2.7");
        // The SNMP initialisation ran first: boot counter in the working directory.
        EXPECT_TRUE(fs::exists(dir.Path() / "VnSNMP_PP_BootCounter"));
    }
}

TEST_F(MainFormTest, StatusBarPanelZeroCarriesTexts)
{
    const std::unique_ptr<TMainForm> started = StartMainForm(
        MainFormStart{{"/I192.0.2.7"}, "/opt/orvex/bin/vrq6402", QString::fromStdString(dir.Str("none.ini"))});
    TMainForm& form = *started;
    // The bar is 22 pixels high, the height the front panel layout in mainwindow_parts_test.cpp
    // counts on.
    EXPECT_EQ(form.statusBar()->height(), 22);
    form.SetStatusText("(SNMPClass) SNMP request timed out!");
    EXPECT_EQ(form.StatusText(), "(SNMPClass) SNMP request timed out!");
    // A status tip (a hovered menu item) leaves panel 0 on show.
    form.show();
    // QStatusBar::showMessage hides the widgets added as normal ones while the message shows, so
    // panel 0 must keep its label visible through a tip.
    form.statusBar()->showMessage("a menu item's tip");
    bool panelShown = false;
    // Panel 0 is found as the bar's label holding the text just set; if no label holds it,
    // panelShown stays false and the check fails.
    for (QLabel* label : form.statusBar()->findChildren<QLabel*>())
        if (label->text() == "(SNMPClass) SNMP request timed out!") panelShown = label->isVisible();
    EXPECT_TRUE(panelShown);
}

}  // namespace
