#pragma once
// The MIB-II system scalars every agent names itself by (1.3.6.1.2.1.1):
// what the start-up check compares with the switch, what a snapshot's
// header records and what tells whether an agent answers SNMPv2c. They are
// not the switch's own settings, so the descriptor catalogue (the tables the
// windows and the simulated switch are built from) does not list them.

#include "VnSNMPVarDef.h"

namespace VnMib {

// sysDescr, sysObjectID and sysUpTime, read-only, in that order.
extern const VnSNMPVarDef SystemIdentity[];

// The index of each scalar in SystemIdentity (and in a var list built from it).
enum SystemIdentityIndex : int { kSysDescr = 0, kSysObjectID = 1, kSysUpTime = 2 };

}  // namespace VnMib
