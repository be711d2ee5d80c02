/*
 * Keeps every cell as UTF-8 in m_text, where cell i spans m_cellStart[i] to m_cellStart[i + 1].
 * Each row holds only its first cell number and cell count. New and replaced rows both append
 * their cells at the end; bytes of replaced cells stay in place until Compact copies the live
 * cells into fresh buffers and renumbers each row. rowCount() reports m_announced, which trails
 * Rows() until FlushRows or a non-quiet append.
 */
#include "VnRowModel.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QVarLengthArray>

#include <algorithm>

namespace {

// Replaced texts are dropped once there are this many bytes of them and they
// are more than the live ones.
constexpr size_t kCompactBytes = 64 * 1024;

void AppendText(std::string& out, std::string_view text)
{
    out.append(text);
}

void AppendText(std::string& out, const QString& text)
{
    // At most three UTF-8 bytes for each UTF-16 unit.
    const size_t at = out.size();
    out.resize(at + 3 * static_cast<size_t>(text.size()));
    // Stateless: each call encodes on its own, so no converter state carries from one cell into
    // the next.
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    char* end = encoder.appendToBuffer(out.data() + at, text);
    // Trims the unused worst-case room back to what the encoder wrote: "abcd" first grows the
    // buffer by 12 bytes and keeps 4.
    out.resize(static_cast<size_t>(end - out.data()));
}

QString Decode(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The single 0 is where the first cell starts, so m_cellStart.size() - 1 is always the number of
// stored cells.
VnRowModel::VnRowModel(QObject* parent) : QAbstractTableModel(parent), m_cellStart{0} {}

void VnRowModel::SetCaptions(const QStringList& captions)
{
    beginResetModel();
    m_captions = captions;
    m_rows.clear();
    m_text.clear();
    m_cellStart.assign(1, 0);
    m_replacedBytes = 0;
    m_announced = 0;
    endResetModel();
}

template <typename Cells>
VnRowModel::RowCells VnRowModel::StoreCells(const Cells& cells)
{
    // With 5 cells stored, m_cellStart has 6 offsets and the new row starts at cell 5.
    const RowCells stored{static_cast<uint32_t>(m_cellStart.size() - 1), static_cast<uint32_t>(cells.size())};
    for (const auto& cell : cells) {
        AppendText(m_text, cell);
        m_cellStart.push_back(static_cast<uint32_t>(m_text.size()));
    }
    return stored;
}

void VnRowModel::AppendRow(const QStringList& cells, bool quietly)
{
    Appended(StoreCells(cells), quietly);
}

void VnRowModel::AppendRow(std::span<const std::string_view> cells, bool quietly)
{
    Appended(StoreCells(cells), quietly);
}

void VnRowModel::Appended(RowCells cells, bool quietly)
{
    const int row = Rows();
    if (quietly) {
        m_rows.push_back(cells);
    } else {
        // Quiet rows are announced first so that the one-row insertion below starts exactly at the
        // count views already know.
        FlushRows();
        beginInsertRows(QModelIndex(), row, row);
        m_rows.push_back(cells);
        m_announced = Rows();
        endInsertRows();
    }
    // Sent for quiet rows too, before any view hears of them.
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
    RowCells& old = m_rows[static_cast<size_t>(row)];
    // The old bytes stay in m_text; they are only counted here toward the next compaction.
    m_replacedBytes += m_cellStart[old.first + old.count] - m_cellStart[old.first];
    old = StoreCells(cells);
    Compact();
    // A row views have not been told of gets no dataChanged: they read its new cells when
    // FlushRows inserts it.
    if (row < m_announced) emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
}

void VnRowModel::Compact()
{
    // Needs both conditions: 70,000 replaced bytes out of 120,000 compact, the same out of 150,000
    // do not.
    if (m_replacedBytes < kCompactBytes || m_replacedBytes * 2 < m_text.size()) return;
    std::string text;
    text.reserve(m_text.size() - m_replacedBytes);
    std::vector<uint32_t> starts{0};
    for (RowCells& cells : m_rows) {
        // Only cells that rows still point at are copied, so replaced texts are dropped and each
        // row gets a new first cell number.
        const uint32_t first = static_cast<uint32_t>(starts.size() - 1);
        for (uint32_t c = cells.first; c < cells.first + cells.count; ++c) {
            text.append(m_text, m_cellStart[c], m_cellStart[c + 1] - m_cellStart[c]);
            starts.push_back(static_cast<uint32_t>(text.size()));
        }
        cells.first = first;
    }
    m_text = std::move(text);
    m_cellStart = std::move(starts);
    m_replacedBytes = 0;
}

void VnRowModel::Clear()
{
    // Sent before the empty check, so listeners hear of every Clear.
    emit cleared();
    if (m_rows.empty()) return;
    beginResetModel();
    // The buffers keep their room: the walk that follows fills them again.
    m_rows.clear();
    m_text.clear();
    // Keeps the leading 0, the start offset every stored cell relies on.
    m_cellStart.resize(1);
    m_replacedBytes = 0;
    m_announced = 0;
    endResetModel();
}

std::string_view VnRowModel::CellText(int row, int column) const
{
    if (row < 0 || row >= Rows()) return {};
    const RowCells cells = m_rows[static_cast<size_t>(row)];
    // A row with fewer cells than captions shows empty texts in its extra columns.
    if (column < 0 || static_cast<uint32_t>(column) >= cells.count) return {};
    const uint32_t c = cells.first + static_cast<uint32_t>(column);
    // With offsets {0, 3, 8}, cell 1 is bytes 3 to 8.
    return std::string_view(m_text).substr(m_cellStart[c], m_cellStart[c + 1] - m_cellStart[c]);
}

QStringList VnRowModel::Row(int row) const
{
    if (row < 0 || row >= Rows()) return {};
    const int count = static_cast<int>(m_rows[static_cast<size_t>(row)].count);
    QStringList cells;
    cells.reserve(count);
    for (int column = 0; column < count; ++column) cells << Decode(CellText(row, column));
    return cells;
}

QString VnRowModel::Cell(int row, int column) const
{
    return Decode(CellText(row, column));
}

bool VnRowModel::RowMatches(int row, const QString& needle) const
{
    // This check comes before the range check, so an empty needle returns true even for a row out
    // of range.
    if (needle.isEmpty()) return true;
    if (row < 0 || row >= Rows()) return false;
    // Each cell is decoded into one buffer on the stack for the search; a
    // cell of ASCII alone (nearly every one) is widened byte by byte.
    QVarLengthArray<char16_t, 256> buffer;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const int count = static_cast<int>(m_rows[static_cast<size_t>(row)].count);
    for (int column = 0; column < count; ++column) {
        const std::string_view text = CellText(row, column);
        buffer.resize(static_cast<qsizetype>(text.size()));  // a UTF-16 unit at most per byte
        const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
        qsizetype length = static_cast<qsizetype>(text.size());
        if (ascii) {
            std::copy(text.begin(), text.end(), buffer.data());
        } else {
            const QChar* end =
                decoder.appendToBuffer(reinterpret_cast<QChar*>(buffer.data()), QByteArrayView(text.data(), length));
            length = end - reinterpret_cast<const QChar*>(buffer.data());
        }
        if (QStringView(buffer.data(), length).contains(needle, Qt::CaseInsensitive)) return true;
    }
    return false;
}

int VnRowModel::rowCount(const QModelIndex& parent) const
{
    // Quietly appended rows stay out of views' row count until announced.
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
