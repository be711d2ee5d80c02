#pragma once
// The model under a VnListView: column captions and rows of texts. A row is
// stored as one QStringList (its caption first), so a walk of many rows costs
// one list per row and nothing per cell.

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

class VnRowModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit VnRowModel(QObject* parent = nullptr);

    void SetCaptions(const QStringList& captions);
    const QStringList& Captions() const { return m_captions; }

    void AppendRow(const QStringList& cells);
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

private:
    QStringList m_captions;
    std::vector<QStringList> m_rows;
};
