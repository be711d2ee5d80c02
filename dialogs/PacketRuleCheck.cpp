/*
 * Checks the packet-content rule dialog's fields and composes its sends. CheckKeys guards Add and
 * Edit. ComposeSend turns the ticks and texts into the set of var indexes to leave out, and may
 * refuse over the group count or a group's characters. Delete, and Edit with a ticked "destroy",
 * send only the keys and Row Status.
 */
#include "PacketRuleCheck.h"

namespace {

using namespace PacketRule;

AclDecision CheckKeys(const AclRuleInput& in)
{
    if (in.Text(kProfileId).empty()) return AclDecision::Refuse(kPacketProfileIdNotSet, FieldId(kProfileId));
    if (in.Text(kAccessId).empty()) return AclDecision::Refuse(kPacketAccessIdNotSet, FieldId(kAccessId));
    return {};
}

// The group count, then the marks of a send: unticked groups and boxes are
// left out, ticked groups must hold 32 hex digits, "deny" drops the
// priority and DSCP columns.
AclDecision ComposeSend(const AclRuleInput& in, bool rowStatusAlwaysSent)
{
    // The group count is checked before any group's characters, so three ticked groups are refused
    // for the count even if one of them is malformed.
    if (CountPacketOffsetGroups(in) > 2) return AclDecision::Refuse(kPacketTooManyGroups, FieldId(kFirstGroup));
    AclDecision d;
    for (int group = kFirstGroup; group <= kLastGroup; ++group) {
        if (!in.Ticked(group)) {
            d.leaveOut.insert(group);
            continue;
        }
        // For group 4 the message names offsets 32 to 47: (4 - 2) x 16 = 32, then 32 + 15.
        if (!IsPacketOffsetText(in.Text(group))) return AclDecision::Refuse(PacketOffsetMessage(group), FieldId(group));
    }
    for (int index = kEnablePriority; index <= kReplaceDscp; ++index) {
        if (!in.Ticked(index)) d.leaveOut.insert(index);
    }
    if (!in.Ticked(kPermit)) {
        d.leaveOut.insert(kPermit);
    } else if (in.Text(kPermit) == "deny") {
        for (int index = kEnablePriority; index <= kReplaceDscp; ++index) d.leaveOut.insert(index);
    }
    // Add passes true, so its "createAndGo" goes whether ticked or not.
    if (!rowStatusAlwaysSent && !in.Ticked(kRowStatus)) d.leaveOut.insert(kRowStatus);
    d.leaveOut.insert(kOwner);
    return d;
}

}  // namespace

std::string PacketOffsetMessage(int groupIndex)
{
    const int first = (groupIndex - kFirstGroup) * 16;
    return "Packet(s) Offset [" + std::to_string(first) + " to " + std::to_string(first + 15) +
           "] can not contain invalid character(s).";
}

bool IsPacketOffsetText(const std::string& text)
{
    return IsHexText(text, 32);
}

int CountPacketOffsetGroups(const AclRuleInput& in)
{
    int count = 0;
    for (int group = kFirstGroup; group <= kLastGroup; ++group) {
        const std::string& text = in.Text(group);
        if (in.Ticked(group) && !text.empty() && text != kPacketEmptyGroup) ++count;
    }
    return count;
}

AclDecision PacketRuleAdd(const AclRuleInput& in)
{
    if (AclDecision d = CheckKeys(in); d.Refused()) return d;
    if (HasRowWithKeys(in.rowKeys, in.Text(kProfileId), in.Text(kAccessId)))
        return AclDecision::Refuse(kPacketDuplicate, FieldId(kProfileId));
    if (in.Text(kRowStatus) != "createAndGo") return AclDecision::Refuse(kPacketRowStateForAdd, FieldId(kRowStatus));
    return ComposeSend(in, true);
}

AclDecision PacketRuleEdit(const AclRuleInput& in)
{
    if (AclDecision d = CheckKeys(in); d.Refused()) return d;
    // "destroy" counts only when ticked; an unticked "destroy" falls through to ComposeSend, which
    // leaves Row Status out.
    if (in.Ticked(kRowStatus) && in.Text(kRowStatus) == "destroy") return PacketRuleDelete();
    return ComposeSend(in, false);
}

AclDecision PacketRuleDelete()
{
    AclDecision d;
    // Leaves out 2 to 13 and the owner, so only the two keys and Row Status are sent.
    for (int index = kFirstGroup; index <= kPort; ++index) d.leaveOut.insert(index);
    d.leaveOut.insert(kOwner);
    d.rowStatus = "destroy";
    return d;
}
