#pragma once
// The simulated VRQ-6402: the MIB model plus what makes it a switch rather
// than a table of values: boot from the saved configuration (or the factory
// seed), the device commands Save and Restart, the system up-time, and
// simulated traffic that makes port counters grow and the front-panel LEDs
// change. Time is passed in, so everything here can be driven by tests.

#include "SimModel.h"
#include "SimStandard.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <string>

namespace vrqsim {

using Clock = std::chrono::steady_clock;

// OIDs the device itself looks after.
namespace DeviceOid {
extern const Oid SysUpTime;          // 1.3.6.1.2.1.1.3.0
extern const Oid SaveConfig;         // 1.3.6.1.4.1.32473.12.1.2.6.0: 3 saves, reads back 2 ("idle")
extern const Oid SystemReset;        // 1.3.6.1.4.1.32473.12.1.2.3.0: 3 restarts, reads back 4 ("no-reset")
extern const Oid ConsoleInUse;       // 1.3.6.1.4.1.32473.12.1.1.3.0
extern const Oid LedStatus;          // 1.3.6.1.4.1.32473.12.11.1.9.4.1.5.1
extern const Oid IfXEntry;           // 1.3.6.1.2.1.31.1.1.1
extern const Oid CpuUtilization;     // 1.3.6.1.4.1.32473.12.1.1.6
extern const Oid DevInfoUpTime;      // 1.3.6.1.4.1.32473.11.64.1.2.1.1.1.0: Device Information's up-time
extern const Oid UpTimeText;         // 1.3.6.1.4.1.32473.12.10.10.2.0: the up-time as text
extern const Oid NumOfUnit;          // 1.3.6.1.4.1.32473.12.11.1.9.3.0
extern const Oid UnitEntry;          // 1.3.6.1.4.1.32473.12.11.1.9.4.1: one row per unit
extern const Oid StackUnitEntry;     // 1.3.6.1.4.1.32473.11.48.1.1.4.1.3.1: one row per unit
extern const Oid PowerEntry;         // 1.3.6.1.4.1.32473.12.11.1.6.1: (unit, power ID) -> status
extern const Oid DevInfoPowerEntry;  // 1.3.6.1.4.1.32473.11.64.1.2.1.1.8.1: unit -> power ID, status
extern const Oid PortsInUse;         // 1.3.6.1.4.1.32473.11.64.1.2.1.1.3.0: Device Information's ports in use
extern const Oid PortInfoEntry;      // 1.3.6.1.4.1.32473.11.64.1.2.4.1.1: Port Information Table
extern const Oid PortControlEntry;   // 1.3.6.1.4.1.32473.11.64.1.2.4.2.1: Port Control Table
}  // namespace DeviceOid

// Power status values of the power tables.
namespace PowerStatus {
constexpr int32_t LowVoltage = 1;
constexpr int32_t OverCurrent = 2;
constexpr int32_t Working = 3;
constexpr int32_t Fail = 4;
constexpr int32_t Connect = 5;
constexpr int32_t Disconnect = 6;
}  // namespace PowerStatus

// The up-time as the device writes it: "3 days 04:05:06".
std::string UpTimeText(uint32_t ticks);

constexpr int kPortCount = 26;
constexpr size_t kLedCount = 55;

// Octet of the LED string for a port's link/activity LED (ports 1..26) and
// for its second LED (speed on copper ports, link on the combo ports).
size_t LinkLedPosition(int port);
size_t SpeedLedPosition(int port);

// LED octet values: the colour key in the low three bits, blinking in bit 7.
namespace Led {
constexpr uint8_t White = 1;
constexpr uint8_t Green = 2;    // green on colour map A, white on map B
constexpr uint8_t GreenAB = 3;  // green on both colour maps
constexpr uint8_t Blue = 4;
constexpr uint8_t Red = 5;
constexpr uint8_t Off = 6;  // no colour: shown black
constexpr uint8_t Blink = 0x80;
}  // namespace Led

// What every table that shows a port says of it, from one port model: the
// media by port (copper 10/100 on 1-24, gigabit combo on 25-26), the link and
// its speed as ifOperStatus, ifHighSpeed and the front-panel LEDs show them,
// full duplex. Values are those of the module's option lists.
struct PortFacts {
    int32_t mediaType = 0;   // Port Information "Type"
    int32_t linkStatus = 0;  // Port Information "Link Status": 2 link-pass, 3 link-fail
    int32_t nwayStatus = 0;  // Port Information "Nway Status": the speed and duplex running, 2 auto without a link
};
namespace PortValue {
constexpr int32_t Copper100 = 1;  // portType-100Base-TX
constexpr int32_t Combo1000 = 4;  // portType-1000Base-TX
constexpr int32_t LinkPass = 2;   // link-pass
constexpr int32_t LinkFail = 3;   // link-fail
constexpr int32_t NwayAuto = 2;   // auto (negotiating, no link)
constexpr int32_t Full10 = 4;     // full-10Mbps
constexpr int32_t Full100 = 6;    // full-100Mbps
constexpr int32_t Full1000 = 8;   // full-1Gigabps
constexpr int32_t AdminEnabled = 3;
constexpr int32_t NwayEnabled = 2;  // Port Control "Nway State": nway-enabled
}  // namespace PortValue
PortFacts PortFactsOf(int port, bool link, uint32_t speedMbps);

class Device {
public:
    struct Options {
        std::string seedPath;                 // factory configuration
        std::string statePath;                // saved configuration; empty: Save refuses
        int restartSeconds = 3;               // silence after a Restart command
        uint32_t randomSeed = 6402;           // traffic simulation
        int fdbEntries = kDefaultFdbEntries;  // forwarding-table entries learnt at boot
        bool qBridgeFdb = false;              // dot1qTpFdbTable learns them too
    };

    explicit Device(Options options);

    // Loads the saved configuration if there is one, else the seed; resets
    // the up-time and the traffic simulation. Throws VnException.
    void Boot(Clock::time_point now);

    Model& GetModel() { return m_model; }
    const Model& GetModel() const { return m_model; }

    // Brings time-dependent values (sysUpTime, the standard groups' counters
    // and states) up to `now` before a read or a write.
    void BeforeRead(Clock::time_point now);

    // SET, all or nothing. Apply runs the device commands of the list after
    // the values are in: Save writes the state file (on failure the values are
    // rolled back and VnException is thrown), Restart is only requested.
    // Validate adds the VLAN rules (SimVlans.h) to the model's own checks.
    Model::SetError Validate(const std::vector<Model::VarBind>& vbs) const;
    Model::UndoLog Apply(const std::vector<Model::VarBind>& vbs);
    void Undo(const Model::UndoLog& log);
    Model::SetError Set(const std::vector<Model::VarBind>& vbs);

    // Writes the running configuration to the state file atomically.
    void Save();

    // A Restart command was applied and not yet carried out.
    bool RestartPending() const { return m_restartPending; }
    // Carries out the restart: the saved configuration comes back (unsaved
    // changes are lost), the up-time starts again, and the agent stays silent
    // until SilentUntil().
    void Restart(Clock::time_point now);
    bool Silent(Clock::time_point now) const { return now < m_silentUntil; }
    Clock::time_point SilentUntil() const { return m_silentUntil; }

    // Simulated traffic since the last tick: counters of linked ports grow,
    // the LED string follows links and activity, the CPU load wanders.
    void Tick(Clock::time_point now);

    // Up-time in hundredths of a second.
    uint32_t UpTimeTicks(Clock::time_point now) const;

    const Options& GetOptions() const { return m_options; }

private:
    void ApplyCommands();
    // What one table of the device states and another repeats: the number
    // of units, and the status of a unit's power in the device information.
    void AlignRepeatedFacts();
    // Port Information and Device Information's ports in use from the port
    // model (at boot and after every write, which alone changes a link);
    // Port Control's factory settings when booting from the seed.
    void AlignPortFacts();
    void FactoryPortControl();
    int32_t PowerStatusOf(uint32_t unit, uint32_t powerId) const;
    void RefreshLeds(const std::vector<bool>& active);
    // The LEDs anew from the ports' links, each keeping its activity blink.
    void RefreshLinkLeds();
    bool LinkUp(int port) const;
    uint32_t PortSpeed(int port) const;
    void AddCounter(const Oid& oid, uint64_t amount);

    Options m_options;
    Model m_model;
    StandardTraffic m_traffic;
    uint32_t m_ticks = 0;  // up-time of the last BeforeRead
    Clock::time_point m_bootTime{};
    Clock::time_point m_lastTick{};
    Clock::time_point m_silentUntil{};
    bool m_restartPending = false;
    std::mt19937 m_random;
};

// Describes the seeded groups: which objects are writable, their
// enumerations, ranges, RowStatus columns and creation defaults.
void DescribeVrq6402(Model& model);

}  // namespace vrqsim
