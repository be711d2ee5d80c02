// The start-up check of the device's identity, through the main window's
// FormCreate: a device that answers without identifying as the switch
// (Debian's snmpd) gets exactly one warning box naming its sysDescr and
// sysObjectID, and its front panel stays dark with the agent's error in the
// status bar; the switch (the simulator) gets no box and lit LEDs; a device
// that does not answer gets no box either. Start-up goes on in every case.

#include "DeviceIdentityCheck.h"
#include "GuiTestSupport.h"
#include "MainFormSuite.h"
#include "TPanelForm.h"
#include "TestAgent.h"
#include "TestProcess.h"
#include "VnControls.h"
#include "VnSNMPRequest.h"
#include "VnSNMPRequest2Leds.h"

#include <QColor>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using startup_test::MainFormSuite;

constexpr char kSnmpdDescr[] = "Identity test agent, not a switch";

enum class Agent { Snmpd, Simulator, Nobody };

struct IdentityCase {
    const char* name;
    Agent agent;
    bool warns;
    bool ledsLit;
};

const IdentityCase kCases[] = {
    {"Debian's snmpd", Agent::Snmpd, true, false},
    {"the switch simulator", Agent::Simulator, false, true},
    {"nobody answers", Agent::Nobody, false, false},
};

// The agent's sysObjectID as the engine reads it.
std::string ObjectIdOf()
{
    static const VnSNMPVarDef kObjectId[] = {
        {"1.3.6.1.2.1.1.2", "sysObjectID", VnType::ObjectId, VnFlag::Read, nullptr, nullptr, nullptr, nullptr, nullptr,
         nullptr},
        {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    VnSNMPRequest request;
    request.varList.Assign(VnSNMPVarList(kObjectId, VnKind::SVT_SV, 0));
    request.Fetch(true);
    return request.varList.Entry(0).value;
}

class IdentityCheckTest : public MainFormSuite {};

TEST_F(IdentityCheckTest, ForeignAgentIsNamedInOneWarningTheSwitchAndSilenceInNone)
{
    for (const IdentityCase& c : kCases) {
        SCOPED_TRACE(c.name);
        boxes.Clear();
        std::unique_ptr<TestSnmpd> snmpd;
        vrqtest::Simulator sim;
        int port = vrqtest::FreeUdpPort();
        if (c.agent == Agent::Snmpd) {
            snmpd = std::make_unique<TestSnmpd>(
                std::vector<std::string>{"rocommunity rdcomm 127.0.0.1", std::string("sysdescr ") + kSnmpdDescr});
            ASSERT_TRUE(snmpd->Running()) << snmpd->Log();
            port = snmpd->Port();
        } else if (c.agent == Agent::Simulator) {
            ASSERT_TRUE(sim.Start({"--dir", dir.Str("agent")})) << sim.Output();
            port = sim.Port();
        }
        auto form = Start({"/I127.0.0.1", "/t" + std::to_string(port), "/v1", "/Rrdcomm", "/Wwrcomm1"});
        form->FormCreate();
        // The check runs after FormCreate has returned, within the read's
        // own time-out and retry.
        ASSERT_TRUE(vrqtest::RunEventsUntil(
            [&] { return !form->findChild<QObject*>(QLatin1String(kDeviceIdentityCheckName)); }, 10000));

        if (c.warns) {
            ASSERT_EQ(boxes.Boxes().size(), 1u);
            const VnMessage& box = boxes.Boxes().front();
            EXPECT_EQ(box.parent, form.get());
            EXPECT_EQ(box.icon, QMessageBox::Warning);
            EXPECT_EQ(box.caption, form->windowTitle());
            const std::string objectId = ObjectIdOf();
            EXPECT_FALSE(objectId.empty());
            EXPECT_TRUE(box.text.contains(QString("sysDescr: ") + kSnmpdDescr)) << box.text.toStdString();
            EXPECT_TRUE(box.text.contains(QString::fromStdString("sysObjectID: " + objectId)))
                << box.text.toStdString();
        } else {
            EXPECT_TRUE(boxes.Boxes().empty())
                << (boxes.Boxes().empty() ? "" : boxes.Boxes().front().text.toStdString());
        }

        // The front panel: lit by the switch, dark otherwise, with the
        // failure in the status bar.
        ASSERT_NE(form->FrontPanel(), nullptr);
        ASSERT_NE(form->FrontPanel()->Leds(), nullptr);
        const VnSNMPRequest2Leds& leds = *form->FrontPanel()->Leds();
        int dark = 0;
        for (int i = 0; i < leds.LedCount(); ++i)
            if (leds.Led(i).shape->Colour() == QColor(0, 0, 0)) ++dark;
        const std::string status = form->StatusText().toStdString();
        if (c.ledsLit) {
            EXPECT_LT(dark, leds.LedCount());
        } else {
            EXPECT_EQ(dark, leds.LedCount());
            EXPECT_EQ(status.find("Ok!"), std::string::npos) << status;
        }
        if (c.agent == Agent::Snmpd) {
            EXPECT_NE(status.find("(SNMP) Variable does not exist!"), std::string::npos) << status;
        }
    }
}

}  // namespace
