#pragma once
// The window every ACL rule dialog is built on: a list of the table's rows
// above the rule's fields (each with its tick box), the embedded port
// selector at the bottom, a button column on the right (row count, Refresh,
// Edit, Add, Delete, Check All, Clear Checks) and a status bar with one
// panel. One blocking binding over a two-key table var list reads the rows
// and sends the SETs.
//
// What the skeleton does for every rule dialog:
// - button states: with no row selected Add and the two key boxes are
//   enabled and Edit and Delete are not; with a row selected the reverse;
// - clear: empties the field edits, unticks every field box and port box;
// - row click: the key boxes take the row's keys, the row state, then the
//   dialog's own step; a click beside the rows returns to the no-row state;
// - sends: a decision (AclRuleSupport.h) either shows its message and sends
//   nothing, or leaves its variables out for one SET under send marks that
//   are restored whatever happens; success re-reads the table, failure
//   writes the error into the status panel; both end in the no-row state with
//   cleared fields;
// - close: the binding is stopped, waited for and destroyed before the
//   controls it fills.
// A var list that does not have the layout the dialog was built for shows
// "Array overflow!" and the dialog does not open (exec returns at once).

#include "AclRuleSupport.h"
#include "TBindingDialog.h"

#include <string>
#include <vector>

enum class VnOperation;
class QBoxLayout;
class QGridLayout;
class QLabel;
class QPushButton;
class TPortUitForm;
class VnCheckBox;
class VnComboBox;
class VnEdit;
class VnListView;
class VnSNMPVarList;
class VnStatusBar;

class TAclRuleDialog : public TBindingDialog {
    Q_OBJECT
public:
    // Does not open a dialog whose var list did not fit.
    int exec() override;
    bool Ready() const { return m_ready; }

    // The field texts, ticks, port ticks, selected row and listed keys now.
    AclRuleInput Input() const;
    VnCheckBox* FieldBox(int varIndex) const;
    QWidget* FieldControl(int varIndex) const;

    // Shows the decision's message or sends what it says.
    void RunDecision(const AclDecision& decision);

    // Refresh: re-read, no-row state, clear.
    void GetButtonClick();
    void ListView1Click();
    void ListView1Change();
    // Check All / Clear Checks: tick or untick every field box.
    void TickAllFields(bool tick);

    // Edit, Add and Delete run the dialog's decision on the fields now;
    // Delete only while a row is selected.
    void EditButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();

    VnListView* ListView1 = nullptr;
    VnStatusBar* StatusBar1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QPushButton* GetButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* AddCheckButton = nullptr;  // "Check All"
    QPushButton* CleanCheButton = nullptr;  // "Clear Checks"
    QWidget* StackingPortPanel = nullptr;
    TPortUitForm* PortSelector = nullptr;

protected:
    TAclRuleDialog(QWidget* owner, const QString& caption, int width, int height);

    // Controls of the fields panel, with their object names.
    VnEdit* NewEdit(const char* name);
    VnComboBox* NewCombo(const char* name);
    VnCheckBox* NewBox(const char* name);
    QLabel* NewStatic(const char* name, const QString& text);
    // Places one field: its tick box (or none), caption and control, in the
    // left (0) or right (1) column; a wide field's control may run on over
    // the right column.
    void PlaceField(int column, int row, const QString& caption, VnCheckBox* box, QWidget* control, bool wide = false);
    // The control and tick box of a variable, for Input; edits listed here
    // are emptied by the clear step.
    void RegisterField(int varIndex, QWidget* control, VnCheckBox* box = nullptr, bool clearedEdit = true);
    void SetKeyEdits(VnEdit* first, VnEdit* second) { m_keyEdits[0] = first, m_keyEdits[1] = second; }
    void SetRowStatusCombo(VnComboBox* combo) { m_rowStatusCombo = combo; }

    // Creation: the port selector (one unit of `portCount` boxes, 26 shown)
    // and the blocking binding with the list view and status panel. False
    // (after the "Array overflow!" box) when the var list does not hold
    // `expectedCount` variables.
    void BuildPortSelector(int portCount);
    bool CreateBinding(const VnSNMPVarList& list, int expectedCount);
    // Binds the port list variable to the first `boxCount` port boxes (every
    // box when negative), bit k to box k + 1.
    void BindPorts(int varIndex, int boxCount = -1);
    // The first read at creation: errors go to the status panel, the row
    // count is shown either way.
    void FirstRefresh();

    void SetNoRowState();
    void SetRowState();
    void ClearFields();
    // What the dialog's Edit, Add and Delete send, or the message they show.
    virtual AclDecision EditDecision(const AclRuleInput& in) const = 0;
    virtual AclDecision AddDecision(const AclRuleInput& in) const = 0;
    virtual AclDecision DeleteDecision() const = 0;

    // The dialog's own steps.
    virtual void OnRowState() {}
    virtual void OnNoRowState() {}
    virtual void OnRowClicked() {}
    // A click that leaves no row selected; clears the fields by default.
    virtual void OnRowReleased() { ClearFields(); }
    // After each refresh, send and failure, when the fields have been cleared.
    virtual void AfterReset() {}
    // Whether the clear step and Check All / Clear Checks touch this field
    // box; every box by default.
    virtual bool TouchesTick(const VnCheckBox* box) const { return box != nullptr; }

private:
    void ResetFields() override;
    // Success re-reads the table; failure goes to the status panel.
    void AfterSend() override { Reload(); }
    void SendFailed(const std::string& message) override;
    // A refusal's field is the control registered for its variable.
    QWidget* FieldWidget(FieldId field) const override { return FieldControl(field.VarIndex()); }

    bool m_ready = true;
    QGridLayout* m_fields = nullptr;
    VnEdit* m_keyEdits[2] = {nullptr, nullptr};
    VnComboBox* m_rowStatusCombo = nullptr;
    std::vector<QWidget*> m_fieldControls;
    std::vector<VnCheckBox*> m_fieldBoxes;
    std::vector<VnEdit*> m_clearedEdits;
};
