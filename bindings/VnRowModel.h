#pragma once
// The model under a VnListView: column captions and rows of texts. The cells
// are kept as UTF-8 texts back to back in one buffer, with the offset where
// each starts; a cell becomes a QString only when it is asked for (data(),
// Cell, Row), which a view does for the rows in sight. A walk of many rows
// so costs no allocation per row or per cell, and clearing the rows keeps
// the buffers for the next walk instead of freeing them.
//
// A row may be appended quietly: it counts in Rows(), Row() and Cell() at once
// (and rowsAppended tells of it), but views hear of it only at the next
// FlushRows, in one insertion with the other quiet rows. Telling the view,
// its header, its selection and the filter of every row of a walk on its own
// cost more than storing the row.

#include <QAbstractTableModel>
#include <QStringList>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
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
    // The same with the cells as UTF-8 texts.
    void AppendRow(std::span<const std::string_view> cells, bool quietly = false);
    // Tells views of the quietly appended rows, in one insertion.
    void FlushRows();
    // Replaces the cells of one row in place; a row outside the range is
    // left alone.
    void SetRow(int row, const QStringList& cells);
    // Drops every row; emits cleared() each time, also when there was no
    // row to drop (a walk starts with it).
    void Clear();
    int Rows() const { return static_cast<int>(m_rows.size()); }
    // The cells of a row; empty outside the range.
    QStringList Row(int row) const;
    // Empty outside the row or column range.
    QString Cell(int row, int column) const;
    // Whether a cell of the row contains `needle`, ignoring case (an empty
    // needle: every row); what rowfilter::RowMatches says of Row(row).
    bool RowMatches(int row, const QString& needle) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void cleared();
    // Rows first to last were appended (quietly or not); told at once.
    void rowsAppended(int first, int last);

private:
    struct RowCells {
        uint32_t first;  // its first cell in m_cellStart
        uint32_t count;
    };
    // Stores the cells after the others; returns where they start.
    template <typename Cells>
    RowCells StoreCells(const Cells& cells);
    void Appended(RowCells cells, bool quietly);
    std::string_view CellText(int row, int column) const;
    // Drops the texts of replaced rows once they outweigh the live ones.
    void Compact();

    QStringList m_captions;
    std::string m_text;                 // every stored cell's text, UTF-8
    std::vector<uint32_t> m_cellStart;  // per cell where its text starts; one more: the end
    std::vector<RowCells> m_rows;
    size_t m_replacedBytes = 0;  // text of cells SetRow replaced, still in m_text
    int m_announced = 0;         // the rows views know of (rowCount), the first ones
};
