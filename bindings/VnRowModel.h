#pragma once
// The model under a VnListView: column captions and rows of texts. A row is
// stored as one QStringList (its caption first), so a walk of many rows costs
// one list per row and nothing per cell.
//
// A row may be appended quietly: it counts in Rows(), Row() and Cell() at once
// (and rowsAppended tells of it), but views hear of it only at the next
// FlushRows, in one insertion with the other quiet rows. Telling the view,
// its header, its selection and the filter of every row of a walk on its own
// cost more than storing the row.

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

class VnRowModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit VnRowModel(QObject* parent = nullptr);

    void SetCaptions(const QStringList& captions);
    const QStringList& Captions() const { return m_captions; }

    // Appends a row; views hear of it at once, or with `quietly` at the next
    // FlushRows (a row appended not quietly flushes the quiet ones first).
    void AppendRow(const QStringList& cells, bool quietly = false);
    // Tells views of the quietly appended rows, in one insertion.
    void FlushRows();
    // Replaces the cells of one row in place; a row outside the range is
    // left alone.
    void SetRow(int row, const QStringList& cells);
    // Drops every row; emits cleared() each time, also when there was no
    // row to drop (a walk starts with it).
    void Clear();
    int Rows() const { return static_cast<int>(m_rows.size()); }
    const QStringList& Row(int row) const;
    // Empty outside the row or column range.
    QString Cell(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void cleared();
    // Rows first to last were appended (quietly or not); told at once.
    void rowsAppended(int first, int last);

private:
    QStringList m_captions;
    std::vector<QStringList> m_rows;
    int m_announced = 0;  // the rows views know of (rowCount), the first ones
};
