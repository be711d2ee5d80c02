#pragma once
// The VLAN membership grid as a table model: one row per static VLAN (its
// VID and name in the row header), a last row with each port's PVID, one
// column per port (numbered as on the front panel, the combo ports marked
// "C"). A cell shows "U", "T", "F" or nothing; the PVID row shows the PVID
// and is edited in place. The model holds the state as read (Before) and as
// edited (After): edits stay local until the window applies them, and cells
// that differ from what was read, or where the switch's current table
// differs from its static one, say so in their colour and tooltip.

#include "VlanMembership.h"

#include <QAbstractTableModel>

#include <vector>

class VlanGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        MemberRole = Qt::UserRole + 1,  // int(vlan::Member) of a VLAN cell
        VidRole,                        // the row's VLAN ID (0 on the PVID row)
        PortRole,                       // the column's port
        EditedRole,                     // bool: the cell differs from what was read
        CurrentDiffersRole,             // bool: the current table differs here
    };

    explicit VlanGridModel(QObject* parent = nullptr);

    // ---- QAbstractTableModel ----
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // ---- the grid ----
    static int PortOfColumn(int column) { return column + 1; }
    static int ColumnOfPort(int port) { return port - 1; }
    // The row of the PVID, after the VLANs.
    int PvidRow() const;
    // A row of a VLAN the plan keeps (cells editable).
    bool IsVlanRow(int row) const { return VlanOfRow(row) != nullptr; }
    // A row of a VLAN the plan deletes.
    bool IsDeletedRow(int row) const;
    // The row of a VLAN ID (kept or deleted), -1 when there is none.
    int RowOfVid(int vid) const;
    int VidOfRow(int row) const;
    // The edited VLAN of a row; null for a deleted VLAN and the PVID row.
    const vlan::Vlan* VlanOfRow(int row) const;

    // Replaces both states (after a read): nothing edited.
    void SetState(const vlan::VlanState& before, const vlan::VlanState& after);
    const vlan::VlanState& Before() const { return m_before; }
    const vlan::VlanState& After() const { return m_after; }
    bool Edited() const { return !(m_before == m_after); }

    // One cell, a whole VLAN row, a whole port column.
    void SetMember(int row, int column, vlan::Member m);
    void SetRow(int row, vlan::Member m);
    void SetColumn(int column, vlan::Member m);
    // U, T, F, nothing, U again.
    void Cycle(int row, int column);
    void SetPvid(int port, int vid);

    // A new VLAN without members; an empty text when added, else why not.
    QString AddVlan(int vid, const QString& name);
    void RenameVlan(int row, const QString& name);
    void DeleteVlan(int row);
    // Takes a deletion back: the VLAN as it was read.
    void RestoreVlan(int row);

signals:
    // After every edit.
    void PlanChanged();

private:
    void Changed(const QModelIndex& from, const QModelIndex& to);
    vlan::Vlan* EditedVlan(int row);
    // The rows from the two states: every VID of either, ascending.
    void Rebuild();

    std::vector<int> m_rows;  // the VID of each VLAN row

    vlan::VlanState m_before;
    vlan::VlanState m_after;
};
