// vrq6402-sim: the VRQ-6402 switch's SNMP agent as a standalone net-snmp
// master agent over the simulated device of SimDevice.
//
// One raw handler registered over 1.3.6.1 serves GET, GET-NEXT (and so
// GET-BULK) and SET from the device's sorted store. The agent keeps away from
// the system's net-snmp files: configuration and persistent data live in a
// private directory, no MIB file is read, and the SMUX listener is not
// started. Packet loss, reply delay and the silence of a restart are applied
// at the transport: a dropped request is read and forgotten, a delayed reply
// is sent from a timer.

#include "SimDevice.h"
#include "SimOptions.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <net-snmp/agent/net-snmp-agent-includes.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <list>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>

using namespace vrqsim;

extern "C" {
// The agent's first listening session, set by init_master_agent (exported by
// libnetsnmpagent, not declared in its headers).
extern netsnmp_session* main_session;
}

namespace {

const char* const kAppName = "vrq6402-sim";
// The subtrees the device serves: the internet arc and the IEEE 802.1X PAE
// MIB under iso(1).std(0).iso8802(8802).
const oid kRoot[] = {1, 3, 6, 1};
const oid kIeee8021Root[] = {1, 0, 8802};

struct Runtime {
    Device* device = nullptr;
    double loss = 0.0;
    int delayMs = 0;
    std::mt19937 random{std::random_device{}()};
    int (*recv)(netsnmp_transport*, void*, int, void**, int*) = nullptr;
    int (*send)(netsnmp_transport*, const void*, int, void**, int*) = nullptr;
    Clock::time_point lastLife{};
    bool still = false;  // no simulated traffic
    unsigned long dropped = 0;
    std::string setLog;  // file the committed SETs are appended to; empty: none
};

Runtime g_rt;
volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int)
{
    g_stop = 1;
}

// ---- value conversion ---------------------------------------------------------

Oid ToOid(const oid* name, size_t length)
{
    Oid out(length);
    for (size_t i = 0; i < length; ++i) out[i] = static_cast<uint32_t>(name[i]);
    return out;
}

void SetName(netsnmp_variable_list* vb, const Oid& name)
{
    oid buffer[MAX_OID_LEN];
    size_t n = std::min<size_t>(name.size(), MAX_OID_LEN);
    for (size_t i = 0; i < n; ++i) buffer[i] = name[i];
    snmp_set_var_objid(vb, buffer, n);
}

void SetValue(netsnmp_variable_list* vb, const VnValue& value)
{
    using S = VnValue::Syntax;
    switch (value.GetSyntax()) {
    case S::Integer: {
        long v = value.AsInt32();
        snmp_set_var_typed_value(vb, ASN_INTEGER, &v, sizeof v);
        break;
    }
    case S::OctetString: snmp_set_var_typed_value(vb, ASN_OCTET_STR, value.Bytes().data(), value.Bytes().size()); break;
    case S::Opaque: snmp_set_var_typed_value(vb, ASN_OPAQUE, value.Bytes().data(), value.Bytes().size()); break;
    case S::IpAddress: snmp_set_var_typed_value(vb, ASN_IPADDRESS, value.Bytes().data(), value.Bytes().size()); break;
    case S::Counter32:
    case S::Gauge32:
    case S::TimeTicks: {
        u_long v = value.AsUInt32();
        snmp_set_var_typed_value(vb, static_cast<u_char>(value.GetSyntax()), &v, sizeof v);
        break;
    }
    case S::Counter64: {
        counter64 c;
        c.high = value.AsUInt64() >> 32;
        c.low = value.AsUInt64() & 0xffffffffu;
        snmp_set_var_typed_value(vb, ASN_COUNTER64, &c, sizeof c);
        break;
    }
    case S::ObjectId: {
        oid buffer[MAX_OID_LEN];
        size_t n = std::min<size_t>(value.Oid().size(), MAX_OID_LEN);
        for (size_t i = 0; i < n; ++i) buffer[i] = value.Oid()[i];
        snmp_set_var_typed_value(vb, ASN_OBJECT_ID, buffer, n * sizeof(oid));
        break;
    }
    default: snmp_set_var_typed_value(vb, ASN_NULL, nullptr, 0); break;
    }
}

// Value of a SET varbind; a syntax the model has no column for becomes Null,
// which every column refuses with wrongType. An IpAddress that is not 4
// octets (net-snmp 5.9 drops such a message as unparsable before it gets
// here) becomes an IpAddress without octets, which an IpAddress object
// refuses with wrongLength and any other object with wrongType.
VnValue FromVarbind(const netsnmp_variable_list* vb)
{
    using S = VnValue::Syntax;
    switch (vb->type) {
    case ASN_INTEGER: return VnValue::Integer(static_cast<int32_t>(*vb->val.integer));
    case ASN_OCTET_STR: return VnValue::Octets(std::string(reinterpret_cast<const char*>(vb->val.string), vb->val_len));
    case ASN_OPAQUE:
        return VnValue::Octets(std::string(reinterpret_cast<const char*>(vb->val.string), vb->val_len), S::Opaque);
    case ASN_IPADDRESS:
        if (vb->val_len != 4) return VnValue::Exception(S::IpAddress);
        return VnValue::IpAddress(vb->val.string[0], vb->val.string[1], vb->val.string[2], vb->val.string[3]);
    case ASN_COUNTER: return VnValue::Unsigned(S::Counter32, static_cast<uint32_t>(*vb->val.integer));
    case ASN_GAUGE: return VnValue::Unsigned(S::Gauge32, static_cast<uint32_t>(*vb->val.integer));
    case ASN_TIMETICKS: return VnValue::Unsigned(S::TimeTicks, static_cast<uint32_t>(*vb->val.integer));
    case ASN_COUNTER64:
        return VnValue::Counter64((static_cast<uint64_t>(vb->val.counter64->high) << 32) |
                                  (vb->val.counter64->low & 0xffffffffu));
    case ASN_OBJECT_ID: return VnValue::ObjectId(ToOid(vb->val.objid, vb->val_len / sizeof(oid)));
    default: return VnValue::Null();
    }
}

// ---- the handler ----------------------------------------------------------------

struct SetTransaction {
    std::vector<Model::VarBind> vbs;
    Model::UndoLog undo;
    bool applied = false;
};

// One transaction per registration: a PDU may touch both subtrees.
std::string TxnKey(const netsnmp_handler_registration* reginfo)
{
    return std::string("vrqsim-set:") + (reginfo->handlerName ? reginfo->handlerName : "");
}

void FreeTransaction(void* p)
{
    delete static_cast<SetTransaction*>(p);
}

bool BeforeRangeEnd(const netsnmp_request_info* r, const Oid& candidate)
{
    if (!r->range_end || r->range_end_len == 0) return true;
    oid buffer[MAX_OID_LEN];
    size_t n = std::min<size_t>(candidate.size(), MAX_OID_LEN);
    for (size_t i = 0; i < n; ++i) buffer[i] = candidate[i];
    return snmp_oid_compare(buffer, n, r->range_end, r->range_end_len) < 0;
}

int Handle(netsnmp_mib_handler*, netsnmp_handler_registration* reginfo, netsnmp_agent_request_info* reqinfo,
           netsnmp_request_info* requests)
{
    const Oid root = ToOid(reginfo->rootoid, reginfo->rootoid_len);
    Device& device = *g_rt.device;
    Model& model = device.GetModel();
    switch (reqinfo->mode) {
    case MODE_GET:
        device.BeforeRead(Clock::now());
        for (netsnmp_request_info* r = requests; r; r = r->next) {
            if (r->processed) continue;
            Oid name = ToOid(r->requestvb->name, r->requestvb->name_length);
            if (const VnValue* v = model.Find(name)) {
                SetValue(r->requestvb, *v);
            } else {
                Oid object(name.begin(), name.end() - 1);
                bool known = model.Describe(name) || model.HasPrefix(object);
                netsnmp_set_request_error(reqinfo, r, known ? SNMP_NOSUCHINSTANCE : SNMP_NOSUCHOBJECT);
            }
        }
        return SNMP_ERR_NOERROR;

    case MODE_GETNEXT:
        device.BeforeRead(Clock::now());
        for (netsnmp_request_info* r = requests; r; r = r->next) {
            if (r->processed) continue;
            Oid name = ToOid(r->requestvb->name, r->requestvb->name_length);
            const Model::Entry* next = model.Next(name, r->inclusive != 0);
            // Nothing left here: the agent moves on to the next registration or
            // answers endOfMibView (noSuchName in SNMPv1).
            if (!next || !StartsWith(next->first, root) || !BeforeRangeEnd(r, next->first)) continue;
            SetName(r->requestvb, next->first);
            SetValue(r->requestvb, next->second);
        }
        return SNMP_ERR_NOERROR;

    case MODE_SET_RESERVE1: {
        auto* txn = new SetTransaction;
        std::vector<netsnmp_request_info*> order;
        for (netsnmp_request_info* r = requests; r; r = r->next) {
            txn->vbs.push_back({ToOid(r->requestvb->name, r->requestvb->name_length), FromVarbind(r->requestvb)});
            order.push_back(r);
        }
        netsnmp_agent_add_list_data(reqinfo, netsnmp_create_data_list(TxnKey(reginfo).c_str(), txn, FreeTransaction));
        Model::SetError e = device.Validate(txn->vbs);
        if (!e.Ok()) netsnmp_set_request_error(reqinfo, order[e.index], e.status);
        return SNMP_ERR_NOERROR;
    }
    case MODE_SET_RESERVE2: return SNMP_ERR_NOERROR;

    case MODE_SET_ACTION: {
        auto* txn = static_cast<SetTransaction*>(netsnmp_agent_get_list_data(reqinfo, TxnKey(reginfo).c_str()));
        if (!txn) {
            netsnmp_set_request_error(reqinfo, requests, SNMP_ERR_GENERR);
            return SNMP_ERR_NOERROR;
        }
        try {
            device.BeforeRead(Clock::now());  // the counters run up to the change
            txn->undo = device.Apply(txn->vbs);
            txn->applied = true;
        } catch (const VnException& e) {
            snmp_log(LOG_ERR, "%s: %s\n", kAppName, e.Message().c_str());
            netsnmp_set_request_error(reqinfo, requests, SNMP_ERR_COMMITFAILED);
        }
        return SNMP_ERR_NOERROR;
    }
    case MODE_SET_UNDO: {
        auto* txn = static_cast<SetTransaction*>(netsnmp_agent_get_list_data(reqinfo, TxnKey(reginfo).c_str()));
        if (txn && txn->applied) {
            device.Undo(txn->undo);
            txn->applied = false;
        }
        return SNMP_ERR_NOERROR;
    }
    case MODE_SET_COMMIT: {
        // What was committed, for whoever checks what a manager sent.
        auto* txn = static_cast<SetTransaction*>(netsnmp_agent_get_list_data(reqinfo, TxnKey(reginfo).c_str()));
        if (txn && txn->applied && !g_rt.setLog.empty()) {
            std::string line;
            for (const auto& vb : txn->vbs) {
                if (!line.empty()) line += '\t';
                line += FormatLine(vb.oid, vb.value);
            }
            std::ofstream(g_rt.setLog, std::ios::app) << line << '\n';
        }
        return SNMP_ERR_NOERROR;
    }
    case MODE_SET_FREE:
    default: return SNMP_ERR_NOERROR;
    }
}

// ---- transport hooks --------------------------------------------------------------

struct DelayedReply {
    netsnmp_transport* transport = nullptr;
    std::string packet;
    std::string opaque;
    unsigned int alarm = 0;
};

std::list<std::unique_ptr<DelayedReply>> g_delayed;

int RecvHook(netsnmp_transport* t, void* buf, int size, void** opaque, int* olength)
{
    int n = g_rt.recv(t, buf, size, opaque, olength);
    if (n <= 0) return n;
    bool drop = g_rt.device->Silent(Clock::now());
    if (!drop && g_rt.loss > 0) drop = std::uniform_real_distribution<double>(0.0, 1.0)(g_rt.random) < g_rt.loss;
    if (!drop) return n;
    ++g_rt.dropped;
    // An empty datagram: the session layer finds nothing to parse and moves on.
    return 0;
}

void SendDelayed(unsigned int, void* arg)
{
    auto* d = static_cast<DelayedReply*>(arg);
    void* opaque = nullptr;
    int olength = static_cast<int>(d->opaque.size());
    if (olength > 0) {
        opaque = std::malloc(d->opaque.size());
        std::memcpy(opaque, d->opaque.data(), d->opaque.size());
    }
    g_rt.send(d->transport, d->packet.data(), static_cast<int>(d->packet.size()), &opaque, &olength);
    std::free(opaque);
    g_delayed.remove_if([d](const std::unique_ptr<DelayedReply>& p) { return p.get() == d; });
}

int SendHook(netsnmp_transport* t, const void* buf, int size, void** opaque, int* olength)
{
    if (g_rt.delayMs <= 0) return g_rt.send(t, buf, size, opaque, olength);
    auto d = std::make_unique<DelayedReply>();
    d->transport = t;
    d->packet.assign(static_cast<const char*>(buf), static_cast<size_t>(size));
    if (opaque && *opaque && olength && *olength > 0)
        d->opaque.assign(static_cast<const char*>(*opaque), static_cast<size_t>(*olength));
    struct timeval tv;
    tv.tv_sec = g_rt.delayMs / 1000;
    tv.tv_usec = (g_rt.delayMs % 1000) * 1000;
    d->alarm = snmp_alarm_register_hr(tv, 0, SendDelayed, d.get());
    g_delayed.push_back(std::move(d));
    return size;
}

void LifeTick(unsigned int, void*)
{
    Clock::time_point now = Clock::now();
    if (!g_rt.still && now - g_rt.lastLife >= std::chrono::seconds(1)) {
        g_rt.device->Tick(now);
        g_rt.lastLife = now;
    }
}

// ---- start-up ---------------------------------------------------------------------

std::string DefaultSeed(const char* argv0)
{
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = argv0;
    std::filesystem::path beside = exe.parent_path() / "vrq6402.snmprec";
    if (std::filesystem::exists(beside, ec)) return beside.string();
#ifdef VRQSIM_SOURCE_SEED
    return VRQSIM_SOURCE_SEED;
#else
    return beside.string();
#endif
}

void Config(const std::string& line)
{
    std::string copy = line;
    netsnmp_config(copy.data());
}

struct TempDir {
    std::string path;
    ~TempDir()
    {
        if (path.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// The agent's directory: the one asked for (made absolute, as net-snmp
// takes every directory name), or a fresh temporary one that `temp` removes
// again. Empty, after a message, when it cannot be made.
std::string AgentDirectory(const SimOptions& opts, TempDir& temp)
{
    if (opts.dir.empty()) {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/vrq6402-sim.XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::cerr << kAppName << ": cannot create a temporary directory: " << std::strerror(errno) << "\n";
            return {};
        }
        return temp.path = pattern;
    }
    std::error_code ec;
    const std::string dir = std::filesystem::absolute(opts.dir, ec).lexically_normal().string();
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::cerr << kAppName << ": cannot create " << dir << ": " << ec.message() << "\n";
        return {};
    }
    return dir;
}

// The users come from the createUser lines of ConfigureAccess at every
// start; keys that net-snmp persisted last time would only shadow them.
// False, after a message, when the persisted file cannot be rewritten.
bool DropPersistedUsers(const std::string& dir)
{
    std::string persisted = dir + "/" + kAppName + ".conf";
    std::ifstream in(persisted);
    if (!in) return true;
    std::string line, kept;
    while (std::getline(in, line)) {
        if (line.rfind("usmUser ", 0) != 0 && line.rfind("oldEngineID ", 0) != 0) kept += line + "\n";
    }
    in.close();
    try {
        WriteFileAtomically(persisted, kept);
    } catch (const VnException& e) {
        std::cerr << kAppName << ": " << e.Message() << "\n";
        return false;
    }
    return true;
}

// net-snmp as this agent's library: nothing of the system's set-up, the
// directory for configuration and persistence, listening on `listen`.
void InitAgentLibrary(const std::string& dir, const std::string& listen)
{
    // Nothing of the system's net-snmp set-up: no MIB files, no system
    // configuration or persistent directories.
    setenv("MIBS", "", 1);
    setenv("MIBDIRS", "", 1);
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_CONFIGURATION_DIR, dir.c_str());
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PERSISTENT_DIR, dir.c_str());
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_ROLE, 0);
    netsnmp_ds_set_string(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_PORTS, listen.c_str());
    // No "Connection from" line for every request.
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_DONT_LOG_TCPWRAPPERS_CONNECTS, 1);
    snmp_enable_stderrlog();

    static char noSmux[] = "-smux";
    add_to_init_list(noSmux);
    init_agent(kAppName);
}

// The one handler for the enterprise subtree and the IEEE 802.1X subtree.
// False, after a message, when net-snmp refuses them.
bool RegisterHandlers()
{
    netsnmp_handler_registration* reg =
        netsnmp_create_handler_registration("vrq6402", Handle, kRoot, OID_LENGTH(kRoot), HANDLER_CAN_RWRITE);
    netsnmp_handler_registration* reg8021 = netsnmp_create_handler_registration(
        "vrq6402-8021x", Handle, kIeee8021Root, OID_LENGTH(kIeee8021Root), HANDLER_CAN_RWRITE);
    if (!reg || netsnmp_register_handler(reg) != MIB_REGISTERED_OK || !reg8021 ||
        netsnmp_register_handler(reg8021) != MIB_REGISTERED_OK) {
        std::cerr << kAppName << ": cannot register the MIB handler\n";
        return false;
    }
    return true;
}

// The engine ID, the communities of the versions asked for and the USM users.
void ConfigureAccess(const SimOptions& opts)
{
    Config("engineID " + opts.engineId);
    if (opts.v1 && opts.v2c) {
        Config("rocommunity " + opts.roCommunity + " default");
        Config("rwcommunity " + opts.rwCommunity + " default");
    } else {
        // One community version only: the access rules spelled out, so that
        // a request of the other version finds no group and goes unanswered.
        const std::string model = opts.v1 ? "v1" : "v2c";
        Config("com2sec vrqRead default " + opts.roCommunity);
        Config("com2sec vrqWrite default " + opts.rwCommunity);
        Config("group vrqReadGroup " + model + " vrqRead");
        Config("group vrqWriteGroup " + model + " vrqWrite");
        Config("view vrqAll included .1");
        Config("access vrqReadGroup \"\" " + model + " noauth exact vrqAll none none");
        Config("access vrqWriteGroup \"\" " + model + " noauth exact vrqAll vrqAll none");
    }
    Config("createUser noAuthUser");
    Config("createUser MD5_User MD5 md5password");
    Config("createUser MD5_DES_User MD5 md5password DES despassword");
    Config("createUser SHA_User SHA shapassword");
    Config("createUser SHA_DES_User SHA shapassword DES despassword");
    Config("rwuser noAuthUser noauth");
    Config("rwuser MD5_User auth");
    Config("rwuser MD5_DES_User priv");
    Config("rwuser SHA_User auth");
    Config("rwuser SHA_DES_User priv");
}

// The agent's transport, for loss, delay and the silence of a restart: its
// receive and send go through the hooks. Null when there is none.
netsnmp_transport* HookTransport()
{
    netsnmp_transport* transport = main_session ? snmp_sess_transport(snmp_sess_pointer(main_session)) : nullptr;
    if (!transport) return nullptr;
    g_rt.recv = transport->f_recv;
    g_rt.send = transport->f_send;
    transport->f_recv = RecvHook;
    transport->f_send = SendHook;
    return transport;
}

void InstallStopSignals()
{
    struct sigaction sa = {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    signal(SIGPIPE, SIG_IGN);
}

// Answers requests until a stop signal, restarting the device when it asks.
void ServeUntilStopped(Device& device, const SimOptions& opts)
{
    while (!g_stop) {
        agent_check_and_process(1);
        if (device.RestartPending()) {
            device.Restart(Clock::now());
            g_rt.lastLife = Clock::now();
            std::cout << kAppName << ": restarting, silent for " << opts.restartSeconds << " s" << std::endl;
        }
    }
}

int Run(const SimOptions& opts, const char* argv0)
{
    TempDir temp;
    const std::string dir = AgentDirectory(opts, temp);
    if (dir.empty() || !DropPersistedUsers(dir)) return 1;

    Device::Options dopts;
    dopts.seedPath = opts.seedFile.empty() ? DefaultSeed(argv0) : opts.seedFile;
    dopts.statePath = opts.stateFile.empty() ? dir + "/state.snmprec" : opts.stateFile;
    dopts.restartSeconds = opts.restartSeconds;
    if (opts.fdbEntries >= 0) {
        dopts.fdbEntries = opts.fdbEntries;
        dopts.qBridgeFdb = true;
    }
    Device device(dopts);
    try {
        device.Boot(Clock::now());
    } catch (const VnException& e) {
        std::cerr << kAppName << ": " << e.Message() << "\n";
        return 1;
    }
    g_rt.device = &device;
    g_rt.setLog = opts.setLog;
    g_rt.loss = opts.loss;
    g_rt.delayMs = opts.delayMs;
    g_rt.still = opts.still;
    g_rt.lastLife = Clock::now();

    const std::string listen = "udp:" + opts.address + ":" + std::to_string(opts.port);
    InitAgentLibrary(dir, listen);
    if (!RegisterHandlers()) {
        snmp_shutdown(kAppName);
        return 1;
    }
    ConfigureAccess(opts);
    init_snmp(kAppName);
    if (init_master_agent() != 0) {
        std::cerr << kAppName << ": cannot listen on " << listen << "\n";
        snmp_shutdown(kAppName);
        return 1;
    }
    netsnmp_transport* transport = HookTransport();
    if (!transport) {
        std::cerr << kAppName << ": no transport after start-up\n";
        snmp_shutdown(kAppName);
        return 1;
    }

    // A quarter-second tick drives the traffic simulation and bounds how long
    // a stop signal can wait for the blocking select.
    struct timeval quarter = {0, 250000};
    unsigned int tick = snmp_alarm_register_hr(quarter, SA_REPEAT, LifeTick, nullptr);
    InstallStopSignals();
    std::cout << kAppName << ": listening on " << listen << " (state " << dopts.statePath << ")" << std::endl;

    ServeUntilStopped(device, opts);

    snmp_alarm_unregister(tick);
    for (auto& d : g_delayed) snmp_alarm_unregister(d->alarm);
    g_delayed.clear();
    transport->f_recv = g_rt.recv;
    transport->f_send = g_rt.send;
    snmp_shutdown(kAppName);
    shutdown_agent();
    std::cout << kAppName << ": stopped" << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    SimOptions opts;
    try {
        opts = ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const VnException& e) {
        std::cerr << kAppName << ": " << e.Message() << "\nTry '" << kAppName << " --help'.\n";
        return 2;
    }
    if (opts.help) {
        std::cout << SimUsage();
        return 0;
    }
    return Run(opts, argv[0]);
}
