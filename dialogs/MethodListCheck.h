#pragma once
// The login and enable method-list dialogs' checks and send composition, as
// plain functions over the dialog's field texts. A method list has a name
// and four method slots tried in order; a slot is a method type and, for the
// type "server-group", the name of a server group.
//
// The two dialogs differ only in what MethodListProfile holds: the table,
// the local method's text, the messages, the caption, the field labels and
// the names of the controls.

#include "AclRuleSupport.h"

#include <array>
#include <set>
#include <string>
#include <vector>

struct VnSNMPVarDef;

// Var indexes of the method-list tables 1.3.6.1.4.1.32473.12.5.3.1 (login)
// and 1.3.6.1.4.1.32473.12.5.4.1 (enable).
namespace MethodList {
constexpr int kName = 0;
constexpr int kSlots = 4;
// Type and server group of slot 0 to 3.
constexpr int TypeIndex(int slot)
{
    return 1 + 2 * slot;
}
constexpr int GroupIndex(int slot)
{
    return 2 + 2 * slot;
}
constexpr int kRowStatus = 9;
constexpr int kCount = 10;
// The list the switch always has; it cannot be destroyed.
inline constexpr const char* kDefaultList = "default";
inline constexpr const char* kServerGroup = "server-group";
inline constexpr const char* kNone = "none";
inline constexpr const char* kOther = "other";
}  // namespace MethodList

inline constexpr const char* kMethodIneffectiveQuestion =
    "Method(s) after method local and none is(are) ineffective. Do you want to change your configurations?";
inline constexpr const char* kMethodRowStateForAdd = "Row State must be createAndGo.";
// "destroy" chosen for the list "default", by Edit or Delete.
inline constexpr const char* kMethodDefaultNotDestroyed = "The method list \"default\" cannot be deleted.";

// What differs between the login and the enable dialog.
struct MethodListProfile {
    const VnSNMPVarDef* table;
    const char* objectName;     // of the window
    const char* captionPrefix;  // the device address follows
    const char* localMethod;    // "local" or "local-enable"
    const char* nameNotSet;
    const char* duplicate;
    // Field labels: name, then type and server group of each slot, then Row Status.
    std::array<const char*, MethodList::kCount> labels;
    // Object names of the window's controls, by var index.
    std::array<const char*, MethodList::kCount> controls;
};

extern const MethodListProfile kLoginMethodListProfile;
extern const MethodListProfile kEnableMethodListProfile;

// The dialog's fields when a button is pressed; combo boxes give the label
// shown, "" without a selection.
struct MethodListInput {
    std::string name;
    std::array<std::string, MethodList::kSlots> type;
    std::array<std::string, MethodList::kSlots> group;
    std::string rowStatus;
    std::vector<std::string> listedNames;  // the caption of every listed row
};

// The answer to the ineffective-method question.
enum class MethodAnswer { NotAsked, Yes, No };

struct MethodListDecision : AclDecision {
    bool ask = false;        // ask kMethodIneffectiveQuestion, then decide again with the answer
    bool cancelled = false;  // the user answered Yes: nothing is sent
};

// A slot without a type or with "other" is blank: it is never sent, so the
// switch keeps what it had there.
bool MethodSlotBlank(const std::string& type);
// The first slot whose type is the local method or "none", when a later slot
// is not blank (the methods after it would never be tried); -1 otherwise.
int IneffectiveAfter(const MethodListInput& in, const MethodListProfile& p);
// What a SET of the slots leaves out: a blank slot's type and group; the
// group of a slot that is not "server-group"; the group of a "server-group"
// slot whose name box is empty (the stored name stays). With trimAfter >= 0
// the slots after it count as blank.
std::set<int> MethodSlotMarks(const MethodListInput& in, int trimAfter = -1);

// Edit: the name; "destroy" sends Row Status alone and is refused for
// "default"; otherwise the question, then the slots without Row Status.
MethodListDecision MethodListEdit(const MethodListInput& in, const MethodListProfile& p,
                                  MethodAnswer answer = MethodAnswer::NotAsked);
// Add: the name, no listed row of that name, Row Status "createAndGo", the
// question, then the slots with Row Status.
MethodListDecision MethodListAdd(const MethodListInput& in, const MethodListProfile& p,
                                 MethodAnswer answer = MethodAnswer::NotAsked);
// Delete: Row Status "destroy" alone for the list in the name box; refused
// for "default".
MethodListDecision MethodListDelete(const MethodListInput& in, const MethodListProfile& p);
