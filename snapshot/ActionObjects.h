#pragma once
// Variables that start something rather than hold a setting: writing one
// saves, reboots, resets, clears counters, loads a file or a certificate,
// starts a test, restarts a port's authentication or protocol, or moves an
// SNMP spin lock or key. They have no value to put back: a snapshot never
// reads them, a comparison never sees them, and a restore never writes them,
// whatever a snapshot file says. The one list of them; the README lists the
// same.
//
// Plain data; no SNMP, no widgets.

#include <span>
#include <string_view>

namespace snapshot {

// An action object: an object (a scalar without ".0", or a column) or a
// whole table or group, and what writing it does.
struct ActionObject {
    const char* oid;
    const char* what;
};

// Every action object, in OID order.
std::span<const ActionObject> ActionObjects();

// True when `oid` (a variable's OID, with or without its instance and a
// leading dot) is one of these objects or lies below one of them.
bool IsActionObject(std::string_view oid);

}  // namespace snapshot
