#pragma once
// Variables that start something rather than hold a setting: writing one
// saves, reboots, resets, clears counters, loads a file or a certificate,
// starts a test, restarts a port's authentication or protocol, or moves an
// SNMP spin lock or key. They have no value to put back, and a restore never
// writes them, whatever a snapshot file says.

#include <string>
#include <string_view>

namespace snapshot {

// True when `oid` (a variable's OID, with or without its instance) is one of
// these variables or lies in one of these tables.
bool IsActionObject(std::string_view oid);

}  // namespace snapshot
