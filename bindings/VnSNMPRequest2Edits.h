#pragma once
// The binding every configuration window and feature dialog uses: it ties
// variables of its var list to labels, edit boxes, combo boxes, radio groups,
// single check boxes and groups of check boxes, and a table var list to a list
// view with one row per table row. After a refresh it shows the value texts
// in the controls (ShowValues); before a SET it reads them back
// (CollectFromControls), so that the SET sends what the user sees. A binding
// may stand for a byte slice of a variable read with a type of its own, so
// that one octet string can be edited through several controls.
//
// Contract beyond the obvious:
// - List-view columns are mapped to variables explicitly (BuildColumns
//   records which variable each column shows); a cell outside a row reads as
//   the empty text.
// - ShowRow never processes events: a walk fills the list through the model,
//   and the view paints when the event loop runs.
// - A control bound to the whole value of an octet string (not a check-box
//   group) replaces the value when read back; slices and check-box groups
//   write only the octets they cover.
// - DeleteSelectedRow builds the row's index from the selected row's cells,
//   never from the editors, and does nothing without a selected row.
// - Every failure is a VnException with the codes -517, -519, -520, -521 or
//   -522; the bindings before the failing one have been shown or collected.
// - Text typed into edit boxes is collected only when it is a value of its
//   type as a whole (TypedText.h, BoxCodec.h); otherwise collecting raises
//   VnInputRejected (a VnException, code -19) naming the variable's label and
//   what it expects, and a SET that collects sends nothing. Callers that send
//   show it in a message box.

#include "TypedText.h"
#include "VnControls.h"
#include "VnSNMPRequest2Controls.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QWidget;
class VnComboBox;
class VnEdit;
class VnEditConstraint;
class VnOptionList;

class VnSNMPRequest2Edits : public VnSNMPRequest2Controls {
public:
    struct ControlBinding {
        int32_t varIndex = 0;
        int32_t byteOffset = 0;
        uint32_t partType = 0;
        const VnOptionList* options = nullptr;  // none: the variable's own for a whole value
        bool checkBoxGroup = false;
        std::vector<int32_t> bitNumbers;  // check-box group: the bit of each box
        std::vector<QWidget*> controls;
        std::vector<std::function<void(QObject*)>> savedHandlers;  // restored by Unbind
    };

    explicit VnSNMPRequest2Edits(QWidget* owner);
    ~VnSNMPRequest2Edits() override;

    // ---- binding ----
    void SetListView(VnListView* listView, bool disableUntilSelected = true);
    VnListView* ListView() const { return m_listView; }

    // A label, static text or other single control, whole value.
    void Bind(int varIndex, QWidget* control);
    // A drop-down list for the whole value (made non-editable); for
    // prefix-kind options `freePart` is the edit box of the text after the
    // chosen prefix.
    void BindComboBox(int varIndex, VnComboBox* combo, VnEdit* freePart = nullptr);
    void BindComboBox(int varIndex, int byteOffset, uint32_t partType, const VnOptionList* options, VnComboBox* combo,
                      VnEdit* freePart = nullptr);
    // Edit boxes with constraint specs, one "%" spec per box ("%i{n1x255}").
    void BindEdits(int varIndex, const std::string& format, const std::vector<VnEdit*>& edits);
    void BindEdits(int varIndex, int byteOffset, uint32_t partType, const VnOptionList* options,
                   const std::string& format, const std::vector<VnEdit*>& edits);
    // Check boxes showing the bits of a comma-separated bit list ("0,1,2").
    void BindCheckBoxes(int varIndex, const std::string& bitList, const std::vector<QWidget*>& boxes);
    // A radio group or single check box, whole value or slice.
    void BindControl(int varIndex, int byteOffset, uint32_t partType, const VnOptionList* options, QWidget* control);

    void Unbind(int varIndex);
    void SetConstraintOwner(QWidget* window);
    VnEditConstraint& Constraints() { return *m_constraints; }
    const std::vector<std::unique_ptr<ControlBinding>>& Bindings() const { return m_bindings; }

    // ---- values ----
    void ShowValues(int varIndex = -1);
    void CollectFromControls(int varIndex = -1);
    void EnableControls(bool enable);

    // ---- list view ----
    void BuildColumns();
    void AppendRow();
    void ReadSelectedRow();
    // The variable a column shows, or -1.
    int ColumnVariable(int column) const;
    // Sends one SET of the delete-status column with `deleteLabel` at the
    // selected row's index, blocking, everything else left out; a running
    // walk is stopped before the row is read. Returns false when no row is
    // selected (nothing is sent).
    bool DeleteSelectedRow(int deleteStatusColumn, const std::string& deleteLabel);

    bool disableUntilSelected = true;

    // ---- slots ----
    void BeforeRefresh() override;
    void ShowRow() override;
    void CollectValues() override;
    void AfterRefresh() override;
    virtual void OnSelectRow(QObject* sender, int row, bool selected);

private:
    // The texts of a row's key columns (its place for a table without keys).
    QStringList RowKey(int row) const;
    void RestoreSelection();

    ControlBinding& Append(int varIndex, int byteOffset, uint32_t partType, const VnOptionList* options,
                           std::vector<QWidget*> controls);
    const VnOptionList* OptionsOf(const ControlBinding& b) const;
    bool IsWholeValue(const ControlBinding& b) const;
    TypedField TypedFieldOf(const ControlBinding& b) const;
    void Show(const ControlBinding& b);
    void WriteControls(const ControlBinding& b, const std::string& text, const std::string& octets);
    std::string ReadControls(const ControlBinding& b, std::string& octets, bool& octetsRead) const;

    QPointer<VnListView> m_listView;  // the list view may go before the binding
    std::function<void(QObject*, int, bool)> m_savedSelect;
    std::vector<std::unique_ptr<ControlBinding>> m_bindings;
    std::unique_ptr<VnEditConstraint> m_constraints;
    std::vector<int> m_columnVars;
    std::vector<std::string_view> m_rowCells;  // AppendRow's, kept for its room
    QStringList m_keptSelection;               // the key of the row selected when the walk began
    int m_keptScroll = -1;
};
