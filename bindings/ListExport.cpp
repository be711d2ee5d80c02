/*
 * Builds CSV text for a file and tab-separated text for the clipboard from a header and rows. Both
 * table functions fit each row to the header's width with Fit before formatting, so every record
 * or line has exactly as many fields as the header.
 */
#include "ListExport.h"

namespace listexport {

namespace {

// The row's cells under the header's columns: padded or cut to its width.
QStringList Fit(const QStringList& cells, qsizetype width)
{
    // mid cuts a longer row. A 3-cell row under a 5-column header gets two empty cells.
    QStringList fitted = cells.mid(0, width);
    while (fitted.size() < width) fitted << QString();
    return fitted;
}

}  // namespace

QString CsvField(const QString& value)
{
    bool quote = false;
    for (const QChar c : value) {
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n') {
            quote = true;
            break;
        }
    }
    // A field without special characters is returned as it is, spaces included.
    if (!quote) return value;
    QString out;
    out.reserve(value.size() + 2);
    out += u'"';
    for (const QChar c : value) {
        // Each quote is doubled, so a"b becomes "a""b".
        if (c == u'"') out += u'"';
        out += c;
    }
    out += u'"';
    return out;
}

QString CsvRecord(const QStringList& fields)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // Commas go only between fields, so an empty field list gives just CR LF.
        if (i > 0) line += u',';
        line += CsvField(fields[i]);
    }
    line += QStringLiteral("\r\n");
    return line;
}

QString CsvTable(const QStringList& header, const std::vector<QStringList>& rows)
{
    QString text = CsvRecord(header);
    for (const QStringList& row : rows) text += CsvRecord(Fit(row, header.size()));
    return text;
}

QString ClipboardLine(const QStringList& cells)
{
    QStringList clean;
    clean.reserve(cells.size());
    for (QString cell : cells) {
        for (QChar& c : cell)
            if (c == u'\t' || c == u'\r' || c == u'\n') c = u' ';
        clean << cell;
    }
    return clean.join(u'\t');
}

QString ClipboardText(const QStringList& header, const std::vector<QStringList>& rows)
{
    // The header goes through the same cleaning as the rows, so a tab inside a header name also
    // becomes a space.
    QString text = ClipboardLine(header) + u'\n';
    for (const QStringList& row : rows) text += ClipboardLine(Fit(row, header.size())) + u'\n';
    return text;
}

}  // namespace listexport
