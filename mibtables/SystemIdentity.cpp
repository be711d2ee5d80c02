/*
 * Defines the read-only sysDescr, sysObjectID and sysUpTime descriptors, in the order the header's
 * index enum expects, ended by kEndOfTable.
 */
#include "SystemIdentity.h"

#include "MibTableDefs.h"

namespace VnMib {

constinit const VnSNMPVarDef SystemIdentity[] = {
    Var("1.3.6.1.2.1.1.1", "sysDescr", VnType::DisplayStr, VnFlag::Read),
    Var("1.3.6.1.2.1.1.2", "sysObjectID", VnType::ObjectId, VnFlag::Read),
    Var("1.3.6.1.2.1.1.3", "sysUpTime", VnType::TimeTicks, VnFlag::Read),
    kEndOfTable,
};

}  // namespace VnMib
