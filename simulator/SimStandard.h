#pragma once
// The standard MIB groups of the simulated switch, beside the module's own
// tables: MIB-II (interfaces, ip with its address and route tables, icmp,
// udp, snmp), BRIDGE-MIB (base, port, transparent bridging with the
// forwarding table), Q-BRIDGE VLANs, EtherLike statistics and RMON
// (statistics, history, alarm, event).
//
// Their data follows the 26 ports the device already knows: a port is linked
// when its ifHighSpeed is not zero, and up when it is linked and its
// ifAdminStatus is up. Counters are functions of time: every port has a fixed
// traffic profile and counts only while it is up, the device-wide counters
// count from boot, so the store at a given up-time is always the same and a
// test can watch counters grow (and Counter32s wrap) by advancing the clock.

#include "SimModel.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vrqsim {

// Forwarding-table entries the switch has learnt when nobody asks for more.
constexpr int kDefaultFdbEntries = 24;
constexpr int kMaxFdbEntries = 1000000;

namespace StdOid {
extern const Oid IfEntry;                // 1.3.6.1.2.1.2.2.1
extern const Oid IpAddrEntry;            // 1.3.6.1.2.1.4.20.1
extern const Oid IpRouteEntry;           // 1.3.6.1.2.1.4.21.1
extern const Oid Dot3StatsEntry;         // 1.3.6.1.2.1.10.7.2.1
extern const Oid Dot1dBase;              // 1.3.6.1.2.1.17.1
extern const Oid Dot1dBasePortEntry;     // 1.3.6.1.2.1.17.1.4.1
extern const Oid Dot1dTpFdbEntry;        // 1.3.6.1.2.1.17.4.3.1
extern const Oid Dot1dTpPortEntry;       // 1.3.6.1.2.1.17.4.4.1
extern const Oid Dot1qVlanCurrentEntry;  // 1.3.6.1.2.1.17.7.1.4.2.1
extern const Oid Dot1qVlanStaticEntry;   // 1.3.6.1.2.1.17.7.1.4.3.1
extern const Oid EtherStatsEntry;        // 1.3.6.1.2.1.16.1.1.1
extern const Oid HistoryControlEntry;    // 1.3.6.1.2.1.16.2.1.1
extern const Oid EtherHistoryEntry;      // 1.3.6.1.2.1.16.2.2.1
extern const Oid AlarmEntry;             // 1.3.6.1.2.1.16.3.1.1
extern const Oid EventEntry;             // 1.3.6.1.2.1.16.9.1.1
}  // namespace StdOid

// ifAdminStatus / ifOperStatus values.
namespace IfStatus {
constexpr int32_t Up = 1;
constexpr int32_t Down = 2;
constexpr int32_t Testing = 3;
}  // namespace IfStatus

// The bridge's own MAC address; port N's is this plus N.
std::string BridgeAddress();

// The MAC address of forwarding-table entry `i` (0 is the bridge's own);
// distinct for every i, and scattered so that creation order is not SNMP order.
std::string FdbAddress(int i);

// Writable objects of the groups: ifAdminStatus, snmpEnableAuthenTraps, the
// RMON owners and alarm thresholds, the VLAN names.
void DescribeStandardGroups(Model& model);

// Stores every object of the groups that the store lacks (a saved
// configuration keeps its values), and replaces the forwarding table by
// `fdbEntries` entries: the bridge's own address and addresses learnt on the
// linked ports.
// With `qBridgeFdb`, the 802.1Q forwarding table (dot1qTpFdbTable) holds
// the same entries in filtering database 1 (otherwise it keeps its rows).
void FillStandardGroups(Model& model, int fdbEntries, bool qBridgeFdb = false);

// The current VLANs are the active static VLANs with their ports, and
// dot1qNumVlans counts them; a VLAN that appears was created at up-time
// `ticks`. The prior value of everything changed goes to `undo`, if given.
void SyncCurrentVlans(Model& model, uint32_t ticks, Model::UndoLog* undo);

// The moving part of the groups: counters, operational states, route ages,
// RMON history samples and alarm values, brought up to an up-time.
class StandardTraffic {
public:
    // Starts from a freshly booted store: counters from zero, ports up as
    // their links and administrative states say, no history yet.
    void Reset(Model& model);
    // Brings the groups to up-time `ticks` (hundredths of a second since boot;
    // never earlier than the last call).
    void Advance(Model& model, uint32_t ticks);
    // After a SET has been applied at up-time `ticks`: ports whose
    // administrative state changed go up or down, with their ifLastChange.
    // The prior values are appended to `undo`.
    void AfterSet(Model& model, uint32_t ticks, Model::UndoLog& undo);
    // After an undo: the ports count as their operational states now say.
    void Resync(Model& model);

    // Whether a port counts traffic now (linked and administratively up).
    bool PortUp(int port) const { return port >= 1 && port < kSlots && m_up[static_cast<size_t>(port)]; }

private:
    static constexpr int kSlots = 27;  // slot 0: the device as a whole, 1..26: the ports

    struct Counter {
        Oid oid;
        int slot = 0;
        uint64_t milliPerSecond = 0;  // thousandths of a unit per second
        bool wide = false;            // Counter64
        VnValue* value = nullptr;     // its node in the store (map nodes stay put)
    };
    struct History {
        uint32_t index = 0;
        int port = 0;
        uint32_t intervalTicks = 0;
        uint32_t buckets = 0;
        uint32_t samples = 0;              // intervals completed so far
        uint64_t activeAtLast = 0;         // the port's active time at the last completed interval
        std::array<uint64_t, 11> rates{};  // thousandths per second of etherHistory columns 4..14
        uint64_t inPkts = 0, inOctets = 0;
    };

    uint64_t ActiveAt(int slot, uint32_t ticks) const;
    void Store(const Counter& c) const;
    void FindCounters(Model& model);
    void AddSample(Model& model, History& h, uint32_t endTicks, uint64_t activeEnd);
    void RefreshPort(Model& model, int port, uint32_t ticks, Model::UndoLog* undo);

    std::vector<Counter> m_counters;
    std::vector<History> m_history;
    std::array<uint64_t, kSlots> m_active{};  // hundredths of a second each slot has counted
    std::array<bool, kSlots> m_up{};
    uint32_t m_ticks = 0;
    bool m_stored = false;     // the store holds the values of m_ticks
    uint64_t m_alarmPkts = 0;  // the alarm's variable, thousandths per second
};

}  // namespace vrqsim
