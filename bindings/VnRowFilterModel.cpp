/*
 * A proxy over one VnRowModel that hides rows lacking the filter text, adds an optional note after
 * each shown cell's text and offers a cell's readable form as its tooltip. Both callbacks take
 * source row and column, so data() maps the proxy index to the source before calling them. A new
 * filter text, or new readable forms while a filter is set, re-runs filterAcceptsRow over every
 * row. A new note callback only repaints the cells, because notes never decide which rows are
 * kept.
 */
#include "VnRowFilterModel.h"

#include "VnRowModel.h"

VnRowFilterModel::VnRowFilterModel(VnRowModel* rows, QObject* parent) : QSortFilterProxyModel(parent), m_rows(rows)
{
    setSourceModel(rows);
}

void VnRowFilterModel::SetFilterText(const QString& text)
{
    // An unchanged text returns here, so setting it again costs no re-filter.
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

void VnRowFilterModel::SetCellReadable(CellNote readable)
{
    m_readable = std::move(readable);
    // With an empty filter every row is kept whatever the readable forms say, so only a set filter
    // needs to run again.
    if (!m_filter.isEmpty()) invalidate();
}

void VnRowFilterModel::NotesChanged()
{
    // An empty proxy has no index(0, 0) to start the range from, so no signal is sent.
    if (rowCount() == 0 || columnCount() == 0) return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

QVariant VnRowFilterModel::data(const QModelIndex& index, int role) const
{
    // An empty readable form falls through, so the cell keeps whatever tooltip the source gives.
    if (role == Qt::ToolTipRole && m_readable && index.isValid()) {
        const QModelIndex source = mapToSource(index);
        const QString readable = m_readable(source.row(), source.column());
        if (!readable.isEmpty()) return readable;
    }
    if (role != Qt::DisplayRole || !m_note || !index.isValid()) return QSortFilterProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QString text = m_rows->Cell(source.row(), source.column());
    const QString note = m_note(source.row(), source.column());
    // For example, cell text "12" with note "3/s" shows as "12  (3/s)".
    return note.isEmpty() ? text : text + QStringLiteral("  (") + note + u')';
}

bool VnRowFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Only top-level rows are judged; any row with a valid parent is kept as it is.
    if (sourceParent.isValid()) return true;
    return AcceptsText(sourceRow, m_filter);
}

bool VnRowFilterModel::AcceptsText(int row, const QString& text) const
{
    if (text.isEmpty()) return true;
    // The row model's own match is tried first; readable forms are built column by column only
    // when it fails.
    if (m_rows->RowMatches(row, text)) return true;
    if (!m_readable) return false;
    for (int column = 0; column < m_rows->columnCount(); ++column) {
        const QString readable = m_readable(row, column);
        if (!readable.isEmpty() && readable.contains(text, Qt::CaseInsensitive)) return true;
    }
    return false;
}
