#pragma once
// Small builders of snapshot records for the tests that need no agent, and
// one SET the way a window sends it, for the tests that change the device.

#include "SnapshotFile.h"
#include "VnSNMPRequest.h"

#include <string>
#include <vector>

namespace snaptest {

inline snapshot::Record Var(std::vector<std::string> menu, int page, std::string instance, std::string label,
                            std::string column, std::string value, std::string access = "readwrite",
                            std::vector<std::string> keys = {})
{
    snapshot::Record r;
    r.menu = std::move(menu);
    r.window = r.menu.back() + " : 192.0.2.1";
    r.page = page;
    r.keys = std::move(keys);
    r.instance = std::move(instance);
    r.label = std::move(label);
    r.oid = column + "." + r.instance;
    r.type = "integer";
    r.access = std::move(access);
    r.kind = snapshot::KindOfAccess(r.access);
    r.value = std::move(value);
    return r;
}

inline snapshot::Record PageEnd(std::vector<std::string> menu, int page, int rows, std::string error = {}, int code = 0)
{
    snapshot::Record r;
    r.menu = std::move(menu);
    r.window = r.menu.back() + " : 192.0.2.1";
    r.page = page;
    r.isPage = true;
    r.rows = rows;
    r.error = std::move(error);
    r.code = code;
    return r;
}

inline snapshot::Snapshot Make(std::vector<snapshot::Record> records)
{
    snapshot::Snapshot s;
    s.header.address = "192.0.2.1";
    s.header.sysDescr = "VRQ-6402";
    s.header.sysObjectID = "1.3.6.1.4.1.32473.10.64.2";
    s.header.sysUpTime = "0:01:00.00";
    s.header.taken = "2024-05-01T12:00:00Z";
    s.header.seconds = 0.25;
    s.records = std::move(records);
    return s;
}

// One value written with the process-wide session settings; the value text
// is sent as the type's raw form (no option list).
inline void SetOnDevice(const std::string& oid, uint32_t type, const std::string& value)
{
    const VnSNMPVarDef table[] = {
        {"", "x", type, VnFlag::ReadWrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}};
    VnSNMPRequest request;
    request.varList = VnSNMPVarList(table, VnKind::MVT_SV, 0);
    request.varList.Entry(0).oid = oid;
    request.varList.Entry(0).value = value;
    request.SetValues(false);
}

}  // namespace snaptest
