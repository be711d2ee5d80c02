/*
 * Checks the IP ACL profile and rule dialogs' inputs and builds the leaveOut set for one SET.
 * Profile Set and Add validate with ValidateIpMask, then take IpMaskSendMarks, which applies the
 * mask-state, port-option, enable, protocol and empty-field rules in that order. Rule Add and Edit
 * validate with ValidateIpRule, then take IpRuleFieldMarks. Owner is left out on every path.
 */
#include "IpAclCheck.h"

#include "AuthServerCheck.h"

#include <algorithm>

namespace {

std::set<int> Range(int first, int last)
{
    std::set<int> s;
    for (int i = first; i <= last; ++i) s.insert(i);
    return s;
}

}  // namespace

// ---- profiles -------------------------------------------------------------------

AclDecision ValidateIpMask(const IpMaskInput& in)
{
    using namespace IpMask;
    auto refuse = [](const char* message, int index) { return AclDecision::Refuse(message, FieldId(index)); };
    // Only the ID is required. Every later check skips empty text, since IpMaskSendMarks leaves
    // empty masks out instead of sending them.
    if (in.Text(kProfileId).empty()) return refuse(kIpMaskIdNotSet, kProfileId);
    const std::string& state = in.Text(kMaskState);
    const bool both = state == "dst-src-ip-addr";
    if ((state == "src-ip-addr" || both) && !in.Text(kSourceMask).empty() && !IsIpv4Text(in.Text(kSourceMask)))
        return refuse(kIpMaskInvalidIp, kSourceMask);
    if ((state == "dst-ip-addr" || both) && !in.Text(kDestinationMask).empty() &&
        !IsIpv4Text(in.Text(kDestinationMask)))
        return refuse(kIpMaskInvalidIp, kDestinationMask);
    const std::string& protocol = in.Text(kProtocolType);
    // The protocol ID checks run only under protocolId. Its mask goes through IsHexText with 8
    // only while Proto ID Option is "enable".
    if (protocol == "protocolId") {
        if (in.Text(kProtoIdOption) == "enable" && !in.Text(kProtoIdMask).empty() &&
            !IsHexText(in.Text(kProtoIdMask), 8))
            return refuse(kIpMaskInvalidMask, kProtoIdMask);
        if (!in.Text(kProtoId).empty() && !IsIntInRange(in.Text(kProtoId), 0, 255))
            return refuse(kIpMaskInvalidValue, kProtoId);
    }
    if (protocol == "tcp" || protocol == "udp") {
        // Both the TCP and the UDP option are consulted whichever of the two protocols is
        // selected, so either one naming a port puts that port mask under check.
        const std::string options[] = {in.Text(kTcpOption), in.Text(kUdpOption)};
        auto any = [&](const char* a, const char* b) {
            return std::any_of(std::begin(options), std::end(options),
                               [&](const std::string& o) { return o == a || o == b; });
        };
        if (any("dst-addr", "dst-src-addr") && !in.Text(kDestinationPortMask).empty() &&
            !IsHexText(in.Text(kDestinationPortMask), 4))
            return refuse(kIpMaskInvalidMask, kDestinationPortMask);
        if (any("src-addr", "dst-src-addr") && !in.Text(kSourcePortMask).empty() &&
            !IsHexText(in.Text(kSourcePortMask), 4))
            return refuse(kIpMaskInvalidMask, kSourcePortMask);
    }
    if (protocol == "tcp" && in.Text(kTcpFlagBit) == "enable" && !in.Text(kTcpFlagBitMask).empty() &&
        !IsIntInRange(in.Text(kTcpFlagBitMask), 0, 63))
        return refuse(kIpMaskInvalidValue, kTcpFlagBitMask);
    return {};
}

std::set<int> IpMaskSendMarks(const IpMaskInput& in)
{
    using namespace IpMask;
    std::set<int> out;
    const std::string& state = in.Text(kMaskState);
    // A state outside these three, such as "dst-src-ip-addr", leaves both address masks in.
    if (state == "other") out.insert({kSourceMask, kDestinationMask});
    if (state == "dst-ip-addr") out.insert(kSourceMask);
    if (state == "src-ip-addr") out.insert(kDestinationMask);

    const std::string& tcp = in.Text(kTcpOption);
    const std::string& udp = in.Text(kUdpOption);
    // Order matters here. "other" first drops both port masks, then any option that names a mask
    // puts it back. So TCP "other" with UDP "dst-addr" leaves out only the source port mask.
    if (tcp == "other" || udp == "other") out.insert({kSourcePortMask, kDestinationPortMask});
    for (const std::string& option : {tcp, udp}) {
        if (option == "dst-addr" || option == "dst-src-addr") out.erase(kDestinationPortMask);
        if (option == "src-addr" || option == "dst-src-addr") out.erase(kSourcePortMask);
    }

    // Each mask goes out only while its own option says it is in use.
    if (in.Text(kTcpFlagBit) != "enable") out.insert(kTcpFlagBitMask);
    if (in.Text(kProtoIdOption) != "enable") out.insert(kProtoIdMask);

    // The protocol rule is merged after the port and enable rules, so it wins. For icmp,
    // Range(kIgmpOption, kProtoIdMask) is 8 through 17, which keeps only the ICMP option among the
    // protocol columns.
    const std::string& protocol = in.Text(kProtocolType);
    std::set<int> unused;
    if (protocol == "icmp")
        unused = Range(kIgmpOption, kProtoIdMask);
    else if (protocol == "igmp")
        unused = Range(kTcpOption, kProtoIdMask), unused.insert(kIcmpOption);
    else if (protocol == "tcp")
        unused = {kIcmpOption, kIgmpOption, kUdpOption, kProtoIdOption, kProtoId, kProtoIdMask};
    else if (protocol == "udp")
        unused = Range(kTcpFlagBit, kProtoIdMask), unused.insert({kIcmpOption, kIgmpOption, kTcpOption});
    else if (protocol == "protocolId")
        unused = Range(kIcmpOption, kTcpFlagBitMask);
    else
        unused = Range(kIcmpOption, kProtoIdMask);
    out.insert(unused.begin(), unused.end());
    if (protocol == "tcp" && tcp == "other") out.insert(kTcpOption);
    if (protocol == "udp" && udp == "other") out.insert(kUdpOption);

    // Empty texts are added last, so an empty mask is never sent, even where every rule above kept
    // it.
    for (int index : {kTcpFlagBitMask, kSourceMask, kDestinationMask, kSourcePortMask, kDestinationPortMask, kProtoId,
                      kProtoIdMask}) {
        if (in.Text(index).empty()) out.insert(index);
    }
    for (int index : kComboFields) {
        if (in.Text(index).empty()) out.insert(index);
    }
    out.insert(kOwner);
    return out;
}

AclDecision IpMaskSet(const IpMaskInput& in)
{
    AclDecision d = ValidateIpMask(in);
    if (d.Refused()) return d;
    // Validation runs before the destroy branch, so a delete from Set is refused while a mask text
    // is invalid.
    if (in.Text(IpMask::kRowStatus) == "destroy") return IpMaskDelete(in);
    d.leaveOut = IpMaskSendMarks(in);
    return d;
}

AclDecision IpMaskAdd(const IpMaskInput& in)
{
    using namespace IpMask;
    AclDecision d = ValidateIpMask(in);
    if (d.Refused()) return d;
    // Duplicates are exact string matches against the listed IDs, so "5" and "05" do not collide.
    if (std::find(in.listedIds.begin(), in.listedIds.end(), in.Text(kProfileId)) != in.listedIds.end())
        return AclDecision::Refuse(kIpMaskDuplicate, FieldId(kProfileId));
    // No rowStatus is set on the decision, so createAndGo must already be in the Row Status box,
    // which is sent as it stands.
    if (in.Text(kRowStatus) != "createAndGo") return AclDecision::Refuse(kIpMaskRowStatusForAdd, FieldId(kRowStatus));
    d.leaveOut = IpMaskSendMarks(in);
    return d;
}

AclDecision IpMaskDelete(const IpMaskInput& in)
{
    using namespace IpMask;
    if (in.Text(kProfileId).empty()) return AclDecision::Refuse(kIpMaskIdNotSet, FieldId(kProfileId));
    AclDecision d;
    // Range(kUseVlan, kProtoIdMask) is 1 through 17; with Owner (19) also out, only the ID (0) and
    // Row Status (18) remain.
    d.leaveOut = Range(kUseVlan, kProtoIdMask);
    d.leaveOut.insert(kOwner);
    d.rowStatus = "destroy";
    return d;
}

// ---- rules ------------------------------------------------------------------------

std::set<int> IpRuleProtocolLeavesOut(const std::string& protocol)
{
    using namespace IpRule;
    // Starts from every protocol column, 6 through 13, and erases those the protocol uses.
    // Protocol itself (6) is never erased, and an unknown name keeps all eight out.
    std::set<int> out = Range(kProtocol, kUserMask);
    if (protocol == "icmp")
        out.erase(kType), out.erase(kCode);
    else if (protocol == "igmp")
        out.erase(kType);
    else if (protocol == "tcp")
        out.erase(kSourcePort), out.erase(kDestinationPort), out.erase(kFlagBits);
    else if (protocol == "udp")
        out.erase(kSourcePort), out.erase(kDestinationPort);
    else if (protocol == "protocolId")
        out.erase(kProtoId), out.erase(kUserMask);
    return out;
}

AclDecision ValidateIpRule(const AclRuleInput& in)
{
    using namespace IpRule;
    auto refuse = [](const char* message, int index) { return AclDecision::Refuse(message, FieldId(index)); };
    if (in.Text(kProfileId).empty()) return refuse(kIpRuleIdNotSet, kProfileId);
    if (in.Text(kAccessId).empty()) return refuse(kIpRuleAccessIdNotSet, kAccessId);
    // Empty and format checks share one pass in kCheckedFields order, so the first ticked field
    // that fails in that order is the one refused. Unticked fields are never checked.
    for (int index : kCheckedFields) {
        if (!in.Ticked(index)) continue;
        if (in.Text(index).empty()) return refuse(kIpRuleEmptyCheckedField, index);
        if ((index == kSourceIp || index == kDestinationIp) && !IsIpv4Text(in.Text(index)))
            return refuse(kIpRuleInvalidIp, index);
        if (index == kUserMask && !IsHexText(in.Text(index), 8)) return refuse(kIpRuleInvalidUserMask, index);
    }
    return {};
}

std::set<int> IpRuleFieldMarks(const AclRuleInput& in)
{
    using namespace IpRule;
    std::set<int> out;
    for (int index : kTickedFields) {
        if (!in.Ticked(index)) out.insert(index);
    }
    // The protocol rule overrides a tick: under tcp, a ticked Type is still left out.
    const std::set<int> unused = IpRuleProtocolLeavesOut(in.Text(kProtocol));
    out.insert(unused.begin(), unused.end());
    if (PriorityFieldsLeftOut(in.Ticked(kEnablePriority), in.Text(kEnablePriority), in.rowSelected,
                              in.SelectedCell(kEnablePriority)))
        out.insert({kPriority, kReplacePriority});
    return out;
}

AclDecision IpRuleAdd(const AclRuleInput& in)
{
    using namespace IpRule;
    // Only the first kBoundPorts boxes count, so ticks past the 32nd are ignored.
    const std::vector<bool> bound(in.ports.begin(), in.ports.begin() + std::min<size_t>(in.ports.size(), kBoundPorts));
    if (CountTicked(bound) >= 2) return AclDecision::Refuse(kAclOnePortOnly);
    AclDecision d = ValidateIpRule(in);
    if (d.Refused()) return d;
    if (HasRowWithKeys(in.rowKeys, in.Text(kProfileId), in.Text(kAccessId)))
        return AclDecision::Refuse(kIpRuleDuplicate, FieldId(kProfileId));
    if (!in.Ticked(kRowStatus) || in.Text(kRowStatus) != "createAndGo")
        return AclDecision::Refuse(kIpRuleRowStateForAdd, FieldId(kRowStatus));
    d.leaveOut = IpRuleFieldMarks(in);
    d.leaveOut.insert(kOwner);
    return d;
}

AclDecision IpRuleEdit(const AclRuleInput& in)
{
    using namespace IpRule;
    AclDecision d = ValidateIpRule(in);
    if (d.Refused()) return d;
    // Range(kVlan, kPort) is 2 through 20; with Owner also out, only the keys (0, 1) and Row
    // Status (21) go out.
    if (in.Ticked(kRowStatus) && in.Text(kRowStatus) == "destroy") {
        d.leaveOut = Range(kVlan, kPort);
        d.leaveOut.insert(kOwner);
        return d;
    }
    d.leaveOut = IpRuleFieldMarks(in);
    d.leaveOut.insert({kPort, kOwner});
    return d;
}

AclDecision IpRuleDelete()
{
    using namespace IpRule;
    AclDecision d;
    d.leaveOut = Range(kVlan, kPort);
    d.leaveOut.insert(kOwner);
    d.rowStatus = "destroy";
    return d;
}
