#include "EthernetAclCheck.h"

namespace {

// The profile's combo boxes that a SET sends, with the message for one left
// without a selection (which would go out as 0).
struct MaskCombo {
    int index;
    const char* message;
    const char* control;
};
constexpr MaskCombo kMaskCombos[] = {
    {EthMask::kUseVlan, "Use VLAN must be set.", "UseVLanComBo"},
    {EthMask::kMaskState, "MAC Address Mask State must be set.", "MacMaskStateComBo"},
    {EthMask::kUse8021p, "Use 8021p must be set.", "Use8021pComBo"},
    {EthMask::kUseEtherType, "Use Ethernet Type must be set.", "UseEthTypeCombo"},
    {EthMask::kRowStatus, "Row Status must be set.", "RowStatusComBo"},
};

// Checks what a Set or Add of the profile sends besides Row Status and
// composes the mask marks.
AclDecision ComposeMaskSend(const EthernetMaskInput& in, bool rowStatusFromBox)
{
    if (in.Text(EthMask::kProfileId).empty()) return AclDecision::Refuse(kAclMaskIdNotSet, "IDEdit");
    for (const MaskCombo& c : kMaskCombos) {
        if (c.index == EthMask::kRowStatus && !rowStatusFromBox) continue;
        if (in.Text(c.index).empty()) return AclDecision::Refuse(c.message, c.control);
    }
    AclDecision d;
    d.leaveOut = EthernetMaskStateLeavesOut(in.Text(EthMask::kMaskState));
    const std::pair<int, const char*> masks[] = {{EthMask::kSourceMask, "MacAddMaskSourceEdit"},
                                                 {EthMask::kDestinationMask, "MacMaskDstEdit"}};
    for (const auto& [index, control] : masks) {
        if (d.leaveOut.count(index)) continue;
        if (auto message = CheckMacText(in.Text(index))) return AclDecision::Refuse(*message, control);
    }
    d.leaveOut.insert(EthMask::kOwner);
    return d;
}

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
    if (in.Text(EthMask::kProfileId).empty()) return AclDecision::Refuse(kAclMaskIdNotSet, "IDEdit");
    AclDecision d;
    d.leaveOut = Range(EthMask::kUseVlan, EthMask::kUseEtherType);
    d.leaveOut.insert(EthMask::kOwner);
    d.rowStatus = "destroy";
    return d;
}

namespace EthRule {
const char* const kControlNames[kCount] = {
    "MaskIDEdit",
    "AccessEdit",
    "VlanRuleEdit",
    "SourceMACEdit",
    "DestMACEdit",
    "IEEE8021pEdit",
    "EthTypeEdit",
    "EnablePriorityComboBox",
    "PriorityEdit",
    "ReplacePriorityComboBox",
    "EnableReplaceDSCPCBox",
    "ReplaceDSCPEdit",
    "PermitComboBox",
    "",
    "RowComboBox",
    "ST_Ower",
};
}  // namespace EthRule

AclDecision ValidateEthernetRule(const AclRuleInput& in)
{
    using namespace EthRule;
    if (in.Text(kProfileId).empty()) return AclDecision::Refuse(kAclMaskIdNotSet, kControlNames[kProfileId]);
    if (in.Text(kAccessId).empty()) return AclDecision::Refuse(kAclAccessIdNotSet, kControlNames[kAccessId]);
    for (int index : kTickedFields) {
        if (in.Ticked(index) && in.Text(index).empty())
            return AclDecision::Refuse(kAclEmptyCheckedField, kControlNames[index]);
    }
    for (int index : {kSourceMac, kDestinationMac}) {
        if (!in.Ticked(index)) continue;
        if (auto message = CheckMacText(in.Text(index))) return AclDecision::Refuse(*message, kControlNames[index]);
    }
    if (in.Ticked(kEtherType) && !IsHexText(in.Text(kEtherType), 4))
        return AclDecision::Refuse(kAclInvalidEtherType, kControlNames[kEtherType]);
    if (in.Ticked(kPriority) && !IsIntInRange(in.Text(kPriority), 0, 7))
        return AclDecision::Refuse(kAclPriorityRange, kControlNames[kPriority]);
    if (in.Ticked(kReplaceDscp) && !IsIntInRange(in.Text(kReplaceDscp), 0, 63))
        return AclDecision::Refuse(kAclReplaceDscpRange, kControlNames[kReplaceDscp]);
    return {};
}

std::set<int> EthernetRuleFieldMarks(const AclRuleInput& in)
{
    using namespace EthRule;
    std::set<int> out;
    for (int index : kTickedFields) {
        if (!in.Ticked(index)) out.insert(index);
    }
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
    if (CountTicked(in.ports) >= 2) return AclDecision::Refuse(kAclOnePortOnly);
    AclDecision d = ValidateEthernetRule(in);
    if (d.Refused()) return d;
    if (HasRowWithKeys(in.rowKeys, in.Text(kProfileId), in.Text(kAccessId)))
        return AclDecision::Refuse(kEthRuleDuplicate, kControlNames[kProfileId]);
    if (!in.Ticked(kRowStatus) || in.Text(kRowStatus) != "createAndGo")
        return AclDecision::Refuse(kEthRuleRowStateForAdd, kControlNames[kRowStatus]);
    d.leaveOut = EthernetRuleFieldMarks(in);
    d.leaveOut.insert(kOwner);
    return d;
}

AclDecision EthernetRuleEdit(const AclRuleInput& in)
{
    using namespace EthRule;
    AclDecision d = ValidateEthernetRule(in);
    if (d.Refused()) return d;
    if (in.Ticked(kRowStatus) && in.Text(kRowStatus) == "destroy") {
        d.leaveOut = Range(kVlan, kPort);
        d.leaveOut.insert(kOwner);
        return d;
    }
    d.leaveOut = EthernetRuleFieldMarks(in);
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
