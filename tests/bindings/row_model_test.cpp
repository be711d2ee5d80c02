// The row model under a list view: rows appended as texts or as UTF-8 value
// texts read back as they went in, rows replaced in place (also after the
// model drops the replaced texts), a clear followed by a new walk, and its
// filter match against rowfilter::RowMatches.

#include "RowFilter.h"
#include "VnRowModel.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Rows of different lengths, empty cells, texts beyond ASCII (two- and
// three-byte UTF-8 and a surrogate pair).
const std::vector<QStringList>& SampleRows()
{
    // Built once on first call and returned by reference, so every test compares against the same
    // rows; the empty row and the one-cell row leave most columns outside their lists.
    static const std::vector<QStringList> rows = {
        {"1", "uplink 00001 to rack 1", "10.0.0.1", "00:11:22:33:44:55"},
        {"2", "", "", ""},
        {QString::fromUtf8("Größe"), QString::fromUtf8("Ärger im Raum 3"), QString::fromUtf8("端口 7"),
         QString::fromUtf8("ok \xF0\x9F\x99\x82")},
        {"only one cell"},
        {},
        {"", "last", "", "x"},
    };
    return rows;
}

// Reads the model back through Row alone, so a whole model can be compared with one EXPECT_EQ
// against a vector of QStringList.
std::vector<QStringList> ModelRows(const VnRowModel& model)
{
    std::vector<QStringList> rows;
    for (int r = 0; r < model.Rows(); ++r) rows.push_back(model.Row(r));
    return rows;
}

// Feeds the string_view overload of AppendRow: toStdString turns each cell into UTF-8 bytes, and
// the views point into texts, which lives until the function returns, so they stay valid for the
// whole call.
void AppendAsUtf8(VnRowModel& model, const QStringList& cells, bool quietly)
{
    std::vector<std::string> texts;
    for (const QString& cell : cells) texts.push_back(cell.toStdString());
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    model.AppendRow(views, quietly);
}

TEST(RowModel, RowsReadBackAsAppendedEitherWay)
{
    // All four combinations of overload and quiet flag run on a fresh model, and each must yield
    // the same rows.
    for (const bool asUtf8 : {false, true}) {
        for (const bool quietly : {false, true}) {
            SCOPED_TRACE(testing::Message() << "as UTF-8 " << asUtf8 << ", quietly " << quietly);
            VnRowModel model;
            model.SetCaptions({"A", "B", "C", "D"});
            for (const QStringList& row : SampleRows()) {
                if (asUtf8)
                    AppendAsUtf8(model, row, quietly);
                else
                    model.AppendRow(row, quietly);
            }
            // rowCount, what a view sees, is checked only after FlushRows, while Rows and Row are
            // read without it.
            model.FlushRows();
            ASSERT_EQ(model.rowCount(), static_cast<int>(SampleRows().size()));
            EXPECT_EQ(ModelRows(model), SampleRows());
            for (int r = 0; r < model.Rows(); ++r) {
                // Columns -1 and 4 lie just outside the four captions. QStringList::value gives an
                // empty QString there and for cells a short row lacks, e.g. row 3 at column 2, so
                // Cell must return empty text in those cases too. data is asked only inside the
                // captions.
                for (int c = -1; c <= 4; ++c) {
                    const QString expected = SampleRows()[static_cast<size_t>(r)].value(c);
                    EXPECT_EQ(model.Cell(r, c), expected) << r << "," << c;
                    if (c >= 0 && c < 4) EXPECT_EQ(model.data(model.index(r, c)).toString(), expected);
                }
            }
            // Rows before the first and after the last read as empty instead of failing.
            EXPECT_TRUE(model.Row(-1).isEmpty());
            EXPECT_TRUE(model.Row(model.Rows()).isEmpty());
            EXPECT_TRUE(model.Cell(model.Rows(), 0).isEmpty());
        }
    }
}

TEST(RowModel, ReplacedRowsKeepTheOthersAlsoWhenTheReplacedTextsAreDropped)
{
    VnRowModel model;
    model.SetCaptions({"A", "B", "C", "D"});
    for (const QStringList& row : SampleRows()) model.AppendRow(row);
    int changed = 0;
    // Counts dataChanged emissions, so each in-range SetRow can be checked to signal exactly once.
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { ++changed; });
    // Enough replacements that the model drops the old texts several times.
    const QString longText(300, QChar(u'w'));
    std::vector<QStringList> expected = SampleRows();
    // Rows 2 and 0 take turns: i divisible by 3 picks row 2, so 667 of the 2000 replacements go to
    // row 2 and 1333 to row 0. Each new row has three cells where row 0 had four, and it must read
    // back with three.
    for (int i = 0; i < 2000; ++i) {
        const int row = i % 3 == 0 ? 2 : 0;
        const QStringList cells = {QString::number(i), longText, QString::fromUtf8("Größe %1").arg(i)};
        model.SetRow(row, cells);
        // expected keeps the last cells set per row; every other row must keep its sample texts.
        expected[static_cast<size_t>(row)] = cells;
    }
    EXPECT_EQ(ModelRows(model), expected);
    EXPECT_EQ(changed, 2000);
    // Out-of-range indices must leave every row untouched and emit nothing, so the count stays at
    // 2000.
    model.SetRow(-1, {"no"});
    model.SetRow(model.Rows(), {"no"});
    EXPECT_EQ(ModelRows(model), expected);
    EXPECT_EQ(changed, 2000);
    // Rows appended after the replacements read back too.
    model.AppendRow(QStringList{"after", "the", "replacements"});
    expected.push_back({"after", "the", "replacements"});
    EXPECT_EQ(ModelRows(model), expected);
}

TEST(RowModel, AClearedModelHoldsOnlyTheRowsOfTheNextWalk)
{
    VnRowModel model;
    model.SetCaptions({"A", "B"});
    int cleared = 0;
    // Counts cleared emissions; the first Clear acts on an empty model and still counts, giving
    // three in all.
    QObject::connect(&model, &VnRowModel::cleared, [&] { ++cleared; });
    for (int walk = 0; walk < 3; ++walk) {
        SCOPED_TRACE(walk);
        // Each walk starts with Clear and must then see no rows, neither through Rows nor through
        // rowCount.
        model.Clear();
        EXPECT_EQ(model.Rows(), 0);
        EXPECT_EQ(model.rowCount(), 0);
        EXPECT_TRUE(model.Row(0).isEmpty());
        std::vector<QStringList> expected;
        // Walks append 10, 6 and 2 rows, so a shorter later walk would expose rows a Clear left
        // behind. The second cell is r copies of x, empty for r = 0, and every other row is
        // appended quietly.
        for (int r = 0; r < 10 - 4 * walk; ++r) {
            const QStringList cells = {QString::number(walk * 100 + r), QString(r, QChar(u'x'))};
            AppendAsUtf8(model, cells, r % 2 == 0);
            expected.push_back(cells);
        }
        model.FlushRows();
        EXPECT_EQ(model.rowCount(), static_cast<int>(expected.size()));
        EXPECT_EQ(ModelRows(model), expected);
    }
    EXPECT_EQ(cleared, 3);
}

TEST(RowModel, RowMatchesAsTheFilterDoesOnTheRowsTexts)
{
    VnRowModel model;
    model.SetCaptions({"A", "B", "C", "D"});
    for (const QStringList& row : SampleRows()) model.AppendRow(row);
    // Needles cover case changes, texts beyond ASCII, a needle that ends midway through a UTF-8
    // sequence, and needles with a trailing space. The expected answer always comes from
    // rowfilter, so this checks agreement with it, not any particular match.
    const char* needles[] = {"",       "1",         "UPLINK",   "rack 1",           "00:11",       "größe", "GRÖSSE",
                             "ärger",  "ÄRGER",     "端口",     "\xF0\x9F\x99\x82", "ok \xF0\x9F", "LAST",  "x",
                             "absent", "one cell ", "10.0.0.1 "};
    for (const char* n : needles) {
        const QString needle = QString::fromUtf8(n);
        // Rows -1 and Rows() probe both sides of the valid range.
        for (int r = -1; r <= model.Rows(); ++r) {
            const QStringList cells = r >= 0 && r < model.Rows() ? SampleRows()[static_cast<size_t>(r)] : QStringList();
            // In range, the model must agree with rowfilter::RowMatches on the sample texts. Out
            // of range it must be false for any non-empty needle, and for the empty needle it must
            // agree with the filter on an empty row.
            const bool expected =
                (r >= 0 && r < model.Rows()) || needle.isEmpty() ? rowfilter::RowMatches(cells, needle) : false;
            EXPECT_EQ(model.RowMatches(r, needle), expected) << n << " row " << r;
        }
    }
}

}  // namespace
