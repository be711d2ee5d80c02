// The plain texts made from list rows: CSV fields and tables (RFC 4180),
// clipboard lines, and the filter that keeps rows by a substring.

#include "ListExport.h"
#include "RowFilter.h"

#include <gtest/gtest.h>

namespace {

using listexport::ClipboardLine;
using listexport::ClipboardText;
using listexport::CsvField;
using listexport::CsvRecord;
using listexport::CsvTable;

// The cases show that a field is quoted only when it holds a comma, a double quote, a CR or an LF,
// and that each inner quote is doubled. Spaces, tabs and semicolons stay bare, so `say "hi"`
// becomes `"say ""hi"""`.
TEST(CsvField, QuotesExactlyTheFieldsThatNeedIt)
{
    const struct {
        const char* value;
        const char* field;
    } cases[] = {
        {"", ""},
        {"plain", "plain"},
        {" padded ", " padded "},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"line1\nline2", "\"line1\nline2\""},
        {"line1\r\nline2", "\"line1\r\nline2\""},
        {"cr\ronly", "\"cr\ronly\""},
        {"tab\tstays", "tab\tstays"},
        {"semi;colon", "semi;colon"},
        {"all, \"of\"\r\nthem", "\"all, \"\"of\"\"\r\nthem\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(CsvField(QString::fromUtf8(c.value)), QString::fromUtf8(c.field));
    }
}

// A row shorter than the header is padded with empty cells, and a longer one is cut to the
// header's count. An empty row therefore gives only the separators, ",," for three columns.
TEST(CsvTable, HeaderFirstEveryRecordEndsWithCrLfAndRowsFitTheHeader)
{
    const QStringList header{"Port", "Name, long", "In Octets"};
    const std::vector<QStringList> rows{
        {"1", "uplink \"A\"", "100"},
        {"2", "two\nlines"},              // short: padded
        {"3", "x", "300", "extra cell"},  // long: cut
        {},
    };
    // The newline inside "two\nlines" stays inside the quoted field, while every record, the
    // header included, ends in CRLF.
    const QString expected = QStringLiteral(
        "Port,\"Name, long\",In Octets\r\n"
        "1,\"uplink \"\"A\"\"\",100\r\n"
        "2,\"two\nlines\",\r\n"
        "3,x,300\r\n"
        ",,\r\n");
    EXPECT_EQ(CsvTable(header, rows), expected);
    // With no rows, only the header record is written.
    EXPECT_EQ(CsvTable(header, {}), QStringLiteral("Port,\"Name, long\",In Octets\r\n"));
    // A record holds one comma fewer than its cells: no cells and one empty cell both give a bare
    // CRLF, and two empty cells give a single comma.
    EXPECT_EQ(CsvRecord({}), QStringLiteral("\r\n"));
    EXPECT_EQ(CsvRecord({QString()}), QStringLiteral("\r\n"));
    EXPECT_EQ(CsvRecord({QString(), QString()}), QStringLiteral(",\r\n"));
}

// A tab inside a cell becomes a space, and CR and LF each become a space, so "two\r\nlines" turns
// into "two  lines" with two spaces. Quotes and commas pass through untouched.
TEST(ClipboardText, TabSeparatedHeaderFirstAndNoBreaksInsideCells)
{
    const struct {
        QStringList cells;
        const char* line;
    } cases[] = {
        {{"a", "b", "c"}, "a\tb\tc"}, {{"with\ttab", "x"}, "with tab\tx"},        {{"two\r\nlines"}, "two  lines"},
        {{"", "", ""}, "\t\t"},       {{"comma, \"quote\""}, "comma, \"quote\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(ClipboardLine(c.cells), QString::fromUtf8(c.line));
    }
    // The header line comes first and every line ends in "\n", the last one too. The short row
    // {"2"} is padded to "2\t".
    EXPECT_EQ(ClipboardText({"Port", "Name"}, {{"1", "a"}, {"2"}}), QStringLiteral("Port\tName\n1\ta\n2\t\n"));
}

// A row is kept when some single cell contains the needle, ignoring case. The empty needle keeps
// every row, the empty row too. "1" keeps rows 0, 1 and 2 through "1", "...:01" and "12", and "r
// r" needs the space inside "server room".
TEST(RowFilter, SubstringOfAnyCellIgnoringCase)
{
    const std::vector<QStringList> rows{
        {"1", "Uplink", "00:1A:2B:3C:4D:5E"},
        {"2", "server room", "00:1a:2b:00:00:01"},
        {"12", "Printer", "AA:BB:CC:DD:EE:FF"},
        {},
    };
    const struct {
        const char* needle;
        // Indices of the kept rows, in ascending row order.
        std::vector<int> kept;
    } cases
        [] =
            {
                {"", {0, 1, 2, 3}}, {"uplink", {0}}, {"UPLINK", {0}},       {"1a:2b", {0, 1}},
                {"1", {0, 1, 2}},   {"12", {2}},     {"room", {1}},         {"r r", {1}},
                {"ee:ff", {2}},     {"nowhere", {}}, {"Uplink server", {}},  // one cell must hold the whole text
            };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.needle);
        EXPECT_EQ(rowfilter::MatchingRows(rows, QString::fromUtf8(c.needle)), c.kept);
    }
}

}  // namespace
