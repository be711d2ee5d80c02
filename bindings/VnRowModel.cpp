#include "VnRowModel.h"

#include <algorithm>

VnRowModel::VnRowModel(QObject* parent) : QAbstractTableModel(parent) {}

void VnRowModel::SetCaptions(const QStringList& captions)
{
    beginResetModel();
    m_captions = captions;
    m_rows.clear();
    endResetModel();
}

void VnRowModel::AppendRow(const QStringList& cells)
{
    const int row = Rows();
    beginInsertRows(QModelIndex(), row, row);
    m_rows.push_back(cells);
    endInsertRows();
}

void VnRowModel::SetRow(int row, const QStringList& cells)
{
    if (row < 0 || row >= Rows()) return;
    m_rows[static_cast<size_t>(row)] = cells;
    emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
}

void VnRowModel::Clear()
{
    emit cleared();
    if (m_rows.empty()) return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

const QStringList& VnRowModel::Row(int row) const
{
    static const QStringList kNone;
    if (row < 0 || row >= Rows()) return kNone;
    return m_rows[static_cast<size_t>(row)];
}

QString VnRowModel::Cell(int row, int column) const
{
    const QStringList& cells = Row(row);
    if (column < 0 || column >= cells.size()) return QString();
    return cells[column];
}

int VnRowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Rows();
}

int VnRowModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_captions.size());
}

QVariant VnRowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole) return QVariant();
    return Cell(index.row(), index.column());
}

QVariant VnRowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QVariant();
    if (section < 0 || section >= m_captions.size()) return QVariant();
    return m_captions[section];
}
