// The simulated switch's VLANs follow the Q-BRIDGE rules: untagged ports are
// egress ports, forbidden and egress ports exclude each other, the PVID is
// writable but only to a VLAN that exists, rows are created and destroyed as
// in the other row tables, the current table follows the static one, and the
// factory VLANs agree with the PVIDs (every port untagged in VLAN 1, PVID 1).
// The device is driven directly, refusals checked to leave it unchanged.

#include "SimDevice.h"
#include "SimStandard.h"
#include "SimVlans.h"
#include "TestProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vrqsim;
using Syntax = VnValue::Syntax;

namespace {

// Builds a cell OID of the static VLAN table from the column number followed by the VID as the
// only index, so Static(5, 30) names the row-status cell of VLAN 30.
Oid Static(uint32_t column, uint32_t vid)
{
    return Concat(Concat(StdOid::Dot1qVlanStaticEntry, {column}), {vid});
}

// A PVID cell is column 1 of the port VLAN entry, indexed by the port number. The tests use ports
// 1 to 26, and Pvid(27) names no port.
Oid Pvid(uint32_t port)
{
    return Concat(VlanOid::PortVlanEntry, {1, port});
}

// Unlike the static table, the current table's index has a 0 before the VID, so Current(4, 30)
// ends in 4.0.30.
Oid Current(uint32_t column, uint32_t vid)
{
    return Concat(Concat(StdOid::Dot1qVlanCurrentEntry, {column}), {0, vid});
}

// Turns hex text into an octet-string value, two digits per byte, so List("E0800000") gives four
// bytes. A lone trailing digit is dropped because the loop needs both characters of a pair.
VnValue List(const char* hex)
{
    std::string bytes;
    for (size_t i = 0; hex[i] && hex[i + 1]; i += 2)
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex + i, 2), nullptr, 16)));
    return VnValue::Octets(bytes);
}

// PVIDs are compared as Gauge32, so equality also checks the syntax. A plain Integer written to a
// PVID is refused with WrongType.
VnValue Gauge(uint32_t v)
{
    return VnValue::Unsigned(Syntax::Gauge32, v);
}

class SimVlanTest : public ::testing::Test {
protected:
    // Each test gets a freshly booted device built from the shared seed, so the factory rows are
    // present before any SET.
    void SetUp() override
    {
        Device::Options o;
        o.seedPath = vrqtest::SeedPath();
        m_device = std::make_unique<Device>(o);
        m_device->Boot(Clock::now());
    }
    const Model& M() const { return m_device->GetModel(); }
    std::unique_ptr<Device> m_device;
};

TEST_F(SimVlanTest, FactoryVlansAgreeWithThePvids)
{
    EXPECT_EQ(*M().Find(Static(2, 1)), List("FFFFFFC0"));
    EXPECT_EQ(*M().Find(Static(4, 1)), List("FFFFFFC0"));
    EXPECT_EQ(*M().Find(Static(2, 20)), List("00000FC0"));
    EXPECT_EQ(*M().Find(Static(4, 20)), List("00000000"));
    // Every port from 1 to 26 starts with PVID 1. The port number is streamed into a failure
    // message so the wrong port is shown.
    for (uint32_t port = 1; port <= 26; ++port) EXPECT_EQ(*M().Find(Pvid(port)), Gauge(1)) << port;
    // Column 5 of the current table carries the same port list as the static untagged list for
    // VLAN 1.
    EXPECT_EQ(*M().Find(Current(5, 1)), List("FFFFFFC0"));
}

// VLAN 1 destroyed, and the first `moved` ports given VLAN 20 as their PVID
// in the same SET.
std::vector<Model::VarBind> DestroyVlan1MovingPorts(uint32_t moved)
{
    // The Destroy comes first in the list. The PVID changes after it must still be counted when
    // the device checks whether any port is left on VLAN 1: with 26 ports moved the SET succeeds,
    // and with 25 it is refused.
    std::vector<Model::VarBind> vbs = {{Static(5, 1), VnValue::Integer(RowStatus::Destroy)}};
    for (uint32_t port = 1; port <= moved; ++port) vbs.push_back({Pvid(port), Gauge(20)});
    return vbs;
}

TEST_F(SimVlanTest, SetsFollowTheStandardsRules)
{
    struct Case {
        const char* name;
        std::vector<Model::VarBind> vbs;
        int status;
        size_t index;  // of the refused varbind
    } cases[] = {
        {"untagged outside egress", {{Static(4, 20), List("00001000")}}, SetStatus::InconsistentValue, 0},
        {"untagged with its egress",
         {{Static(2, 20), List("00001FC0")}, {Static(4, 20), List("00001000")}},
         SetStatus::NoError,
         0},
        {"egress leaving an untagged port behind", {{Static(2, 1), List("7FFFFFC0")}}, SetStatus::InconsistentValue, 0},
        {"a port forbidden and egress", {{Static(3, 20), List("00000800")}}, SetStatus::InconsistentValue, 0},
        {"a port moved from egress to forbidden",
         {{Static(2, 20), List("000007C0")}, {Static(3, 20), List("00000800")}},
         SetStatus::NoError,
         0},
        {"a new VLAN with members",
         {{Static(1, 30), VnValue::Octets("cams")},
          {Static(2, 30), List("E0800000")},
          {Static(4, 30), List("E0000000")},
          {Static(5, 30), VnValue::Integer(RowStatus::CreateAndGo)}},
         SetStatus::NoError,
         0},
        {"a new VLAN untagged outside egress",
         {{Static(4, 31), List("E0000000")}, {Static(5, 31), VnValue::Integer(RowStatus::CreateAndGo)}},
         SetStatus::InconsistentValue,
         0},
        {"a PVID of an existing VLAN", {{Pvid(21), Gauge(20)}}, SetStatus::NoError, 0},
        {"a PVID of no VLAN", {{Pvid(3), Gauge(99)}}, SetStatus::InconsistentValue, 0},
        {"a PVID of a VLAN made in the same SET",
         {{Static(5, 40), VnValue::Integer(RowStatus::CreateAndGo)}, {Pvid(3), Gauge(40)}},
         SetStatus::NoError,
         0},
        {"a PVID of a VLAN destroyed in the same SET",
         {{Pvid(3), Gauge(20)}, {Static(5, 20), VnValue::Integer(RowStatus::Destroy)}},
         SetStatus::InconsistentValue,
         0},
        {"VLAN 1, every port's PVID, destroyed", DestroyVlan1MovingPorts(0), SetStatus::InconsistentValue, 0},
        {"VLAN 1 destroyed with all ports but one moved away", DestroyVlan1MovingPorts(25),
         SetStatus::InconsistentValue, 0},
        {"VLAN 1 destroyed with every port moved away", DestroyVlan1MovingPorts(26), SetStatus::NoError, 0},
        {"a PVID of 0", {{Pvid(3), Gauge(0)}}, SetStatus::WrongValue, 0},
        {"a PVID as an integer", {{Pvid(3), VnValue::Integer(1)}}, SetStatus::WrongType, 0},
        {"a PVID of no port", {{Pvid(27), Gauge(1)}}, SetStatus::NoCreation, 0},
        {"the second varbind refused", {{Pvid(2), Gauge(1)}, {Pvid(3), Gauge(77)}}, SetStatus::InconsistentValue, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp is called again for every case, replacing the device. Each case therefore starts
        // from the factory state, and a successful SET never leaks into the next case.
        SetUp();
        // A copy of every entry is taken before the SET. After a refusal it proves nothing
        // changed, including varbinds placed before the refused one.
        const Model::Store before = M().Entries();
        const Model::SetError e = m_device->Set(c.vbs);
        EXPECT_EQ(e.status, c.status);
        if (c.status == SetStatus::NoError) {
            // Every written value must read back except row-status writes. Element 12 of a
            // static-table OID is its column, and column 5 holds CreateAndGo or Destroy, which are
            // actions rather than stored values.
            for (const Model::VarBind& vb : c.vbs)
                if (vb.oid.size() > 12 && vb.oid[12] != 5) EXPECT_EQ(*M().Find(vb.oid), vb.value) << OidText(vb.oid);
        } else {
            // The refused index is the varbind blamed, not necessarily the last one involved. In
            // the destroyed-in-the-same-SET case the PVID at index 0 is blamed, though the Destroy
            // is at index 1.
            EXPECT_EQ(e.index, c.index);
            EXPECT_EQ(M().Entries(), before);
        }
    }
}

TEST_F(SimVlanTest, TheCurrentTableFollowsTheStaticOne)
{
    ASSERT_TRUE(m_device
                    ->Set({{Static(2, 30), List("E0800000")},
                           {Static(4, 30), List("E0000000")},
                           {Static(5, 30), VnValue::Integer(RowStatus::CreateAndGo)}})
                    .Ok());
    // Current column 4 mirrors the static egress list (column 2), and current column 5 mirrors the
    // static untagged list (column 4).
    EXPECT_EQ(*M().Find(Current(4, 30)), List("E0800000"));
    EXPECT_EQ(*M().Find(Current(5, 30)), List("E0000000"));
    // Changing only the egress list shows up in the current table at once.
    ASSERT_TRUE(m_device->Set({{Static(2, 30), List("E0000000")}}).Ok());
    EXPECT_EQ(*M().Find(Current(4, 30)), List("E0000000"));
    ASSERT_TRUE(m_device->Set({{Static(5, 30), VnValue::Integer(RowStatus::Destroy)}}).Ok());
    // Destroy removes the row from both tables, so Find returns null rather than an empty list.
    EXPECT_EQ(M().Find(Current(4, 30)), nullptr);
    EXPECT_EQ(M().Find(Static(2, 30)), nullptr);
    // Created again, it starts empty.
    ASSERT_TRUE(m_device->Set({{Static(5, 30), VnValue::Integer(RowStatus::CreateAndGo)}}).Ok());
    EXPECT_EQ(*M().Find(Static(2, 30)), List("00000000"));
}

}  // namespace
