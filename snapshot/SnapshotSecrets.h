#pragma once
// The secrets a switch hands out when it is read: authentication keys of
// VRRP and of the authentication servers, member switch passwords, SNMP
// community names and the USM key-change columns. Which columns hold one is
// decided here, as data, and nowhere else. A snapshot meant to be shared is
// written with each secret's value replaced by kRedactedValue and the record
// marked `redacted`; restore never sends that text.
//
// Plain data; no SNMP, no widgets.

#include "SnapshotFile.h"

#include <string_view>

namespace snapshot {

// The value text a redacted secret is written as.
inline constexpr char kRedactedValue[] = "(REDACTED)";

// Column OIDs (without instance) whose values are secrets.
inline constexpr std::string_view kSecretColumns[] = {
    "1.3.6.1.2.1.68.1.3.1.10",         // VRRP: Auth Key
    "1.3.6.1.4.1.32473.12.3.2.4.1.3",  // RADIUS Server Key
    "1.3.6.1.4.1.32473.12.5.10.1.4",   // authentication server: Auth Key
    "1.3.6.1.4.1.32473.12.8.1.3.1.9",  // member switch: Password
    "1.3.6.1.6.3.18.1.1.1.2",          // SNMP community: Name
    "1.3.6.1.6.3.15.1.2.2.1.6",        // USM user: Authentication Key Change
    "1.3.6.1.6.3.15.1.2.2.1.7",        // USM user: Own Authentication Key Change
    "1.3.6.1.6.3.15.1.2.2.1.9",        // USM user: Privacy Key Change
    "1.3.6.1.6.3.15.1.2.2.1.10",       // USM user: Own Privacy Key Change
};

// True for a column OID listed above.
bool IsSecretColumn(std::string_view columnOid);

// True for a variable record of a secret column.
bool IsSecret(const Record& record);

// Replaces every secret's value with kRedactedValue and marks its record.
// Returns how many records it redacted.
int Redact(Snapshot& snapshot);

}  // namespace snapshot
