/*
 * Implements the login and enable method-list checks. Each profile holds one dialog's table, texts
 * and control names. Edit, Add and Delete turn the field texts into a decision: the var indexes to
 * leave out, the Row Status to send, or a message with the field to focus. Add and Edit share
 * Slots, which may set ask; the dialog then calls the same function again with the user's answer.
 * Delete, and Edit with "destroy", share Destroy.
 */
#include "MethodListCheck.h"

#include "MibTables.h"

#include <algorithm>

using namespace MethodList;

// Both arrays run in var-index order: the name at 0, type and group pairs at 1 to 8, Row Status at
// 9.
const MethodListProfile kLoginMethodListProfile = {
    VnMib::ZqvLoginMethodListTable,
    "LoginMethodListForm",
    "Login Method Control: ",
    "local",
    "ZQV Login Method List Name must be set.",
    "Has already a record with the same Login Method List Name. Please Change Login Method List Name.",
    {"ZQV Login Method List Name", "Method1 Type", "Method1 ServerGroup", "Method2 Type", "Method2 ServerGroup",
     "Method3 Type", "Method3 ServerGroup", "Method4 Type", "Method4 ServerGroup", "MethodList RowStatus"},
    {"ListnameEdit", "ComboBoxType1", "Server1Edit", "ComboBoxType2", "Server2Edit", "ComboBoxType3", "Server3Edit",
     "ComboBoxType4", "Server4Edit", "RowComboBox"},
};

const MethodListProfile kEnableMethodListProfile = {
    VnMib::ZqvEnableMethodListTable,
    "EnableMethodForm",
    "Enable Method Control: ",
    "local-enable",
    "Enable MethodList Name must be set.",
    "Has already a record with the same Enable MethodList Name. Please Change Enable MethodList Name.",
    {"Enable MethodList Name", "Enable Method1 Type", "Enable Method1 ServerGroup", "Enable Method2 Type",
     "Enable Method2 ServerGroup", "Enable Method3Type", "Enable Method3 ServerGroup", "Enable Method4 Type",
     "Enable Method4 ServerGroup", "Enable MethodList RowStatus"},
    {"NameEdit", "Type1ComboBox", "ServerGroupEdit1", "Type2ComboBox", "ServerGroupEdit2", "Type3ComboBox",
     "ServerGroupEdit3", "Type4ComboBox", "ServerGroupEdit4", "RowComboBox"},
};

bool MethodSlotBlank(const std::string& type)
{
    return type.empty() || type == kOther;
}

int IneffectiveAfter(const MethodListInput& in, const MethodListProfile& p)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::string& type = in.type[static_cast<size_t>(slot)];
        // Blank slots, and slots of any type other than the local method or "none", are passed
        // over; the first local or "none" slot decides the result. Types {"local", "",
        // "server-group", ""} give 0; {"server-group", "none", "other", ""} give -1.
        if (MethodSlotBlank(type) || (type != p.localMethod && type != kNone)) continue;
        for (int later = slot + 1; later < kSlots; ++later) {
            if (!MethodSlotBlank(in.type[static_cast<size_t>(later)])) return slot;
        }
        // Returning here is enough: a later local or "none" slot could only have blank slots after
        // it.
        return -1;
    }
    return -1;
}

std::set<int> MethodSlotMarks(const MethodListInput& in, int trimAfter)
{
    std::set<int> out;
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::string& type = in.type[static_cast<size_t>(slot)];
        // For types {"local", "", "server-group", ""} with trimAfter 0, slots 1 to 3 count as
        // blank, which leaves out 3 to 8; slot 0 is not "server-group", so its group 2 goes too,
        // giving {2, 3, 4, 5, 6, 7, 8}.
        const bool blank = MethodSlotBlank(type) || (trimAfter >= 0 && slot > trimAfter);
        if (blank) {
            out.insert({TypeIndex(slot), GroupIndex(slot)});
        } else if (type != kServerGroup || in.group[static_cast<size_t>(slot)].empty()) {
            out.insert(GroupIndex(slot));
        }
    }
    return out;
}

namespace {

MethodListDecision Refuse(const std::string& message, FieldId focus)
{
    MethodListDecision d;
    d.message = message;
    d.focus = focus;
    return d;
}

// Row Status alone, "destroy", for the list in the name box.
MethodListDecision Destroy(const MethodListInput& in)
{
    if (in.name == kDefaultList) return Refuse(kMethodDefaultNotDestroyed, FieldId(kRowStatus));
    MethodListDecision d;
    // Leaves out indexes 1 to 8, so only the name and Row Status go.
    for (int i = kName + 1; i < kRowStatus; ++i) d.leaveOut.insert(i);
    d.rowStatus = "destroy";
    return d;
}

// The question and the slots, once the operation's own checks have passed.
MethodListDecision Slots(const MethodListInput& in, const MethodListProfile& p, MethodAnswer answer)
{
    MethodListDecision d;
    // The answer only matters when some slot makes later ones ineffective; otherwise it is
    // ignored.
    const int trimAfter = IneffectiveAfter(in, p);
    if (trimAfter >= 0) {
        if (answer == MethodAnswer::NotAsked) {
            d.ask = true;
            return d;
        }
        // Yes means the user wants to change the configuration, so nothing is sent; No goes on
        // with the later slots left out.
        if (answer == MethodAnswer::Yes) {
            d.cancelled = true;
            return d;
        }
    }
    d.leaveOut = MethodSlotMarks(in, trimAfter);
    return d;
}

}  // namespace

MethodListDecision MethodListEdit(const MethodListInput& in, const MethodListProfile& p, MethodAnswer answer)
{
    if (in.name.empty()) return Refuse(p.nameNotSet, FieldId(kName));
    // Destroying sends Row Status alone: the switch takes no other column of
    // a row in the request that removes it.
    if (in.rowStatus == "destroy") return Destroy(in);
    MethodListDecision d = Slots(in, p, answer);
    // A decision that asks or is cancelled sends nothing, so only a real send needs Row Status
    // left out.
    if (!d.ask && !d.cancelled) d.leaveOut.insert(kRowStatus);  // Edit does not change Row Status
    return d;
}

MethodListDecision MethodListAdd(const MethodListInput& in, const MethodListProfile& p, MethodAnswer answer)
{
    if (in.name.empty()) return Refuse(p.nameNotSet, FieldId(kName));
    // The comparison is exact, so names differing only in case are not duplicates.
    if (std::find(in.listedNames.begin(), in.listedNames.end(), in.name) != in.listedNames.end())
        return Refuse(p.duplicate, FieldId(kName));
    if (in.rowStatus != "createAndGo") return Refuse(kMethodRowStateForAdd, FieldId(kRowStatus));
    // Row Status is not left out, so "createAndGo" goes with the slots.
    return Slots(in, p, answer);
}

MethodListDecision MethodListDelete(const MethodListInput& in, const MethodListProfile& p)
{
    // The name is not looked up among the listed rows.
    if (in.name.empty()) return Refuse(p.nameNotSet, FieldId(kName));
    return Destroy(in);
}
