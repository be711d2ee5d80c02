#pragma once
// Texts made from the rows of a list: comma-separated values for a file and
// tab-separated lines for the clipboard. Plain functions over row texts, no
// widgets.
//
// CSV follows RFC 4180: a field that holds a comma, a double quote, a CR or an
// LF is put in double quotes, with each double quote inside doubled; every
// record, the header included, ends with CR LF. Other fields are written as
// they are (a leading or trailing space is kept, unquoted).
//
// Clipboard lines: the header line first, then one line per row; cells are
// joined by a tab, lines end with LF. A tab, CR or LF inside a cell would
// break the grid when pasted, so each becomes one space.

#include <QString>
#include <QStringList>

#include <vector>

namespace listexport {

// One field, quoted when it must be.
QString CsvField(const QString& value);
// One record with its CR LF.
QString CsvRecord(const QStringList& fields);
// The header record and then one record per row. A row shorter than the
// header is padded with empty fields; a longer one is cut to the header.
QString CsvTable(const QStringList& header, const std::vector<QStringList>& rows);

// One clipboard line (without its LF).
QString ClipboardLine(const QStringList& cells);
// The header line and then one line per row, each ending with LF.
QString ClipboardText(const QStringList& header, const std::vector<QStringList>& rows);

}  // namespace listexport
