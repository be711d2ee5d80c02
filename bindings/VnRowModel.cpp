#include "VnRowModel.h"

#include <algorithm>

VnRowModel::VnRowModel(QObject* parent) : QAbstractTableModel(parent) {}

void VnRowModel::SetCaptions(const QStringList& captions)
{
    beginResetModel();
    m_captions = captions;
    m_rows.clear();
    m_announced = 0;
    endResetModel();
}

void VnRowModel::AppendRow(const QStringList& cells, bool quietly)
{
    const int row = Rows();
    if (quietly) {
        m_rows.push_back(cells);
    } else {
        FlushRows();
        beginInsertRows(QModelIndex(), row, row);
        m_rows.push_back(cells);
        m_announced = Rows();
        endInsertRows();
    }
    emit rowsAppended(row, row);
}

void VnRowModel::FlushRows()
{
    const int rows = Rows();
    if (m_announced >= rows) return;
    // Until m_announced moves, rowCount() is what it was: between the begin
    // and the end, the model is as the views knew it, as Qt asks.
    beginInsertRows(QModelIndex(), m_announced, rows - 1);
    m_announced = rows;
    endInsertRows();
}

void VnRowModel::SetRow(int row, const QStringList& cells)
{
    if (row < 0 || row >= Rows()) return;
    m_rows[static_cast<size_t>(row)] = cells;
    if (row < m_announced) emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
}

void VnRowModel::Clear()
{
    emit cleared();
    if (m_rows.empty()) return;
    beginResetModel();
    m_rows.clear();
    m_announced = 0;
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
    return parent.isValid() ? 0 : m_announced;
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
