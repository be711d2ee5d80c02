#pragma once
// The filter of a list: a row is kept when any of its cells contains the
// filter text, ignoring case. An empty filter keeps every row. Plain
// functions over row texts, no widgets.

#include <QString>
#include <QStringList>

#include <vector>

namespace rowfilter {

bool RowMatches(const QStringList& cells, const QString& needle);

// The numbers of the rows kept, in order.
std::vector<int> MatchingRows(const std::vector<QStringList>& rows, const QString& needle);

}  // namespace rowfilter
