/*
 * Serves a VLAN-by-port grid from two VlanStates: m_before as read and m_after as edited. m_rows
 * is the ascending union of the VIDs in both states, so a VLAN deleted from m_after still has a
 * row, and one extra row after them holds the PVIDs. data picks one of three kinds of row: the
 * PVID row, a deleted row drawn from m_before, or a kept row drawn from m_after and compared with
 * m_before. Cell and PVID edits change m_after and go through Changed. Adding, deleting and
 * restoring a VLAN reset the model around Rebuild, because rows appear, vanish or move.
 */
#include "VlanGridModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include <algorithm>

using vlan::Member;

namespace {

// The cycle runs None, Untagged, Tagged, Forbidden and back to None; Forbidden breaks out of the
// switch to reach the final return.
Member Next(Member m)
{
    switch (m) {
    case Member::None: return Member::Untagged;
    case Member::Untagged: return Member::Tagged;
    case Member::Tagged: return Member::Forbidden;
    case Member::Forbidden: break;
    }
    return Member::None;
}

// Tooltip words; None falls through to "not a member".
QString MemberWord(Member m)
{
    switch (m) {
    case Member::Untagged: return QStringLiteral("untagged member");
    case Member::Tagged: return QStringLiteral("tagged member");
    case Member::Forbidden: return QStringLiteral("forbidden");
    case Member::None: break;
    }
    return QStringLiteral("not a member");
}

}  // namespace

VlanGridModel::VlanGridModel(QObject* parent) : QAbstractTableModel(parent) {}

int VlanGridModel::rowCount(const QModelIndex& parent) const
{
    // One more than the VLAN rows, for the PVID row; a flat table, so child indexes have no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size()) + 1;
}

int VlanGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : vlan::kPortCount;
}

int VlanGridModel::PvidRow() const
{
    return static_cast<int>(m_rows.size());
}

int VlanGridModel::RowOfVid(int vid) const
{
    // Searches all rows, so a deleted VLAN's row is found too.
    const auto it = std::find(m_rows.begin(), m_rows.end(), vid);
    return it == m_rows.end() ? -1 : static_cast<int>(it - m_rows.begin());
}

int VlanGridModel::VidOfRow(int row) const
{
    // Gives 0 for the PVID row and for out-of-range rows; callers test the result for 0.
    return row >= 0 && row < PvidRow() ? m_rows[static_cast<size_t>(row)] : 0;
}

const vlan::Vlan* VlanGridModel::VlanOfRow(int row) const
{
    const int vid = VidOfRow(row);
    // Looks only in m_after, so a deleted row gives null.
    return vid ? m_after.Find(vid) : nullptr;
}

vlan::Vlan* VlanGridModel::EditedVlan(int row)
{
    const int vid = VidOfRow(row);
    return vid ? m_after.Find(vid) : nullptr;
}

bool VlanGridModel::IsDeletedRow(int row) const
{
    const int vid = VidOfRow(row);
    // Deleted means read but absent from After; every VID in m_rows comes from one of the two
    // states.
    return vid && !m_after.Find(vid) && m_before.Find(vid);
}

void VlanGridModel::Rebuild()
{
    m_rows.clear();
    // After's VIDs go first, then Before's that After lacks. For example, After {1, 20} and Before
    // {1, 10} give rows 1, 10, 20, with 10 a deleted row. Sorting orders them and unique drops any
    // repeated VID.
    for (const vlan::Vlan& v : m_after.vlans) m_rows.push_back(v.vid);
    for (const vlan::Vlan& v : m_before.vlans)
        if (!m_after.Find(v.vid)) m_rows.push_back(v.vid);
    std::sort(m_rows.begin(), m_rows.end());
    m_rows.erase(std::unique(m_rows.begin(), m_rows.end()), m_rows.end());
}

QVariant VlanGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const int port = PortOfColumn(index.column());
    // Ports count from 1 and bitset indexes from 0: port 1 is index 0.
    const size_t bit = static_cast<size_t>(port - 1);
    if (index.row() == PvidRow()) {
        const int pvid = m_after.pvid[bit];
        // Edited when the PVID differs from the one read, e.g. read 1 and now 20 shows "(was 1)"
        // in yellow.
        const bool edited = pvid != m_before.pvid[bit];
        switch (role) {
        // A PVID of 0 shows as a blank cell.
        case Qt::DisplayRole: return pvid ? QVariant(QString::number(pvid)) : QVariant(QString());
        case Qt::EditRole: return pvid;
        case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
        case Qt::ToolTipRole:
            return QStringLiteral("Port %1: PVID %2%3")
                .arg(port)
                .arg(pvid)
                .arg(edited ? QStringLiteral(" (was %1)").arg(m_before.pvid[bit]) : QString());
        case Qt::BackgroundRole: return edited ? QBrush(QColor(255, 236, 150)) : QBrush(QColor(236, 236, 236));
        case VidRole: return 0;
        case PortRole: return port;
        case EditedRole: return edited;
        default: return {};
        }
    }
    // A deleted row is drawn from its copy in Before, grey and struck out. EditedRole is always
    // true because the deletion is itself an edit.
    if (IsDeletedRow(index.row())) {
        // Safe to dereference: IsDeletedRow has just found this VID in Before.
        const vlan::Vlan& gone = *m_before.Find(VidOfRow(index.row()));
        const Member m = vlan::MemberOf(gone, port);
        switch (role) {
        case Qt::DisplayRole: return QString::fromLatin1(vlan::MemberLetter(m));
        case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
        case Qt::ForegroundRole: return QBrush(QColor(150, 150, 150));
        case Qt::BackgroundRole: return QBrush(QColor(235, 235, 235));
        case Qt::FontRole: {
            QFont f;
            f.setStrikeOut(true);
            return f;
        }
        case Qt::ToolTipRole:
            return QStringLiteral("Port %1, VLAN %2: %3; the VLAN is deleted by the plan")
                .arg(port)
                .arg(gone.vid)
                .arg(MemberWord(m));
        case MemberRole: return static_cast<int>(m);
        case VidRole: return gone.vid;
        case PortRole: return port;
        case EditedRole: return true;
        default: return {};
        }
    }
    const vlan::Vlan* kept = VlanOfRow(index.row());
    // Only a row past the PVID row is left here, and it has no data.
    if (!kept) return {};
    const vlan::Vlan& v = *kept;
    const Member m = vlan::MemberOf(v, port);
    const vlan::Vlan* was = m_before.Find(v.vid);
    // The raw forbidden and egress bits are compared as well as the letter, so a change that keeps
    // the letter still counts as edited. A VLAN that was not read is edited in every cell.
    const bool edited = !was || vlan::MemberOf(*was, port) != m || was->forbidden[bit] != v.forbidden[bit] ||
                        was->egress[bit] != v.egress[bit];
    // Checked only for VLANs that were read, since a new VLAN has nothing on the switch to differ
    // from.
    const bool differs = was && vlan::CurrentDiffers(m_before, v.vid, port);
    switch (role) {
    case Qt::DisplayRole: return QString::fromLatin1(vlan::MemberLetter(m));
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    case Qt::ForegroundRole:
        switch (m) {
        case Member::Untagged: return QBrush(QColor(0, 110, 0));
        case Member::Tagged: return QBrush(QColor(0, 60, 170));
        case Member::Forbidden: return QBrush(QColor(170, 0, 0));
        case Member::None: return {};
        }
        return {};
    case Qt::FontRole: {
        QFont f;
        f.setBold(true);
        return f;
    }
    case Qt::BackgroundRole:
        // The edit colour wins over the differs colour; it is the same yellow as an edited PVID.
        if (edited) return QBrush(QColor(255, 236, 150));
        if (differs) return QBrush(QColor(255, 200, 200));
        return {};
    case Qt::ToolTipRole: {
        QString text = QStringLiteral("Port %1, VLAN %2: %3").arg(port).arg(v.vid).arg(MemberWord(m));
        // The letter shows only one state, so a port with both the forbidden and the egress bit
        // set gets a note.
        if (v.forbidden[bit] && v.egress[bit]) text += QStringLiteral(" (forbidden and a member)");
        if (was && edited) text += QStringLiteral(" (was %1)").arg(MemberWord(vlan::MemberOf(*was, port)));
        if (!was) text += QStringLiteral(" (new VLAN)");
        if (differs) text += QStringLiteral("; the current table differs here");
        return text;
    }
    case MemberRole: return static_cast<int>(m);
    case VidRole: return v.vid;
    case PortRole: return port;
    case EditedRole: return edited;
    case CurrentDiffersRole: return differs;
    default: return {};
    }
}

QVariant VlanGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        const int port = PortOfColumn(section);
        if (role == Qt::DisplayRole)
            return vlan::IsComboPort(port) ? QStringLiteral("%1\nC").arg(port) : QStringLiteral("%1\n").arg(port);
        if (role == Qt::ToolTipRole)
            return vlan::IsComboPort(port) ? QStringLiteral("Port %1 (combo port)").arg(port)
                                           : QStringLiteral("Port %1").arg(port);
        return {};
    }
    if (section == PvidRow()) {
        if (role == Qt::DisplayRole) return QStringLiteral("PVID");
        if (role == Qt::ToolTipRole) return QStringLiteral("The VLAN of the untagged frames each port receives");
        return {};
    }
    // Sections outside the VLAN rows have no header.
    if (section < 0 || section >= PvidRow()) return {};
    if (IsDeletedRow(section)) {
        const vlan::Vlan& gone = *m_before.Find(VidOfRow(section));
        if (role == Qt::DisplayRole)
            return QStringLiteral("%1 %2 (deleted)").arg(gone.vid).arg(QString::fromStdString(gone.name));
        if (role == Qt::ToolTipRole)
            return QStringLiteral("VLAN %1 is deleted when the plan is applied; its context menu keeps it")
                .arg(gone.vid);
        if (role == Qt::FontRole) {
            QFont f;
            f.setStrikeOut(true);
            return f;
        }
        return {};
    }
    // Here the section is a kept VLAN row, so VlanOfRow is not null.
    const vlan::Vlan& v = *VlanOfRow(section);
    const vlan::Vlan* was = m_before.Find(v.vid);
    if (role == Qt::DisplayRole)
        return QStringLiteral("%1 %2%3%4")
            .arg(v.vid)
            .arg(QString::fromStdString(v.name))
            .arg(v.vid == m_after.managementVlan ? QStringLiteral(" (mgmt)") : QString())
            .arg(!was ? QStringLiteral(" (new)") : QString());
    if (role == Qt::ToolTipRole) {
        QString text = QStringLiteral("VLAN %1 \"%2\": untagged %3, tagged %4")
                           .arg(v.vid)
                           .arg(QString::fromStdString(v.name))
                           .arg(QString::fromStdString(vlan::PortRangeText(v.untagged)))
                           .arg(QString::fromStdString(vlan::PortRangeText(v.egress & ~v.untagged)));
        if (v.vid == m_after.managementVlan) text += QStringLiteral(" (management VLAN)");
        return text;
    }
    // Italic marks a new VLAN or a renamed one.
    if (role == Qt::FontRole && (!was || was->name != v.name)) {
        QFont f;
        f.setItalic(true);
        return f;
    }
    return {};
}

Qt::ItemFlags VlanGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only the PVID row is edited in place; VLAN cells change through SetMember, SetRow, SetColumn
    // and Cycle.
    if (index.row() == PvidRow()) f |= Qt::ItemIsEditable;
    return f;
}

bool VlanGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() != PvidRow()) return false;
    bool ok = false;
    const int vid = value.toInt(&ok);
    // A value that is not an integer or is outside kMinVid..kMaxVid is refused, and the PVID stays
    // unchanged.
    if (!ok || vid < vlan::kMinVid || vid > vlan::kMaxVid) return false;
    SetPvid(PortOfColumn(index.column()), vid);
    return true;
}

void VlanGridModel::Changed(const QModelIndex& from, const QModelIndex& to)
{
    emit dataChanged(from, to);
    // Every row header is refreshed because member edits change the tagged and untagged lists in
    // the header tooltips, and SetColumn touches every row.
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    // Lets the window rebuild its plan after each edit.
    emit PlanChanged();
}

void VlanGridModel::SetState(const vlan::VlanState& before, const vlan::VlanState& after)
{
    // A reset rather than dataChanged, because the new states can bring a different set of rows.
    beginResetModel();
    m_before = before;
    m_after = after;
    Rebuild();
    endResetModel();
    emit PlanChanged();
}

void VlanGridModel::SetMember(int row, int column, Member m)
{
    vlan::Vlan* v = EditedVlan(row);
    // Deleted rows and the PVID row have no edited VLAN and are ignored.
    if (!v || column < 0 || column >= vlan::kPortCount) return;
    vlan::SetMember(*v, PortOfColumn(column), m);
    Changed(index(row, column), index(row, column));
}

void VlanGridModel::SetRow(int row, Member m)
{
    vlan::Vlan* v = EditedVlan(row);
    if (!v) return;
    for (int port = 1; port <= vlan::kPortCount; ++port) vlan::SetMember(*v, port, m);
    Changed(index(row, 0), index(row, vlan::kPortCount - 1));
}

void VlanGridModel::SetColumn(int column, Member m)
{
    // Changes every VLAN in After. Deleted rows are left alone because they are not in After.
    if (column < 0 || column >= vlan::kPortCount || m_after.vlans.empty()) return;
    for (vlan::Vlan& v : m_after.vlans) vlan::SetMember(v, PortOfColumn(column), m);
    Changed(index(0, column), index(PvidRow() - 1, column));
}

void VlanGridModel::Cycle(int row, int column)
{
    const vlan::Vlan* v = VlanOfRow(row);
    if (!v || column < 0 || column >= vlan::kPortCount) return;
    // Reads the current letter and sets the next one; from Forbidden the cell goes back to
    // nothing.
    SetMember(row, column, Next(vlan::MemberOf(*v, PortOfColumn(column))));
}

void VlanGridModel::SetPvid(int port, int vid)
{
    if (port < 1 || port > vlan::kPortCount) return;
    // No VID range check is made here; setData checks the range before calling.
    m_after.pvid[static_cast<size_t>(port - 1)] = vid;
    const QModelIndex cell = index(PvidRow(), ColumnOfPort(port));
    Changed(cell, cell);
}

QString VlanGridModel::AddVlan(int vid, const QString& name)
{
    if (vid < vlan::kMinVid || vid > vlan::kMaxVid)
        return QStringLiteral("VLAN ID %1 is out of range: a VLAN ID is 1 to 4094.").arg(vid);
    if (m_after.Find(vid)) return QStringLiteral("VLAN ID %1 is already used by another VLAN.").arg(vid);
    // The limit counts UTF-8 bytes, so a character outside ASCII counts as more than one.
    if (name.toUtf8().size() > vlan::kNameLength)
        return QStringLiteral("The name is longer than %1 characters.").arg(vlan::kNameLength);
    beginResetModel();
    // Inserted before the first VLAN with a larger VID, so an ascending After stays ascending. An
    // empty return means the VLAN was added.
    const auto at =
        std::find_if(m_after.vlans.begin(), m_after.vlans.end(), [vid](const vlan::Vlan& v) { return v.vid > vid; });
    vlan::Vlan v;
    v.vid = vid;
    v.name = name.toStdString();
    m_after.vlans.insert(at, v);
    Rebuild();
    endResetModel();
    emit PlanChanged();
    return {};
}

void VlanGridModel::RenameVlan(int row, const QString& name)
{
    vlan::Vlan* v = EditedVlan(row);
    if (!v) return;
    v->name = name.toStdString();
    // Only the header and the plan change; rows do not move, so no reset is needed.
    emit headerDataChanged(Qt::Vertical, row, row);
    emit PlanChanged();
}

void VlanGridModel::DeleteVlan(int row)
{
    const int vid = VidOfRow(row);
    // A deleted row, whose VID is no longer in After, is ignored.
    if (!m_after.Find(vid)) return;
    beginResetModel();
    m_after.vlans.erase(
        std::find_if(m_after.vlans.begin(), m_after.vlans.end(), [vid](const vlan::Vlan& v) { return v.vid == vid; }));
    // A VLAN that was read keeps its row and is now struck out; a VLAN that was only added loses
    // its row.
    Rebuild();
    endResetModel();
    emit PlanChanged();
}

void VlanGridModel::RestoreVlan(int row)
{
    if (!IsDeletedRow(row)) return;
    const vlan::Vlan& gone = *m_before.Find(VidOfRow(row));
    beginResetModel();
    const auto at = std::find_if(m_after.vlans.begin(), m_after.vlans.end(),
                                 [&gone](const vlan::Vlan& v) { return v.vid > gone.vid; });
    // The whole copy as read goes back, so edits made to it before the deletion are dropped.
    m_after.vlans.insert(at, gone);
    Rebuild();
    endResetModel();
    emit PlanChanged();
}
