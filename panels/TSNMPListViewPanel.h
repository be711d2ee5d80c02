#pragma once
// The table page: the table's rows in a list view (the page's content), with
// Refresh, Edit, Add, Delete and Close. Edit and Add open the page's editor
// grid in a modal row dialog that borrows it; Delete asks and then sends the
// delete status of the selected row.

#include "TSNMPPanel.h"

#include <QDialog>

#include <string>

class TCounterWatch;
class TListViewPanel;
class VnComboBox;

// The modal dialog of Add and Edit: a frame whose content is the page's
// editor grid and whose Set button sends the ticked rows and closes
// the dialog. Status lines go to the page's message panel.
class TRowDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Add, Edit };

    TRowDialog(QWidget* owner, Mode mode, const QString& title, VnSNMPRequest2Edits* binding, TMsgPanel* pageMsgPanel);

    Mode GetMode() const { return m_mode; }
    TSNMPPanel* Frame() const { return m_frame; }
    TEditsPanel* EditsPanel() const { return m_edits; }
    // Puts the grid into the frame and arranges the dialog's buttons.
    void Borrow(TEditsPanel* grid);
    // Whether the device took the row the dialog sent.
    bool Sent() const { return m_sent; }

private:
    Mode m_mode;
    TSNMPPanel* m_frame;
    TEditsPanel* m_edits = nullptr;
    bool m_sent = false;
};

class TSNMPListViewPanel : public TSNMPEditorPanel {
    Q_OBJECT
public:
    static constexpr int kEditDialogEditorWidth = 200;

    TSNMPListViewPanel(QWidget* parent, VnSNMPRequest2Edits* binding);

    TListViewPanel* ListViewPanel() const { return m_list; }
    // The automatic refresh and the rates of a table with counter columns
    // (in the list's context menu); null for a table without counters.
    TCounterWatch* CounterWatch() const { return m_watch; }

    // Name the column and label that create (delete) a row and show Add
    // (Delete). A label the column's drop-down list does not hold fails with
    // "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:" (or the
    // SetDeleteStatus twin) followed by the label.
    void SetAddStatus(int column, const std::string& label);
    void SetDeleteStatus(int column, const std::string& label);

    // Hides Edit for good: rows can only be added and deleted, and a double
    // click does nothing.
    void SetNoEdit();
    bool EditAllowed() const;

    void DetachBinding() override;

    void RefreshClick() override;
    void EditClick();
    void AddClick();
    void DeleteClick();

private:
    void OnSelectionChanged();
    void UpdateRowCounter();
    bool RunRowDialog(TRowDialog::Mode mode);
    // The grid as the Add dialog shows it: keys open and always sent, the
    // add-status row fixed to the add label, every other tick cleared.
    void PrepareAddGrid(TEditsPanel& grid);
    // The grid as the Edit dialog shows it: the selected row read in, the
    // add and delete labels gone from the status box (the row hidden when
    // nothing is left), every tick cleared, the editors wider.
    void PrepareEditGrid(TEditsPanel& grid, VnComboBox* statusCombo, int statusColumn);
    int StatusColumn() const;
    // Stops a running walk before a row dialog opens (bounded by the
    // request's time limit); false, with the error shown, when it did not end.
    bool EndWalk();

    TListViewPanel* m_list;
    TCounterWatch* m_watch = nullptr;
    bool m_noEdit = false;
};
