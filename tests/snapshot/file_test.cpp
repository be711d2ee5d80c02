// The snapshot file: what is written, that it reads back unchanged, and the
// message for every way a file can be damaged or foreign.

#include "SnapshotFile.h"
#include "SnapshotSecrets.h"
#include "SnapshotTestUtil.h"
#include "TestProcess.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace snapshot;
using snaptest::Make;
using snaptest::PageEnd;
using snaptest::Var;

namespace {

// Menu path of the first window. Its middle title keeps a trailing space, and the expected
// messages below carry it through, which is why they show two spaces before the ">".
const std::vector<std::string> kMenu{"Basic Configuration", "Basic ", "Basic Information"};
// Menu path of a table window; Sample gives it a keyed variable, a good page and a failed second
// page.
const std::vector<std::string> kTable{"Layer2 Management", "Port Management", "Port Control Table"};

// Builds a snapshot in which each record tests one rule of the writer: escaped characters, a value
// that is not UTF-8, a UTF-8 value, keys that must be hexed, and a failed page. Nothing here sets
// the header, so the header values the tests expect come from Make.
Snapshot Sample()
{
    // The value holds a quote, a backslash, a newline, a tab and a control byte, so the written
    // line must escape each of them.
    Record quoted = Var(kMenu, 1, "0", "System Name", "1.3.6.1.4.1.32473.12.1.1.7", "a \"b\"\\c\nd\te\x01");
    quoted.type = "displaystr";
    // Built with an explicit length of 3 so the embedded zero byte is kept. The first octet is not
    // valid UTF-8, so the writer must fall back to valueHex.
    Record binary = Var(kMenu, 1, "0", "Location", "1.3.6.1.4.1.32473.12.1.1.8", std::string("\xFF\x00\x41", 3));
    // The literal is split before "e" because "\x9Fe" would be read as a single hex escape. The
    // joined bytes form a valid UTF-8 text.
    Record utf8 = Var(kMenu, 1, "0", "Contact", "1.3.6.1.4.1.32473.12.1.1.9",
                      "Gr\xC3\xBC\xC3\x9F"
                      "e");
    // Seven records in this order: three variables of the first window and its page end, one keyed
    // variable of the table, its page end, and a page end for page 2 with rows 0, an error text
    // and code -405. That makes 4 variables, 3 pages and 1 error. The keys are a plain one, one
    // that already starts with "hex:", and a lone byte that is not UTF-8.
    return Make({
        quoted,
        binary,
        utf8,
        PageEnd(kMenu, 1, 1),
        Var(kTable, 1, "3", "Port State", "1.3.6.1.4.1.32473.11.64.1.2.4.2.1.3", "enabled", "readwrite",
            {"3", "hex:41", std::string("\x80", 1)}),
        PageEnd(kTable, 1, 1),
        PageEnd(kTable, 2, 0, "Request time out!", -405),
    });
}

// Splits text at each '\n' and drops the breaks. A final newline adds no empty element, because
// the loop ends once pos reaches the size: "a\n\nb\n" gives {"a", "", "b"}. When no break is left,
// end is npos and substr takes the rest.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t end = text.find('\n', pos);
        lines.push_back(text.substr(pos, end - pos));
        pos = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// Ends every line with '\n', the last one too, so Join(Lines(t)) gives t back for any t that ends
// with a newline.
std::string Join(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// Format, then Parse, then Format again must give the same bytes, and every compared field of each
// record must survive the trip.
TEST(SnapshotFile, ReadsBackWhatItWrote)
{
    const Snapshot s = Sample();
    const std::string bytes = Format(s);
    Snapshot back;
    std::string error;
    // ASSERT rather than EXPECT, because after a failed parse back would be compared in a
    // half-filled state.
    ASSERT_TRUE(Parse(bytes, back, error)) << error;
    // Equal bytes show that nothing the writer emits is lost or reworded by the reader.
    EXPECT_EQ(Format(back), bytes);
    ASSERT_EQ(back.records.size(), s.records.size());
    for (size_t i = 0; i < s.records.size(); ++i) {
        const Record& a = s.records[i];
        const Record& b = back.records[i];
        EXPECT_EQ(a.menu, b.menu);
        EXPECT_EQ(a.window, b.window);
        EXPECT_EQ(a.page, b.page);
        EXPECT_EQ(a.isPage, b.isPage);
        EXPECT_EQ(a.keys, b.keys);
        EXPECT_EQ(a.oid, b.oid);
        EXPECT_EQ(a.value, b.value) << "record " << i;
        EXPECT_EQ(a.rows, b.rows);
        EXPECT_EQ(a.error, b.error);
        EXPECT_EQ(a.code, b.code);
    }
    EXPECT_EQ(back.header.address, "192.0.2.1");
    EXPECT_EQ(back.header.taken, "2024-05-01T12:00:00Z");
    EXPECT_DOUBLE_EQ(back.header.seconds, 0.25);
    // 4 variables (three in the first window plus the table's), 3 page ends, and 1 of them with an
    // error.
    EXPECT_EQ(back.VariableCount(), 4);
    EXPECT_EQ(back.PageCount(), 3);
    EXPECT_EQ(back.ErrorCount(), 1);
}

// The file is one header line, then one JSON line per record in order, then a closing line that
// repeats the counts.
TEST(SnapshotFile, OneLinePerRecordBetweenHeaderAndClosingLine)
{
    const std::vector<std::string> lines = Lines(Format(Sample()));
    // 1 header + 7 records + 1 closing line = 9 lines.
    ASSERT_EQ(lines.size(), 1 + Sample().records.size() + 1);
    // rfind with position 0 can only match at the start, so this checks that the header starts
    // with this text.
    EXPECT_EQ(lines.front().rfind("{\"format\":\"vrq6402-config-snapshot\",\"version\":1,", 0), 0u) << lines.front();
    EXPECT_EQ(lines.back(), "{\"end\":\"vrq6402-config-snapshot\",\"variables\":4,\"pages\":3,\"errors\":1}");
    // Control characters are escaped, so a value never breaks its line.
    EXPECT_NE(lines[1].find("\"value\":\"a \\\"b\\\"\\\\c\\nd\\te\\u0001\""), std::string::npos) << lines[1];
    // Octets that are not UTF-8 go as hex; UTF-8 stays readable.
    EXPECT_NE(lines[2].find("\"valueHex\":\"FF0041\""), std::string::npos) << lines[2];
    // A value written as valueHex is not also written as value.
    EXPECT_EQ(lines[2].find("\"value\":"), std::string::npos);
    EXPECT_NE(lines[3].find("\"value\":\"Gr\xC3\xBC\xC3\x9F"
                            "e\""),
              std::string::npos);
    // lines[7] is the failed page end, the last record before the closing line.
    EXPECT_NE(lines[7].find("\"rows\":0,\"error\":\"Request time out!\",\"code\":-405"), std::string::npos) << lines[7];
    // Key texts that are not UTF-8, or look like a hexed one, are hexed.
    EXPECT_NE(lines[5].find("\"keys\":[\"3\",\"hex:6865783A3431\",\"hex:80\"]"), std::string::npos) << lines[5];
}

// Each case is a whole file that Parse must refuse, with a message that contains the given
// fragment.
TEST(SnapshotFile, DamagedOrForeignFilesGiveAMessage)
{
    const std::vector<std::string> good = Lines(Format(Sample()));
    const std::string full = Join(good);
    // without, replaced, inserted and edited each copy the good lines, change one place, and join
    // them again with a newline after every line.
    auto without = [&](size_t line) {
        std::vector<std::string> l = good;
        l.erase(l.begin() + static_cast<std::ptrdiff_t>(line));
        return Join(l);
    };
    auto replaced = [&](size_t line, const std::string& text) {
        std::vector<std::string> l = good;
        l[line] = text;
        return Join(l);
    };
    // Inserts text so that it becomes good[before]; the line that stood there moves down one.
    auto inserted = [&](size_t before, const std::string& text) {
        std::vector<std::string> l = good;
        l.insert(l.begin() + static_cast<std::ptrdiff_t>(before), text);
        return Join(l);
    };
    // Replaces the first occurrence of from in one line. The EXPECT fails the test when from is
    // absent, so a case cannot quietly pass the unchanged file.
    auto edited = [&](size_t line, const std::string& from, const std::string& to) {
        std::string text = good[line];
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return replaced(line, text);
    };
    // message is a fragment that is searched for in the error, not the whole message.
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"empty", "", "the file is empty"},
        {"blank lines only", "\n\n  \n", "holds no text"},
        {"plain text", "hello\nworld\n", "not a configuration snapshot of this module"},
        {"binary",
         std::string("\x7F"
                     "ELF\x00\x01\x02",
                     7),
         "not a configuration snapshot of this module"},
        {"other JSON", "{\"format\":\"something-else\",\"version\":1}\n",
         "not a configuration snapshot of this module"},
        {"JSON array", "[1,2,3]\n", "not a configuration snapshot of this module"},
        {"newer version", edited(0, "\"version\":1", "\"version\":2"), "format version 2"},
        {"header without address", edited(0, "\"address\":\"192.0.2.1\",", ""), "line 1: \"address\" is missing"},
        {"cut inside the closing line", full.substr(0, full.size() - 12), "cut short: its last line (9) is incomplete"},
        {"cut inside a record", full.substr(0, full.find("Port State") + 3), "cut short"},
        {"cut at a line end", Join({good.begin(), good.end() - 1}),
         "cut short: it ends at line 8 without its closing line"},
        {"record taken out", without(2), "damaged: its closing line counts 4 variables"},
        {"text after the end", full + "{\"x\":1}\n", "line 10: text after the closing line"},
        {"record without oid", edited(1, "\"oid\":", "\"o\":"), "line 2: \"oid\" is missing"},
        {"page number 0", edited(5, "\"page\":1", "\"page\":0"), "line 6: \"page\" is not a whole number in range"},
        {"menu not a list", edited(1, "\"menu\":[", "\"menu\":\"x\",\"m\":["),
         "line 2: \"menu\" is not a list of texts"},
        {"oid without its instance", edited(5, "2.1.3.3\"", "2.1.3.4\""),
         "line 6: \"oid\" does not end with the instance \"3\""},
        {"bad hex", edited(2, "\"valueHex\":\"FF0041\"", "\"valueHex\":\"FF004\""),
         "line 3: \"valueHex\" is not a hex text"},
        {"not JSON in the middle", replaced(4, "{\"menu\":"), "line 5: not a JSON object"},
        {"failed page with an empty error", edited(7, "\"error\":\"Request time out!\"", "\"error\":\"\""),
         "line 8: \"error\" is empty"},
        // A record twice, even with another value, would be taken for two
        // instances of one variable.
        {"variable twice", inserted(2, good[1]),
         "line 3: repeats an earlier record of 1.3.6.1.4.1.32473.12.1.1.7.0 on page 1 of Basic Configuration > "
         "Basic  > Basic Information"},
        {"variable twice, far apart", inserted(4, good[1]),
         "line 5: repeats an earlier record of 1.3.6.1.4.1.32473.12.1.1.7.0"},
        {"page closed twice", inserted(5, good[4]),
         "line 6: repeats an earlier closing record of page 1 of Basic Configuration > Basic  > Basic Information"},
        {"line over the bound", edited(1, "System Name", std::string(kMaxLineBytes, 'x')),
         "line 2: longer than 1048576 bytes"},
        {"redacted not true or false", edited(1, "\"value\":", "\"redacted\":\"yes\",\"value\":"),
         "line 2: \"redacted\" is not true or false"},
    };
    // Every case must fail, and c.what names the case in any failure output.
    for (const Case& c : cases) {
        Snapshot s;
        std::string error;
        EXPECT_FALSE(Parse(c.bytes, s, error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

// Secret variables are written as "(REDACTED)" with a redacted mark only after Redact, and the
// mark reads back.
TEST(SnapshotFile, RedactedRecordsAreMarkedAndReadBack)
{
    Snapshot s = Sample();
    // Inserted at index 3, inside page 1 of the first window, before that page's end record.
    s.records.insert(s.records.begin() + 3,
                     Var(kMenu, 1, "0", "Auth Key", std::string(kSecretColumns[0]), "k3y-of-the-router"));
    // The same variable on another page of the same window is no repeat.
    s.records.insert(s.records.begin() + 7, Var(kTable, 2, "0", "Auth Key", std::string(kSecretColumns[0]), "x"));
    // Written before Redact, so this text carries the secret and no mark; it is parsed again at
    // the end.
    const std::string plain = Format(s);
    EXPECT_EQ(plain.find("\"redacted\""), std::string::npos) << "no mark without redaction";

    // Redact is expected to count the two secret records inserted above.
    EXPECT_EQ(Redact(s), 2);
    const std::string bytes = Format(s);
    EXPECT_EQ(bytes.find("k3y-of-the-router"), std::string::npos);
    // The mark follows the replaced value as the last field of the object.
    EXPECT_NE(bytes.find("\"value\":\"(REDACTED)\",\"redacted\":true}"), std::string::npos) << bytes;
    Snapshot back;
    std::string error;
    ASSERT_TRUE(Parse(bytes, back, error)) << error;
    ASSERT_EQ(back.records.size(), s.records.size());
    for (size_t i = 0; i < s.records.size(); ++i) {
        // A record reads back as redacted exactly where IsSecret holds for the record that was
        // written, and its formatted line is unchanged.
        EXPECT_EQ(back.records[i].redacted, IsSecret(s.records[i])) << i;
        EXPECT_EQ(FormatRecord(back.records[i]), FormatRecord(s.records[i])) << i;
    }
    // A file written before redaction existed reads with nothing marked.
    ASSERT_TRUE(Parse(plain, back, error)) << error;
    // The text from before Redact has no redacted field, so every record reads as not redacted.
    for (const Record& r : back.records) EXPECT_FALSE(r.redacted);
}

// Parse accepts CR LF line ends and a last line without its line break.
TEST(SnapshotFile, CrLfLineEndsAndAMissingLastLineBreakAreRead)
{
    std::string crlf;
    // The same lines as Format writes, each ended by CR LF instead of LF.
    for (const std::string& line : Lines(Format(Sample()))) crlf += line + "\r\n";
    Snapshot s;
    std::string error;
    EXPECT_TRUE(Parse(crlf, s, error)) << error;
    std::string bare = Format(Sample());
    // Format ends the closing line with '\n', so pop_back leaves the file without a final line
    // break.
    bare.pop_back();
    EXPECT_TRUE(Parse(bare, s, error)) << error;
}

// ReadFile puts the path before its messages, both when the file cannot be opened and when its
// text is damaged.
TEST(SnapshotFile, ReadFileNamesTheFile)
{
    vrqtest::TempDir dir;
    Snapshot s;
    std::string error;
    EXPECT_FALSE(ReadFile(dir.Path() + "/missing.jsonl", s, error));
    // The system's text for a missing file follows the name.
    EXPECT_NE(error.find("missing.jsonl: No such file"), std::string::npos) << error;

    const std::string path = dir.Path() + "/cut.jsonl";
    const std::string full = Format(Sample());
    // The temporary ofstream is closed at the end of this statement, so the half-written file is
    // complete on disk before ReadFile opens it.
    std::ofstream(path, std::ios::binary) << full.substr(0, full.size() / 2);
    EXPECT_FALSE(ReadFile(path, s, error));
    // The message must start with the path, followed by the parser's text.
    EXPECT_EQ(error.rfind(path + ": the snapshot is cut short", 0), 0u) << error;
}

// ContentIdentity ignores the time of taking, the duration, the device's up-time and the value of
// a clock variable. Any other change alters it.
TEST(SnapshotFile, ContentIdentityLeavesOutTheTimesOnly)
{
    const Snapshot a = Sample();
    Snapshot b = Sample();
    b.header.taken = "2030-01-01T00:00:00Z";
    b.header.seconds = 9.5;
    b.header.sysUpTime = "5 days, 1:00:00.00";
    EXPECT_EQ(ContentIdentity(a), ContentIdentity(b));
    // The times are still written, so the file bytes differ even though the identity does not.
    EXPECT_NE(Format(a), Format(b));

    // The device's up-time is a time as well.
    Snapshot withClock = Sample();
    Snapshot clockLater = Sample();
    const std::vector<std::string> device{"Layer2 Management", "Device Management", "Device Information"};
    withClock.records.push_back(
        Var(device, 1, "0", "System Up Time", "1.3.6.1.4.1.32473.11.64.1.2.1.1.1", "0:00:01.00"));
    clockLater.records.push_back(
        Var(device, 1, "0", "System Up Time", "1.3.6.1.4.1.32473.11.64.1.2.1.1.1", "5:00:00.00"));
    // The up-time variable counts as a clock, so its two different values leave the identity
    // equal.
    EXPECT_TRUE(IsClockVariable(withClock.records.back()));
    EXPECT_EQ(ContentIdentity(withClock), ContentIdentity(clockLater));
    // Another column of the same window is not.
    withClock.records.back().oid = "1.3.6.1.4.1.32473.11.64.1.2.1.1.2.0";
    EXPECT_FALSE(IsClockVariable(withClock.records.back()));
    EXPECT_NE(ContentIdentity(withClock), ContentIdentity(clockLater));

    Snapshot changedValue = Sample();
    // records[4] is the table's Port State variable.
    changedValue.records[4].value = "disabled";
    EXPECT_NE(ContentIdentity(a), ContentIdentity(changedValue));
    Snapshot otherDevice = Sample();
    // sysDescr is part of the identity, unlike the times.
    otherDevice.header.sysDescr = "VRQ-6402 firmware 3.11";
    EXPECT_NE(ContentIdentity(a), ContentIdentity(otherDevice));
}

}  // namespace
