#pragma once
// The IP ACL profile and rule dialogs' checks and send composition, as plain
// functions: the dialog's field texts and ticks in, the message to show or
// the variables to leave out of the one SET out.

#include "AclRuleSupport.h"

#include <set>
#include <string>
#include <vector>

// ---- profiles (masks), table 1.3.6.1.4.1.32473.12.9.1.2.1 ---------------------
namespace IpMask {
constexpr int kProfileId = 0;
constexpr int kUseVlan = 1;
constexpr int kMaskState = 2;
constexpr int kSourceMask = 3;
constexpr int kDestinationMask = 4;
constexpr int kUseDscp = 5;
constexpr int kProtocolType = 6;
constexpr int kIcmpOption = 7;
constexpr int kIgmpOption = 8;
constexpr int kTcpOption = 9;
constexpr int kUdpOption = 10;
constexpr int kSourcePortMask = 11;
constexpr int kDestinationPortMask = 12;
constexpr int kTcpFlagBit = 13;
constexpr int kTcpFlagBitMask = 14;
constexpr int kProtoIdOption = 15;
constexpr int kProtoId = 16;
constexpr int kProtoIdMask = 17;
constexpr int kRowStatus = 18;
constexpr int kOwner = 19;
constexpr int kCount = 20;
// The variables shown in combo boxes: one left without a selection is not sent.
inline constexpr int kComboFields[] = {kUseVlan,   kMaskState, kUseDscp,    kProtocolType,  kIcmpOption, kIgmpOption,
                                       kTcpOption, kUdpOption, kTcpFlagBit, kProtoIdOption, kRowStatus};
}  // namespace IpMask

inline constexpr const char* kIpMaskIdNotSet = "IP Mask ID must be set.";
inline constexpr const char* kIpMaskInvalidIp = "Please input a valid IP";
inline constexpr const char* kIpMaskInvalidMask = "Invalid Mask!";
inline constexpr const char* kIpMaskInvalidValue = "Please input a valid value";
inline constexpr const char* kIpMaskDuplicate =
    "There is already a record with the same IP Mask ID. Please modified it.";
inline constexpr const char* kIpMaskRowStatusForAdd = "Row Status must be createAndGo.";

// The profile dialog's fields by var index (combo boxes: the label shown,
// "" without a selection) and the IDs of the listed profiles.
struct IpMaskInput {
    std::vector<std::string> text = std::vector<std::string>(IpMask::kCount);
    std::vector<std::string> listedIds;

    const std::string& Text(int index) const { return text.at(static_cast<size_t>(index)); }
    IpMaskInput& Field(int index, std::string value)
    {
        text.at(static_cast<size_t>(index)) = std::move(value);
        return *this;
    }
};

// The checks of Set and Add, in their order; an empty message passes.
AclDecision ValidateIpMask(const IpMaskInput& in);
// What a Set or Add of the profile leaves out:
// - the address masks the mask state does not name;
// - the port masks no TCP or UDP option names ("dst-addr" the destination
//   mask, "src-addr" the source mask, "dst-src-addr" both);
// - the TCP flag-bit mask unless TCP Flag Bit is "enable", the protocol ID
//   mask unless Proto ID Option is "enable";
// - the options and masks of the protocols the protocol type does not
//   select (tcp keeps its option, both port masks, the flag bit and its
//   mask; udp its option and the port masks; icmp and igmp their option;
//   protocolId the protocol ID option, ID and mask; "none" none of them),
//   and a TCP or UDP option "other" of its own protocol;
// - empty masks and an empty protocol ID, combo boxes without a selection,
//   and Owner (read-only).
std::set<int> IpMaskSendMarks(const IpMaskInput& in);
// Set: the checks; Row Status "destroy" deletes; otherwise the marks.
AclDecision IpMaskSet(const IpMaskInput& in);
// Add: the checks, no listed profile with the ID, Row Status "createAndGo".
AclDecision IpMaskAdd(const IpMaskInput& in);
// Delete: Row Status "destroy" alone for the profile in the ID box.
AclDecision IpMaskDelete(const IpMaskInput& in);

// ---- rules, table 1.3.6.1.4.1.32473.12.9.2.2.1 ---------------------------------
namespace IpRule {
constexpr int kProfileId = 0;
constexpr int kAccessId = 1;
constexpr int kVlan = 2;
constexpr int kSourceIp = 3;
constexpr int kDestinationIp = 4;
constexpr int kDscp = 5;
constexpr int kProtocol = 6;
constexpr int kType = 7;
constexpr int kCode = 8;
constexpr int kSourcePort = 9;
constexpr int kDestinationPort = 10;
constexpr int kFlagBits = 11;
constexpr int kProtoId = 12;
constexpr int kUserMask = 13;
constexpr int kEnablePriority = 14;
constexpr int kPriority = 15;
constexpr int kReplacePriority = 16;
constexpr int kEnableReplaceDscp = 17;
constexpr int kReplaceDscp = 18;
constexpr int kPermit = 19;
constexpr int kPort = 20;
constexpr int kRowStatus = 21;
constexpr int kOwner = 22;
constexpr int kCount = 23;
// The port list is bound to the first 32 of the selector's boxes.
constexpr int kBoundPorts = 32;
// The fields whose empty text is refused when ticked, in their order (the
// VLAN box is not among them).
inline constexpr int kCheckedFields[] = {
    kSourceIp,          kDestinationIp, kDscp,    kProtocol, kType,           kCode,     kSourcePort,
    kDestinationPort,   kFlagBits,      kProtoId, kUserMask, kEnablePriority, kPriority, kReplacePriority,
    kEnableReplaceDscp, kReplaceDscp,   kPermit,  kRowStatus};
// Every variable with a field check box.
inline constexpr int kTickedFields[] = {kVlan,
                                        kSourceIp,
                                        kDestinationIp,
                                        kDscp,
                                        kProtocol,
                                        kType,
                                        kCode,
                                        kSourcePort,
                                        kDestinationPort,
                                        kFlagBits,
                                        kProtoId,
                                        kUserMask,
                                        kEnablePriority,
                                        kPriority,
                                        kReplacePriority,
                                        kEnableReplaceDscp,
                                        kReplaceDscp,
                                        kPermit,
                                        kRowStatus};
}  // namespace IpRule

inline constexpr const char* kIpRuleIdNotSet = "IP Rule ID must be set.";
inline constexpr const char* kIpRuleAccessIdNotSet = "IP Rule Access ID must be set.";
inline constexpr const char* kIpRuleEmptyCheckedField = "Some checked field is empty";
inline constexpr const char* kIpRuleInvalidIp = "Please input a valid ip";
inline constexpr const char* kIpRuleInvalidUserMask = "Invalid UserMask";
inline constexpr const char* kIpRuleDuplicate =
    "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.";
inline constexpr const char* kIpRuleRowStateForAdd = "Row State must be checked and set to createAndGo.";

// The protocol rule: the rule columns the protocol shown in the rule's
// Protocol box ("none", "icmp", "igmp", "tcp", "udp", "protocolId") does not
// use. Type goes with icmp and igmp, Code with icmp; the source and
// destination ports with tcp and udp; the flag bits with tcp; the protocol
// ID and the user mask (a mask over the protocol ID's payload) with
// protocolId. No protocol, or one of another name, uses none of them. The
// Protocol column itself is read-only (the profile decides it) and is always
// left out.
std::set<int> IpRuleProtocolLeavesOut(const std::string& protocol);
// The checks of Edit and Add, in their order; an empty message passes.
AclDecision ValidateIpRule(const AclRuleInput& in);
// Unticked fields, the protocol rule and the priority rule.
std::set<int> IpRuleFieldMarks(const AclRuleInput& in);
// Add: at most one of the bound ports ticked, the checks, no row with both
// keys, Row Status ticked and "createAndGo"; the port list is sent.
AclDecision IpRuleAdd(const AclRuleInput& in);
// Edit: the checks; Row Status "destroy" ticked sends Row Status alone;
// otherwise the ticked fields without the port list.
AclDecision IpRuleEdit(const AclRuleInput& in);
// Delete: Row Status "destroy" for the row in the key boxes.
AclDecision IpRuleDelete();
