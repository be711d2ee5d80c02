#pragma once
// Small helpers shared by the engine tests.

#include "SnmpSession.h"
#include "VnSNMPRequest.h"
#include "VnValueCodec.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Runs the Qt event loop (and so the event pump) until pred() or timeout.
inline bool RunEventsUntil(const std::function<bool()>& pred, int timeoutMs)
{
    if (pred()) return true;
    QEventLoop loop;
    QTimer check;  // the loop sleeps in the dispatcher between checks
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (pred() || clock.elapsed() >= timeoutMs) loop.quit();
    });
    check.start(2);
    loop.exec();
    return pred();
}

// A descriptor record with only the fields the engine looks at.
inline VnSNMPVarDef Def(const char* oid, uint32_t type, int32_t flags, const char* readExpr = nullptr,
                        const char* writeExpr = nullptr)
{
    return VnSNMPVarDef{oid, oid, type, flags, nullptr, readExpr, writeExpr, nullptr, nullptr, nullptr};
}

inline const VnSNMPVarDef kEnd{nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// A var list built from records (the terminator is added here).
inline VnSNMPVarList MakeList(std::vector<VnSNMPVarDef> defs, VnKind kind, int32_t keyCount)
{
    defs.push_back(kEnd);
    return VnSNMPVarList(defs.data(), kind, keyCount);
}

// SNMP settings of a test: version and the SNMPv3 user, if any.
struct Credentials {
    const char* name;
    uint8_t version;
    const char* readCommunity;
    const char* user;
    int level;
    int auth;
    const char* authPass;
    int priv;
    const char* privPass;
};

inline void PrintTo(const Credentials& c, std::ostream* os)
{
    *os << c.name;
}

inline void Apply(VnSNMPRequest& req, uint16_t port, const Credentials& c)
{
    req.device.address = "127.0.0.1";
    req.device.port = port;
    req.security.version = VersionFromNumber(c.version);
    if (c.readCommunity) req.security.readCommunity = c.readCommunity;
    if (c.version == 3) {
        req.security.securityModel = 3;
        req.security.securityName = c.user;
        req.security.securityLevel = c.level;
        req.security.authProtocol = c.auth;
        req.security.authPassword = c.authPass ? c.authPass : "";
        req.security.privProtocol = c.priv;
        req.security.privPassword = c.privPass ? c.privPass : "";
    }
}

// Completion that records what it was given.
struct CompletionLog {
    int calls = 0;
    VnSNMPError last;
    std::vector<std::vector<std::string>> rows;  // value texts of each delivered row

    static void Record(void* context, const VnSNMPError& error, VnSNMPVarList& list)
    {
        auto* self = static_cast<CompletionLog*>(context);
        ++self->calls;
        self->last = error;
        if (error.code == 0 && !error.done) {
            std::vector<std::string> row;
            for (int i = 0; i < list.Count(); ++i) row.push_back(list.Entry(i).value);
            self->rows.push_back(row);
        }
    }
};

// Walks a table with the blocking Fetch; returns the value texts of each row.
inline std::vector<std::vector<std::string>> WalkBlocking(VnSNMPRequest& req, int maxRows = 100000)
{
    std::vector<std::vector<std::string>> rows;
    bool first = true;
    while (static_cast<int>(rows.size()) < maxRows && req.Fetch(first)) {
        first = false;
        std::vector<std::string> row;
        for (int i = 0; i < req.varList.Count(); ++i) row.push_back(req.varList.Entry(i).value);
        rows.push_back(row);
    }
    return rows;
}

// Walks a table asynchronously, continuing from each completion; returns the
// log once the walk is done or the time is up.
struct AsyncWalk {
    VnSNMPRequest* req = nullptr;
    CompletionLog log;
    bool finished = false;

    static void Step(void* context, const VnSNMPError& error, VnSNMPVarList& list)
    {
        auto* self = static_cast<AsyncWalk*>(context);
        CompletionLog::Record(&self->log, error, list);
        if (error.done)
            self->finished = true;
        else
            self->req->FetchAsync(&AsyncWalk::Step, self, false);
    }

    bool Run(VnSNMPRequest& r, int timeoutMs)
    {
        req = &r;
        r.FetchAsync(&AsyncWalk::Step, this, true);
        return RunEventsUntil([this] { return finished; }, timeoutMs);
    }
};
