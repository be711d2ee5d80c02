#pragma once
// The Ethernet profile and rule dialogs' checks and send composition, as
// plain functions: the dialog's field texts and ticks in, the message to show
// or the variables to leave out of the one SET out.

#include "AclRuleSupport.h"

#include <set>
#include <string>
#include <vector>

// ---- profiles (masks) -------------------------------------------------------
// Var indexes of the profile table 1.3.6.1.4.1.32473.12.9.1.1.1.
namespace EthMask {
constexpr int kProfileId = 0;
constexpr int kUseVlan = 1;
constexpr int kMaskState = 2;
constexpr int kSourceMask = 3;
constexpr int kDestinationMask = 4;
constexpr int kUse8021p = 5;
constexpr int kUseEtherType = 6;
constexpr int kRowStatus = 7;
constexpr int kOwner = 8;
constexpr int kCount = 9;
}  // namespace EthMask

inline constexpr const char* kAclMaskIdNotSet = "Mask ID must be set.";

// The profile dialog's fields by var index (combo boxes: the label shown,
// "" without selection).
struct EthernetMaskInput {
    std::vector<std::string> text = std::vector<std::string>(EthMask::kCount);

    const std::string& Text(int index) const { return text.at(static_cast<size_t>(index)); }
    EthernetMaskInput& Field(int index, std::string value)
    {
        text.at(static_cast<size_t>(index)) = std::move(value);
        return *this;
    }
};

// Which masks the mask state keeps: "other" leaves out both, "dst-mac-addr"
// the source mask, "src-mac-addr" the destination mask; anything else sends
// both.
std::set<int> EthernetMaskStateLeavesOut(const std::string& maskState);
// Set: change the profile in the ID box; with Row Status "destroy" only Row
// Status goes out.
AclDecision EthernetMaskSet(const EthernetMaskInput& in);
// Add: create the profile with "createAndGo".
AclDecision EthernetMaskAdd(const EthernetMaskInput& in);
// Delete: Row Status "destroy" for the profile in the ID box, nothing else.
AclDecision EthernetMaskDelete(const EthernetMaskInput& in);

// ---- rules ------------------------------------------------------------------
// Var indexes of the rule table 1.3.6.1.4.1.32473.12.9.2.1.1.
namespace EthRule {
constexpr int kProfileId = 0;
constexpr int kAccessId = 1;
constexpr int kVlan = 2;
constexpr int kSourceMac = 3;
constexpr int kDestinationMac = 4;
constexpr int k8021p = 5;
constexpr int kEtherType = 6;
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
// The variables with a field check box, in the order they are checked.
inline constexpr int kTickedFields[] = {
    kVlan,     kSourceMac,       kDestinationMac,    k8021p,       kEtherType, kEnablePriority,
    kPriority, kReplacePriority, kEnableReplaceDscp, kReplaceDscp, kPermit,    kRowStatus};
}  // namespace EthRule

inline constexpr const char* kAclAccessIdNotSet = "Access ID must be set.";
inline constexpr const char* kEthRuleDuplicate =
    "Has already a record with the same Mask ID and Access ID. Please change eithor of them.";
inline constexpr const char* kEthRuleRowStateForAdd = "Row State must be checked and set to createAndGo.";

// The field checks of Edit and Add, in their order; an empty message passes.
AclDecision ValidateEthernetRule(const AclRuleInput& in);
// Field marks and the priority rule: what a SET of the rule leaves out
// besides what the operation adds.
std::set<int> EthernetRuleFieldMarks(const AclRuleInput& in);
// Add: one port at most (checked before anything else), the field checks,
// no row with the same keys, Row Status ticked and "createAndGo".
AclDecision EthernetRuleAdd(const AclRuleInput& in);
// Edit: the field checks; Row Status "destroy" ticked sends only Row Status;
// otherwise the ticked fields without the port list.
AclDecision EthernetRuleEdit(const AclRuleInput& in);
// Delete: Row Status "destroy" for the row in the key boxes.
AclDecision EthernetRuleDelete();
