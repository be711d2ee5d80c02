#pragma once
// "VLAN Membership": the whole switch's VLAN membership at a glance and
// edited in place. A grid (VlanGridModel) of the static VLANs by the 26
// ports, with each port's PVID in the last row; a click cycles a cell
// through U, T, F and nothing, its context menu sets a cell, a whole VLAN or
// a whole port at once, and the keys U, T, F, Delete (and Space to cycle)
// work on the selected cells. Add VLAN, Rename and Delete VLAN change the
// rows. Beneath the grid, the plan: exactly the SETs Apply would send, the
// problems that would stop it, and where the switch's current table differs
// from its static one.
//
// Edits stay local until Apply, which checks the plan (VlanPlan.h), offers
// to mend the PVIDs it breaks, asks about the port the module's own requests
// come through, shows the SETs in the order they go out and asks once; only
// then sends (VlanSend.h), reads the VLANs back and reports per SET what the
// switch answered. A refused SET stops the run and keeps the edits that are
// not on the switch. Every box goes through ShowMessage.
//
// The VLAN of the current row is handed to onVlanChosen (the main window
// outlines its ports on the front panel).

#include "VlanMembership.h"

#include <QDialog>

#include <functional>

class QLabel;
class QMenu;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class VlanGridModel;

class TVlanMembershipForm : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "VLAN Membership";

    // `address` ends the caption ("VLAN Membership : 192.0.2.10").
    TVlanMembershipForm(QWidget* parent, const QString& address);

    // Reads the VLANs from the switch; the edits are dropped. False (with the
    // error in the status line) when the switch could not be read.
    bool ReadFromSwitch();
    // Checks, confirms, sends, reads back and reports. True when every SET
    // of the plan was taken. Refused (nothing sent) before a first read.
    bool Apply();

    // Selects a port's column (and scrolls to it).
    void SelectPort(int port);
    // Selects a VLAN's row.
    void SelectVlan(int vid);

    VlanGridModel* Model() const { return m_model; }
    QTableView* Grid() const { return m_grid; }
    QPlainTextEdit* PlanText() const { return m_plan; }
    QString Status() const;

    // Keys of the grid: U, T, F, Delete/Backspace (not a member), Space (cycle).
    void SetSelectedCells(vlan::Member m);
    // The context menu of a cell (the caller owns it): the selected cells
    // (or this one), the whole VLAN, the port in every VLAN.
    QMenu* BuildCellMenu(const QModelIndex& index);

    // The VLAN whose row is current (null: none, or the PVID row).
    std::function<void(const vlan::Vlan* vlan)> onVlanChosen;
    // After every read of the switch (the front panel's tooltips follow).
    std::function<void(const vlan::VlanState& state)> onStateRead;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWindow();
    void UpdatePlan();
    void CellClicked(const QModelIndex& index);
    void GridMenu(const QPoint& pos);
    void AddClick();
    void RenameClick();
    void DeleteClick();
    void CurrentRowChanged();
    int CurrentVlanRow() const;
    void SetStatus(const QString& text);

    VlanGridModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QPlainTextEdit* m_plan = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_apply = nullptr;
    bool m_read = false;  // the VLANs were read from the switch at least once
};
