#include "ActionObjects.h"

#include <array>

namespace snapshot {

namespace {

// Scalars and columns (their OIDs without an instance) and whole tables, as
// OID prefixes that end at a sub-identifier.
constexpr std::array<std::string_view, 20> kActionObjects = {
    "1.3.6.1.4.1.32473.12.1.2.6",         // Save Config
    "1.3.6.1.4.1.32473.12.1.2.3",         // System Reset (reboot)
    "1.3.6.1.4.1.32473.11.64.1.2.1.2.8",  // Clean All Statistic Counter
    "1.3.6.1.4.1.32473.12.1.2.1",         // the file-transfer table
    "1.3.6.1.4.1.32473.12.7.2.4",         // certificate load (Certificate File Control)
    "1.3.6.1.2.1.80.1.2",                 // ping test control table
    "1.3.6.1.2.1.81.1.2",                 // trace-route test control table
    "1.0.8802.1.1.1.1.1.2.1.4",           // 802.1X port Initialize
    "1.0.8802.1.1.1.1.1.2.1.5",           // 802.1X port Reauthenticate
    "1.3.6.1.2.1.17.2.19.1.1",            // STP port protocol migration
    "1.3.6.1.4.1.32473.12.15.2.4.1.6",    // MSTP port migration
    "1.3.6.1.6.3.1.1.6.1",                // snmpSetSerialNo
    "1.3.6.1.6.3.12.1.1",                 // Target Spin Lock
    "1.3.6.1.6.3.15.1.2.1",               // usmUserSpinLock
    "1.3.6.1.6.3.16.1.5.1",               // vacmViewSpinLock
    "1.3.6.1.6.3.15.1.2.2.1.4",           // Clone From
    "1.3.6.1.6.3.15.1.2.2.1.6",           // Authentication Key Change
    "1.3.6.1.6.3.15.1.2.2.1.7",           // Own Authentication Key Change
    "1.3.6.1.6.3.15.1.2.2.1.9",           // Privacy Key Change
    "1.3.6.1.6.3.15.1.2.2.1.10",          // Own Privacy Key Change
};

bool StartsWithSubIds(std::string_view oid, std::string_view prefix)
{
    if (oid.size() < prefix.size() || oid.substr(0, prefix.size()) != prefix) return false;
    return oid.size() == prefix.size() || oid[prefix.size()] == '.';
}

}  // namespace

bool IsActionObject(std::string_view oid)
{
    if (!oid.empty() && oid.front() == '.') oid.remove_prefix(1);
    for (std::string_view prefix : kActionObjects)
        if (StartsWithSubIds(oid, prefix)) return true;
    return false;
}

}  // namespace snapshot
