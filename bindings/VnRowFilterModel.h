#pragma once
// What a VnListView shows of its row model: the rows the filter text keeps
// (see RowFilter.h), in the model's order, and each cell's text followed by
// an optional note (a counter's rate, for one) that is not part of the row.
// The row model stays the one source of the rows: the bindings read and
// write rows there, by their number in the model.

#include <QSortFilterProxyModel>

#include <functional>

class VnRowModel;

class VnRowFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    // The note after a cell's text (empty: none), by model row and column.
    using CellNote = std::function<QString(int row, int column)>;

    explicit VnRowFilterModel(VnRowModel* rows, QObject* parent = nullptr);

    void SetFilterText(const QString& text);
    const QString& FilterText() const { return m_filter; }
    // Whether filter text `text` keeps model row `row` (its cells or their
    // readable forms hold it; an empty text keeps every row).
    bool AcceptsText(int row, const QString& text) const;

    void SetCellNote(CellNote note);
    // The readable form of a cell (CellForms.h; empty: none): the cell's
    // tooltip, and what the filter matches besides the cell's text.
    void SetCellReadable(CellNote readable);
    // The notes changed: the view shows them anew.
    void NotesChanged();

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    VnRowModel* m_rows;
    QString m_filter;
    CellNote m_note;
    CellNote m_readable;
};
