#include "ActionObjects.h"

namespace snapshot {

namespace {

// In OID order. Each is written to start something, not to keep a value:
// replayed from a backup it would save, restart, transfer or test again.
constexpr ActionObject kActionObjects[] = {
    {"1.0.8802.1.1.1.1.1.2.1.4", "802.1X port initialise (dot1xPaePortInitialize)"},
    {"1.0.8802.1.1.1.1.1.2.1.5", "802.1X port reauthenticate (dot1xPaePortReauthenticate)"},
    {"1.3.6.1.2.1.17.2.19.1.1", "spanning-tree protocol migration (dot1dStpPortProtocolMigration)"},
    {"1.3.6.1.2.1.80.1.2", "ping test control (pingCtlTable)"},
    {"1.3.6.1.2.1.81.1.2", "trace-route test control (traceRouteCtlTable)"},
    {"1.3.6.1.4.1.32473.11.64.1.2.1.2.8", "clear counters (Clean All Statistic Counter)"},
    {"1.3.6.1.4.1.32473.12.1.2.1", "the file-transfer table (firmware and configuration up- and download)"},
    {"1.3.6.1.4.1.32473.12.1.2.3", "restart (System Reset)"},
    {"1.3.6.1.4.1.32473.12.1.2.6", "save the running configuration (Save Config)"},
    {"1.3.6.1.4.1.32473.12.7.2.4", "certificate load (Certificate File Control)"},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.6", "spanning-tree protocol migration (MSTP Port Migration)"},
    {"1.3.6.1.6.3.1.1.6.1", "SNMP spin lock (snmpSetSerialNo)"},
    {"1.3.6.1.6.3.12.1.1", "SNMP spin lock (snmpTargetSpinLock)"},
    {"1.3.6.1.6.3.15.1.2.1", "SNMP spin lock (usmUserSpinLock)"},
    {"1.3.6.1.6.3.15.1.2.2.1.4", "SNMPv3 user clone (usmUserCloneFrom)"},
    {"1.3.6.1.6.3.15.1.2.2.1.6", "SNMPv3 key change (usmUserAuthKeyChange)"},
    {"1.3.6.1.6.3.15.1.2.2.1.7", "SNMPv3 key change (usmUserOwnAuthKeyChange)"},
    {"1.3.6.1.6.3.15.1.2.2.1.9", "SNMPv3 key change (usmUserPrivKeyChange)"},
    {"1.3.6.1.6.3.15.1.2.2.1.10", "SNMPv3 key change (usmUserOwnPrivKeyChange)"},
    {"1.3.6.1.6.3.16.1.5.1", "SNMP spin lock (vacmViewSpinLock)"},
};

// Whether `oid` is `prefix` or lies below it: the prefix ends at a
// sub-identifier, so "1.2.30" is not below "1.2.3".
bool AtOrBelow(std::string_view oid, std::string_view prefix)
{
    if (oid.size() < prefix.size() || oid.substr(0, prefix.size()) != prefix) return false;
    return oid.size() == prefix.size() || oid[prefix.size()] == '.';
}

}  // namespace

std::span<const ActionObject> ActionObjects()
{
    return kActionObjects;
}

bool IsActionObject(std::string_view oid)
{
    if (!oid.empty() && oid.front() == '.') oid.remove_prefix(1);
    for (const ActionObject& a : kActionObjects)
        if (AtOrBelow(oid, a.oid)) return true;
    return false;
}

}  // namespace snapshot
