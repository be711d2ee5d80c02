/*
 * Checks the Ethernet profile and rule dialogs' inputs and decides which variable indexes one SET
 * leaves out. Each entry point returns either a refusal naming a message and a field, or a
 * decision with a leaveOut set and sometimes a rowStatus. Profile Set and Add share
 * ComposeMaskSend. Rule Add and Edit validate with ValidateEthernetRule before taking
 * EthernetRuleFieldMarks. Owner is left out of every send.
 */
#include "EthernetAclCheck.h"

namespace {

// The profile's combo boxes that a SET sends, with the message for one left
// without a selection (which would go out as 0).
struct MaskCombo {
    int index;
    const char* message;
};
constexpr MaskCombo kMaskCombos[] = {
    {EthMask::kUseVlan, "Use VLAN must be set."},     {EthMask::kMaskState, "MAC Address Mask State must be set."},
    {EthMask::kUse8021p, "Use 8021p must be set."},   {EthMask::kUseEtherType, "Use Ethernet Type must be set."},
    {EthMask::kRowStatus, "Row Status must be set."},
};

// Checks what a Set or Add of the profile sends besides Row Status and
// composes the mask marks.
AclDecision ComposeMaskSend(const EthernetMaskInput& in, bool rowStatusFromBox)
{
    if (in.Text(EthMask::kProfileId).empty())
        return AclDecision::Refuse(kAclMaskIdNotSet, FieldId(EthMask::kProfileId));
    for (const MaskCombo& c : kMaskCombos) {
        // Combos are checked in kMaskCombos order. Add passes false and skips Row Status, because
        // EthernetMaskAdd puts createAndGo on the decision instead.
        if (c.index == EthMask::kRowStatus && !rowStatusFromBox) continue;
        if (in.Text(c.index).empty()) return AclDecision::Refuse(c.message, FieldId(c.index));
    }
    AclDecision d;
    // Computed before the MAC checks so that a mask the state drops is not checked: with
    // "dst-mac-addr", only the destination mask must be a valid MAC text.
    d.leaveOut = EthernetMaskStateLeavesOut(in.Text(EthMask::kMaskState));
    for (int index : {EthMask::kSourceMask, EthMask::kDestinationMask}) {
        if (d.leaveOut.count(index)) continue;
        if (auto message = CheckMacText(in.Text(index))) return AclDecision::Refuse(*message, FieldId(index));
    }
    d.leaveOut.insert(EthMask::kOwner);
    return d;
}

// Inclusive: Range(1, 6) gives {1, 2, 3, 4, 5, 6}, and first > last gives an empty set.
std::set<int> Range(int first, int last)
{
    std::set<int> s;
    for (int i = first; i <= last; ++i) s.insert(i);
    return s;
}

}  // namespace

std::set<int> EthernetMaskStateLeavesOut(const std::string& maskState)
{
    if (maskState == "other") return {EthMask::kSourceMask, EthMask::kDestinationMask};
    if (maskState == "dst-mac-addr") return {EthMask::kSourceMask};
    if (maskState == "src-mac-addr") return {EthMask::kDestinationMask};
    return {};
}

AclDecision EthernetMaskSet(const EthernetMaskInput& in)
{
    // A destroy skips every combo and MAC check and goes down the delete path.
    if (in.Text(EthMask::kRowStatus) == "destroy") return EthernetMaskDelete(in);
    return ComposeMaskSend(in, true);
}

AclDecision EthernetMaskAdd(const EthernetMaskInput& in)
{
    AclDecision d = ComposeMaskSend(in, false);
    if (!d.Refused()) d.rowStatus = "createAndGo";
    return d;
}

AclDecision EthernetMaskDelete(const EthernetMaskInput& in)
{
    if (in.Text(EthMask::kProfileId).empty())
        return AclDecision::Refuse(kAclMaskIdNotSet, FieldId(EthMask::kProfileId));
    AclDecision d;
    // Range(kUseVlan, kUseEtherType) is 1 through 6, so with Owner (8) also out, only the ID (0)
    // and Row Status (7) are sent.
    d.leaveOut = Range(EthMask::kUseVlan, EthMask::kUseEtherType);
    d.leaveOut.insert(EthMask::kOwner);
    d.rowStatus = "destroy";
    return d;
}

AclDecision ValidateEthernetRule(const AclRuleInput& in)
{
    using namespace EthRule;
    if (in.Text(kProfileId).empty()) return AclDecision::Refuse(kAclMaskIdNotSet, FieldId(kProfileId));
    if (in.Text(kAccessId).empty()) return AclDecision::Refuse(kAclAccessIdNotSet, FieldId(kAccessId));
    for (int index : kTickedFields) {
        if (in.Ticked(index) && in.Text(index).empty())
            return AclDecision::Refuse(kAclEmptyCheckedField, FieldId(index));
    }
    for (int index : {kSourceMac, kDestinationMac}) {
        if (!in.Ticked(index)) continue;
        if (auto message = CheckMacText(in.Text(index))) return AclDecision::Refuse(*message, FieldId(index));
    }
    // Format checks apply only to ticked boxes, after the empty-text pass above. Priority is held
    // to 0..7 and replace DSCP to 0..63.
    if (in.Ticked(kEtherType) && !IsHexText(in.Text(kEtherType), 4))
        return AclDecision::Refuse(kAclInvalidEtherType, FieldId(kEtherType));
    if (in.Ticked(kPriority) && !IsIntInRange(in.Text(kPriority), 0, 7))
        return AclDecision::Refuse(kAclPriorityRange, FieldId(kPriority));
    if (in.Ticked(kReplaceDscp) && !IsIntInRange(in.Text(kReplaceDscp), 0, 63))
        return AclDecision::Refuse(kAclReplaceDscpRange, FieldId(kReplaceDscp));
    return {};
}

std::set<int> EthernetRuleFieldMarks(const AclRuleInput& in)
{
    using namespace EthRule;
    std::set<int> out;
    for (int index : kTickedFields) {
        if (!in.Ticked(index)) out.insert(index);
    }
    // When PriorityFieldsLeftOut says so, from the Enable Priority tick and text and the selected
    // row's cell, Priority and Replace Priority drop out together.
    if (PriorityFieldsLeftOut(in.Ticked(kEnablePriority), in.Text(kEnablePriority), in.rowSelected,
                              in.SelectedCell(kEnablePriority))) {
        out.insert(kPriority);
        out.insert(kReplacePriority);
    }
    return out;
}

AclDecision EthernetRuleAdd(const AclRuleInput& in)
{
    using namespace EthRule;
    // Runs before the field checks, so two ticked ports are refused however the fields stand. This
    // refusal names no field.
    if (CountTicked(in.ports) >= 2) return AclDecision::Refuse(kAclOnePortOnly);
    AclDecision d = ValidateEthernetRule(in);
    if (d.Refused()) return d;
    if (HasRowWithKeys(in.rowKeys, in.Text(kProfileId), in.Text(kAccessId)))
        return AclDecision::Refuse(kEthRuleDuplicate, FieldId(kProfileId));
    if (!in.Ticked(kRowStatus) || in.Text(kRowStatus) != "createAndGo")
        return AclDecision::Refuse(kEthRuleRowStateForAdd, FieldId(kRowStatus));
    // kPort has no check box, so Add always sends the port list.
    d.leaveOut = EthernetRuleFieldMarks(in);
    d.leaveOut.insert(kOwner);
    return d;
}

AclDecision EthernetRuleEdit(const AclRuleInput& in)
{
    using namespace EthRule;
    AclDecision d = ValidateEthernetRule(in);
    if (d.Refused()) return d;
    // Range(kVlan, kPort) is 2 through 13; with Owner (15) also out, only the keys (0, 1) and Row
    // Status (14) go out.
    if (in.Ticked(kRowStatus) && in.Text(kRowStatus) == "destroy") {
        d.leaveOut = Range(kVlan, kPort);
        d.leaveOut.insert(kOwner);
        return d;
    }
    d.leaveOut = EthernetRuleFieldMarks(in);
    // Edit never sends the port list.
    d.leaveOut.insert(kPort);
    d.leaveOut.insert(kOwner);
    return d;
}

AclDecision EthernetRuleDelete()
{
    using namespace EthRule;
    AclDecision d;
    d.leaveOut = Range(kVlan, kPort);
    d.leaveOut.insert(kOwner);
    d.rowStatus = "destroy";
    return d;
}
