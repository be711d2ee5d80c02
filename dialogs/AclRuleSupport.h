#pragma once
// What the ACL profile and rule dialogs share below their windows:
// - the send marks: before a SET a dialog leaves some variables of its var
//   list out (their flag word becomes the excluded bit alone), sends, and
//   puts every flag word back, whether the SET went through or not;
// - the field checks, as plain functions over the texts and ticks the user
//   gave them;
// - AclRuleInput, the snapshot of a rule dialog's fields that the decision
//   functions take, and AclDecision, what they answer: a message to show
//   (nothing sent) or the variables to leave out of the one SET.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class VnSNMPVarList;

// ---- messages shared by the ACL dialogs -------------------------------------
inline constexpr const char* kAclArrayOverflow = "Array overflow!";
inline constexpr const char* kAclMacBadCharacter = "Invalid Macaddrss";
inline constexpr const char* kAclMacBadLength = "Invalid Macaddress";
inline constexpr const char* kAclEmptyCheckedField = "Some check field is empty";
inline constexpr const char* kAclInvalidEtherType = "Invalid EtherType";
inline constexpr const char* kAclPriorityRange = "Priority value should between 0-7";
inline constexpr const char* kAclReplaceDscpRange = "Realace value should between 0-63";
inline constexpr const char* kAclOnePortOnly = "olny one Port can be selected from portlist.";

// ---- send marks -------------------------------------------------------------

// Saves the flag word of every variable of a var list (as many as the list
// holds) and restores them when Restore is called or the marks go out of
// scope, so that an exception between LeaveOut and the end of the send never
// leaves a variable excluded from the next request.
class AclSendMarks {
public:
    explicit AclSendMarks(VnSNMPVarList& list);
    ~AclSendMarks();
    AclSendMarks(const AclSendMarks&) = delete;
    AclSendMarks& operator=(const AclSendMarks&) = delete;

    // The variable's flag word becomes the excluded bit alone. An index the
    // var list does not have is ignored.
    void LeaveOut(int index);
    void LeaveOut(const std::set<int>& indexes);
    // Puts the saved flag words back; later calls do nothing.
    void Restore();
    int Size() const { return static_cast<int>(m_saved.size()); }

private:
    VnSNMPVarList& m_list;
    std::vector<int32_t> m_saved;
    bool m_restored = false;
};

// A rule dialog is built for one var list layout: true when the list holds
// exactly `expected` variables (otherwise the dialog shows kAclArrayOverflow
// and does not open).
bool AclVarCountFits(const VnSNMPVarList& list, int expected);

// ---- field checks -----------------------------------------------------------

// True when the text is exactly `length` hexadecimal digits (either case).
bool IsHexText(std::string_view text, size_t length);
// A MAC address of 6 octets, typed as 12 hex digits or in one of the
// separated notations (pairs separated by ":", "-" or blanks, groups of four
// separated by dots): nothing for a good text. Otherwise, a character that is
// no hex digit among the first 12 gives kAclMacBadCharacter, another length
// kAclMacBadLength.
std::optional<std::string> CheckMacText(std::string_view text);
// The whole text as a decimal integer (optional sign), else `fallback`.
int ReadIntOr(std::string_view text, int fallback = -1);
// True when the text reads as an integer from lo to hi.
bool IsIntInRange(std::string_view text, int lo, int hi);
// Whether one of the rows has these two keys (caption and first sub-item).
bool HasRowWithKeys(const std::vector<std::pair<std::string, std::string>>& rows, std::string_view first,
                    std::string_view second);
// The number of ticks.
int CountTicked(const std::vector<bool>& ticks);
// The priority rule of the rule dialogs: the Enable Priority a SET means is
// the combo box's text when its field box is ticked, else the selected
// row's Enable Priority (when a row is selected and the text is not empty).
// Priority and Replace Priority are left out when that text is "disabled",
// or when no row is selected and the box is not ticked.
bool PriorityFieldsLeftOut(bool enablePriorityTicked, std::string_view comboText, bool rowSelected,
                           std::string_view rowEnablePriority);

// ---- decisions --------------------------------------------------------------

// One field of a dialog, named by the var index of the variable it shows
// (the index the decision's input uses). A type of its own, so that no other
// int (a leave-out mark, a count) passes for it: the window maps it to the
// control it built for that variable. The default names no field.
class FieldId {
public:
    constexpr FieldId() = default;
    constexpr explicit FieldId(int varIndex) : m_varIndex(varIndex) {}

    constexpr bool IsNone() const { return m_varIndex < 0; }
    // Below 0 for no field.
    constexpr int VarIndex() const { return m_varIndex; }
    friend constexpr bool operator==(FieldId, FieldId) = default;

private:
    int m_varIndex = -1;
};

// What a button of an ACL dialog does with the fields it was given.
struct AclDecision {
    std::string message;     // not empty: show it in a box and send nothing
    FieldId focus;           // the field the box sends the focus back to (none by default)
    std::set<int> leaveOut;  // var indexes left out of the one SET
    std::string rowStatus;   // not empty: the row-status box shows this label for the send

    bool Refused() const { return !message.empty(); }
    static AclDecision Refuse(std::string message, FieldId focus = {})
    {
        AclDecision d;
        d.message = std::move(message);
        d.focus = focus;
        return d;
    }
};

// A rule dialog's fields at the moment a button is pressed, by var index.
struct AclRuleInput {
    std::vector<std::string> text;  // the control's text; a combo box's shown label ("" for none)
    std::vector<bool> ticked;       // the field's check box
    std::vector<bool> ports;        // every port box, in port order
    bool rowSelected = false;
    std::vector<std::string> selectedRow;                      // its cells, by var index
    std::vector<std::pair<std::string, std::string>> rowKeys;  // the two keys of every listed row

    const std::string& Text(int index) const;
    bool Ticked(int index) const;
    std::string SelectedCell(int index) const;
    // Sets the text and the tick of one field (grows the vectors).
    AclRuleInput& Field(int index, std::string value, bool tick = true);
};
