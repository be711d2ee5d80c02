#pragma once
// The Q-BRIDGE VLAN rules of the simulated switch, beyond what one column's
// description can say: a static VLAN's untagged ports are among its egress
// ports, its forbidden ports are none of them, and a port's PVID
// (dot1qPvid, writable) names a VLAN that exists once the SET is done. A SET
// that breaks a rule is refused with inconsistentValue at the varbind that
// broke it, before anything changes. The current VLAN table follows the
// static one (SyncCurrentVlans in SimStandard).

#include "SimModel.h"

#include <vector>

namespace vrqsim {

namespace VlanOid {
extern const Oid PortVlanEntry;  // 1.3.6.1.2.1.17.7.1.4.5.1 (dot1qPvid is column 1)
}  // namespace VlanOid

// Describes dot1qPvid: writable, Gauge32, 1 to 4094, for the ports that exist.
void DescribeVlanPorts(Model& model);

// The rules above over the rows a SET touches, judged on what the rows hold
// once the SET is done (rows it creates start with empty port lists).
// Called after the model's own validation has passed.
Model::SetError CheckVlanRules(const Model& model, const std::vector<Model::VarBind>& vbs);

}  // namespace vrqsim
