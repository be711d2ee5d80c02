#pragma once
// The switch's daylight-saving (summer-time) rule: off, a repeating rule
// (say from the last Sunday of March to the last Sunday of October) or an
// annual one (from a fixed date to a fixed date), and the clock offset.
//
// An editor page over the group 1.3.6.1.4.1.32473.12.10.12 whose four start
// and end rows are composite: each row's editor is replaced by a panel of
// drop-down lists and edit boxes, every one bound to a byte slice of the
// row's octet string. Only the rows of the selected mode are shown.
//
// Reading and writing go in two steps, the mode first: Refresh reads the
// status, shows the rows of its mode, then reads the offset and that mode's
// start and end; Set Checked sends the status alone (when ticked) and then
// the ticked offset, start and end of the mode the status box shows. Both
// steps' fields are checked before either is sent (SummerTimeCheck.h).
//
// The binding is blocking; its exclusions stay on the var list between
// operations, and every operation sets the ones it needs first.

#include "SummerTimeCheck.h"

#include "TBindingDialog.h"

#include <QString>

#include <memory>
#include <vector>

class TSNMPEditorPanel;
class TEditsPanel;
class VnComboBox;
class VnSNMPRequest2Edits;

// A composite row's controls: the row's panel first, then its parts in
// screen order.
using TCtrlsList = std::vector<QWidget*>;

// Rows of the page, in var-list order.
namespace TSummerTimeRow {
constexpr int Status = 0;
constexpr int Offset = 1;
constexpr int RepeatStart = 2;
constexpr int RepeatEnd = 3;
constexpr int AnnualStart = 4;
constexpr int AnnualEnd = 5;
constexpr int Count = 6;
}  // namespace TSummerTimeRow

class TSummerTimeForm : public TBindingDialog {
    Q_OBJECT
public:
    static constexpr int kEditorWidth = 240;

    // Builds the page and reads the device (blocking). The caption is
    // "Daylight Saving Time/Summer Time : " + deviceAddress.
    TSummerTimeForm(QWidget* owner, const QString& deviceAddress);
    ~TSummerTimeForm() override;

    // Refresh: the status first, then the offset and its mode's rows.
    void RefreshSummerTime();
    // Set Checked: checks both steps, then the status in a SET of its own,
    // then the offset and the shown mode's start and end.
    void SetSummerTime();
    // Shows the rows of the mode in the status box, hides and unticks the
    // others.
    void ApplyMode();
    // Stops the binding and destroys it; the page sends nothing afterwards.
    void FormClose();

    TSNMPEditorPanel* Page() const { return m_page; }
    TEditsPanel* Edits() const;
    VnComboBox* StatusBox() const;
    VnComboBox* OffsetBox() const;
    // The controls of a composite row (RepeatStart to AnnualEnd).
    const TCtrlsList& RowControls(int row) const;
    // The last line of the message panel.
    QString StatusText() const override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildRuleRow(int row);
    void MarkEmptyRow(int row);
    QStringList PartTexts(int row) const;
    void SetExcluded(int row, bool excluded);
    void RefreshStep();
    bool AnyTickedToSend() const;

    void ReleasingBinding() override;

    TSNMPEditorPanel* m_page = nullptr;  // a child of the form
    TCtrlsList m_rows[4];
};
