/*
 * Filters list rows by a case-insensitive substring match over their cells. MatchingRows applies
 * RowMatches to each row and returns the indexes it keeps, in order.
 */
#include "RowFilter.h"

namespace rowfilter {

bool RowMatches(const QStringList& cells, const QString& needle)
{
    if (needle.isEmpty()) return true;
    // A row with no cells matches only an empty needle.
    for (const QString& cell : cells)
        if (cell.contains(needle, Qt::CaseInsensitive)) return true;
    return false;
}

std::vector<int> MatchingRows(const std::vector<QStringList>& rows, const QString& needle)
{
    std::vector<int> kept;
    kept.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        if (RowMatches(rows[i], needle)) kept.push_back(static_cast<int>(i));
    return kept;
}

}  // namespace rowfilter
