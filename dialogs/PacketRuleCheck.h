#pragma once
// The packet-content rule dialog's checks and send composition, as plain
// functions over its field texts and ticks. A rule matches up to two 16-byte
// windows of a frame's first 80 bytes, each typed as 32 hex digits.

#include "AclRuleSupport.h"

#include <set>
#include <string>

// Var indexes of the rule table 1.3.6.1.4.1.32473.12.9.2.3.1.
namespace PacketRule {
constexpr int kProfileId = 0;
constexpr int kAccessId = 1;
constexpr int kFirstGroup = 2;  // offsets 0 to 15
constexpr int kLastGroup = 6;   // offsets 64 to 79
constexpr int kEnablePriority = 7;
constexpr int kPriority = 8;
constexpr int kReplacePriority = 9;
constexpr int kEnableReplaceDscp = 10;
constexpr int kReplaceDscp = 11;
constexpr int kPermit = 12;
constexpr int kPort = 13;
constexpr int kRowStatus = 14;
constexpr int kOwner = 15;
constexpr int kCount = 16;
// The twelve variables with a field check box.
inline constexpr int kTickedFields[] = {
    2, 3, 4, 5, 6, kEnablePriority, kPriority, kReplacePriority, kEnableReplaceDscp, kReplaceDscp, kPermit, kRowStatus};
}  // namespace PacketRule

inline constexpr const char* kPacketProfileIdNotSet = "Profile ID must be set.";
inline constexpr const char* kPacketAccessIdNotSet = "Access ID must be set.";
inline constexpr const char* kPacketDuplicate =
    "There is already a record with the same Profile ID and Access ID. Please modified eithor of them.";
inline constexpr const char* kPacketRowStateForAdd = "Row State must be createAndGo.";
inline constexpr const char* kPacketTooManyGroups = "Packet(s) Offset can not over two groups.";
// The group that matches nothing.
inline constexpr const char* kPacketEmptyGroup = "00000000000000000000000000000000";

// "Packet(s) Offset [0 to 15] can not contain invalid character(s)." and its
// twins, for the group variable 2 to 6.
std::string PacketOffsetMessage(int groupIndex);
// A group's text must be exactly 32 hex digits, either case.
bool IsPacketOffsetText(const std::string& text);
// Ticked groups whose text is neither empty nor the 32 zeros.
int CountPacketOffsetGroups(const AclRuleInput& in);
// Add: both keys, no row with the same keys, Row Status "createAndGo" (it
// is always sent, so its value is checked ticked or not), at most two
// groups, every ticked group 32 hex digits.
AclDecision PacketRuleAdd(const AclRuleInput& in);
// Edit: both keys; Row Status "destroy" ticked sends only Row Status;
// otherwise as Add's group checks, Row Status only when ticked.
AclDecision PacketRuleEdit(const AclRuleInput& in);
// Delete: Row Status "destroy" for the row in the key boxes.
AclDecision PacketRuleDelete();
