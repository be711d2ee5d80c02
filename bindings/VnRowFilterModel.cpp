#include "VnRowFilterModel.h"

#include "RowFilter.h"
#include "VnRowModel.h"

VnRowFilterModel::VnRowFilterModel(VnRowModel* rows, QObject* parent) : QSortFilterProxyModel(parent), m_rows(rows)
{
    setSourceModel(rows);
}

void VnRowFilterModel::SetFilterText(const QString& text)
{
    if (text == m_filter) return;
    m_filter = text;
    // One re-layout of all rows: invalidateFilter() would remove every run
    // of hidden rows on its own, which costs tens of milliseconds over
    // 10,000 rows with scattered matches.
    invalidate();
}

void VnRowFilterModel::SetCellNote(CellNote note)
{
    m_note = std::move(note);
    NotesChanged();
}

void VnRowFilterModel::NotesChanged()
{
    if (rowCount() == 0 || columnCount() == 0) return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

QVariant VnRowFilterModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !m_note || !index.isValid()) return QSortFilterProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QString text = m_rows->Cell(source.row(), source.column());
    const QString note = m_note(source.row(), source.column());
    return note.isEmpty() ? text : text + QStringLiteral("  (") + note + u')';
}

bool VnRowFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_filter.isEmpty() || sourceParent.isValid()) return true;
    return rowfilter::RowMatches(m_rows->Row(sourceRow), m_filter);
}
