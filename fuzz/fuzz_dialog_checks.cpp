// Runs the feature dialogs' field checks and send decisions on arbitrary
// field texts: whatever a user types or pastes, a check gives a verdict and
// never crashes, reads out of bounds or throws. The input is a selector byte,
// a byte of tick bits, then the field texts separated by newlines.
#include "AclRuleSupport.h"
#include "AuthServerCheck.h"
#include "EthernetAclCheck.h"
#include "IpAclCheck.h"
#include "MemberSwitchCheck.h"
#include "MethodListCheck.h"
#include "PacketRuleCheck.h"
#include "StpSettingsCheck.h"
#include "SummerTimeCheck.h"
#include "VnEditConstraint.h"
#include "VnException.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Holds the newline-split field texts and one byte of tick bits; any field index may be asked for,
// present or not.
struct Fields {
    std::vector<std::string> texts;
    uint8_t ticks = 0;

    // An index past the last text gives a shared empty string, so callers can ask for fields such
    // as f.At(2 * count) without checking how many lines the input had.
    const std::string& At(size_t i) const
    {
        static const std::string empty;
        return i < texts.size() ? texts[i] : empty;
    }
    // Bit i modulo 8 of the tick byte, so Tick(8) reads the same bit as Tick(0); with ticks 0x05,
    // fields 0 and 2 are ticked.
    bool Tick(size_t i) const { return (ticks >> (i % 8)) & 1; }
};

// The first byte becomes the tick bits and the rest is split on newlines; the selector byte is
// already gone, so this is the input's second byte.
Fields Split(const uint8_t* data, size_t size)
{
    Fields f;
    if (size > 0) f.ticks = data[0];
    std::string current;
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == '\n') {
            f.texts.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    // The last text is pushed even when empty, so there is always one more text than newlines:
    // "a\n" gives {"a", ""}, and no bytes at all give {""}.
    f.texts.push_back(current);
    return f;
}

// Texts 0 to count-1 fill the fields, texts count to 2*count-1 fill the selected row, and text
// 2*count picks the ports.
AclRuleInput RuleInput(const Fields& f, int count)
{
    AclRuleInput in;
    for (int i = 0; i < count; ++i) in.Field(i, f.At(static_cast<size_t>(i)), f.Tick(static_cast<size_t>(i)));
    // The texts beyond the fields: the selected row's cells, then the ports
    // ticked by the characters of the last text.
    in.rowSelected = f.Tick(7);
    for (int i = 0; i < count; ++i) in.selectedRow.push_back(f.At(static_cast<size_t>(count + i)));
    // One port per character, ticked when its low bit is set: "ab" gives {true, false}.
    for (char c : f.At(static_cast<size_t>(2 * count))) in.ports.push_back((c & 1) != 0);
    // The one listed row key is built from the first two field texts, the same texts the rule's
    // first two fields carry.
    in.rowKeys.emplace_back(f.At(0), f.At(1));
    return in;
}

// Fills fields 0 to count-1 from the texts alone; the tick bits are not used.
template <class Input>
Input TextInput(const Fields& f, int count)
{
    Input in;
    for (int i = 0; i < count; ++i) in.Field(i, f.At(static_cast<size_t>(i)));
    return in;
}

// Every text goes through every standalone check; results are dropped, so only a crash or an
// exception other than VnException counts.
void Texts(const Fields& f)
{
    for (const std::string& t : f.texts) {
        (void)CheckMacText(t);
        (void)IsIpv4Text(t);
        (void)IsHexText(t, 12);
        (void)ReadIntOr(t);
        (void)IsIntInRange(t, 0, 63);
        (void)IsPacketOffsetText(t);
        (void)IsMemberId(t);
        (void)EthernetMaskStateLeavesOut(t);
        (void)IpRuleProtocolLeavesOut(t);
        (void)ServerKeyUsed(t);
        (void)ServerRetryUsed(t);
        // These two refuse a text by raising VnException.
        try {
            (void)StpFieldValue(t);
        } catch (const VnException&) {
        }
        try {
            (void)VnEditConstraint::Parse(t);
        } catch (const VnException&) {
        }
    }
}

// The mask, the Ethernet rule and the packet rule all read the same texts, each with its own field
// count.
void EthernetDialogs(const Fields& f)
{
    const auto mask = TextInput<EthernetMaskInput>(f, EthMask::kCount);
    (void)EthernetMaskSet(mask);
    (void)EthernetMaskAdd(mask);
    (void)EthernetMaskDelete(mask);
    const AclRuleInput rule = RuleInput(f, EthRule::kCount);
    (void)ValidateEthernetRule(rule);
    (void)EthernetRuleFieldMarks(rule);
    (void)EthernetRuleAdd(rule);
    (void)EthernetRuleEdit(rule);
    const AclRuleInput packet = RuleInput(f, PacketRule::kCount);
    (void)CountPacketOffsetGroups(packet);
    (void)PacketRuleAdd(packet);
    (void)PacketRuleEdit(packet);
}

void IpDialogs(const Fields& f)
{
    auto mask = TextInput<IpMaskInput>(f, IpMask::kCount);
    // The text just after the mask fields becomes the only already listed id.
    mask.listedIds.push_back(f.At(IpMask::kCount));
    (void)ValidateIpMask(mask);
    (void)IpMaskSendMarks(mask);
    (void)IpMaskSet(mask);
    (void)IpMaskAdd(mask);
    (void)IpMaskDelete(mask);
    const AclRuleInput rule = RuleInput(f, IpRule::kCount);
    (void)ValidateIpRule(rule);
    (void)IpRuleFieldMarks(rule);
    (void)IpRuleAdd(rule);
    (void)IpRuleEdit(rule);
}

void AccessDialogs(const Fields& f)
{
    MethodListInput methods;
    methods.name = f.At(0);
    // Slot n takes its type from text 1+2n and its group from text 2+2n, so slot 0 uses texts 1
    // and 2 and slot 1 uses texts 3 and 4.
    for (size_t slot = 0; slot < MethodList::kSlots; ++slot) {
        methods.type[slot] = f.At(1 + 2 * slot);
        methods.group[slot] = f.At(2 + 2 * slot);
    }
    methods.rowStatus = f.At(MethodList::kRowStatus);
    methods.listedNames.push_back(f.At(MethodList::kCount));
    for (const MethodListProfile* profile : {&kLoginMethodListProfile, &kEnableMethodListProfile}) {
        // Each of the two profiles meets each of the three answers, giving six edit and add pairs
        // per input.
        for (MethodAnswer answer : {MethodAnswer::NotAsked, MethodAnswer::Yes, MethodAnswer::No}) {
            (void)MethodListEdit(methods, *profile, answer);
            (void)MethodListAdd(methods, *profile, answer);
        }
        (void)MethodListDelete(methods, *profile);
        (void)IneffectiveAfter(methods, *profile);
    }
    auto server = TextInput<ServerInput>(f, AuthServer::kCount);
    server.rowKeys.emplace_back(f.At(0), f.At(1));
    (void)ServerFieldMarks(server);
    (void)ServerAdd(server);
    (void)ServerEdit(server);
    (void)CheckServerGroupMember(f.At(0), f.At(1), f.At(2), f.At(3));
    (void)CheckMemberAdd({f.At(0), f.At(1), f.At(2)}, {f.At(3)});
}

void TimerDialogs(const Fields& f)
{
    (void)CheckStpFields({f.At(0), f.At(1), f.At(2), f.At(3), f.At(4), f.At(5), f.At(6), f.At(7), f.At(8)});
    // Texts are used in order through next: each row takes a label, then one part, or 4 parts for
    // Annual rules and 5 for Repeating ones. With no ticks, row 2 has label 4 and parts 5-9, and
    // row 3 has label 10 and parts 11-15.
    std::vector<SummerTimeRowInput> rows(4);
    size_t next = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        rows[r].label = QString::fromStdString(f.At(next++));
        rows[r].rule = r >= 2;
        rows[r].layout = f.Tick(r) ? SummerRuleLayout::Annual : SummerRuleLayout::Repeating;
        const size_t parts = !rows[r].rule ? 1 : rows[r].layout == SummerRuleLayout::Annual ? 4 : 5;
        // fromUtf8 on c_str() stops at the first NUL, while labels keep every byte.
        for (size_t p = 0; p < parts; ++p) rows[r].parts << QString::fromUtf8(f.At(next++).c_str());
    }
    (void)CheckSummerTimeInput(rows);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Needs one byte for the selector; this also keeps size - 1 from wrapping.
    if (size < 1) return 0;
    const Fields fields = Split(data + 1, size - 1);
    // Bytes 0x07, 0x01, 'a' pick case 2 (IpDialogs), with ticks 1 and texts {"a"}.
    switch (data[0] % 5) {
    case 0: Texts(fields); break;
    case 1: EthernetDialogs(fields); break;
    case 2: IpDialogs(fields); break;
    case 3: AccessDialogs(fields); break;
    default: TimerDialogs(fields); break;
    }
    return 0;
}
