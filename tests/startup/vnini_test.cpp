/*
 * Checks how VnIni::ReadString reads an INI file on disk. Each case writes its content into a
 * fresh temporary directory, builds a VnIni on that path and compares the value it reads with the
 * expected one, where "dflt" means the default passed in came back. Further tests cover the cut at
 * 4095 characters, paths that cannot be read as a file, and that a read made after the file is
 * rewritten sees the new contents.
 */
#include "StartupTestUtil.h"
#include "VnIni.h"

using namespace startup_test;
using namespace std::string_literals;

namespace {

TEST(VnIni, ReadsValuesAsTheFileHoldsThem)
{
    // One table row: the file's content, the lookup to make, and the value ReadString must return.
    struct Case {
        const char* name;
        // A std::string rather than a const char*, so that the "NUL bytes" case, built with the s
        // literal, keeps its embedded zero bytes.
        std::string content;
        const char* section;
        const char* key;
        std::string expected;  // the default is "dflt"
    };
    // Together the cases fix the lookup rules. Section and key names match in any letter case and
    // with blanks around them. The first matching key wins, and a later header of the same section
    // is searched too. Empty or blank values, keys outside a section and lines without '=' all
    // give the default.
    const Case cases[] = {
        {"plain", "[S]\r\nKey=value\r\n", "S", "Key", "value"},
        {"section and key in other letter case", "[Program Information]\r\nAgentPort=161", "PROGRAM information",
         "agentport", "161"},
        {"blanks and controls trimmed", "[S]\nKey = \t v a l \x01\x7f\r\n", "S", "Key", "v a l"},
        {"blanks around the key and section name", "[ S ]\n  Key\t=x", "S", "Key", "x"},
        {"empty value gives the default", "[S]\nKey=\n", "S", "Key", "dflt"},
        {"blank value gives the default", "[S]\nKey=  \t\r\n", "S", "Key", "dflt"},
        {"missing key", "[S]\nOther=1\n", "S", "Key", "dflt"},
        {"key of another section", "[T]\nKey=1\n[S]\nOther=2\n", "S", "Key", "dflt"},
        {"key before any section", "Key=1\n[S]\n", "S", "Key", "dflt"},
        {"first of two equal keys", "[S]\nKey=1\nkey=2\n", "S", "Key", "1"},
        {"section repeated later", "[S]\nA=1\n[T]\nKey=2\n[S]\nKey=3\n", "S", "Key", "3"},
        {"value holding '='", "[S]\nKey=a=b\n", "S", "Key", "a=b"},
        {"LF only, no last line break", "[S]\nA=1\nKey=last", "S", "Key", "last"},
        {"comment line", "[S]\n;Key=1\nKey=2\n", "S", "Key", "2"},
        {"byte order mark", "\xEF\xBB\xBF[S]\r\nKey=1\r\n", "S", "Key", "1"},
        {"line without '=' skipped", "[S]\ngarbage line\nKey=1\n", "S", "Key", "1"},
        {"empty key name", "[S]\n=1\nKey=2\n", "S", "Key", "2"},
        {"unterminated header starts a section", "[S\nKey=1\n", "S", "Key", "1"},
        {"unterminated header ends the previous one", "[S]\n[T\nKey=1\n", "S", "Key", "dflt"},
        {"lone brackets", "[\n]\n[]\n[S]\nKey=1", "S", "Key", "1"},
        {"NUL bytes", "[S]\nA=\0\0\nKey=1\0x\n"s, "S", "Key", std::string("1\0x", 3)},
        {"empty file", "", "S", "Key", "dflt"},
        {"only a header", "[S]", "S", "Key", "dflt"},
    };
    for (const Case& c : cases) {
        // Each failure is labelled with its case name, since every case goes through the same
        // EXPECT_EQ.
        SCOPED_TRACE(c.name);
        // Each case gets a new directory, so it can never read a file that an earlier case left
        // behind.
        TempDir dir;
        const VnIni ini(dir.Write("t.ini", c.content));
        // The NUL case expects "1\0x" with length 3, so this comparison shows that a value is not
        // cut at its first zero byte.
        EXPECT_EQ(ini.ReadString(c.section, c.key, "dflt"), c.expected);
    }
}

TEST(VnIni, ValuesAreCutAt4095Characters)
{
    TempDir dir;
    const std::string exact(4095, 'a');
    const std::string longer = std::string(4095, 'b') + "cdef";
    // 4094 'c', a blank and a 'd' make 4096 characters. The cut at 4095 ends on the blank, which
    // trimming then removes, leaving 4094.
    const std::string cutBeforeBlank = std::string(4094, 'c') + " d";
    const VnIni ini(
        dir.Write("t.ini", "[S]\nExact=" + exact + "\nLonger=" + longer + "\nBlank=" + cutBeforeBlank + "\n"));
    EXPECT_EQ(ini.ReadString("S", "Exact", ""), exact);
    EXPECT_EQ(ini.ReadString("S", "Longer", ""), std::string(4095, 'b'));
    EXPECT_EQ(ini.ReadString("S", "Blank", ""), std::string(4094, 'c'));
}

TEST(VnIni, MissingFileGivesTheDefault)
{
    TempDir dir;
    // A missing file, a directory and an empty path each return the default given, without any
    // error.
    EXPECT_EQ(VnIni(dir.Str("none.ini")).ReadString("S", "Key", "dflt"), "dflt");
    EXPECT_EQ(VnIni(dir.Str()).ReadString("S", "Key", "dflt"), "dflt");  // a directory
    EXPECT_EQ(VnIni("").ReadString("S", "Key", ""), "");
}

TEST(VnIni, SeesTheFileAsItIsAtEachRead)
{
    TempDir dir;
    const std::string path = dir.Write("t.ini", "[S]\nKey=1\n");
    const VnIni ini(path);
    EXPECT_EQ(ini.FileName(), path);
    EXPECT_EQ(ini.ReadString("S", "Key", ""), "1");
    // The same path is rewritten after the VnIni was built. The next read must return "2", so
    // VnIni keeps no copy of the old contents.
    dir.Write("t.ini", "[S]\nKey=2\n");
    EXPECT_EQ(ini.ReadString("S", "Key", ""), "2");
}

}  // namespace
