/*
 * Tests the message catalogues, which are per-kind tables of texts with built-in defaults that a
 * file may replace. They also test MapError, which turns an engine result into a code and a text,
 * and the helpers that raise those as VnException. A loaded file stays in effect until
 * ResetCatalogues, so each test resets before and after itself and works in its own temporary
 * directory. Files are read in pieces of at most 1023 characters, with blank pieces dropped and
 * line endings removed. A file with no usable line leaves the catalogue unchanged, and indexes
 * past a loaded file's end fall back to the built-in text.
 */
#include "VnCatalogue.h"
#include "VnException.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetCatalogues();
        // The process id and the test name keep concurrent runs and separate tests from sharing
        // files. The errmsg subdirectory is where LoadCatalogues looks under the directory it is
        // given.
        dir = fs::temp_directory_path() / ("vn_catalogue_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "errmsg");
    }
    void TearDown() override
    {
        ResetCatalogues();
        fs::remove_all(dir);
    }
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const fs::path path = dir / name;
        // Binary mode writes CR LF and other bytes unchanged, which the line-ending tests depend
        // on.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    fs::path dir;
};

TEST_F(CatalogueTest, BuiltInSizesAndKeyTexts)
{
    struct Case {
        VnCatalogue catalogue;
        int size;
        int index;
        const char* text;
    };
    // Valid indexes run from 0 to size minus 1. For Snmp, with 18 entries, both -1 and 18 give an
    // empty string.
    const Case cases[] = {
        {VnCatalogue::Common, 19, 9,
         "Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is less "
         "than [MAXCOUNT]!"},
        {VnCatalogue::Snmp, 18, 17, "(SNMP) Cannot create variable, Inconsistent Name!"},
        {VnCatalogue::SnmpV3, 17, 16, "(SNMPv3) Report sent!"},
        {VnCatalogue::SnmpUsm, 14, 12, "(SNMPv3USM) Unsupported PrivProtocol!"},
        {VnCatalogue::SnmpClass, 23, 8, "(SNMPClass)Unknown error code!"},
        {VnCatalogue::SnmpClass, 23, 19, "(SNMP Class) Transport is not supported!"},
        {VnCatalogue::SnmpMsg, 2, 1, "Set: [ERROR] Request:[VARLIST]. Receive at [TIME]."},
        {VnCatalogue::VnSnmp, 29, 28, "(VnSNMP++) Unknown error code!"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuiltInCatalogueSize(c.catalogue), c.size) << CatalogueFileName(c.catalogue);
        EXPECT_EQ(CatalogueSize(c.catalogue), c.size);
        EXPECT_EQ(Text(c.catalogue, c.index), c.text);
    }
    EXPECT_EQ(Text(VnCatalogue::Snmp, -1), "");
    EXPECT_EQ(Text(VnCatalogue::Snmp, 18), "");
}

TEST_F(CatalogueTest, MapErrorCoversEveryRange)
{
    struct Case {
        int result;
        int32_t code;
        const char* message;
    };
    // The cases show the ranges. 0, 1400 and -1401 give Ok. A result of 1 to 18 maps to Snmp index
    // result-1 with code -(100+result), so 2 gives -102. 1401 to 1414 maps to SnmpUsm with code
    // -(result-1100), so 1413 gives -313. -1402 to -1418 maps to SnmpV3 with code
    // -(200+(-result-1401)), so -1412 gives -211. -1 to -23 maps to SnmpClass with code
    // result-400, so -5 gives -405. Anything else is unknown, with code -528.
    const Case cases[] = {
        {0, 0, "(VnSNMP++) Ok!"},
        {1400, 0, "(VnSNMP++) Ok!"},
        {-1401, 0, "(VnSNMP++) Ok!"},
        {1, -101, "(SNMP) Response PDU Too Big!"},
        {2, -102, "(SNMP) Variable does not exist!"},
        {18, -118, "(SNMP) Cannot create variable, Inconsistent Name!"},
        {19, -528, "(VnSNMP++) Unknown error code!"},
        {1401, -301, "(SNMPv3USM) error!"},
        {1413, -313, "(SNMPv3USM) Unsupported PrivProtocol!"},
        {1414, -314, "(SNMPv3USM) Address error!"},
        {1415, -528, "(VnSNMP++) Unknown error code!"},
        {-1402, -201, "(SNMPv3) Unsupported Security Model!"},
        {-1412, -211, "(SNMPv3) Unknown UserName!"},
        {-1418, -217, "(SNMPv3) Report sent!"},
        {-1419, -528, "(VnSNMP++) Unknown error code!"},
        {-1, -401, "(SNMPClass) Operation failed!"},
        {-5, -405, "(SNMPClass) SNMP request timed out!"},
        {-23, -423, "(SNMPClass) Blocked Mode Shutdown!"},
        {-24, -528, "(VnSNMP++) Unknown error code!"},
        {7000, -528, "(VnSNMP++) Unknown error code!"},
        {1400 + 1, -301, "(SNMPv3USM) error!"},
    };
    for (const Case& c : cases) {
        const VnMappedError mapped = MapError(c.result);
        EXPECT_EQ(mapped.code, c.code) << c.result;
        EXPECT_EQ(mapped.message, c.message) << c.result;
    }
}

TEST_F(CatalogueTest, FileWithBlankLinesSkipsThemAndKeepsInnerBlanks)
{
    // The leading CR LF line, and the "\n" and "\t\n" lines, are blank and skipped. The kept line
    // keeps its inner, leading and trailing spaces and loses only the CR LF.
    const std::string path = Write("errmsg/snmp.msg", "\r\n  A: [ERROR] x \r\n\n\t\nB: [TIME]\n");
    ASSERT_TRUE(LoadCatalogue(VnCatalogue::SnmpMsg, path));
    EXPECT_EQ(CatalogueSize(VnCatalogue::SnmpMsg), 2);
    EXPECT_EQ(Text(VnCatalogue::SnmpMsg, 0), "  A: [ERROR] x ");
    EXPECT_EQ(Text(VnCatalogue::SnmpMsg, 1), "B: [TIME]");
}

TEST_F(CatalogueTest, UnusableFilesChangeNothing)
{
    // The line holding only octet 1 counts as blank too, so this file has no usable line.
    const std::string blanks = Write("blank.err", " \r\n\t\n\n\x01\n");
    const std::string empty = Write("empty.err", "");
    EXPECT_FALSE(LoadCatalogue(VnCatalogue::Snmp, blanks));
    EXPECT_FALSE(LoadCatalogue(VnCatalogue::Snmp, empty));
    EXPECT_FALSE(LoadCatalogue(VnCatalogue::Snmp, (dir / "missing.err").string()));
    EXPECT_FALSE(LoadCatalogue(VnCatalogue::Snmp, dir.string()));  // a directory
    // After every failed load, the built-in table of 18 entries is still in place.
    EXPECT_EQ(CatalogueSize(VnCatalogue::Snmp), 18);
    EXPECT_EQ(Text(VnCatalogue::Snmp, 1), "(SNMP) Variable does not exist!");
}

TEST_F(CatalogueTest, ShorterFileFallsBackToBuiltInBeyondItsEnd)
{
    // Only the texts come from the file. MapError(3) reads index 2, which the two-line file lacks,
    // so the built-in text is used, and codes never change.
    LoadCatalogue(VnCatalogue::Snmp, Write("snmp.err", "Trop grand\nInexistant\n"));
    EXPECT_EQ(CatalogueSize(VnCatalogue::Snmp), 2);
    EXPECT_EQ(MapError(2).message, "Inexistant");
    EXPECT_EQ(MapError(3).message, "(SNMP) Cannot modify variable: Bad Value!");
    EXPECT_EQ(MapError(2).code, -102);
}

TEST_F(CatalogueTest, LongLinesAreReadAsPiecesOf1023Characters)
{
    const std::string longLine(2500, 'x');
    LoadCatalogue(VnCatalogue::Common, Write("common.err", longLine + "\nnext\n"));
    // 2500 = 1023 + 1023 + 454, and each piece becomes its own entry before "next".
    ASSERT_EQ(CatalogueSize(VnCatalogue::Common), 4);
    EXPECT_EQ(Text(VnCatalogue::Common, 0), std::string(1023, 'x'));
    EXPECT_EQ(Text(VnCatalogue::Common, 1), std::string(1023, 'x'));
    EXPECT_EQ(Text(VnCatalogue::Common, 2), std::string(454, 'x'));
    EXPECT_EQ(Text(VnCatalogue::Common, 3), "next");
}

TEST_F(CatalogueTest, PieceEndingExactlyAtTheBufferLeavesABlankRest)
{
    // 1023 characters then CR LF: the second piece is only the line break.
    LoadCatalogue(VnCatalogue::Common, Write("common.err", std::string(1023, 'y') + "\r\nz"));
    ASSERT_EQ(CatalogueSize(VnCatalogue::Common), 2);
    EXPECT_EQ(Text(VnCatalogue::Common, 1), "z");
}

TEST_F(CatalogueTest, LineEndingIsRemovedWhereverThePieceBoundaryFalls)
{
    // A line of `length` characters (a repeating alphabet, so that a piece
    // cut in the wrong place shows) followed by `ending`, then a short line.
    const auto line = [](size_t length) {
        std::string text;
        for (size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
        return text;
    };
    struct Case {
        size_t length;
        const char* ending;
        std::vector<size_t> pieceLengths;  // the long line's pieces
    };
    // A line longer than 1023 characters splits, as 1024 splits into 1023 and 1. In the 2045 case
    // the CR is the last byte of the second buffer, and it is still removed because LF follows it.
    const Case cases[] = {
        {1021, "\n", {1021}},      {1021, "\r\n", {1021}},       {1022, "\n", {1022}},
        {1022, "\r\n", {1022}},  // the CR is the buffer's last character
        {1023, "\n", {1023}},      {1023, "\r\n", {1023}},       {1024, "\n", {1023, 1}},
        {1024, "\r\n", {1023, 1}}, {2045, "\r\n", {1023, 1022}},  // the CR ends the second piece
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + (c.ending[0] == '\r' ? " CR LF" : " LF"));
        ResetCatalogues();
        const std::string text = line(c.length);
        ASSERT_TRUE(LoadCatalogue(VnCatalogue::Common, Write("common.err", text + c.ending + "next" + c.ending)));
        ASSERT_EQ(CatalogueSize(VnCatalogue::Common), static_cast<int>(c.pieceLengths.size()) + 1);
        size_t at = 0;
        for (size_t i = 0; i < c.pieceLengths.size(); ++i) {
            EXPECT_EQ(Text(VnCatalogue::Common, static_cast<int>(i)), text.substr(at, c.pieceLengths[i]))
                << "piece " << i;
            at += c.pieceLengths[i];
        }
        // The pieces cover the line exactly, so no ending byte remains in any text.
        EXPECT_EQ(at, text.size());
        EXPECT_EQ(Text(VnCatalogue::Common, static_cast<int>(c.pieceLengths.size())), "next");
    }
}

TEST_F(CatalogueTest, CrNotFollowedByLfAtThePieceBoundaryStaysInTheText)
{
    // 1022 characters and a CR fill the buffer; what follows the CR decides.
    const std::string head(1022, 'w');
    struct Case {
        const char* name;
        std::string rest;  // after head + CR
        std::vector<std::string> texts;
    };
    // The CR that ends the buffer is kept unless an LF comes next. In "CR CR LF" the second piece
    // is just CR LF, which is blank and skipped.
    const Case cases[] = {
        {"CR inside a line", "tail\n", {head + "\r", "tail"}},
        {"CR at the end of the file", "", {head + "\r"}},
        {"CR CR LF", "\r\nnext\n", {head + "\r", "next"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetCatalogues();
        ASSERT_TRUE(LoadCatalogue(VnCatalogue::Common, Write("common.err", head + "\r" + c.rest)));
        ASSERT_EQ(CatalogueSize(VnCatalogue::Common), static_cast<int>(c.texts.size()));
        for (size_t i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(Text(VnCatalogue::Common, static_cast<int>(i)), c.texts[i]) << "text " << i;
    }
}

TEST_F(CatalogueTest, LoadCataloguesReadsEachFileBesideTheDirectory)
{
    Write("errmsg/vnsnmp.err", "OK here\nsecond\n");
    Write("errmsg/snmpclass.err", "\n\n");
    // The vnsnmp file replaces VnSnmp, so MapError(0) reads its index 0. The snmpclass file has
    // only blank lines, so SnmpClass keeps its built-in text at index 4.
    LoadCatalogues(dir.string());
    EXPECT_EQ(Text(VnCatalogue::VnSnmp, 0), "OK here");
    EXPECT_EQ(MapError(0).message, "OK here");
    EXPECT_EQ(Text(VnCatalogue::SnmpClass, 4), "(SNMPClass) SNMP request timed out!");
}

TEST_F(CatalogueTest, RaisedErrorsCarryTextAndCode)
{
    try {
        // The engine error carries its built-in code and VnSnmp text. RaiseCommonError(3) below
        // yields code -3, and what() returns the same text as Message().
        RaiseEngineError(VnErrBadSyntax);
        FAIL() << "no exception";
    } catch (const VnException& e) {
        EXPECT_EQ(e.Code(), -511);
        EXPECT_EQ(e.Message(), "(VnSNMP++) Bad SNMP syntax!");
    }
    try {
        RaiseCommonError(3);
        FAIL() << "no exception";
    } catch (const VnException& e) {
        EXPECT_EQ(e.Code(), -3);
        EXPECT_STREQ(e.what(), "Empty value is not allowed!");
    }
}

}  // namespace
