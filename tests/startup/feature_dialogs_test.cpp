// Every feature dialog of the menu, opened from its item against the
// simulator: it opens with its own caption, its first read ends with an
// "Ok!" status line and no message box, and it closes again. With
// VRQ_RENDER_DIR set, each dialog is saved there as a PNG once its read has
// ended.

#include "MainFormSuite.h"
#include "MenuCatalogue.h"
#include "TestProcess.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>

using namespace startup_test;

namespace {

struct DialogCase {
    const char* handler;
    const char* captionPrefix;  // the address follows, unless the caption has none
    bool withAddress;
};

// The menu's dialog items (the SNMP connection dialog reads nothing from the
// device and has tests of its own).
constexpr DialogCase kDialogs[] = {
    {"BasicInformation1Click", "Equipment Basic Information :", true},
    {"SummerTime1Click", "Daylight Saving Time/Summer Time : ", true},
    {"EthernetMaskInformation1Click", "Ethernet Mask Information: ", true},
    {"EthernetRuleInformation1Click", "Ethernet Rule Information: ", true},
    {"IPMaskInformation1Click", "IP Mask Information: ", true},
    {"IPRuleInformation1Click", "IP Rule Information: ", true},
    {"ACLPacketMaskTable2Click", "ACL Packet Rule Information: ", true},
    {"SingleIPMSTable1Click", "Member Switch Information Table", false},
    {"Information2Click", "Spanning Tree Control : ", true},
    {"TrafficSegmentationTable1Click", "Traffic Segmentation Table:", true},
    {"ZQVEnableMethodList1Click", "Enable Method Control: ", true},
    {"ZQVLoginMethodList1Click", "Login Method Control: ", true},
    {"a1Click", "ZQV Server Information Table: ", true},
    {"ZQVControlTable1Click", "ZQV Server Control Table: ", true},
};

struct DialogSeen {
    bool opened = false;
    QString caption;
    QString status;
};

bool ReadEnded(QDialog& dialog)
{
    const QString status = DialogStatusText(dialog);
    return status.contains("Ok!") || status.contains("(SNMPClass)");
}

// Opens the item's dialog, waits until its status shows the end of the first
// read (ten seconds at most), records it, saves its picture when asked and
// closes it.
DialogSeen OpenDialog(TMainForm& form, const VnMenuEntry& entry)
{
    DialogSeen seen;
    seen.opened = RunItemAndInspect<QDialog>(form, entry, 10000, ReadEnded, [&](QDialog& dialog, bool) {
        seen.caption = dialog.windowTitle();
        seen.status = DialogStatusText(dialog);
        if (const QString dir = qEnvironmentVariable("VRQ_RENDER_DIR"); !dir.isEmpty())
            dialog.grab().save(dir + "/dialog-" + entry.handler + ".png");
        dialog.close();
    });
    return seen;
}

class FeatureDialogs : public MainFormSuite {};

TEST_F(FeatureDialogs, EveryDialogOpensFromItsItemAndReadsTheDevice)
{
    vrqtest::Simulator sim;
    ASSERT_TRUE(sim.Start({"--dir", dir.Str("agent")})) << sim.Output();
    const auto form = Start({"/I127.0.0.1", "/t" + std::to_string(sim.Port()), "/v1"});
    for (const DialogCase& c : kDialogs) {
        SCOPED_TRACE(c.handler);
        const VnMenuEntry* entry = VnMenu::FindByHandler(c.handler);
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(form->CanRun(*entry));
        boxes.Clear();
        const DialogSeen seen = OpenDialog(*form, *entry);
        ASSERT_TRUE(seen.opened) << "no dialog; " << (boxes.Texts().empty() ? "" : boxes.Texts().front().toStdString());
        EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front().toStdString();
        EXPECT_EQ(seen.caption.toStdString(), std::string(c.captionPrefix) + (c.withAddress ? "127.0.0.1" : ""));
        EXPECT_TRUE(seen.status.contains("Ok!")) << seen.status.toStdString();
        EXPECT_FALSE(seen.status.contains("(SNMPClass)")) << seen.status.toStdString();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// Every dialog item of the catalogue is one of the cases above, so a dialog
// added to the menu is opened here too.
TEST(FeatureDialogItems, TheCasesCoverEveryDialogItem)
{
    int dialogs = 0;
    for (const VnMenuEntry& entry : VnMenu::Entries()) {
        const bool dialog = entry.action == VnMenuAction::Dialog || entry.action == VnMenuAction::TitleThenDialog ||
                            entry.action == VnMenuAction::StpControl;
        if (!dialog || std::string_view(entry.handler) == "SNMPConfigure1Click") continue;
        ++dialogs;
        const bool listed = std::any_of(std::begin(kDialogs), std::end(kDialogs), [&](const DialogCase& c) {
            return std::string_view(c.handler) == entry.handler;
        });
        EXPECT_TRUE(listed) << entry.handler;
    }
    EXPECT_EQ(dialogs, static_cast<int>(std::size(kDialogs)));
}

}  // namespace
