// Comparing two snapshots: which differences are found, in which order, and
// what a page that one side could not read hides.

#include "SnapshotCompare.h"
#include "SnapshotTestUtil.h"

#include <gtest/gtest.h>

#include <functional>

using namespace snapshot;
using snaptest::Make;
using snaptest::PageEnd;
using snaptest::Var;

namespace {

// A menu path names a window. The trailing space in "Basic " is kept and shows up as a double
// space in the MenuText output expected below.
const std::vector<std::string> kScalars{"Basic Configuration", "Basic ", "Basic Information"};
const std::vector<std::string> kTable{"Layer2 Management", "Port Management", "Port Control Table"};
const std::vector<std::string> kLast{"SSL", "SSL Control"};
const std::vector<std::string> kTime{"Basic Configuration", "Time Management", "System Time"};
// Two columns of one table. Row gives each cell the OID column + "." + port.
const std::string kCol2 = "1.3.6.1.4.1.32473.11.64.1.2.4.2.1.2";
const std::string kCol3 = "1.3.6.1.4.1.32473.11.64.1.2.4.2.1.3";

// A table cell on page 1 keyed by its port. The key is what lets Compare group cells into rows and
// report whole rows by their instance.
Record Row(const std::string& port, const std::string& col, const std::string& label, const std::string& value)
{
    return Var(kTable, 1, port, label, col, value, "readwrite", {port});
}

// A device with two scalars, a two-row table and one more window.
std::vector<Record> Device()
{
    // Cases edit this list by position. Records 0 and 1 are the scalars and 2 their page end.
    // Records 3 to 6 are rows 1 and 2, Speed then State. Record 7 is the table's page end, 8 is
    // SSL and 9 its page end. Record 10 is the up-time on page 2 and 11 its page end. Reordering
    // them breaks every index below.
    return {
        Var(kScalars, 1, "0", "Name", "1.3.6.1.4.1.32473.12.1.1.7", "sw1"),
        Var(kScalars, 1, "0", "Uptime", "1.3.6.1.4.1.32473.12.1.1.8", "5", "readonly"),
        PageEnd(kScalars, 1, 1),
        Row("1", kCol2, "Speed", "auto"),
        Row("1", kCol3, "State", "enabled"),
        Row("2", kCol2, "Speed", "auto"),
        Row("2", kCol3, "State", "enabled"),
        PageEnd(kTable, 1, 2),
        Var(kLast, 1, "0", "SSL", "1.3.6.1.4.1.32473.12.7.1.1", "disabled"),
        PageEnd(kLast, 1, 1),
        Var(kTime, 2, "0", "System Up Time", "1.3.6.1.4.1.32473.12.10.10.2", "0 days 00:01:00"),
        PageEnd(kTime, 2, 1),
    };
}

std::string Describe(const std::vector<Difference>& diffs)
{
    // Prints one line per difference, with kind, menu, label, row and detail joined by '|'.
    // Scalars have an empty row field, which gives "Name||".
    std::string text;
    for (const Difference& d : diffs)
        text += std::string(KindText(d.kind)) + "|" + MenuText(d.menu) + "|" + d.label + "|" + RowText(d) + "|" +
                DetailText(d) + "\n";
    return text;
}

TEST(SnapshotCompare, IdenticalSnapshotsHaveNoDifference)
{
    Snapshot a = Make(Device());
    Snapshot b = Make(Device());
    // The time taken and the up-time in the header differ, yet the result is empty, so header
    // fields do not produce differences.
    b.header.taken = "2030-01-01T00:00:00Z";
    b.header.sysUpTime = "9 days, 0:00:00.00";
    EXPECT_TRUE(Compare(a, b).empty());
}

TEST(SnapshotCompare, FindsEachKindInWindowOrder)
{
    struct Case {
        const char* what;
        std::function<void(std::vector<Record>&)> change;  // applied to the second side
        std::string expected;
    };
    // Each expected string is exactly what Describe prints. The up-time record 10 is built with
    // the default read-write access, so the read-only rule is not what keeps its change from being
    // reported.
    const std::vector<Case> cases = {
        {"changed scalar", [](auto& r) { r[0].value = "sw2"; },
         "changed|Basic Configuration > Basic  > Basic Information|Name||sw1 -> sw2\n"},
        {"changed cell", [](auto& r) { r[6].value = "disabled"; },
         "changed|Layer2 Management > Port Management > Port Control Table|State|2|enabled -> disabled\n"},
        {"row gone", [](auto& r) { r.erase(r.begin() + 5, r.begin() + 7); },
         "row only in first|Layer2 Management > Port Management > Port Control Table||2|row with 2 variables only in "
         "the first\n"},
        {"row added", [](auto& r) { r.insert(r.begin() + 7, Row("3", kCol2, "Speed", "10M")); },
         "row only in second|Layer2 Management > Port Management > Port Control Table||3|row with 1 variables only in "
         "the second\n"},
        {"variable gone", [](auto& r) { r.erase(r.begin() + 4); },
         "only in first|Layer2 Management > Port Management > Port Control Table|State|1|enabled -> (absent)\n"},
        {"two changes, menu order",
         [](auto& r) {
             // The later window is edited first, yet Basic is listed before SSL, so output follows
             // window order, not the order of the edits.
             r[8].value = "enabled";
             r[0].value = "sw2";
         },
         "changed|Basic Configuration > Basic  > Basic Information|Name||sw1 -> sw2\n"
         "changed|SSL > SSL Control|SSL||disabled -> enabled\n"},
        {"state (a read-only variable) moves on its own: no difference", [](auto& r) { r[1].value = "6"; }, ""},
        {"a row of state only appears: no difference",
         [](auto& r) {
             // Inserted at index 7, just before the table's page end, as a read-only row 3 with a
             // column the other rows lack.
             r.insert(r.begin() + 7,
                      Var(kTable, 1, "3", "Link", "1.3.6.1.4.1.32473.11.64.1.2.4.2.1.9", "up", "readonly", {"3"}));
         },
         ""},
        {"page failed on the second side: its missing rows are not differences",
         [](auto& r) {
             // Removes row 2 and the table's page end, then puts back a page end carrying an error
             // and one row. Only the unread page is reported, not the missing row.
             r.erase(r.begin() + 5, r.begin() + 8);
             r.insert(r.begin() + 5, PageEnd(kTable, 1, 1, "Request time out!", -405));
         },
         "page not read|Layer2 Management > Port Management > Port Control Table|||read -> Request time out!\n"},
        {"table emptied", [](auto& r) { r.erase(r.begin() + 3, r.begin() + 7); },
         "row only in first|Layer2 Management > Port Management > Port Control Table||1|row with 2 variables only in "
         "the first\n"
         "row only in first|Layer2 Management > Port Management > Port Control Table||2|row with 2 variables only in "
         "the first\n"},
        {"the device's up-time moves on its own: no difference", [](auto& r) { r[10].value = "0 days 00:05:00"; }, ""},
        {"page never visited (another program's catalogue): no row differences",
         [](auto& r) { r.erase(r.begin() + 3, r.begin() + 8); }, ""},
    };
    for (const Case& c : cases) {
        std::vector<Record> second = Device();
        c.change(second);
        // Each case edits a fresh Device list, so edits never accumulate from one case to the
        // next.
        EXPECT_EQ(Describe(Compare(Make(Device()), Make(second))), c.expected) << c.what;
    }
}

TEST(SnapshotCompare, RowsAndWindowsOnlyOnTheSecondSideKeepTheirPlace)
{
    std::vector<Record> second = Device();
    second.insert(second.begin() + 5, Row("15", kCol2, "Speed", "auto"));  // between rows 1 and 2
    const std::vector<Record> first = Device();
    // The extra row must come back as a single RowOnlyInSecond difference carrying its own
    // instance.
    const std::vector<Difference> diffs = Compare(Make(first), Make(second));
    ASSERT_EQ(diffs.size(), 1u);
    EXPECT_EQ(diffs[0].instance, "15");
    EXPECT_EQ(diffs[0].kind, DiffKind::RowOnlyInSecond);

    // The differences of a window the first side failed on, and one changed
    // value after it: still in menu order.
    std::vector<Record> failedFirst = Device();
    // Erasing records 3 to 7 drops the table's rows and its page end. The page end put back
    // carries an error and zero rows.
    failedFirst.erase(failedFirst.begin() + 3, failedFirst.begin() + 8);
    failedFirst.insert(failedFirst.begin() + 3, PageEnd(kTable, 1, 0, "noSuchName", -102));
    std::vector<Record> changed = Device();
    changed[8].value = "enabled";
    // The detail reads first side, then second, so a page the first side failed on shows
    // "noSuchName -> read".
    EXPECT_EQ(Describe(Compare(Make(failedFirst), Make(changed))),
              "page not read|Layer2 Management > Port Management > Port Control Table|||noSuchName -> read\n"
              "changed|SSL > SSL Control|SSL||disabled -> enabled\n");
}

}  // namespace
