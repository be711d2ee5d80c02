// The simulator's model without any SNMP: the text form, SNMP order, SET
// validation and application, device commands, traffic and LEDs, options.

#include "SimDevice.h"
#include "SimOptions.h"
#include "TestProcess.h"
#include "VnOptionList.h"
#include "VnSNMPVarDef.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using namespace vrqsim;
using Syntax = VnValue::Syntax;

namespace {

// Fixed instances shared by the SET and device tests. The scalars end in the .0 instance;
// kTrunkEntry is a table entry whose instances are built with Col below.
const Oid kSysName = ParseOid("1.3.6.1.2.1.1.5.0");
const Oid kSysDescr = ParseOid("1.3.6.1.2.1.1.1.0");
// The SET cases rely on the seeded description giving kStpVersion an enumeration without 3, and
// giving kStpMaxAge a range that accepts neither 599 nor 4001.
const Oid kStpVersion = ParseOid("1.3.6.1.4.1.32473.12.15.1.2.0");
const Oid kStpMaxAge = ParseOid("1.3.6.1.4.1.32473.12.15.1.3.0");
const Oid kTrunkEntry = ParseOid("1.3.6.1.4.1.32473.11.64.1.2.8.3.1");

// Appends column and then a one-part row index to a table entry. For example, Col(kTrunkEntry, 7,
// 5) is the entry OID followed by .7.5, which is column 7 of trunk row 5.
Oid Col(const Oid& entry, uint32_t column, uint32_t row)
{
    return Concat(entry, {column, row});
}

// Describes the device's objects before loading the shipped seed, so that later Set calls find
// column specs to validate against. The model is returned by value, so each test owns a separate
// store.
Model SeededModel()
{
    Model model;
    DescribeVrq6402(model);
    model.LoadFile(vrqtest::SeedPath());
    return model;
}

// ---- text form ----------------------------------------------------------------

TEST(SimTextForm, ParsesEveryTagAndWritesItBack)
{
    // Each case is parsed, compared, formatted and parsed again. When written is null, formatting
    // must reproduce the line exactly. Otherwise the written text is normalised: hex is lowercase,
    // printable hex octets such as 41 42 become plain text AB under tag 4, the leading dot of an
    // OID is dropped, and a hex address becomes dotted.
    struct Case {
        const char* line;
        VnValue value;
        const char* written;  // FormatLine's text, when it differs from line
    } cases[] = {
        {"1.3.6.1.2.1.1.7.0|2|-72", VnValue::Integer(-72), nullptr},
        {"1.3.6.1.2.1.1.5.0|4|VRQ 6402 | lab", VnValue::Octets("VRQ 6402 | lab"), nullptr},
        {"1.3.6.1.2.1.1.5.0|4|", VnValue::Octets(""), nullptr},
        {"1.3.6.1.2.1.1.5.0|4x|00FF0a", VnValue::Octets(std::string("\x00\xff\x0a", 3)), "1.3.6.1.2.1.1.5.0|4x|00ff0a"},
        {"1.3.6.1.2.1.1.5.0|4x|41 42", VnValue::Octets("AB"), "1.3.6.1.2.1.1.5.0|4|AB"},
        {"1.3.6.1.2.1.1.5.0|5|", VnValue::Null(), nullptr},
        {".1.3.6.1.2.1.1.2.0|6|1.3.6.1.4.1.32473", VnValue::ObjectId({1, 3, 6, 1, 4, 1, 32473}),
         "1.3.6.1.2.1.1.2.0|6|1.3.6.1.4.1.32473"},
        {"1.3.6.1.2.1.4.20.1.1.10.0.0.1|64|10.0.0.1", VnValue::IpAddress(10, 0, 0, 1), nullptr},
        {"1.3.6.1.2.1.4.20.1.1.10.0.0.1|64x|c0a80001", VnValue::IpAddress(192, 168, 0, 1),
         "1.3.6.1.2.1.4.20.1.1.10.0.0.1|64|192.168.0.1"},
        {"1.3.6.1.2.1.2.2.1.10.1|65|4294967295", VnValue::Unsigned(Syntax::Counter32, 4294967295u), nullptr},
        {"1.3.6.1.2.1.2.2.1.5.1|66|100000000", VnValue::Unsigned(Syntax::Gauge32, 100000000u), nullptr},
        {"1.3.6.1.2.1.1.3.0|67|12345", VnValue::Unsigned(Syntax::TimeTicks, 12345u), nullptr},
        {"1.3.6.1.4.1.1.1.0|68x|9f780441", VnValue::Octets("\x9f\x78\x04\x41", Syntax::Opaque), nullptr},
        {"1.3.6.1.2.1.31.1.1.1.6.1|70|18446744073709551615", VnValue::Counter64(18446744073709551615ull), nullptr},
    };
    // Reparsing the formatted text must give back the same OID and value, so FormatLine's output
    // is a fixed point of ParseLine.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Oid oid;
        VnValue value;
        ASSERT_TRUE(ParseLine(c.line, oid, value));
        EXPECT_EQ(value, c.value);
        std::string written = FormatLine(oid, value);
        EXPECT_EQ(written, c.written ? c.written : c.line);
        Oid again;
        VnValue same;
        ASSERT_TRUE(ParseLine(written, again, same));
        EXPECT_EQ(again, oid);
        EXPECT_EQ(same, value);
    }
    Oid oid;
    VnValue value;
    // An empty line and a comment line, even one that contains field separators, return false
    // instead of throwing. A trailing carriage return is tolerated, so CRLF files load.
    EXPECT_FALSE(ParseLine("", oid, value));
    EXPECT_FALSE(ParseLine("   # a comment|2|3", oid, value));
    EXPECT_TRUE(ParseLine("1.3.6.1.2.1.1.7.0|2|5\r", oid, value));
    EXPECT_EQ(value, VnValue::Integer(5));
}

TEST(SimTextForm, RefusesMalformedLinesNamingSourceAndLine)
{
    // Each line breaks one field rule. 2147483648 exceeds the signed 32-bit range, 4294967296
    // exceeds Counter32, and hex is refused both when its digit count is odd and for a 64-bit
    // number tag.
    const char* bad[] = {
        "1.3.6.1.2.1.1.5.0",      // no fields
        "1.3.6.1.2.1.1.5.0|4",    // no value field
        "1.3.x.1|2|1",            // bad OID
        "1|2|1",                  // OID too short
        "1.3.6.1|2|2147483648",   // integer out of range
        "1.3.6.1|2|12abc",        // not a number
        "1.3.6.1|65|-1",          // unsigned below 0
        "1.3.6.1|65|4294967296",  // Counter32 above 2^32-1
        "1.3.6.1|4x|abc",         // odd hex
        "1.3.6.1|4x|zz",          // not hex
        "1.3.6.1|64|10.0.0",      // short address
        "1.3.6.1|64|10.0.0.256",  // octet above 255
        "1.3.6.1|6|1.3.x",        // bad OID value
        "1.3.6.1|99|1",           // unknown tag
        "1.3.6.1|70x|00",         // hex for a number
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        Model model;
        model.Put(kSysName, VnValue::Octets("kept"));
        std::istringstream in(std::string("# header\n1.3.6.1.2.1.1.1.0|4|ok\n") + line + "\n");
        try {
            model.LoadText(in, "seed.txt");
            ADD_FAILURE() << "accepted";
        } catch (const VnException& e) {
            EXPECT_EQ(e.Code(), SimError::SeedSyntax);
            // rfind with position 0 can only match at the start, so this checks that the message
            // begins with "source:line: ".
            EXPECT_EQ(e.Message().rfind("seed.txt:3: ", 0), 0u) << e.Message();
        }
        // A failed load leaves the store as it was.
        ASSERT_EQ(model.Size(), 1u);
        // Only the entry put before the load remains. The sysDescr line that parsed cleanly was
        // discarded along with the bad line, so a load is all or nothing.
        EXPECT_EQ(*model.Find(kSysName), VnValue::Octets("kept"));
    }
}

TEST(SimTextForm, SavedTextLoadsBackIdentical)
{
    Model model = SeededModel();
    // An 11-octet value holding a newline and a 0x01 byte cannot go out as plain text. It forces
    // the hex form on save, and the loaded store must still match exactly.
    model.Put(ParseOid("1.3.6.1.2.1.1.4.0"), VnValue::Octets(std::string("line\nbreak\x01", 11)));
    std::istringstream in(model.SaveText());
    Model loaded;
    loaded.LoadText(in, "saved");
    EXPECT_EQ(loaded.Entries(), model.Entries());
}

// ---- order --------------------------------------------------------------------

TEST(SimModelOrder, NextFollowsSnmpOrderNotTextOrder)
{
    // The entries are inserted out of order. The walk must compare sub-identifiers numerically,
    // with a shorter prefix first: 2.0, then 2.0.1, then 10.0. Text order would put 10 before 2.
    Model model;
    for (const char* oid : {"1.3.6.1.2.1.1.10.0", "1.3.6.1.2.1.1.2.0", "1.3.6.1.2.1.1.2.0.1", "1.3.6.1.4.1.9"})
        model.Put(ParseOid(oid), VnValue::Integer(1));
    std::vector<std::string> walked;
    // The walk starts from 1.3, which is not stored, so Next returns the first entry after it.
    // Each step passes the last OID found, which means the default form is strictly greater, and
    // the walk ends on nullptr.
    for (const Model::Entry* e = model.Next(ParseOid("1.3")); e; e = model.Next(e->first))
        walked.push_back(OidText(e->first));
    EXPECT_EQ(walked, (std::vector<std::string>{"1.3.6.1.2.1.1.2.0", "1.3.6.1.2.1.1.2.0.1", "1.3.6.1.2.1.1.10.0",
                                                "1.3.6.1.4.1.9"}));
    // With true, Next may return the given OID itself when it is stored; with false, only a later
    // one. The last entry has no successor.
    EXPECT_EQ(model.Next(ParseOid("1.3.6.1.2.1.1.2.0"), true)->first, ParseOid("1.3.6.1.2.1.1.2.0"));
    EXPECT_EQ(model.Next(ParseOid("1.3.6.1.2.1.1.2.0"), false)->first, ParseOid("1.3.6.1.2.1.1.2.0.1"));
    EXPECT_EQ(model.Next(ParseOid("1.3.6.1.4.1.9")), nullptr);
    // HasPrefix is true when any stored OID lies under the prefix, even if the prefix itself is
    // not an entry.
    EXPECT_TRUE(model.HasPrefix(ParseOid("1.3.6.1.2.1.1")));
    EXPECT_FALSE(model.HasPrefix(ParseOid("1.3.6.1.2.1.2")));
}

TEST(SimModelOrder, SeedHoldsTheListedGroups)
{
    Model model = SeededModel();
    // The counts are lower bounds, so the seed may grow without breaking the test. The ifXTable
    // bound is 26 × 19 = 494 entries.
    struct Group {
        const char* prefix;
        size_t atLeast;
    } groups[] = {
        {"1.3.6.1.2.1.1", 7},                        // system
        {"1.3.6.1.4.1.32473.12.1.1", 3},             // Basic Information
        {"1.3.6.1.4.1.32473.11.64.1.2.1.2.3", 1},    // RMON state
        {"1.3.6.1.4.1.32473.12.15.1", 10},           // spanning tree
        {"1.3.6.1.4.1.32473.11.64.1.2.8.3.1", 14},   // two trunk rows
        {"1.3.6.1.2.1.31.1.1.1.6", 26},              // ifHCInOctets of 26 ports
        {"1.3.6.1.2.1.31.1.1.1", 26 * 19},           // the whole ifXTable
        {"1.3.6.1.4.1.32473.12.11.1.9.4.1.5.1", 1},  // LED string
        {"1.3.6.1.4.1.32473.12.1.2.6.0", 1},         // Save
        {"1.3.6.1.4.1.32473.12.1.2.3.0", 1},         // Restart
    };
    for (const Group& g : groups) {
        SCOPED_TRACE(g.prefix);
        Oid prefix = ParseOid(g.prefix);
        size_t n = 0;
        // StartsWith yields a bool, which adds as 0 or 1, so n counts the entries under the
        // prefix.
        for (const auto& [oid, value] : model.Entries()) n += StartsWith(oid, prefix);
        EXPECT_GE(n, g.atLeast);
    }
    EXPECT_EQ(model.Find(ParseOid("1.3.6.1.2.1.31.1.1.1.6.26"))->GetSyntax(), Syntax::Counter64);
    // The LED status value must be exactly kLedCount octets, the size the device code indexes
    // into.
    EXPECT_EQ(model.Find(ParseOid("1.3.6.1.4.1.32473.12.11.1.9.4.1.5.1"))->Bytes().size(), kLedCount);
}

// ---- SET ------------------------------------------------------------------------

TEST(SimModelSet, RefusesWithStatusAndIndexAndChangesNothing)
{
    // A valid varbind placed before each refused one. The reported index must then move from 0 to
    // 1, and this good SET must not be applied either.
    const Model::VarBind goodName = {kSysName, VnValue::Octets("renamed")};
    struct Case {
        const char* name;
        Model::VarBind vb;
        int status;
    } cases[] = {
        {"read-only object", {kSysDescr, VnValue::Octets("x")}, SetStatus::NotWritable},
        {"unknown object", {ParseOid("1.3.6.1.4.1.32473.99.0"), VnValue::Integer(1)}, SetStatus::NotWritable},
        {"scalar with a row instance",
         {Concat(ParseOid("1.3.6.1.2.1.1.5"), {1}), VnValue::Octets("x")},
         SetStatus::NoCreation},
        {"wrong type", {kStpVersion, VnValue::Octets("rstp")}, SetStatus::WrongType},
        {"wrong unsigned type", {kStpVersion, VnValue::Unsigned(Syntax::Gauge32, 1)}, SetStatus::WrongType},
        {"outside the enumeration", {kStpVersion, VnValue::Integer(3)}, SetStatus::WrongValue},
        {"below the range", {kStpMaxAge, VnValue::Integer(599)}, SetStatus::WrongValue},
        {"above the range", {kStpMaxAge, VnValue::Integer(4001)}, SetStatus::WrongValue},
        {"too long", {kSysName, VnValue::Octets(std::string(256, 'x'))}, SetStatus::WrongLength},
        {"too short", {Col(kTrunkEntry, 4, 1), VnValue::Octets("ab")}, SetStatus::WrongLength},
        {"column of a missing row", {Col(kTrunkEntry, 2, 9), VnValue::Octets("t")}, SetStatus::NoCreation},
        {"createAndGo on an existing row", {Col(kTrunkEntry, 7, 1), VnValue::Integer(4)}, SetStatus::InconsistentValue},
        {"active on a missing row", {Col(kTrunkEntry, 7, 9), VnValue::Integer(1)}, SetStatus::InconsistentValue},
        {"createAndWait is not offered", {Col(kTrunkEntry, 7, 9), VnValue::Integer(5)}, SetStatus::WrongValue},
        {"createAndGo with a two-part index",
         {Concat(kTrunkEntry, {7, 9, 1}), VnValue::Integer(4)},
         SetStatus::NoCreation},
        {"index column", {Col(kTrunkEntry, 1, 1), VnValue::Integer(1)}, SetStatus::NotWritable},
        {"read-only column", {Col(kTrunkEntry, 5, 1), VnValue::Integer(1)}, SetStatus::NotWritable},
    };
    // Every case's Set fails, so the store must equal this snapshot after each one, including the
    // rename in goodName.
    Model model = SeededModel();
    const Model::Store before = model.Entries();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Alone, then behind a valid varbind: the index follows the position.
        Model::SetError alone = model.Set({c.vb});
        EXPECT_EQ(alone.status, c.status);
        EXPECT_EQ(alone.index, 0u);
        Model::SetError second = model.Set({goodName, c.vb});
        EXPECT_EQ(second.status, c.status);
        EXPECT_EQ(second.index, 1u);
        EXPECT_EQ(model.Entries(), before);
    }
    // Two refusals: the first one is reported.
    Model::SetError e = model.Set({goodName, {kSysDescr, VnValue::Octets("x")}, {kStpVersion, VnValue::Integer(9)}});
    EXPECT_EQ(e.status, SetStatus::NotWritable);
    EXPECT_EQ(e.index, 1u);
}

TEST(SimModelSet, RowStatusCreatesDestroysAndUndoes)
{
    Model model = SeededModel();
    const Model::Store seed = model.Entries();

    // createAndGo with other columns of the row in the same list, in any order.
    std::vector<Model::VarBind> create = {
        {Col(kTrunkEntry, 2, 5), VnValue::Octets("Backbone")},
        {Col(kTrunkEntry, 7, 5), VnValue::Integer(RowStatus::CreateAndGo)},
        {Col(kTrunkEntry, 3, 5), VnValue::Integer(17)},
    };
    ASSERT_TRUE(model.Validate(create).Ok());
    // Apply is called only after Validate succeeds. The undo log it returns must remove the whole
    // created row, including columns filled by default, so that Undo restores the seed exactly.
    Model::UndoLog undo = model.Apply(create);
    // The index column is filled from the instance (5). Unsent columns take their defaults: four
    // zero octets for column 4 and 2 for column 6. createAndGo leaves the row reading active.
    EXPECT_EQ(*model.Find(Col(kTrunkEntry, 1, 5)), VnValue::Integer(5));                    // index
    EXPECT_EQ(*model.Find(Col(kTrunkEntry, 2, 5)), VnValue::Octets("Backbone"));            // sent
    EXPECT_EQ(*model.Find(Col(kTrunkEntry, 3, 5)), VnValue::Integer(17));                   // sent
    EXPECT_EQ(*model.Find(Col(kTrunkEntry, 4, 5)), VnValue::Octets(std::string(4, '\0')));  // default
    EXPECT_EQ(*model.Find(Col(kTrunkEntry, 6, 5)), VnValue::Integer(2));                    // default
    EXPECT_EQ(*model.Find(Col(kTrunkEntry, 7, 5)), VnValue::Integer(RowStatus::Active));
    model.Undo(undo);
    EXPECT_EQ(model.Entries(), seed);

    // Set validates and applies in one call. Row 5 now exists for the rest of the test.
    ASSERT_TRUE(model.Set(create).Ok());
    // Create and destroy the same row in one list: refused.
    Model::SetError both = model.Set({{Col(kTrunkEntry, 7, 6), VnValue::Integer(RowStatus::CreateAndGo)},
                                      {Col(kTrunkEntry, 7, 6), VnValue::Integer(RowStatus::Destroy)}});
    EXPECT_EQ(both.status, SetStatus::InconsistentValue);
    // A column together with destroy of its row: refused.
    Model::SetError columnAndDestroy = model.Set({{Col(kTrunkEntry, 2, 5), VnValue::Octets("x")},
                                                  {Col(kTrunkEntry, 7, 5), VnValue::Integer(RowStatus::Destroy)}});
    EXPECT_EQ(columnAndDestroy.status, SetStatus::InconsistentValue);
    EXPECT_EQ(columnAndDestroy.index, 0u);

    // notInService and active on an existing row are kept.
    ASSERT_TRUE(model.Set({{Col(kTrunkEntry, 7, 5), VnValue::Integer(RowStatus::NotInService)}}).Ok());
    EXPECT_EQ(*model.Find(Col(kTrunkEntry, 7, 5)), VnValue::Integer(RowStatus::NotInService));

    // Destroy removes all seven columns of row 5, and Undo must bring back this exact snapshot.
    Model::Store withRow = model.Entries();
    undo = model.Apply({{Col(kTrunkEntry, 7, 5), VnValue::Integer(RowStatus::Destroy)}});
    for (uint32_t c = 1; c <= 7; ++c) EXPECT_EQ(model.Find(Col(kTrunkEntry, c, 5)), nullptr) << c;
    model.Undo(undo);
    EXPECT_EQ(model.Entries(), withRow);
    // Destroying a row that is not there changes nothing and is no error.
    EXPECT_TRUE(model.Set({{Col(kTrunkEntry, 7, 8), VnValue::Integer(RowStatus::Destroy)}}).Ok());
    EXPECT_EQ(model.Entries(), withRow);
}

TEST(SimModelSet, DescriptionsAreCheckedAndCanComeFromDescriptors)
{
    // The first description succeeds. Describing the same OID again throws.
    Model model;
    ColumnSpec scalar;
    scalar.oid = ParseOid("1.3.6.1.4.1.32473.1.1");
    model.DescribeScalar(scalar);
    EXPECT_THROW(model.DescribeScalar(scalar), VnException);  // twice
    // A default of octets is refused for a scalar whose syntax was left at its default.
    ColumnSpec badDefault = scalar;
    badDefault.oid = ParseOid("1.3.6.1.4.1.32473.1.2");
    badDefault.defaultValue = VnValue::Octets("x");
    EXPECT_THROW(model.DescribeScalar(badDefault), VnException);
    // The table's only column lies outside the table's entry OID, so DescribeTable throws.
    TableSpec stray;
    stray.entry = ParseOid("1.3.6.1.4.1.32473.2.1");
    ColumnSpec elsewhere;
    elsewhere.oid = ParseOid("1.3.6.1.4.1.32473.3.1.1");
    stray.columns.push_back(elsewhere);
    EXPECT_THROW(model.DescribeTable(stray), VnException);

    // The option list ends with a {0, nullptr} sentinel. ColumnSpecFromVarDef turns its values
    // into enumValues in order: 1, 2, 4, 6.
    static const VnIntOption states[] = {
        {1, "enable"}, {2, "disable"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr}};
    static const VnOptionList stateList(states);
    // Descriptors carry an OID text, label, type code, flag and option list, with the other
    // pointers null. The Key flag must yield a non-writable index column. DisplayStr maps to
    // OctetString, and Read gives a non-writable column.
    const VnSNMPVarDef defs[] = {
        {"1.3.6.1.4.1.32473.11.64.1.2.8.3.1.1", "Index", VnType::Integer, VnFlag::Key, nullptr, nullptr, nullptr,
         nullptr, nullptr, nullptr},
        {"1.3.6.1.4.1.32473.11.64.1.2.8.3.1.2", "Name", VnType::DisplayStr, VnFlag::ReadWrite, nullptr, nullptr,
         nullptr, nullptr, nullptr, nullptr},
        {"1.3.6.1.4.1.32473.11.64.1.2.8.3.1.5", "Flooding Port", VnType::Integer, VnFlag::Read, nullptr, nullptr,
         nullptr, nullptr, nullptr, nullptr},
        {"1.3.6.1.4.1.32473.11.64.1.2.8.3.1.7", "Trunk State", VnType::Integer, VnFlag::ReadWrite, &stateList, nullptr,
         nullptr, nullptr, nullptr, nullptr},
    };
    TableSpec trunk;
    trunk.entry = kTrunkEntry;
    trunk.indexLength = 1;
    for (const VnSNMPVarDef& d : defs) trunk.columns.push_back(ColumnSpecFromVarDef(d));
    EXPECT_TRUE(trunk.columns[0].indexColumn);
    EXPECT_FALSE(trunk.columns[0].writable);
    EXPECT_EQ(trunk.columns[1].syntax, Syntax::OctetString);
    EXPECT_TRUE(trunk.columns[1].writable);
    EXPECT_FALSE(trunk.columns[2].writable);
    EXPECT_EQ(trunk.columns[3].enumValues, (std::vector<int32_t>{1, 2, 4, 6}));
    // The descriptor does not mark the row-status column, so the flag is set by hand before
    // DescribeTable.
    trunk.columns[3].rowStatus = true;
    Model fromDefs;
    fromDefs.DescribeTable(trunk);
    // Row 3 is created with a name in one SET, and its index column reads back 3. A later 3 is
    // outside the option list and is refused as WrongValue.
    EXPECT_TRUE(
        fromDefs.Set({{Col(kTrunkEntry, 7, 3), VnValue::Integer(4)}, {Col(kTrunkEntry, 2, 3), VnValue::Octets("x")}})
            .Ok());
    EXPECT_EQ(*fromDefs.Find(Col(kTrunkEntry, 1, 3)), VnValue::Integer(3));
    EXPECT_EQ(fromDefs.Set({{Col(kTrunkEntry, 7, 3), VnValue::Integer(3)}}).status, SetStatus::WrongValue);
    // This type code has no SNMP syntax, so the mapping throws instead of guessing one.
    EXPECT_THROW(SyntaxOfTypeCode(VnType::SliceBool8), VnException);
}

TEST(SimModelSet, NewRowsNeedAnInstanceThatReadsAsTheIndex)
{
    using Form = IndexSpec::Form;
    // A default IndexSpec is a non-negative INTEGER key taking one sub-identifier. 4294967295 read
    // as signed 32-bit is negative, so it does not fit.
    IndexSpec number;  // INTEGER, not negative
    IndexSpec vlan;    // 1..4094
    vlan.minValue = 1;
    vlan.maxValue = 4094;
    IndexSpec level;  // an enumerated key
    level.enumValues = {1, 2, 3};
    // Builds a one-form key. size matters only for FixedOctets, where it is the exact number of
    // sub-identifiers.
    auto part = [](Form form, size_t size = 0) {
        IndexSpec spec;
        spec.form = form;
        spec.size = size;
        return spec;
    };
    // Octets and ObjectId keys start with a length sub-identifier. The implied forms take every
    // remaining sub-identifier, and FixedOctets takes exactly size of them. For example, {3, 97,
    // 98, 99, 9} reads as length 3 with "abc", followed by integer 9.
    const IndexSpec text = part(Form::Octets), implied = part(Form::ImpliedOctets), ip = part(Form::FixedOctets, 4);
    const IndexSpec oid = part(Form::ObjectId), impliedOid = part(Form::ImpliedObjectId);
    struct Case {
        const char* what;
        std::vector<IndexSpec> index;
        Oid instance;
        bool fits;
    } cases[] = {
        {"integer", {number}, {7}, true},
        {"integer zero", {number}, {0}, true},
        {"negative integer", {number}, {4294967295u}, false},
        {"integer and a stray sub-identifier", {number}, {7, 1}, false},
        {"VLAN 1 and 4094", {vlan, vlan}, {1, 4094}, true},
        {"VLAN 0", {vlan}, {0}, false},
        {"VLAN 4095", {vlan}, {4095}, false},
        {"enumerated key in its list", {level}, {3}, true},
        {"enumerated key outside its list", {level}, {4}, false},
        {"string", {text, number}, {3, 97, 98, 99, 9}, true},
        {"empty string", {text, number}, {0, 9}, true},
        {"string shorter than its length", {text}, {3, 97, 98}, false},
        {"string longer than its length", {text}, {2, 97, 98, 99}, false},
        {"string octet over 255", {text}, {2, 97, 256}, false},
        {"implied string", {number, implied}, {1, 97, 98}, true},
        {"implied string octet over 255", {implied}, {97, 300}, false},
        {"IP address", {ip, number}, {10, 1, 1, 1, 4}, true},
        {"IP address of 3 octets", {ip}, {10, 1, 1}, false},
        {"IP address octet over 255", {ip}, {10, 1, 1, 256}, false},
        {"OID", {oid, number}, {3, 1, 3, 6, 2}, true},
        {"OID shorter than its length", {oid}, {4, 1, 3, 6}, false},
        {"implied OID", {text, impliedOid}, {1, 97, 1, 3, 6, 1}, true},
        {"nothing for a key", {number, number}, {5}, false},
    };
    // An instance fits only when every key consumes its sub-identifiers and none are left over.
    for (const Case& c : cases) EXPECT_EQ(IndexFits(c.index, c.instance), c.fits) << c.what;

    // Creation checks the index; a row that exists is found without it.
    Model model;
    // A table with only a row-status column, keyed by a length-prefixed string followed by a
    // 1..4094 integer.
    TableSpec table;
    table.entry = ParseOid("1.3.6.1.4.1.32473.5.1");
    ColumnSpec status;
    status.oid = Concat(table.entry, {2});
    status.writable = true;
    status.rowStatus = true;
    status.enumValues = {1, 4, 6};
    table.columns = {status};
    table.index = {text, vlan};
    model.DescribeTable(table);
    // {2, 97, 98, 5} reads as string "ab" and key 5, so the row is created. 5000 exceeds 4094. In
    // {3, 97, 98, 5}, the string swallows the 5 and leaves nothing for the second key.
    EXPECT_EQ(model.Set({{Concat(status.oid, {2, 97, 98, 5}), VnValue::Integer(4)}}).status, SetStatus::NoError);
    EXPECT_EQ(model.Set({{Concat(status.oid, {2, 97, 98, 5000}), VnValue::Integer(4)}}).status, SetStatus::NoCreation);
    EXPECT_EQ(model.Set({{Concat(status.oid, {3, 97, 98, 5}), VnValue::Integer(4)}}).status, SetStatus::NoCreation);
    // The row created above now exists and can be destroyed.
    EXPECT_EQ(model.Set({{Concat(status.oid, {2, 97, 98, 5}), VnValue::Integer(6)}}).status, SetStatus::NoError);
}

TEST(SimModelSet, DescriptorsBoundValuesBySizeAndLabelRange)
{
    // Bounds come from descriptors. A numeric range in the label ("[10-1000000]" or "(1-10)")
    // limits integers and gauges. On an octet string, the label range does not limit length. MAC
    // and IPv6 types fix the length, and a display string is refused at 256 octets.
    struct Case {
        const char* what;
        uint32_t type;
        const char* label;
        VnValue value;
        int status;
    } cases[] = {
        {"label range, lowest", VnType::Integer, "Aging Time[10-1000000]", VnValue::Integer(10), SetStatus::NoError},
        {"label range, highest", VnType::Integer, "Aging Time[10-1000000]", VnValue::Integer(1000000),
         SetStatus::NoError},
        {"label range, below", VnType::Integer, "Aging Time[10-1000000]", VnValue::Integer(9), SetStatus::WrongValue},
        {"label range, above", VnType::Integer, "Aging Time[10-1000000]", VnValue::Integer(1000001),
         SetStatus::WrongValue},
        {"label range of a gauge", VnType::Guage, "Hold (1-10)", VnValue::Unsigned(Syntax::Gauge32, 11),
         SetStatus::WrongValue},
        {"label of an octet string names bits", VnType::OctetStr, "VLAN Range [1-64]",
         VnValue::Octets(std::string(8, '\0')), SetStatus::NoError},
        {"MAC address of 6 octets", VnType::MacAddress, "MAC", VnValue::Octets("abcdef"), SetStatus::NoError},
        {"MAC address of 5 octets", VnType::MacAddress, "MAC", VnValue::Octets("abcde"), SetStatus::WrongLength},
        {"IPv6 address of 16 octets", VnType::Ipv6Address, "IPv6", VnValue::Octets(std::string(16, 'x')),
         SetStatus::NoError},
        {"IPv6 address of 15 octets", VnType::Ipv6Address, "IPv6", VnValue::Octets(std::string(15, 'x')),
         SetStatus::WrongLength},
        {"IpAddress of 4 octets", VnType::IpAddress, "IP", VnValue::IpAddress(10, 0, 0, 1), SetStatus::NoError},
        // The agent's form of an IpAddress varbind that is not 4 octets.
        {"IpAddress of another length", VnType::IpAddress, "IP", VnValue::Exception(Syntax::IpAddress),
         SetStatus::WrongLength},
        {"IpAddress of another length to an integer", VnType::Integer, "Count", VnValue::Exception(Syntax::IpAddress),
         SetStatus::WrongType},
        {"display string of 256 octets", VnType::DisplayStr, "Name", VnValue::Octets(std::string(256, 'x')),
         SetStatus::WrongLength},
    };
    // n gives each case its own OID, and each case gets a fresh model.
    uint32_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string oid = "1.3.6.1.4.1.32473.6." + std::to_string(++n);
        const VnSNMPVarDef def = {oid.c_str(), c.label, c.type,  VnFlag::ReadWrite, nullptr,
                                  nullptr,     nullptr, nullptr, nullptr,           nullptr};
        Model model;
        model.DescribeScalar(ColumnSpecFromVarDef(def));
        // The scalar is written at its .0 instance.
        EXPECT_EQ(model.Set({{Concat(ParseOid(oid), {0}), c.value}}).status, c.status);
    }
}

// ---- the device ------------------------------------------------------------------

class SimDeviceTest : public ::testing::Test {
protected:
    // restartSeconds = 3 gives the silence window after Restart: silent at +2 s, answering at +3
    // s. An empty state path means the device has no state file.
    Device::Options Opts(const std::string& state)
    {
        Device::Options o;
        o.seedPath = vrqtest::SeedPath();
        o.statePath = state;
        o.restartSeconds = 3;
        return o;
    }
    // m_t0 is the fixed base for every time point passed to the device, so tick and up-time
    // results are exact.
    vrqtest::TempDir m_dir;
    Clock::time_point m_t0 = Clock::now();
};

TEST_F(SimDeviceTest, SaveIsAtomicAndRestartBringsBackTheSavedConfiguration)
{
    const std::string state = m_dir.Path() + "/state.snmprec";
    Device device(Opts(state));
    device.Boot(m_t0);
    // Boot reads the seed but does not create the state file.
    EXPECT_FALSE(std::filesystem::exists(state));

    const Oid contact = ParseOid("1.3.6.1.2.1.1.4.0"), location = ParseOid("1.3.6.1.2.1.1.6.0");
    // The contact change and the save command go in one SET, so the saved file already holds the
    // new contact. The save command then reads back 2.
    ASSERT_TRUE(device.Set({{contact, VnValue::Octets("saved")}, {DeviceOid::SaveConfig, VnValue::Integer(3)}}).Ok());
    EXPECT_EQ(*device.GetModel().Find(DeviceOid::SaveConfig), VnValue::Integer(2));
    ASSERT_TRUE(std::filesystem::exists(state));
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(m_dir.Path())) files.push_back(e.path().filename());
    // Only the state file is left in the directory, so a save leaves no temporary file behind.
    EXPECT_EQ(files, std::vector<std::string>{"state.snmprec"});

    // The location is changed but not saved, so the restart must drop it. 10 s after boot is 1000
    // ticks, at 100 ticks per second.
    ASSERT_TRUE(device.Set({{location, VnValue::Octets("unsaved")}}).Ok());
    device.Tick(m_t0 + std::chrono::seconds(10));
    EXPECT_EQ(device.UpTimeTicks(m_t0 + std::chrono::seconds(10)), 1000u);
    // A reset written by SET only schedules the restart; Restart performs it.
    ASSERT_TRUE(device.Set({{DeviceOid::SystemReset, VnValue::Integer(3)}}).Ok());
    EXPECT_TRUE(device.RestartPending());

    const auto later = m_t0 + std::chrono::seconds(20);
    // After Restart, the saved contact is back, the unsaved location reads empty, reset reads 4,
    // and up-time counts from the restart: 1500 ms gives 150 ticks.
    device.Restart(later);
    EXPECT_FALSE(device.RestartPending());
    EXPECT_TRUE(device.Silent(later + std::chrono::seconds(2)));
    EXPECT_FALSE(device.Silent(later + std::chrono::seconds(3)));
    EXPECT_EQ(*device.GetModel().Find(contact), VnValue::Octets("saved"));
    EXPECT_EQ(*device.GetModel().Find(location), VnValue::Octets(""));
    EXPECT_EQ(*device.GetModel().Find(DeviceOid::SystemReset), VnValue::Integer(4));
    device.BeforeRead(later + std::chrono::milliseconds(1500));
    EXPECT_EQ(*device.GetModel().Find(DeviceOid::SysUpTime), VnValue::Unsigned(Syntax::TimeTicks, 150));

    // A second device on the same state file boots from it.
    Device other(Opts(state));
    // Boot loads the state file when it exists, instead of the bare seed.
    other.Boot(m_t0);
    EXPECT_EQ(*other.GetModel().Find(contact), VnValue::Octets("saved"));
}

TEST_F(SimDeviceTest, VlansDestroyedBeforeASaveStayDestroyedAfterARestart)
{
    const std::string state = m_dir.Path() + "/state.snmprec";
    Device device(Opts(state));
    device.Boot(m_t0);
    // Column 5 of the static entry for VLAN 20, and column 4 of the matching current-table row at
    // instance 0.20. numVlans counts the VLANs left.
    const Oid voice = Concat(StdOid::Dot1qVlanStaticEntry, {5, 20});
    const Oid current = Concat(StdOid::Dot1qVlanCurrentEntry, {4, 0, 20});
    const Oid numVlans = ParseOid("1.3.6.1.2.1.17.7.1.1.4.0");
    ASSERT_NE(device.GetModel().Find(current), nullptr);
    const Model::Store before = device.GetModel().Entries();
    // Undone with the rest of a SET that fails.
    Model::UndoLog undo = device.Apply({{voice, VnValue::Integer(RowStatus::Destroy)}});
    EXPECT_EQ(device.GetModel().Find(current), nullptr);
    EXPECT_EQ(*device.GetModel().Find(numVlans), VnValue::Unsigned(Syntax::Gauge32, 1));
    device.Undo(undo);
    EXPECT_EQ(device.GetModel().Entries(), before);

    // The destroy and the save go in one SET. The restart loads the state file, so VLAN 20 stays
    // gone along with its derived entries.
    ASSERT_TRUE(
        device.Set({{voice, VnValue::Integer(RowStatus::Destroy)}, {DeviceOid::SaveConfig, VnValue::Integer(3)}}).Ok());
    device.Restart(m_t0 + std::chrono::seconds(5));
    EXPECT_EQ(device.GetModel().Find(voice), nullptr);
    EXPECT_EQ(device.GetModel().Find(current), nullptr);
    EXPECT_EQ(*device.GetModel().Find(numVlans), VnValue::Unsigned(Syntax::Gauge32, 1));
}

TEST_F(SimDeviceTest, FailedSaveRollsTheWholeSetBack)
{
    // The state path's directory does not exist, so the save inside the SET fails.
    Device device(Opts(m_dir.Path() + "/missing/dir/state.snmprec"));
    device.Boot(m_t0);
    const Model::Store before = device.GetModel().Entries();
    try {
        // The failure surfaces as a FileIo exception naming the path. The sysName write in the
        // same list is rolled back with it.
        device.Set({{kSysName, VnValue::Octets("x")}, {DeviceOid::SaveConfig, VnValue::Integer(3)}});
        ADD_FAILURE() << "saved into a missing directory";
    } catch (const VnException& e) {
        EXPECT_EQ(e.Code(), SimError::FileIo);
        EXPECT_NE(e.Message().find("missing/dir/state.snmprec"), std::string::npos);
    }
    EXPECT_EQ(device.GetModel().Entries(), before);

    // The seed file does not exist and there is no state path, so Boot throws.
    Device noSeed(Device::Options{m_dir.Path() + "/nothing.snmprec", "", 3, 1});
    EXPECT_THROW(noSeed.Boot(m_t0), VnException);
}

TEST_F(SimDeviceTest, TrafficGrowsCountersOfLinkedPortsAndMovesTheLeds)
{
    Device device(Opts(""));
    device.Boot(m_t0);
    const Model& model = device.GetModel();
    // The lambdas read the live model on each call. model is a reference that stays valid across
    // ticks.
    auto hcIn = [&](int port) {
        return model.Find(Concat(DeviceOid::IfXEntry, {6, static_cast<uint32_t>(port)}))->AsUInt64();
    };
    auto speed = [&](int port) {
        return model.Find(Concat(DeviceOid::IfXEntry, {15, static_cast<uint32_t>(port)}))->AsUInt32();
    };
    std::vector<uint64_t> start;
    for (int p = 1; p <= kPortCount; ++p) start.push_back(hcIn(p));
    std::set<std::string> ledStates;
    // Twenty one-second ticks. LED 0 stays green. Each port's link LED is off when its speed
    // column is 0, and green otherwise once the high bit, which activity may set, is masked off.
    for (int s = 1; s <= 20; ++s) {
        device.Tick(m_t0 + std::chrono::seconds(s));
        const std::string& leds = model.Find(DeviceOid::LedStatus)->Bytes();
        ASSERT_EQ(leds.size(), kLedCount);
        ledStates.insert(leds);
        EXPECT_EQ(leds[0], Led::GreenAB);
        for (int p = 1; p <= kPortCount; ++p) {
            uint8_t link = static_cast<uint8_t>(leds[LinkLedPosition(p)]);
            if (speed(p) == 0) {
                EXPECT_EQ(link, Led::Off) << p;
            } else
                EXPECT_EQ(link & 0x7f, Led::GreenAB) << p;
        }
    }
    // More than one distinct LED string over the run shows activity changes between ticks.
    EXPECT_GT(ledStates.size(), 1u);  // activity blinks come and go
    // Counters grow only on ports with a non-zero speed; other ports' counters must stay where the
    // seed put them.
    for (int p = 1; p <= kPortCount; ++p) {
        if (speed(p) > 0) {
            EXPECT_GT(hcIn(p), start[static_cast<size_t>(p - 1)]) << p;
        } else
            EXPECT_EQ(hcIn(p), start[static_cast<size_t>(p - 1)]) << p;
    }
    // Every position the front panel reads belongs to someone.
    std::set<size_t> positions = {0, 1, 2};
    for (int p = 1; p <= kPortCount; ++p) {
        positions.insert(LinkLedPosition(p));
        positions.insert(SpeedLedPosition(p));
    }
    EXPECT_EQ(positions.size(), kLedCount);
    EXPECT_EQ(*positions.rbegin(), kLedCount - 1);
}

TEST_F(SimDeviceTest, PowerLedsUnitCountAndUpTimeFollowTheTablesThatStateThem)
{
    // The power and RPS LEDs and device information's power row follow unit
    // 1's power supplies 1 and 2, whatever the seed says of them.
    struct Case {
        int32_t power, rps;
        uint8_t powerLed, rpsLed;
    } cases[] = {
        {PowerStatus::Working, PowerStatus::Disconnect, Led::GreenAB, Led::Off},
        {PowerStatus::Fail, PowerStatus::Working, Led::Red, Led::GreenAB},
        {PowerStatus::LowVoltage, PowerStatus::Connect, Led::Red | Led::Blink, Led::GreenAB},
        {PowerStatus::OverCurrent, PowerStatus::Fail, Led::Red | Led::Blink, Led::Red},
    };
    // Each case writes a seed made of the shipped one plus lines for unit 1's supplies 1 and 2 and
    // a second unit. The test relies on the appended values taking effect.
    const std::string seed = m_dir.Path() + "/seed.snmprec";
    const Oid devInfoPower = ParseOid("1.3.6.1.4.1.32473.11.64.1.2.1.1.8.1.3.1");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.power) + " " + std::to_string(c.rps));
        {
            std::ifstream shipped(vrqtest::SeedPath());
            std::ofstream out(seed);
            out << shipped.rdbuf() << "\n"
                << OidText(Concat(DeviceOid::PowerEntry, {3, 1, 1})) << "|2|" << c.power << "\n"
                << OidText(Concat(DeviceOid::PowerEntry, {3, 1, 2})) << "|2|" << c.rps
                << "\n"
                // a second unit
                << OidText(Concat(DeviceOid::UnitEntry, {1, 2})) << "|2|2\n";
        }
        Device::Options options = Opts("");
        options.seedPath = seed;
        Device device(options);
        device.Boot(m_t0);
        const Model& model = device.GetModel();
        // The LEDs are checked right after Boot and again after one tick, so they are derived at
        // boot and not only by Tick.
        for (int s = 0; s <= 1; ++s) {
            if (s) device.Tick(m_t0 + std::chrono::seconds(1));
            const std::string& leds = model.Find(DeviceOid::LedStatus)->Bytes();
            EXPECT_EQ(static_cast<uint8_t>(leds[0]), c.powerLed);
            EXPECT_EQ(static_cast<uint8_t>(leds[2]), c.rpsLed);
        }
        EXPECT_EQ(*model.Find(devInfoPower), VnValue::Integer(c.power));
        // The appended unit row makes the unit count 2.
        EXPECT_EQ(*model.Find(DeviceOid::NumOfUnit), VnValue::Integer(2));
    }

    // The up-times, read at any moment, are the one up-time.
    Device device(Opts(""));
    device.Boot(m_t0);
    // ms / 10 converts to ticks. 90061000 ms is 9006100 ticks, which is 1 day, 1 hour, 1 minute
    // and 1 second, matching the text form checked below.
    for (int ms : {0, 1500, 90061000}) {
        device.BeforeRead(m_t0 + std::chrono::milliseconds(ms));
        const uint32_t ticks = static_cast<uint32_t>(ms / 10);
        EXPECT_EQ(*device.GetModel().Find(DeviceOid::SysUpTime), VnValue::Unsigned(Syntax::TimeTicks, ticks));
        EXPECT_EQ(*device.GetModel().Find(DeviceOid::DevInfoUpTime), VnValue::Unsigned(Syntax::TimeTicks, ticks));
        EXPECT_EQ(*device.GetModel().Find(DeviceOid::UpTimeText), VnValue::Octets(UpTimeText(ticks)));
    }
    EXPECT_EQ(UpTimeText(9006100), "1 days 01:01:01");
    EXPECT_EQ(UpTimeText(0), "0 days 00:00:00");
}

// ---- options -----------------------------------------------------------------------

TEST(SimOptionsTest, ParsesEveryOption)
{
    // Both "--name value" and "--name=value" forms are accepted.
    SimOptions o = ParseSimOptions({"--port",
                                    "1161",
                                    "--address=127.0.0.2",
                                    "--state",
                                    "s.txt",
                                    "--seed",
                                    "seed.txt",
                                    "--dir",
                                    "d",
                                    "--loss",
                                    "0.25",
                                    "--delay=40",
                                    "--restart-seconds",
                                    "0",
                                    "--rocommunity",
                                    "r",
                                    "--rwcommunity",
                                    "w",
                                    "--engine-id",
                                    "e"});
    EXPECT_EQ(o.port, 1161);
    EXPECT_EQ(o.address, "127.0.0.2");
    EXPECT_EQ(o.stateFile, "s.txt");
    EXPECT_EQ(o.seedFile, "seed.txt");
    EXPECT_EQ(o.dir, "d");
    EXPECT_DOUBLE_EQ(o.loss, 0.25);
    EXPECT_EQ(o.delayMs, 40);
    EXPECT_EQ(o.restartSeconds, 0);
    EXPECT_EQ(o.roCommunity, "r");
    EXPECT_EQ(o.rwCommunity, "w");
    EXPECT_EQ(o.engineId, "e");
    EXPECT_FALSE(o.help);
    EXPECT_FALSE(o.still);
    EXPECT_TRUE(ParseSimOptions({"--still"}).still);

    // With no arguments, every field takes its default.
    SimOptions d = ParseSimOptions({});
    EXPECT_EQ(d.port, 161);
    EXPECT_EQ(d.address, "127.0.0.1");
    EXPECT_EQ(d.roCommunity, "rdcomm");
    EXPECT_EQ(d.rwCommunity, "wrcomm1");
    EXPECT_TRUE(ParseSimOptions({"--help"}).help);
    EXPECT_TRUE(d.v1 && d.v2c) << "both community versions by default";
}

TEST(SimOptionsTest, VersionsChooseTheCommunityVersions)
{
    struct Case {
        const char* value;
        bool v1, v2c;
    } cases[] = {{"1", true, false}, {"2c", false, true}, {"1,2c", true, true}, {"2c,1", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const SimOptions o = ParseSimOptions({"--versions", c.value});
        EXPECT_EQ(o.v1, c.v1);
        EXPECT_EQ(o.v2c, c.v2c);
    }
}

TEST(SimOptionsTest, RefusesBadOptions)
{
    // Port must lie in 1..65535 and be all digits. Loss must be a number in 0..1, and nan is
    // refused. Delay is at most 60000. An empty address, a community containing a space, short
    // options, stray words, values given to flags, and versions other than 1 and 2c are all
    // refused.
    const std::vector<std::vector<std::string>> bad = {
        {"--port", "0"},     {"--port", "65536"}, {"--port", "12x"},    {"--port"},          {"--loss", "-0.1"},
        {"--loss", "nan"},   {"--loss", "1.01"},  {"--delay", "60001"}, {"--address", ""},   {"--rocommunity", "a b"},
        {"-p", "1"},         {"extra"},           {"--help=yes"},       {"--versions", "3"}, {"--versions", ""},
        {"--versions", "2"}, {"--versions"},      {"--still=1"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0]);
        try {
            ParseSimOptions(args);
            ADD_FAILURE() << "accepted";
        } catch (const VnException& e) {
            EXPECT_EQ(e.Code(), SimError::BadOption);
            EXPECT_FALSE(e.Message().empty());
        }
    }
}

}  // namespace
