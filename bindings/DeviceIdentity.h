#pragma once
// Whether the agent that answers is this module's switch, from the two
// MIB-II system texts read at start-up. Plain functions over value texts, no
// widgets: the start-up check (mainwindow/DeviceIdentityCheck.h) reads the
// texts and shows the warning this decides on.
//
// The switch names itself by its sysObjectID, kSwitchObjectId. Any other
// answer (another sysObjectID, or none: "(NULL)" or empty) is another
// device, and the warning names it by its sysDescr and sysObjectID as
// received. sysDescr alone never makes a device the switch: another agent may
// describe itself with any text.

#include <cstddef>
#include <string>

namespace deviceidentity {

// The sysObjectID (1.3.6.1.2.1.1.2.0) of the VRQ-6402.
inline constexpr char kSwitchObjectId[] = "1.3.6.1.4.1.32473.10.64.2";

// Stands in the warning for a value the agent did not give.
inline constexpr char kNoValueText[] = "(none)";

// A sysDescr longer than this is cut (and ends in "...") in the warning.
inline constexpr size_t kDescriptionLimit = 200;

struct Verdict {
    bool warn = false;
    std::string text;  // the warning's text; empty without one
};

// The decision for an agent that answered with these value texts (as the
// request engine writes them: an OID in dotted decimal, "(NULL)" for none).
Verdict Judge(const std::string& sysObjectId, const std::string& sysDescr);

}  // namespace deviceidentity
