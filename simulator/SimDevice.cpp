/*
 * Simulates one switch as an SNMP object model. The constructor describes the schema, and Boot
 * loads a saved or seed configuration, fills what is missing and brings derived objects into line.
 * BeforeRead stamps the up-time and advances traffic before reads. Tick adds random traffic to the
 * counters and redraws the LED octet string. Set validates and then applies, and Apply runs the
 * save and reset commands, undoing the whole write if anything after the model change throws. Port
 * tables, the port count and the LEDs are all recomputed from ifOperStatus and ifHighSpeed, so
 * they follow every write, undo and boot.
 */
#include "SimDevice.h"

#include "SimTables.h"
#include "SimVlans.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace vrqsim {

namespace DeviceOid {
const Oid SysUpTime = {1, 3, 6, 1, 2, 1, 1, 3, 0};
const Oid SaveConfig = {1, 3, 6, 1, 4, 1, 32473, 12, 1, 2, 6, 0};
const Oid SystemReset = {1, 3, 6, 1, 4, 1, 32473, 12, 1, 2, 3, 0};
const Oid ConsoleInUse = {1, 3, 6, 1, 4, 1, 32473, 12, 1, 1, 3, 0};
const Oid LedStatus = {1, 3, 6, 1, 4, 1, 32473, 12, 11, 1, 9, 4, 1, 5, 1};
const Oid IfXEntry = {1, 3, 6, 1, 2, 1, 31, 1, 1, 1};
const Oid CpuUtilization = {1, 3, 6, 1, 4, 1, 32473, 12, 1, 1, 6};
const Oid DevInfoUpTime = {1, 3, 6, 1, 4, 1, 32473, 11, 64, 1, 2, 1, 1, 1, 0};
const Oid UpTimeText = {1, 3, 6, 1, 4, 1, 32473, 12, 10, 10, 2, 0};
const Oid NumOfUnit = {1, 3, 6, 1, 4, 1, 32473, 12, 11, 1, 9, 3, 0};
const Oid UnitEntry = {1, 3, 6, 1, 4, 1, 32473, 12, 11, 1, 9, 4, 1};
const Oid StackUnitEntry = {1, 3, 6, 1, 4, 1, 32473, 11, 48, 1, 1, 4, 1, 3, 1};
const Oid PowerEntry = {1, 3, 6, 1, 4, 1, 32473, 12, 11, 1, 6, 1};
const Oid DevInfoPowerEntry = {1, 3, 6, 1, 4, 1, 32473, 11, 64, 1, 2, 1, 1, 8, 1};
const Oid PortsInUse = {1, 3, 6, 1, 4, 1, 32473, 11, 64, 1, 2, 1, 1, 3, 0};
const Oid PortInfoEntry = {1, 3, 6, 1, 4, 1, 32473, 11, 64, 1, 2, 4, 1, 1};
const Oid PortControlEntry = {1, 3, 6, 1, 4, 1, 32473, 11, 64, 1, 2, 4, 2, 1};
}  // namespace DeviceOid

namespace {

using Syntax = VnValue::Syntax;

// Values of the save and reset command objects. Apply and Boot return each command to its idle
// value.
constexpr int32_t kSaveIdle = 2;
constexpr int32_t kSaveSet = 3;
constexpr int32_t kResetWarmStart = 3;
constexpr int32_t kResetNone = 4;

// ifXTable columns.
namespace IfX {
constexpr uint32_t InMulticastPkts = 2, InBroadcastPkts = 3, OutMulticastPkts = 4, OutBroadcastPkts = 5;
constexpr uint32_t HCInOctets = 6, HCInUcastPkts = 7, HCInMulticastPkts = 8, HCInBroadcastPkts = 9;
constexpr uint32_t HCOutOctets = 10, HCOutUcastPkts = 11, HCOutMulticastPkts = 12, HCOutBroadcastPkts = 13;
constexpr uint32_t HighSpeed = 15;
}  // namespace IfX

// An integer column accepting only the listed values, writable unless told otherwise.
ColumnSpec Enum(Oid oid, std::vector<int32_t> values, bool writable = true)
{
    ColumnSpec c;
    c.oid = std::move(oid);
    c.syntax = Syntax::Integer;
    c.writable = writable;
    c.enumValues = std::move(values);
    return c;
}

// A writable integer column bounded inclusively by min and max.
ColumnSpec Range(Oid oid, int64_t min, int64_t max)
{
    ColumnSpec c;
    c.oid = std::move(oid);
    c.syntax = Syntax::Integer;
    c.writable = true;
    c.minValue = min;
    c.maxValue = max;
    return c;
}

// An octet-string column of at most maxLength bytes.
ColumnSpec Text(Oid oid, size_t maxLength, bool writable = true)
{
    ColumnSpec c;
    c.oid = std::move(oid);
    c.syntax = Syntax::OctetString;
    c.writable = writable;
    c.maxLength = maxLength;
    return c;
}

ColumnSpec WithDefault(ColumnSpec c, VnValue value)
{
    c.defaultValue = std::move(value);
    return c;
}

}  // namespace

// Converts hundredths of a second to days and h:m:s. For example, 9000000 ticks is 90000 s, which
// gives "1 days 01:00:00".
std::string UpTimeText(uint32_t ticks)
{
    const uint32_t seconds = ticks / 100;
    char text[48];
    std::snprintf(text, sizeof text, "%u days %02u:%02u:%02u", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

// Each of ports 1 to 24 owns two LED bytes from index 3, the link byte first. For example, port 1
// maps to 3 and port 24 to 49. Port 25 maps to 51, and any higher port maps to 53.
size_t LinkLedPosition(int port)
{
    if (port <= 24) return 3 + 2 * static_cast<size_t>(port - 1);
    return port == 25 ? 51 : 53;
}

// The speed byte follows its port's link byte: port 1 maps to 4, port 24 to 50, port 25 to 52 and
// any higher port to 54.
size_t SpeedLedPosition(int port)
{
    if (port <= 24) return 4 + 2 * static_cast<size_t>(port - 1);
    return port == 25 ? 52 : 54;
}

// Adds the device's own scalars and tables to the model schema. Boot then loads or generates their
// values.
void DescribeVrq6402(Model& model)
{
    const Oid system = {1, 3, 6, 1, 2, 1, 1};
    model.DescribeScalar(Text(Concat(system, {4}), 255));  // sysContact
    model.DescribeScalar(Text(Concat(system, {5}), 255));  // sysName
    model.DescribeScalar(Text(Concat(system, {6}), 255));  // sysLocation

    // Basic configuration: the device commands and the console port.
    const Oid basicConfig = {1, 3, 6, 1, 4, 1, 32473, 12, 1, 2};
    model.DescribeScalar(Enum(Concat(basicConfig, {3}), {kResetWarmStart, kResetNone}));
    model.DescribeScalar(Enum(Concat(basicConfig, {4}), {2}));
    model.DescribeScalar(Enum(Concat(basicConfig, {6}), {kSaveIdle, kSaveSet}));

    // Device control, with the RMON state.
    const Oid control = {1, 3, 6, 1, 4, 1, 32473, 11, 64, 1, 2, 1, 2};
    // These five control scalars share the same two allowed values.
    for (uint32_t c : {1u, 2u, 3u, 10u, 13u}) model.DescribeScalar(Enum(Concat(control, {c}), {2, 3}));
    model.DescribeScalar(Enum(Concat(control, {8}), {1, 2}));
    model.DescribeScalar(Range(Concat(control, {9}), 1, 4094));
    model.DescribeScalar(Range(Concat(control, {11}), 1, 500));
    model.DescribeScalar(Range(Concat(control, {12}), 1, 2147483647));
    model.DescribeScalar(Range(Concat(control, {14}), 1, 4094));

    // Spanning tree (times in hundredths of a second).
    const Oid stp = {1, 3, 6, 1, 4, 1, 32473, 12, 15, 1};
    model.DescribeScalar(Enum(Concat(stp, {1}), {2, 3}));
    model.DescribeScalar(Enum(Concat(stp, {2}), {0, 1, 2}));
    model.DescribeScalar(Range(Concat(stp, {3}), 600, 4000));
    model.DescribeScalar(Range(Concat(stp, {4}), 100, 1000));
    model.DescribeScalar(Range(Concat(stp, {5}), 400, 3000));
    model.DescribeScalar(Range(Concat(stp, {6}), 1, 20));
    model.DescribeScalar(Range(Concat(stp, {7}), 1, 10));
    model.DescribeScalar(Enum(Concat(stp, {8}), {2, 3}));
    model.DescribeScalar(Enum(Concat(stp, {9}), {2, 3}));
    model.DescribeScalar(Range(Concat(stp, {10}), 0, 1000000));

    // Port trunk table: index, name, master port, member port list, flooding
    // port, type, state (RowStatus).
    TableSpec trunk;
    trunk.entry = {1, 3, 6, 1, 4, 1, 32473, 11, 64, 1, 2, 8, 3, 1};
    trunk.indexLength = 1;
    // The index column is read-only, and its empty value list is passed through as given.
    ColumnSpec index = Enum(Concat(trunk.entry, {1}), {}, false);
    index.indexColumn = true;
    trunk.columns.push_back(index);
    trunk.columns.push_back(WithDefault(Text(Concat(trunk.entry, {2}), 16), VnValue::Octets("")));
    ColumnSpec master = Range(Concat(trunk.entry, {3}), 0, kPortCount);
    trunk.columns.push_back(WithDefault(master, VnValue::Integer(0)));
    ColumnSpec member = Text(Concat(trunk.entry, {4}), 4);
    // With minLength equal to maxLength, a member list must be exactly 4 bytes; the default is 4
    // zero bytes.
    member.minLength = 4;
    trunk.columns.push_back(WithDefault(member, VnValue::Octets(std::string(4, '\0'))));
    trunk.columns.push_back(WithDefault(Enum(Concat(trunk.entry, {5}), {}, false), VnValue::Integer(0)));
    trunk.columns.push_back(WithDefault(Enum(Concat(trunk.entry, {6}), {2, 3}), VnValue::Integer(2)));
    ColumnSpec state = Enum(Concat(trunk.entry, {7}), {1, 2, 4, 6});
    // Marks this column as the table's row-status column. It accepts only the four listed values.
    state.rowStatus = true;
    trunk.columns.push_back(state);
    model.DescribeTable(std::move(trunk));

    // ifXTable: the writable columns.
    TableSpec ifx;
    ifx.entry = DeviceOid::IfXEntry;
    ifx.indexLength = 1;
    ifx.columns.push_back(Enum(Concat(ifx.entry, {14}), {1, 2}));  // ifLinkUpDownTrapEnable
    ifx.columns.push_back(Enum(Concat(ifx.entry, {16}), {1, 2}));  // ifPromiscuousMode
    ifx.columns.push_back(Text(Concat(ifx.entry, {18}), 64));      // ifAlias
    model.DescribeTable(std::move(ifx));
}

Device::Device(Options options) : m_options(std::move(options)), m_random(m_options.randomSeed)
{
    // The schema is built once here; Boot and Restart only reload values into it.
    DescribeVrq6402(m_model);
    DescribeFromTables(m_model);
    DescribeStandardGroups(m_model);
    DescribeVlanPorts(m_model);
}

void Device::Boot(Clock::time_point now)
{
    std::error_code ec;
    // The error_code overload of exists does not throw, so an unreadable state path counts as no
    // saved state and the seed is loaded.
    bool saved = !m_options.statePath.empty() && std::filesystem::exists(m_options.statePath, ec);
    m_model.LoadFile(saved ? m_options.statePath : m_options.seedPath);
    // The factory configuration covers every table of the module: what the
    // seed does not hold is generated. A saved configuration is complete as
    // it is (rows destroyed before the save stay destroyed).
    if (!saved) FillFromTables(m_model);
    // Port admin and nway settings are set only on a factory boot, so a saved configuration keeps
    // its own.
    if (!saved) FactoryPortControl();
    // The standard groups: what the saved configuration lacks, a freshly
    // learnt forwarding table, counters from zero.
    FillStandardGroups(m_model, m_options.fdbEntries, m_options.qBridgeFdb);
    // Traffic state restarts from the loaded model, and the up-time counts from this boot.
    m_traffic.Reset(m_model);
    m_ticks = 0;
    // A command value saved half way never re-fires at boot.
    if (m_model.Find(DeviceOid::SaveConfig)) m_model.Put(DeviceOid::SaveConfig, VnValue::Integer(kSaveIdle));
    if (m_model.Find(DeviceOid::SystemReset)) m_model.Put(DeviceOid::SystemReset, VnValue::Integer(kResetNone));
    // Port facts come after the repeated facts and derive from ifOperStatus and ifHighSpeed, which
    // the fills above have settled.
    AlignRepeatedFacts();
    AlignPortFacts();
    m_bootTime = now;
    m_lastTick = now;
    m_restartPending = false;
    // Reseeding makes every boot with the same seed repeat the same traffic sequence.
    m_random.seed(m_options.randomSeed);
    // The boot picture has no port blinking; Tick supplies activity later.
    RefreshLeds(std::vector<bool>(kPortCount + 1, false));
    BeforeRead(now);
}

uint32_t Device::UpTimeTicks(Clock::time_point now) const
{
    // Milliseconds divided by 10 give hundredths of a second, for example 1234 ms is 123 ticks. A
    // time before boot clamps to 0.
    auto cs = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_bootTime).count() / 10;
    return static_cast<uint32_t>(std::max<int64_t>(0, cs));
}

void Device::BeforeRead(Clock::time_point now)
{
    m_ticks = UpTimeTicks(now);
    // Every object that states the up-time states the same one.
    for (const Oid& oid : {DeviceOid::SysUpTime, DeviceOid::DevInfoUpTime})
        if (VnValue* v = m_model.FindMutable(oid)) *v = VnValue::Unsigned(Syntax::TimeTicks, m_ticks);
    if (VnValue* v = m_model.FindMutable(DeviceOid::UpTimeText)) *v = VnValue::Octets(UpTimeText(m_ticks));
    m_traffic.Advance(m_model, m_ticks);
}

PortFacts PortFactsOf(int port, bool link, uint32_t speedMbps)
{
    PortFacts facts;
    // Ports 1 to 24 get one media type, any higher port the other.
    facts.mediaType = port <= 24 ? PortValue::Copper100 : PortValue::Combo1000;
    facts.linkStatus = link ? PortValue::LinkPass : PortValue::LinkFail;
    // A down port reports auto-negotiation. An up port reports full duplex at the highest step its
    // ifHighSpeed reaches: for example 1000 or more gives 1000, 100 gives 100, and anything below
    // 100 gives 10.
    if (!link)
        facts.nwayStatus = PortValue::NwayAuto;
    else if (speedMbps >= 1000)
        facts.nwayStatus = PortValue::Full1000;
    else if (speedMbps >= 100)
        facts.nwayStatus = PortValue::Full100;
    else
        facts.nwayStatus = PortValue::Full10;
    return facts;
}

void Device::AlignPortFacts()
{
    int32_t inUse = 0;
    for (int port = 1; port <= kPortCount; ++port) {
        const auto p = static_cast<uint32_t>(port);
        const bool link = LinkUp(port);
        if (link) ++inUse;
        const PortFacts facts = PortFactsOf(port, link, PortSpeed(port));
        const std::pair<uint32_t, int32_t> columns[] = {
            {3, facts.mediaType}, {4, facts.linkStatus}, {5, facts.nwayStatus}};
        for (const auto& [column, value] : columns) {
            const Oid oid = Concat(DeviceOid::PortInfoEntry, {column, p});
            // Only existing cells are updated, so a port missing from the table is not created.
            if (m_model.Find(oid)) m_model.Put(oid, VnValue::Integer(value));
        }
    }
    // PortsInUse is the number of ports LinkUp reported as up in the loop above.
    if (m_model.Find(DeviceOid::PortsInUse)) m_model.Put(DeviceOid::PortsInUse, VnValue::Integer(inUse));
}

void Device::FactoryPortControl()
{
    for (int port = 1; port <= kPortCount; ++port) {
        const auto p = static_cast<uint32_t>(port);
        const std::pair<uint32_t, int32_t> columns[] = {{3, PortValue::AdminEnabled}, {4, PortValue::NwayEnabled}};
        for (const auto& [column, value] : columns) {
            const Oid oid = Concat(DeviceOid::PortControlEntry, {column, p});
            if (m_model.Find(oid)) m_model.Put(oid, VnValue::Integer(value));
        }
    }
}

void Device::AlignRepeatedFacts()
{
    // The unit table has one row per unit.
    if (m_model.Find(DeviceOid::NumOfUnit)) {
        int32_t units = 0;
        const Oid unitIds = Concat(DeviceOid::UnitEntry, {1});
        // Counts the unit-ID column's rows by walking successors until an OID leaves the column's
        // prefix.
        for (const Model::Entry* e = m_model.Next(unitIds); e && StartsWith(e->first, unitIds);
             e = m_model.Next(e->first))
            ++units;
        m_model.Put(DeviceOid::NumOfUnit, VnValue::Integer(units));
    }
    // Device information's console state is the basic information's.
    const Oid devInfoConsole = {1, 3, 6, 1, 4, 1, 32473, 11, 64, 1, 2, 1, 1, 4, 0};
    const VnValue* console = m_model.Find(DeviceOid::ConsoleInUse);
    if (console && m_model.Find(devInfoConsole)) m_model.Put(devInfoConsole, *console);
    // Device information names each unit's own power supply (ID 1) and its
    // status in the power table.
    const Oid ids = Concat(DeviceOid::DevInfoPowerEntry, {2});
    for (const Model::Entry* e = m_model.Next(ids); e && StartsWith(e->first, ids); e = m_model.Next(e->first)) {
        // The last OID component of the power ID cell is the unit index, which the status cell
        // reuses.
        const uint32_t unit = e->first.back();
        m_model.Put(e->first, VnValue::Integer(1));
        const Oid status = Concat(DeviceOid::DevInfoPowerEntry, {3, unit});
        if (m_model.Find(status)) m_model.Put(status, VnValue::Integer(PowerStatusOf(unit, 1)));
    }
}

int32_t Device::PowerStatusOf(uint32_t unit, uint32_t powerId) const
{
    const VnValue* v = m_model.Find(Concat(DeviceOid::PowerEntry, {3, unit, powerId}));
    // A missing or non-integer status reads as Disconnect.
    return v && v->GetSyntax() == Syntax::Integer ? v->AsInt32() : PowerStatus::Disconnect;
}

Model::SetError Device::Validate(const std::vector<Model::VarBind>& vbs) const
{
    Model::SetError e = m_model.Validate(vbs);
    // The VLAN rules are checked only once the model's own checks pass; the first error found is
    // returned.
    return e.Ok() ? CheckVlanRules(m_model, vbs) : e;
}

Model::UndoLog Device::Apply(const std::vector<Model::VarBind>& vbs)
{
    Model::UndoLog log = m_model.Apply(vbs);
    try {
        // Traffic bookkeeping and the commands run after the model change. A throw from either,
        // including Save with no state path, rolls the whole write back and cancels a pending
        // restart.
        m_traffic.AfterSet(m_model, m_ticks, log);
        ApplyCommands();
    } catch (...) {
        Undo(log);
        m_restartPending = false;
        throw;
    }
    // A port the write took down (or brought up) shows so at once, in the
    // port tables and on the LEDs, also while the traffic is held still.
    AlignPortFacts();
    RefreshLinkLeds();
    return log;
}

void Device::Undo(const Model::UndoLog& log)
{
    m_model.Undo(log);
    m_traffic.Resync(m_model);
    AlignPortFacts();
    RefreshLinkLeds();
}

void Device::RefreshLinkLeds()
{
    const VnValue* current = m_model.Find(DeviceOid::LedStatus);
    if (!current) return;
    // The activity the last tick showed stays as it was.
    std::vector<bool> active(kPortCount + 1, false);
    const std::string& octets = current->Bytes();
    for (int port = 1; port <= kPortCount; ++port) {
        const size_t at = LinkLedPosition(port);
        active[static_cast<size_t>(port)] = at < octets.size() && (static_cast<uint8_t>(octets[at]) & Led::Blink);
    }
    RefreshLeds(active);
}

Model::SetError Device::Set(const std::vector<Model::VarBind>& vbs)
{
    Model::SetError e = Validate(vbs);
    // A failed validation returns without touching the model. Exceptions from Apply reach the
    // caller after the rollback.
    if (e.Ok()) Apply(vbs);
    return e;
}

void Device::ApplyCommands()
{
    const VnValue* save = m_model.Find(DeviceOid::SaveConfig);
    if (save && save->GetSyntax() == Syntax::Integer && save->AsInt32() == kSaveSet) {
        // The command returns to idle before saving, so the saved text holds the idle value and a
        // saved command never fires again.
        m_model.Put(DeviceOid::SaveConfig, VnValue::Integer(kSaveIdle));
        Save();
    }
    const VnValue* reset = m_model.Find(DeviceOid::SystemReset);
    if (reset && reset->GetSyntax() == Syntax::Integer && reset->AsInt32() == kResetWarmStart) {
        m_model.Put(DeviceOid::SystemReset, VnValue::Integer(kResetNone));
        // Only the restart is marked here; the reset itself happens when Restart runs.
        m_restartPending = true;
    }
}

void Device::Save()
{
    if (m_options.statePath.empty()) throw VnException("no state file to save to", SimError::FileIo);
    WriteFileAtomically(m_options.statePath, m_model.SaveText());
}

void Device::Restart(Clock::time_point now)
{
    Boot(now);
    // Boot reloads the configuration, and the device then stays silent for restartSeconds.
    m_silentUntil = now + std::chrono::seconds(m_options.restartSeconds);
}

bool Device::LinkUp(int port) const
{
    // ifOperStatus: a line rate (ifHighSpeed) on a port that is up.
    const VnValue* oper = m_model.Find(Concat(StdOid::IfEntry, {8, static_cast<uint32_t>(port)}));
    // With an integer ifOperStatus a port is up only when it is Up and has a nonzero ifHighSpeed.
    // Without one, a nonzero speed alone counts.
    if (oper && oper->GetSyntax() == Syntax::Integer) return oper->AsInt32() == IfStatus::Up && PortSpeed(port) > 0;
    return PortSpeed(port) > 0;
}

uint32_t Device::PortSpeed(int port) const
{
    const VnValue* v = m_model.Find(Concat(DeviceOid::IfXEntry, {IfX::HighSpeed, static_cast<uint32_t>(port)}));
    // An ifHighSpeed that is missing or not a Gauge32 counts as speed 0, which LinkUp treats as
    // down.
    return v && v->GetSyntax() == Syntax::Gauge32 ? v->AsUInt32() : 0;
}

void Device::AddCounter(const Oid& oid, uint64_t amount)
{
    VnValue* v = m_model.FindMutable(oid);
    if (!v) return;
    // Only counter objects change; missing objects and other syntaxes are left as they are.
    if (v->GetSyntax() == Syntax::Counter64)
        *v = VnValue::Counter64(v->AsUInt64() + amount);
    else if (v->GetSyntax() == Syntax::Counter32)
        *v = VnValue::Unsigned(Syntax::Counter32, static_cast<uint32_t>(v->AsUInt32() + amount));  // wraps at 2^32
}

void Device::Tick(Clock::time_point now)
{
    double seconds = std::chrono::duration<double>(now - m_lastTick).count();
    // A clock that has not moved or has gone back adds nothing and keeps the previous tick time.
    if (seconds <= 0) return;
    m_lastTick = now;
    std::vector<bool> active(kPortCount + 1, false);
    for (int port = 1; port <= kPortCount; ++port) {
        if (!LinkUp(port)) continue;
        // Load between idle and about 3% of the line rate, changing every tick.
        double load = std::uniform_real_distribution<double>(0.0, 0.03)(m_random);
        // One tick in four, on average, forces a near-idle load below the 0.001 activity
        // threshold, so that port's link LED does not blink.
        if (std::uniform_int_distribution<int>(0, 3)(m_random) == 0) load = 0.0005;
        active[static_cast<size_t>(port)] = load > 0.001;
        // For example, a 100 Mb/s port at load 0.01 moves 125000 bytes per second. Over 2 s that
        // is 250000 bytes in and 150000 out, giving 489 and 293 packets at 512 bytes each plus
        // one.
        double bytesPerSecond = PortSpeed(port) * 1e6 / 8 * load;
        auto in = static_cast<uint64_t>(bytesPerSecond * seconds);
        auto out = static_cast<uint64_t>(bytesPerSecond * seconds * 0.6);
        uint64_t inPkts = in / 512 + 1, outPkts = out / 512 + 1;
        auto col = [port](uint32_t column) {
            return Concat(DeviceOid::IfXEntry, {column, static_cast<uint32_t>(port)});
        };
        AddCounter(col(IfX::HCInOctets), in);
        AddCounter(col(IfX::HCOutOctets), out);
        AddCounter(col(IfX::HCInUcastPkts), inPkts);
        AddCounter(col(IfX::HCOutUcastPkts), outPkts);
        // The multicast and broadcast counts are fixed fractions of the unicast packet counts.
        // Each amount is added to both the 64-bit and the 32-bit counters.
        AddCounter(col(IfX::HCInMulticastPkts), inPkts / 20);
        AddCounter(col(IfX::HCOutMulticastPkts), outPkts / 25);
        AddCounter(col(IfX::HCInBroadcastPkts), inPkts / 50);
        AddCounter(col(IfX::HCOutBroadcastPkts), outPkts / 60);
        AddCounter(col(IfX::InMulticastPkts), inPkts / 20);
        AddCounter(col(IfX::OutMulticastPkts), outPkts / 25);
        AddCounter(col(IfX::InBroadcastPkts), inPkts / 50);
        AddCounter(col(IfX::OutBroadcastPkts), outPkts / 60);
    }
    for (uint32_t c = 1; c <= 3; ++c) {
        Oid oid = Concat(DeviceOid::CpuUtilization, {c, 0});
        // Each CPU utilization cell present gets a new value from 3 to 12 every tick.
        if (m_model.Find(oid))
            m_model.Put(oid, VnValue::Integer(std::uniform_int_distribution<int32_t>(3, 12)(m_random)));
    }
    RefreshLeds(active);
}

void Device::RefreshLeds(const std::vector<bool>& active)
{
    if (!m_model.Find(DeviceOid::LedStatus)) return;
    // The LED string is rebuilt from nothing every time; a port that is down leaves both of its
    // bytes off.
    std::string leds(kLedCount, static_cast<char>(Led::Off));
    // The power and RPS LEDs show unit 1's power supplies 1 and 2: lit while
    // working or connected, red when failed, blinking red on a fault.
    auto powerLed = [](int32_t status) {
        switch (status) {
        case PowerStatus::Working:
        case PowerStatus::Connect: return Led::GreenAB;
        case PowerStatus::Fail: return Led::Red;
        case PowerStatus::LowVoltage:
        case PowerStatus::OverCurrent: return static_cast<uint8_t>(Led::Red | Led::Blink);
        default: return Led::Off;
        }
    };
    leds[0] = static_cast<char>(powerLed(PowerStatusOf(1, 1)));
    const VnValue* console = m_model.Find(DeviceOid::ConsoleInUse);
    // Only the integer value 2 lights the console LED.
    bool consoleInUse = console && console->GetSyntax() == Syntax::Integer && console->AsInt32() == 2;
    leds[1] = static_cast<char>(consoleInUse ? Led::GreenAB : Led::Off);
    leds[2] = static_cast<char>(powerLed(PowerStatusOf(1, 2)));
    for (int port = 1; port <= kPortCount; ++port) {
        uint32_t speed = PortSpeed(port);
        uint8_t link = Led::Off, second = Led::Off;
        if (LinkUp(port)) {
            // The link LED is green and also blinks when the port carried traffic this tick.
            link = static_cast<uint8_t>(Led::GreenAB | (active[static_cast<size_t>(port)] ? Led::Blink : 0));
            if (port <= 24)
                second = speed >= 100 ? Led::GreenAB : Led::Off;  // 100M lit, 10M dark
            else
                second = speed >= 1000 ? Led::GreenAB : Led::Green;  // 1000M green, else white
        }
        leds[LinkLedPosition(port)] = static_cast<char>(link);
        leds[SpeedLedPosition(port)] = static_cast<char>(second);
    }
    m_model.Put(DeviceOid::LedStatus, VnValue::Octets(std::move(leds)));
}

}  // namespace vrqsim
