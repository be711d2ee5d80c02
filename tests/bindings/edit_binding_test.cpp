// The editor binding: values shown in and read back from labels, edit boxes,
// combo boxes, radio groups and check boxes, byte slices, the failure codes,
// and the list-view steps against the switch simulator (what the simulator
// committed is read from its SET log).

#include "BindingAccess.h"
#include "BindingTestUtil.h"
#include "GuiTestSupport.h"
#include "MibTables.h"
#include "VnConstants.h"
#include "VnControls.h"
#include "VnEditConstraint.h"
#include "VnException.h"
#include "VnOptionControls.h"
#include "VnOptionList.h"
#include "TypedText.h"
#include "VnSNMPRequest2Edits.h"

#include <QAction>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace bindingtest;

namespace {

// Each option table ends with a {0, nullptr} entry, which marks where the entries stop.
constexpr VnIntOption kOnOff[] = {{1, "disabled"}, {2, "enabled"}, {0, nullptr}};
constexpr VnIntOption kByteNames[] = {{1, "one"}, {2, "two"}, {3, "three"}, {0, nullptr}};
constexpr VnTextOption kPrefixes[] = {{"1.3.6.1.4.1", "enterprises"}, {"1.3.6.1.2.1", "mib-2"}, {nullptr, nullptr}};
const VnOptionList kOnOffList(kOnOff);
const VnOptionList kByteNameList(kByteNames);
// In TextPrefixes mode an OID value that starts with one of these prefixes is shown by the
// prefix's label plus the rest, as in "enterprises.9.1".
const VnOptionList kPrefixList(kPrefixes, VnOptionList::TextPrefixes);

VnSNMPVarDef Def(const char* oid, uint32_t type, int32_t flags, const VnOptionList* options = nullptr)
{
    // The OID is passed for both of the first two fields. Every pointer after the options is null.
    return VnSNMPVarDef{oid, oid, type, flags, options, nullptr, nullptr, nullptr, nullptr, nullptr};
}

// A scalar var list of the given variables, values set directly (no agent).
VnSNMPVarList Scalars(std::vector<VnSNMPVarDef> defs)
{
    // An all-null definition closes the array passed by pointer below, the same end marker the
    // option tables use.
    defs.push_back(VnSNMPVarDef{nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
    return VnSNMPVarList(defs.data(), VnKind::SVT_SV, 0);
}

// The value behind a label of the "IP Get IP From" options.
int GetIpFromValue(const std::string& label)
{
    // LabelToValue gives the value as text, and std::stoi throws if that text is not a number.
    const VnOptionList& options = VnMib::IpProtocolConfig_IPGetIPFrom;
    return std::stoi(options.LabelToValue(label));
}

// Returns 0 when the step finishes. When the step throws a VnException it returns that exception's
// code, so any failure shows up as a nonzero number such as -520. Other exceptions pass through to
// the test.
int ErrorCodeOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const VnException& e) {
        return e.Code();
    }
    return 0;
}

// Records the checked state of each box, in the order the group was bound.
std::vector<bool> Ticks(const std::vector<VnCheckBox*>& boxes)
{
    std::vector<bool> ticks;
    for (const VnCheckBox* box : boxes) ticks.push_back(box->isChecked());
    return ticks;
}

// ---- values without an agent ---------------------------------------------------

class EditBindingTest : public ::testing::Test {
protected:
    // Controls made with this parent are owned by it and destroyed with the fixture.
    QWidget window;
    vrqtest::MessageRecorder boxes;

    VnCheckBox* NewCheckBox() { return new VnCheckBox(QString(), &window); }
    VnEdit* NewEdit() { return new VnEdit(&window); }
    VnComboBox* NewCombo() { return new VnComboBox(&window); }
};

// Bind with a combo box takes BindComboBox's road: filled from the options,
// or -520 without any.
TEST_F(EditBindingTest, BindWithAComboBoxFillsItOrFailsWithoutOptions)
{
    // Entry 0 has the on/off options and entry 1 has none. Bind picks the combo-box road for both.
    VnSNMPRequest2Edits b(&window);
    vrqtest::RequestOf(b).varList.Assign(
        Scalars({Def("1.3.6.1.4.1.32473.99.1", VnType::Integer, VnFlag::ReadWrite, &kOnOffList),
                 Def("1.3.6.1.4.1.32473.99.2", VnType::Integer, VnFlag::ReadWrite)}));
    VnComboBox* withOptions = NewCombo();
    b.Bind(0, withOptions);
    EXPECT_EQ(withOptions->Items(), (QStringList{"disabled", "enabled"}));
    vrqtest::RequestOf(b).varList.Entry(0).value = "enabled";
    // Index 0 shows variable 0 only. The other tests pass -1.
    b.ShowValues(0);
    EXPECT_EQ(withOptions->currentText(), "enabled");

    VnComboBox* without = NewCombo();
    // The failure comes before any filling, so the combo stays empty.
    EXPECT_EQ(ErrorCodeOf([&] { b.Bind(1, without); }), -520);
    EXPECT_EQ(without->count(), 0);
}

TEST_F(EditBindingTest, ComboBoxSelectsByLabelOrValueAndReadsBackTheLabel)
{
    VnSNMPRequest2Edits b(&window);
    vrqtest::RequestOf(b).varList.Assign(
        Scalars({Def("1.3.6.1.4.1.32473.99.1", VnType::Integer, VnFlag::ReadWrite, &kOnOffList)}));
    VnComboBox* combo = NewCombo();
    combo->setEditable(true);
    b.BindComboBox(0, combo);
    EXPECT_FALSE(combo->isEditable());  // a drop-down list: no free text
    EXPECT_EQ(combo->Items(), (QStringList{"disabled", "enabled"}));
    EXPECT_EQ(combo->currentIndex(), -1);  // just filled: nothing chosen

    struct Case {
        const char* shown;
        int index;
    };
    // Each case gives the value as a label, as a value ("2" is enabled), as an unknown value, or
    // as the null text.
    const Case cases[] = {{"enabled", 1}, {"disabled", 0}, {"2", 1}, {"7", -1}, {kNullText, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Starting every case at index 0 means the -1 results show that the selection was cleared,
        // not just left alone.
        combo->setCurrentIndex(0);
        vrqtest::RequestOf(b).varList.Entry(0).value = c.shown;
        b.ShowValues(-1);
        EXPECT_EQ(combo->currentIndex(), c.index);
    }

    // The user picks "disabled": the value text becomes the label, which the
    // engine sends as 1.
    vrqtest::RequestOf(b).varList.Entry(0).value = "enabled";
    b.ShowValues(-1);
    combo->setCurrentIndex(0);
    // Collecting writes the option's label, not its number.
    b.CollectFromControls(-1);
    EXPECT_EQ(vrqtest::RequestOf(b).varList.Entry(0).value, "disabled");
}

TEST_F(EditBindingTest, FillAndSelectHelpersUseTheEntryIndex)
{
    VnComboBox* combo = NewCombo();
    VnRadioGroup radio(QString(), &window);
    FillComboBox(kByteNameList, combo);
    FillRadioGroup(kByteNameList, &radio);
    EXPECT_EQ(combo->Items(), (QStringList{"one", "two", "three"}));
    EXPECT_EQ(radio.Items(), (QStringList{"one", "two", "three"}));
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(radio.ItemIndex(), -1);
    struct Case {
        const char* text;
        int index;
    };
    // Matching ignores case ("TWO") and also accepts the value ("1" selects "one"). An unknown
    // value, an empty text or the null text clears the selection in both controls.
    const Case cases[] = {{"three", 2}, {"TWO", 1}, {"1", 0}, {"4", -1}, {"", -1}, {kNullText, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SelectInComboBox(kByteNameList, combo, c.text);
        SelectInRadioGroup(kByteNameList, &radio, c.text);
        EXPECT_EQ(combo->currentIndex(), c.index);
        EXPECT_EQ(radio.ItemIndex(), c.index);
    }
}

TEST_F(EditBindingTest, CheckBoxGroupShowsAndWritesOnlyTheBytesOfItsBits)
{
    struct Case {
        const char* value;
        std::vector<bool> shown;
        const char* afterUntickingTheFirst;
    };
    // Bit 0 is the top bit of the first byte. A0 is 10100000, so bits 0 and 2 are ticked.
    // Unticking bit 0 clears 0x80 and leaves 20. 40 has bit 0 clear already, so it stays 40.
    const Case cases[] = {
        {"A0", {true, false, true}, "20"},
        // The part covers the first byte only: the second byte is kept.
        {"A0FF", {true, false, true}, "20FF"},
        {"40", {false, true, false}, "40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        VnSNMPRequest2Edits b(&window);
        vrqtest::RequestOf(b).varList.Assign(
            Scalars({Def("1.3.6.1.4.1.32473.99.2", VnType::OctetStr, VnFlag::ReadWrite)}));
        std::vector<VnCheckBox*> group{NewCheckBox(), NewCheckBox(), NewCheckBox()};
        // The string "0,1,2" names the bit that each box in the list stands for, in order.
        b.BindCheckBoxes(0, "0,1,2", {group[0], group[1], group[2]});
        vrqtest::RequestOf(b).varList.Entry(0).value = c.value;
        b.ShowValues(-1);
        EXPECT_EQ(Ticks(group), c.shown);
        group[0]->setChecked(false);
        b.CollectFromControls(-1);
        EXPECT_EQ(vrqtest::RequestOf(b).varList.Entry(0).value, c.afterUntickingTheFirst);
    }
}

TEST_F(EditBindingTest, ByteSlicesOfOneVariableReadBackWithoutDisturbingEachOther)
{
    VnSNMPRequest2Edits b(&window);
    vrqtest::RequestOf(b).varList.Assign(Scalars({Def("1.3.6.1.4.1.32473.99.3", VnType::OctetStr, VnFlag::ReadWrite)}));
    VnComboBox* first = NewCombo();
    VnComboBox* second = NewCombo();
    // The second argument picks the byte: "0102" shows as "one" in the first combo and "two" in
    // the second.
    b.BindComboBox(0, 0, VnType::SliceUInt8, &kByteNameList, first);
    b.BindComboBox(0, 1, VnType::SliceUInt8, &kByteNameList, second);
    vrqtest::RequestOf(b).varList.Entry(0).value = "0102";
    b.ShowValues(-1);
    EXPECT_EQ(first->currentText(), "one");
    EXPECT_EQ(second->currentText(), "two");

    // Index 2 is "three", value 3. Only byte 1 changes, giving 0103. The next step changes byte 0
    // to 2, giving 0203.
    second->setCurrentIndex(2);
    b.CollectFromControls(-1);
    EXPECT_EQ(vrqtest::RequestOf(b).varList.Entry(0).value, "0103");
    first->setCurrentIndex(1);
    b.CollectFromControls(-1);
    EXPECT_EQ(vrqtest::RequestOf(b).varList.Entry(0).value, "0203");

    // A slice beyond a short value extends it with zero bytes.
    vrqtest::RequestOf(b).varList.Entry(0).value = "";
    // Both slices are written from their combos on every collect, so the emptied value comes back
    // as 0203 and is not left short.
    b.CollectFromControls(-1);
    EXPECT_EQ(vrqtest::RequestOf(b).varList.Entry(0).value, "0203");
}

TEST_F(EditBindingTest, AWholeValueIsReplacedByItsControlsNotPaddedWithTheOldTail)
{
    struct Case {
        uint32_t type;
        const char* spec;
        const char* shown;
        const char* entered;
        const char* collected;
    };
    // Each row shows a longer value and then collects a shorter entry. The result is exactly what
    // was entered, even when that is empty, and never the rest of the old value.
    const Case cases[] = {
        {VnType::OctetStr, "%h", "AABBCC", "AA", "AA"},
        {VnType::DisplayStr, "%s", "abcdef", "xy", "xy"},
        {VnType::DisplayStr, "%s", "abc", "", ""},
        {VnType::Integer, "%i", "1234", "7", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        VnSNMPRequest2Edits b(&window);
        vrqtest::RequestOf(b).varList.Assign(Scalars({Def("1.3.6.1.4.1.32473.99.4", c.type, VnFlag::ReadWrite)}));
        VnEdit* edit = NewEdit();
        b.BindEdits(0, c.spec, {edit});
        vrqtest::RequestOf(b).varList.Entry(0).value = c.shown;
        b.ShowValues(-1);
        EXPECT_EQ(edit->text(), c.shown);
        edit->setText(c.entered);
        b.CollectFromControls(-1);
        EXPECT_EQ(vrqtest::RequestOf(b).varList.Entry(0).value, c.collected);
    }
}

TEST_F(EditBindingTest, SeveralEditBoxesForOneValue)
{
    struct Case {
        uint32_t type;
        const char* format;
        const char* shown;
        std::vector<QString> boxes;
        std::vector<QString> entered;
        const char* collected;
    };
    // MAC and octet boxes pad a short hex entry to two digits, turn an empty box into 00 and write
    // in upper case. "A", "", "2b" become 0A002B. An empty IP box is refused instead. The
    // TimeTicks boxes are days, hours, minutes, seconds and hundredths: 2,0,0,1,7 collects as "2
    // days, 0:00:01.07".
    const Case cases[] = {
        {VnType::IpAddress, "%i%i%i%i", "10.1.2.3", {"10", "1", "2", "3"}, {"192", "168", "0", "9"}, "192.168.0.9"},
        // An empty address box is no octet: nothing is collected.
        {VnType::IpAddress, "%i%i%i%i", "10.1.2.3", {"10", "1", "2", "3"}, {"192", "168", "", "9"}, nullptr},
        {VnType::MacAddress,
         "%h%h%h%h%h%h",
         "001A2B3C4D5E",
         {"00", "1A", "2B", "3C", "4D", "5E"},
         {"A", "", "2b", "3C", "4D", "5E"},
         "0A002B3C4D5E"},
        {VnType::OctetStr, "%h%h%h", "0102FF", {"01", "02", "FF"}, {"1", "", "0f"}, "01000F"},
        {VnType::ObjectId, "%i%i%i", "1.3.6", {"1", "3", "6"}, {"1", "3", "9"}, "1.3.9"},
        {VnType::TimeTicks,
         "%i%i%i%i%i",
         "1 day 2:03:04.05",
         {"1", "2", "3", "4", "5"},
         {"2", "0", "0", "1", "7"},
         "2 days, 0:00:01.07"},
        // Days beyond any 32-bit count are refused, never summed into an
        // overflow or wrapped to another time.
        {VnType::TimeTicks,
         "%i%i%i%i%i",
         "0:00:00.00",
         {"0", "0", "0", "0", "0"},
         {"2000000000000", "0", "0", "0", "0"},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " -> " + (c.collected ? c.collected : "refused"));
        VnSNMPRequest2Edits b(&window);
        vrqtest::RequestOf(b).varList.Assign(Scalars({Def("1.3.6.1.4.1.32473.99.5", c.type, VnFlag::ReadWrite)}));
        std::vector<VnEdit*> edits;
        for (size_t i = 0; i < c.boxes.size(); ++i) edits.push_back(NewEdit());
        b.BindEdits(0, c.format, edits);
        vrqtest::RequestOf(b).varList.Entry(0).value = c.shown;
        b.ShowValues(-1);
        std::vector<QString> shown;
        for (const VnEdit* e : edits) shown.push_back(e->text());
        EXPECT_EQ(shown, c.boxes);
        // The null-text check runs only for the types other than OctetStr and ObjectId.
        if (c.type != VnType::OctetStr && c.type != VnType::ObjectId) {
            // "(NULL)" leaves the boxes as they are.
            vrqtest::RequestOf(b).varList.Entry(0).value = kNullText;
            b.ShowValues(-1);
            for (size_t i = 0; i < edits.size(); ++i) EXPECT_EQ(edits[i]->text(), c.boxes[i]);
        }
        for (size_t i = 0; i < edits.size(); ++i) edits[i]->setText(c.entered[i]);
        if (!c.collected) {
            const std::string before = vrqtest::RequestOf(b).varList.Entry(0).value;
            // A refused collection throws VnInputRejected and leaves the value text exactly as it
            // was.
            EXPECT_THROW(b.CollectFromControls(-1), VnInputRejected);
            EXPECT_EQ(vrqtest::RequestOf(b).varList.Entry(0).value, before);
            continue;
        }
        b.CollectFromControls(-1);
        EXPECT_EQ(vrqtest::RequestOf(b).varList.Entry(0).value, c.collected);
    }
}

// Text typed into one edit box is collected only when it is a value of the
// variable's type as a whole; otherwise the collection stops with the
// variable's label and what it expects, and the value text is left alone.
TEST_F(EditBindingTest, TypedTextIsCollectedOnlyWhenItIsAValueOfItsType)
{
    struct Case {
        uint32_t type;
        const char* label;
        const char* typed;
        const char* collected;  // nullptr: refused
        const char* format = "%s";
    };
    // IP addresses need four octets of 0–255. MAC addresses need six colon-separated pairs, and
    // these are collected as twelve hex digits. Integers refuse trailing letters. The bracketed
    // range in the "Aging Time" label is enforced, so 5 is refused. Display strings take any text.
    // The {n…x…} part of a format bounds the value: 0–7 refuses 9 and -1, and 1–65535 refuses
    // 65536.
    const Case cases[] = {
        {VnType::IpAddress, "SNTP Server1 IP Address", "10.90.90.1", "10.90.90.1"},
        {VnType::IpAddress, "SNTP Server1 IP Address", "10.90.300.1", nullptr},
        {VnType::IpAddress, "SNTP Server1 IP Address", "10.1.2", nullptr},
        {VnType::IpAddress, "SNTP Server1 IP Address", "hello", nullptr},
        {VnType::MacAddress, "Rule Source MAC Address", "02:64:02:0F:5D:09", "0264020F5D09"},
        {VnType::MacAddress, "Rule Source MAC Address", "02:64:02:0F:5D", nullptr},
        {VnType::Integer, "Port", "7", "7"},
        {VnType::Integer, "Port", "7x", nullptr},
        {VnType::Integer, "Port", "abc", nullptr},
        {VnType::Integer, "Aging Time[10-1000000]", "300", "300"},
        {VnType::Integer, "Aging Time[10-1000000]", "5", nullptr},
        {VnType::DisplayStr, "Name", "7x", "7x"},
        // The box's own range holds at send too: a box can be sent without
        // ever losing the focus, where its exit check would have run.
        {VnType::Integer, "Rule 8021P", "7", "7", "%i{n0x7}"},
        {VnType::Integer, "Rule 8021P", "9", nullptr, "%i{n0x7}"},
        {VnType::Integer, "Rule 8021P", "-1", nullptr, "%i{n0x7}"},
        {VnType::UInteger, "Timeout", "65536", nullptr, "%u{n1x65535}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " '" + c.typed + "'");
        VnSNMPRequest2Edits b(&window);
        VnSNMPVarDef def = Def("1.3.6.1.4.1.32473.99.40", c.type, VnFlag::ReadWrite);
        // The label given here is the name the refusal must report.
        def.label = c.label;
        vrqtest::RequestOf(b).varList.Assign(Scalars({def}));
        VnEdit* edit = NewEdit();
        b.BindEdits(0, c.format, {edit});
        // "before" is not a valid value for most types. It is here only to show whether a refusal
        // left the value alone.
        vrqtest::RequestOf(b).varList.Entry(0).value = "before";
        edit->setText(c.typed);
        if (c.collected) {
            b.CollectFromControls(-1);
            EXPECT_EQ(vrqtest::RequestOf(b).varList.Entry(0).value, c.collected);
            continue;
        }
        try {
            b.CollectFromControls(-1);
            ADD_FAILURE() << "collected " << vrqtest::RequestOf(b).varList.Entry(0).value;
        } catch (const VnInputRejected& e) {
            EXPECT_EQ(e.Label(), c.label);
            // rfind from position 0 returns 0 only when the message starts with the label followed
            // by ": Please enter".
            EXPECT_EQ(e.Message().rfind(std::string(c.label) + ": Please enter", 0), 0u) << e.Message();
        }
        EXPECT_EQ(vrqtest::RequestOf(b).varList.Entry(0).value, "before");
    }
}

TEST_F(EditBindingTest, SingleCheckBoxWithAndWithoutOptions)
{
    VnSNMPRequest2Edits b(&window);
    vrqtest::RequestOf(b).varList.Assign(
        Scalars({Def("1.3.6.1.4.1.32473.99.6", VnType::Integer, VnFlag::ReadWrite, &kOnOffList),
                 Def("1.3.6.1.4.1.32473.99.7", VnType::OctetStr, VnFlag::ReadWrite)}));
    VnCheckBox* withOptions = NewCheckBox();
    VnCheckBox* boolSlice = NewCheckBox();
    // Entry 0 uses its on/off options, so a tick stands for "enabled". Entry 1 is read as one
    // boolean byte at offset 1.
    b.BindControl(0, 0, VnType::Integer, nullptr, withOptions);
    b.BindControl(1, 1, VnType::SliceBool8, nullptr, boolSlice);

    struct Case {
        const char* value0;
        const char* value1;
        bool ticked0;
        bool ticked1;
    };
    const Case cases[] = {
        {"enabled", "0001", true, true}, {"disabled", "0000", false, false}, {"9", "0100", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value0);
        vrqtest::RequestOf(b).varList.Entry(0).value = c.value0;
        vrqtest::RequestOf(b).varList.Entry(1).value = c.value1;
        b.ShowValues(-1);
        EXPECT_EQ(withOptions->isChecked(), c.ticked0);
        EXPECT_EQ(boolSlice->isChecked(), c.ticked1);
    }
    withOptions->setChecked(true);
    boolSlice->setChecked(true);
    vrqtest::RequestOf(b).varList.Entry(1).value = "AA00BB";
    // Only byte 1 of "AA00BB" is rewritten, giving AA01BB. Entry 0 collects the label "enabled".
    b.CollectFromControls(-1);
    EXPECT_EQ(vrqtest::RequestOf(b).varList.Entry(0).value, "enabled");
    EXPECT_EQ(vrqtest::RequestOf(b).varList.Entry(1).value, "AA01BB");
}

TEST_F(EditBindingTest, RadioGroupWithoutSelectionFailsTheCollection)
{
    VnSNMPRequest2Edits b(&window);
    vrqtest::RequestOf(b).varList.Assign(
        Scalars({Def("1.3.6.1.4.1.32473.99.8", VnType::Integer, VnFlag::ReadWrite, &kOnOffList)}));
    VnRadioGroup radio(QString(), &window);
    b.BindControl(0, 0, VnType::Integer, nullptr, &radio);
    EXPECT_EQ(radio.Items(), (QStringList{"disabled", "enabled"}));
    vrqtest::RequestOf(b).varList.Entry(0).value = "enabled";
    b.ShowValues(-1);
    EXPECT_EQ(radio.ItemIndex(), 1);
    radio.SetItemIndex(0);
    b.CollectFromControls(-1);
    EXPECT_EQ(vrqtest::RequestOf(b).varList.Entry(0).value, "disabled");

    vrqtest::RequestOf(b).varList.Entry(0).value = "5";  // no such option: nothing selected
    b.ShowValues(-1);
    EXPECT_EQ(radio.ItemIndex(), -1);
    // With no radio button selected, collecting raises an error and leaves the value text as it
    // was.
    EXPECT_NE(ErrorCodeOf([&] { b.CollectFromControls(-1); }), 0);
    EXPECT_EQ(vrqtest::RequestOf(b).varList.Entry(0).value, "5");
}

// Each failure raises its code; a label bound before the failing binding has
// been shown already.
TEST_F(EditBindingTest, FailuresRaiseTheirCodes)
{
    struct Case {
        const char* name;
        int code;
        uint32_t type;
        const VnOptionList* options;
        const char* value;
        // The step either binds the faulty control or binds and then shows or collects, depending
        // on where the failure is raised.
        std::function<void(VnSNMPRequest2Edits&, QWidget*)> step;
    };
    const Case cases[] = {
        {"combo box without options", VnCode::NoOptionList, VnType::Integer, nullptr, "1",
         [](VnSNMPRequest2Edits& b, QWidget* w) { b.BindComboBox(1, new VnComboBox(w)); }},
        {"radio group without options", VnCode::NoOptionList, VnType::Integer, nullptr, "1",
         [](VnSNMPRequest2Edits& b, QWidget* w) {
             // A radio group needs options just as a combo box does.
             b.BindControl(1, 0, VnType::Integer, nullptr, new VnRadioGroup(QString(), w));
         }},
        {"prefix options without the free part", VnCode::TooFewControls, VnType::ObjectId, &kPrefixList,
         "1.3.6.1.4.1.9", [](VnSNMPRequest2Edits& b, QWidget* w) { b.BindComboBox(1, new VnComboBox(w)); }},
        {"fewer edit boxes than the format", VnCode::TooFewControls, VnType::Integer, nullptr, "1",
         [](VnSNMPRequest2Edits& b, QWidget* w) { b.BindEdits(1, "%i%i", {new VnEdit(w)}); }},
        {"three boxes for an IP address", VnCode::TooFewControls, VnType::IpAddress, nullptr, "10.0.0.1",
         [](VnSNMPRequest2Edits& b, QWidget* w) {
             // Binding three boxes to an IP address succeeds. The shortage is only found when the
             // value is shown.
             b.BindEdits(1, "%i%i%i", {new VnEdit(w), new VnEdit(w), new VnEdit(w)});
             b.ShowValues(-1);
         }},
        {"bit beyond the value", VnCode::PartialOutOfRange, VnType::OctetStr, nullptr, "A0",
         [](VnSNMPRequest2Edits& b, QWidget* w) {
             // Bit 8 lies past the single byte of "A0".
             b.BindCheckBoxes(1, "0,8", {new VnCheckBox(QString(), w), new VnCheckBox(QString(), w)});
             b.ShowValues(-1);
         }},
        {"check box on a non-boolean part", VnCode::BadPartialSyntax, VnType::Integer, nullptr, "1",
         [](VnSNMPRequest2Edits& b, QWidget* w) {
             // An integer part without options has no boolean meaning, so both showing it and
             // collecting it fail.
             b.BindControl(1, 0, VnType::Integer, nullptr, new VnCheckBox(QString(), w));
             b.ShowValues(-1);
         }},
        {"check box on a non-boolean part, collected", VnCode::BadPartialSyntax, VnType::Integer, nullptr, "1",
         [](VnSNMPRequest2Edits& b, QWidget* w) {
             b.BindControl(1, 0, VnType::Integer, nullptr, new VnCheckBox(QString(), w));
             b.CollectFromControls(-1);
         }},
        {"a push button", VnCode::BadControlType, VnType::Integer, nullptr, "1",
         [](VnSNMPRequest2Edits& b, QWidget* w) {
             // Bind accepts a push button. The unsupported control type only fails when values are
             // shown.
             b.Bind(1, new QPushButton(w));
             b.ShowValues(-1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own window, so the controls a failing case made are destroyed at the
        // end of that case.
        QWidget window;
        VnSNMPRequest2Edits b(&window);
        vrqtest::RequestOf(b).varList.Assign(
            Scalars({Def("1.3.6.1.4.1.32473.99.9", VnType::DisplayStr, VnFlag::Read),
                     Def("1.3.6.1.4.1.32473.99.10", c.type, VnFlag::ReadWrite, c.options)}));
        auto* label = new QLabel(&window);
        // Entry 0 is a read-only display string bound to a label before the failing binding. It
        // checks that earlier bindings survive the failure.
        b.Bind(0, label);
        vrqtest::RequestOf(b).varList.Entry(0).value = "shown first";
        vrqtest::RequestOf(b).varList.Entry(1).value = c.value;
        const int code = ErrorCodeOf([&] { c.step(b, &window); });
        EXPECT_EQ(code, c.code);
        // If the label already shows the text, the failing step ran ShowValues and showed entry 0
        // before it reached entry 1. Otherwise showing entry 0 afterwards must still work.
        if (label->text() == "shown first") continue;  // the failing step was a show
        b.ShowValues(0);
        EXPECT_EQ(label->text(), "shown first");
    }
}

TEST_F(EditBindingTest, PrefixOptionsSplitTheValueBetweenComboAndFreePart)
{
    VnSNMPRequest2Edits b(&window);
    vrqtest::RequestOf(b).varList.Assign(
        Scalars({Def("1.3.6.1.4.1.32473.99.11", VnType::ObjectId, VnFlag::ReadWrite, &kPrefixList)}));
    VnComboBox* combo = NewCombo();
    VnEdit* rest = NewEdit();
    // The edit box takes the part of the OID after the prefix chosen in the combo.
    b.BindComboBox(0, combo, rest);
    vrqtest::RequestOf(b).varList.Entry(0).value = "enterprises.9.1";
    b.ShowValues(-1);
    EXPECT_EQ(combo->currentText(), "enterprises");
    EXPECT_EQ(rest->text(), "9.1");
    combo->setCurrentIndex(1);
    rest->setText("2.1");
    b.CollectFromControls(-1);
    // Picking "mib-2" and typing "2.1" collects the label form, not the numeric OID.
    EXPECT_EQ(vrqtest::RequestOf(b).varList.Entry(0).value, "mib-2.2.1");
}

TEST_F(EditBindingTest, UnbindGivesTheControlsTheirOwnHandlersBack)
{
    VnSNMPRequest2Edits b(&window);
    vrqtest::RequestOf(b).varList.Assign(
        Scalars({Def("1.3.6.1.4.1.32473.99.12", VnType::Integer, VnFlag::ReadWrite, &kOnOffList),
                 Def("1.3.6.1.4.1.32473.99.13", VnType::Integer, VnFlag::ReadWrite)}));
    int ownComboChanges = 0;
    int ownEditChanges = 0;
    VnComboBox* combo = NewCombo();
    VnEdit* edit = NewEdit();
    combo->OnChange = [&](QObject*) { ++ownComboChanges; };
    edit->OnChange = [&](QObject*) { ++ownEditChanges; };
    b.BindComboBox(0, combo);
    // The constraint from this format goes between the edit and its own OnChange. The next check
    // shows that the user's handler still runs through it.
    b.BindEdits(1, "%i{n1x9l1}", {edit});
    ASSERT_NE(b.Constraints().EntryOf(edit), nullptr);
    edit->setText("5");
    EXPECT_EQ(ownEditChanges, 1);  // chained through the constraint

    b.Unbind(1);
    b.Unbind(0);
    EXPECT_TRUE(b.Bindings().empty());
    EXPECT_EQ(b.Constraints().EntryOf(edit), nullptr);
    // Under the constraint, "x" would have been refused.
    edit->setText("x");  // no constraint drops it any more
    EXPECT_EQ(edit->text(), "x");
    EXPECT_EQ(ownEditChanges, 2);
    ASSERT_TRUE(combo->OnChange);
    // Calling the combo's handler directly shows it is again the window's own handler.
    combo->OnChange(combo);
    EXPECT_EQ(ownComboChanges, 1);
    // Showing values touches no control once unbound.
    vrqtest::RequestOf(b).varList.Entry(1).value = "7";
    b.ShowValues(-1);
    EXPECT_EQ(edit->text(), "x");
}

TEST_F(EditBindingTest, ExcludedVariablesAreNeitherShownNorCollected)
{
    VnSNMPRequest2Edits b(&window);
    vrqtest::RequestOf(b).varList.Assign(Scalars({Def("1.3.6.1.4.1.32473.99.14", VnType::Integer, VnFlag::ReadWrite)}));
    VnEdit* edit = NewEdit();
    b.BindEdits(0, "%i", {edit});
    vrqtest::RequestOf(b).varList.Entry(0).value = "3";
    // Setting the Excluded flag on the entry is enough. The binding itself stays.
    vrqtest::RequestOf(b).varList.Entry(0).flags |= VnFlag::Excluded;
    b.ShowValues(-1);
    EXPECT_EQ(edit->text(), "");
    edit->setText("4");
    b.CollectFromControls(-1);
    EXPECT_EQ(vrqtest::RequestOf(b).varList.Entry(0).value, "3");
}

TEST_F(EditBindingTest, AListViewDestroyedFirstIsForgotten)
{
    auto b = std::make_unique<VnSNMPRequest2Edits>(&window);
    vrqtest::RequestOf(*b).varList.Assign(VnSNMPVarList(VnMib::ZqvServerGroupTable, VnKind::MVT_UMV, 1));
    auto* list = new VnListView(&window);
    b->SetListView(list, false);
    EXPECT_EQ(b->ListView(), list);
    delete list;
    // Deleting the list clears the binding's reference to it, so every later step sees null
    // instead of a dangling pointer.
    EXPECT_EQ(b->ListView(), nullptr);
    b->BeforeRefresh();  // no list any more: nothing to clear
    vrqtest::RequestOf(*b).varList.Entry(0).value = "g1";
    b->ShowRow();
    // With no list there is no selected row, so deleting reports false.
    EXPECT_FALSE(b->DeleteSelectedRow(vrqtest::RequestOf(*b).varList.Count() - 1, "destroy"));
    b.reset();  // nor does the destructor touch it
}

// ---- against the simulator ---------------------------------------------------------

class EditBindingSimTest : public vrqtest::SharedSimulatorSuite {
protected:
    // The simulator is shared across the suite. Clearing its SET log here means Sets() holds only
    // what this test wrote.
    void SetUp() override
    {
        SharedSimulatorSuite::SetUp();
        // After a fatal failure in the base setup, the simulator cannot be used.
        if (HasFatalFailure()) return;
        s_sim->ClearSets();
    }

    QWidget window;
    vrqtest::MessageRecorder boxes;
};

TEST_F(EditBindingSimTest, ComboBoxChoiceTravelsAsTheOptionValue)
{
    VnSNMPRequest2Edits b(&window);
    vrqtest::RequestOf(b).varList.Assign(VnSNMPVarList(VnMib::SshControl, VnKind::SVT_SV, 0));
    PointAt(b, s_sim->sim.Port());
    b.SetAsync(false);
    // Entry 1 is the only one left in, so each Set sends a single variable.
    const int admin = 1;  // "SSH Admin": disabled 2, enabled 3
    ASSERT_EQ(vrqtest::RequestOf(b).varList.Entry(admin).label, "SSH Admin");
    for (int i = 0; i < vrqtest::RequestOf(b).varList.Count(); ++i)
        if (i != admin) vrqtest::RequestOf(b).varList.Entry(i).flags |= VnFlag::Excluded;
    auto* combo = new VnComboBox(&window);
    b.BindComboBox(admin, combo);

    for (const char* choice : {"enabled", "disabled"}) {
        SCOPED_TRACE(choice);
        s_sim->ClearSets();
        combo->setCurrentIndex(combo->findText(choice));
        b.Set(false, true);
        const auto sets = s_sim->Sets();
        ASSERT_EQ(sets.size(), 1u);
        // Each recorded SET is a list with one string per variable. The final field is the value
        // the option carried, 3 for enabled and 2 for disabled.
        EXPECT_EQ(sets[0], std::vector<std::string>{std::string("1.3.6.1.4.1.32473.12.6.1.2.0|2|") +
                                                    (choice[0] == 'e' ? "3" : "2")});
        // Read back from the device into the control.
        combo->setCurrentIndex(-1);
        b.Refresh();
        EXPECT_EQ(combo->currentText(), choice);
    }
}

TEST_F(EditBindingSimTest, ATableWithoutKeysIsSetAtTheInstanceItsWalkRead)
{
    // Scalars read as a one-row table: the walk finds them at instance 0.
    VnSNMPRequest2Edits b(&window);
    vrqtest::RequestOf(b).varList.Assign(VnSNMPVarList(VnMib::IpProtocolConfig, VnKind::MVT_FMV, 0));
    PointAt(b, s_sim->sim.Port());
    b.SetAsync(false);
    auto* source = new VnComboBox(&window);
    b.BindComboBox(1, source);
    // With entries 0 and 2 excluded, only the source variable is sent.
    for (int i : {0, 2}) vrqtest::RequestOf(b).varList.Entry(i).flags |= VnFlag::Excluded;

    // Before any walk there is no row to address: nothing is sent.
    EXPECT_NE(ErrorCodeOf([&] { b.Set(false, true); }), 0);
    EXPECT_TRUE(s_sim->Sets().empty());

    b.Refresh();
    EXPECT_EQ(b.RowCount(), 1);
    ASSERT_GE(source->currentIndex(), 0);
    // Switching to whichever option is not shown makes the SET carry a value different from the
    // device's.
    const int other = source->currentIndex() == 0 ? 1 : 0;
    source->setCurrentIndex(other);
    const std::string value = std::to_string(GetIpFromValue(source->currentText().toStdString()));
    b.Set(false, true);
    const auto sets = s_sim->Sets();
    ASSERT_EQ(sets.size(), 1u);
    // The instance is .0, the one the walk found.
    EXPECT_EQ(sets[0], std::vector<std::string>{"1.3.6.1.4.1.32473.12.1.3.3.0|2|" + value});
}

// The server-group table: a row per group name, made and removed through its
// status column.
class ServerGroupRows : public EditBindingSimTest {
protected:
    void SetUp() override
    {
        EditBindingSimTest::SetUp();
        if (HasFatalFailure()) return;
        // Both rows are created for every test and the creating SETs are then cleared from the
        // log. TearDown destroys them again, so the shared simulator has no leftover rows.
        for (const char* name : {"g1", "g2"}) SendStatus(name, "createAndGo");
        s_sim->ClearSets();
    }
    void TearDown() override
    {
        for (const char* name : {"g1", "g2"}) SendStatus(name, "destroy");
    }

    static VnSNMPVarList Table(VnKind kind) { return VnSNMPVarList(VnMib::ZqvServerGroupTable, kind, 1); }

    // One SET of the status column alone at the row of `name`.
    void SendStatus(const char* name, const char* status)
    {
        // Entry 0 is the group name and the last entry is the status column. Every entry between
        // them is excluded, so the SET addresses the named row through its key.
        VnSNMPRequest2Edits b(&window);
        vrqtest::RequestOf(b).varList.Assign(Table(VnKind::MVT_UMV));
        PointAt(b, s_sim->sim.Port());
        b.SetAsync(false);
        const int last = vrqtest::RequestOf(b).varList.Count() - 1;
        for (int i = 1; i < last; ++i) vrqtest::RequestOf(b).varList.Entry(i).flags |= VnFlag::Excluded;
        vrqtest::RequestOf(b).varList.Entry(0).value = name;
        vrqtest::RequestOf(b).varList.Entry(last).value = status;
        // Destroying a row that is already gone raises an error, which is swallowed on purpose.
        try {
            b.Set(false, false);
        } catch (const VnException&) {
            // destroying a row that is gone already
        }
    }

    static int RowOf(const VnListView& list, const char* name)
    {
        // Searches column 0 only and returns -1 when no cell there equals the name.
        for (int r = 0; r < list.RowCount(); ++r)
            if (list.Cell(r, 0) == name) return r;
        return -1;
    }
};

TEST_F(ServerGroupRows, ListViewRowsSelectionAndDisabledControls)
{
    VnSNMPRequest2Edits b(&window);
    vrqtest::RequestOf(b).varList.Assign(Table(VnKind::MVT_FMV));
    PointAt(b, s_sim->sim.Port());
    b.SetAsync(false);
    VnListView list(&window);
    VnEdit* name = new VnEdit(&window);
    b.BindEdits(0, "%s{l32}", {name});
    int ownSelects = 0;
    list.OnSelectItem = [&](QObject*, int, bool) { ++ownSelects; };
    // With true, the list gets one column per variable in order, as the ColumnVariable checks
    // show. Past the last column the answer is -1.
    b.SetListView(&list, true);
    ASSERT_EQ(list.ColumnCount(), vrqtest::RequestOf(b).varList.Count());
    for (int k = 0; k < list.ColumnCount(); ++k) EXPECT_EQ(b.ColumnVariable(k), k);
    EXPECT_EQ(b.ColumnVariable(list.ColumnCount()), -1);

    b.Refresh();
    const int g2 = RowOf(list, "g2");
    ASSERT_GE(g2, 0);
    ASSERT_GE(RowOf(list, "g1"), 0);
    EXPECT_EQ(b.RowCount(), list.RowCount());
    // After a refresh with nothing selected, the bound editors stay disabled.
    EXPECT_FALSE(name->isEnabled());  // until a row is selected

    list.SelectRow(g2);
    EXPECT_TRUE(name->isEnabled());
    EXPECT_EQ(name->text(), "g2");
    EXPECT_GE(ownSelects, 1);  // the window's own handler still runs

    // A refresh rebuilds the rows and selects the same row again, found by
    // its key, so the controls show that row once more.
    name->setText("typed over");
    b.Refresh();
    EXPECT_EQ(list.SelectedRow(), RowOf(list, "g2"));
    EXPECT_TRUE(name->isEnabled());
    EXPECT_EQ(name->text(), "g2");

    // With no row selected before, none is selected after, and the controls
    // stay disabled.
    list.ClearSelection();
    b.Refresh();
    EXPECT_EQ(list.SelectedRow(), -1);
    EXPECT_FALSE(name->isEnabled());
}

TEST_F(ServerGroupRows, ColumnsFollowTheVariablesWhenOneIsExcluded)
{
    VnSNMPRequest2Edits b(&window);
    vrqtest::RequestOf(b).varList.Assign(Table(VnKind::MVT_UMV));
    PointAt(b, s_sim->sim.Port());
    b.SetAsync(false);
    const int excluded = 2;  // "Auth Protocol1"
    vrqtest::RequestOf(b).varList.Entry(excluded).flags |= VnFlag::Excluded;
    VnListView list(&window);
    b.SetListView(&list, false);
    // The excluded variable has a zero-width column of its own in front.
    ASSERT_EQ(b.ColumnVariable(0), excluded);
    EXPECT_EQ(list.ColumnWidth(0), 0);
    EXPECT_EQ(b.ColumnVariable(1), 0);
    b.Refresh();
    const int g1 = RowOf(list, "g1");
    ASSERT_LT(g1, 0) << "column 0 holds the excluded variable, not the name";
    int row = -1;
    for (int r = 0; r < list.RowCount(); ++r)
        if (list.Cell(r, 1) == "g1") row = r;
    ASSERT_GE(row, 0);
    list.SelectRow(row);
    // ReadSelectedRow copies the selected row's cells back into the variables, matched through the
    // column map.
    b.ReadSelectedRow();
    EXPECT_EQ(vrqtest::RequestOf(b).varList.Entry(0).value, "g1");
    EXPECT_EQ(list.Cell(row, list.ColumnCount()), "");  // beyond the row: empty, no crash
}

TEST_F(ServerGroupRows, DeleteAddressesTheSelectedRowOnly)
{
    VnSNMPRequest2Edits b(&window);
    vrqtest::RequestOf(b).varList.Assign(Table(VnKind::MVT_UMV));
    PointAt(b, s_sim->sim.Port());
    // Async mode is on here to check that DeleteSelectedRow switches it off for its write and then
    // restores it.
    b.SetAsync(true);
    VnListView list(&window);
    VnEdit* name = new VnEdit(&window);
    b.BindEdits(0, "%s{l32}", {name});
    b.SetListView(&list, false);
    b.Refresh();
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !b.IsBusy(); }, 5000));
    // The status column is the last variable.
    const int status = vrqtest::RequestOf(b).varList.Count() - 1;

    // Like Add: the selection is cleared and the editors name another row.
    list.SelectRow(RowOf(list, "g2"));
    list.ClearSelection();
    name->setText("g9");
    // With no row selected, DeleteSelectedRow sends nothing, even though the editor names a row.
    EXPECT_FALSE(b.DeleteSelectedRow(status, "destroy"));
    EXPECT_TRUE(s_sim->Sets().empty());

    // With g1 selected and the editor showing something else, only g1 goes.
    list.SelectRow(RowOf(list, "g1"));
    name->setText("g2");
    // The row to delete comes from the selection, not from the editor's "g2".
    ASSERT_TRUE(b.DeleteSelectedRow(status, "destroy"));
    const auto sets = s_sim->Sets();
    ASSERT_EQ(sets.size(), 1u);
    // The OID ends in the index of the g1 row. The value 6 is the RowStatus code for destroy.
    EXPECT_EQ(sets[0], std::vector<std::string>{"1.3.6.1.4.1.32473.12.5.9.1.18.2.103.49|2|6"});
    // The exclusions and the mode are undone.
    EXPECT_TRUE(b.IsAsync());
    // The exclusions DeleteSelectedRow sets for its write are all cleared once the write is done.
    for (int i = 0; i < vrqtest::RequestOf(b).varList.Count(); ++i)
        EXPECT_FALSE(vrqtest::RequestOf(b).varList.Entry(i).Has(VnFlag::Excluded));

    b.Refresh();
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !b.IsBusy(); }, 5000));
    EXPECT_LT(RowOf(list, "g1"), 0);
    EXPECT_GE(RowOf(list, "g2"), 0);
}

}  // namespace

namespace {

TEST(SecretEdits, EchoDotsUntilTheEyeIsToggled)
{
    vrqtest::EnsureGuiApplication();
    VnEdit edit;
    MakeSecretEdit(&edit);
    // The second call must not add a second toggle action. The child count below checks this.
    MakeSecretEdit(&edit);  // a second call adds no second button
    edit.setText("s3cret");
    EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
    QAction* eye = SecretToggle(&edit);
    ASSERT_NE(eye, nullptr);
    // Exactly one direct child action has the toggle's object name.
    EXPECT_EQ(edit.findChildren<QAction*>(eye->objectName(), Qt::FindDirectChildrenOnly).size(), 1);
    eye->toggle();
    EXPECT_EQ(edit.echoMode(), QLineEdit::Normal);
    eye->toggle();
    EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
    EXPECT_EQ(edit.text(), "s3cret");  // what is typed is never changed
}

}  // namespace

namespace {

TEST(StatusMemo, AFailureStaysInSightUntilTheNextKeyOrClick)
{
    vrqtest::EnsureGuiApplication();
    QWidget window;
    VnStatusMemo memo(&window);
    memo.setLineWrapMode(QPlainTextEdit::NoWrap);
    // The memo is sized to about two lines so that later lines would push the failure out of view
    // unless it is pinned.
    memo.resize(300, 50);  // two lines, as a page's message panel
    // The window is shown so the memo has a real viewport, which cursorForPosition depends on.
    window.show();
    memo.AppendStatus("Get: (VnSNMP++) Ok!. Receive at 10:00:00 AM.", false);
    const QString refused = "Set: (SNMP) Cannot access variable, No Access!. Receive at 10:00:01 AM.";
    memo.AppendStatus(refused, true);
    // The automatic re-read after the refused write, and more lines after it.
    for (int i = 0; i < 3; ++i) memo.AppendStatus("Get: (VnSNMP++) Ok!. Receive at 10:00:02 AM.", false);
    // Queued events are processed first so the scrolling is done before the checks run.
    vrqtest::ProcessPendingEvents();
    EXPECT_EQ(memo.PinnedError(), refused);
    EXPECT_TRUE(memo.IsErrorLine(1));
    EXPECT_FALSE(memo.IsErrorLine(0));
    EXPECT_FALSE(memo.IsErrorLine(2));
    // The failure is the first line shown.
    EXPECT_EQ(memo.cursorForPosition(QPoint(2, 2)).block().text(), refused);

    // The user's next key press lets the memo follow its newest line.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    // The key press goes to the window, not the memo, and it still releases the pin.
    QCoreApplication::sendEvent(&window, &press);
    EXPECT_TRUE(memo.PinnedError().isEmpty());
    vrqtest::ProcessPendingEvents();
    // Once unpinned, the top-left line is somewhere past the failure, following the newest lines.
    EXPECT_GT(memo.cursorForPosition(QPoint(2, 2)).block().blockNumber(), 1);
}

}  // namespace
