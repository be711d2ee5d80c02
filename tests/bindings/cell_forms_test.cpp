// The readable forms of port lists and MAC addresses, and a list's model
// giving them as tooltips and matching them in its filter while the cells
// keep their hex text.

#include "CellForms.h"
#include "GuiTestSupport.h"
#include "VnControls.h"
#include "VnRowFilterModel.h"
#include "VnSNMPVarDef.h"

#include <gtest/gtest.h>

using namespace cellforms;

// PortListText reads each hex digit as four ports, high bit first, and merges neighbouring ports
// into ranges: "E0800040" has E0 for ports 1-3, 80 for port 9 and 40 for port 26. All-zero octets
// give "none", while empty, odd-length, non-hex or blank-separated text gives empty text.
TEST(CellForms, PortListTextNamesThePortsInRanges)
{
    const std::pair<const char*, const char*> cases[] = {
        {"E0800040", "1-3, 9, 26"},
        {"FF", "1-8"},
        {"AA", "1, 3, 5, 7"},
        {"8001", "1, 16"},
        {"c0000000", "1-2"},
        {"00f00000", "9-12"},
        {"0000000000000000", "none"},
        {"FFFFFFC0", "1-26"},
        {"", ""},
        {"ABC", ""},
        {"ZZ", ""},
        {"80 01", ""},
    };
    for (const auto& [hex, text] : cases) EXPECT_EQ(PortListText(hex).toStdString(), text) << hex;
}

// Only exactly twelve hex digits, in either case, make a MAC text, and they come out upper case;
// six digits, a non-hex digit or text that already holds colons give empty text.
TEST(CellForms, MacTextPutsColonsBetweenThePairs)
{
    const std::pair<const char*, const char*> cases[] = {
        {"001A2B3C4D5E", "00:1A:2B:3C:4D:5E"},
        {"001a2b3c4d5e", "00:1A:2B:3C:4D:5E"},
        {"001A2B", ""},
        {"", ""},
        {"001A2B3C4D5G", ""},
        {"00:1A:2B:3C:4D", ""},
    };
    for (const auto& [hex, text] : cases) EXPECT_EQ(MacText(hex).toStdString(), text) << hex;
}

// The form follows the type and the label: the MacAddress type is Mac, and an octet string is Mac
// or a port list by words in its label ("MAC", "Ports", "Member", "Port List"). With the picker
// flag set, a label without such a word ("Rule User Mask") is still a port list. Other types,
// other labels and a null label stay plain.
TEST(CellForms, FormOfAColumnByTypeLabelAndPicker)
{
    struct Case {
        uint32_t type;
        const char* label;
        bool picker;
        Form form;
    } cases[] = {
        {VnType::MacAddress, "FDB Address", false, Form::Mac},
        {VnType::OctetStr, "Blocked MAC ", false, Form::Mac},
        {VnType::OctetStr, "Ports", false, Form::PortList},
        {VnType::OctetStr, "Member", false, Form::PortList},
        {VnType::OctetStr, "Static Port List", false, Form::PortList},
        {VnType::OctetStr, "Engine ID", false, Form::Plain},
        {VnType::OctetStr, "Rule User Mask", true, Form::PortList},
        {VnType::Integer, "Master Port", false, Form::Plain},
        {VnType::DisplayStr, "Port Name", false, Form::Plain},
        {VnType::OctetStr, nullptr, false, Form::Plain},
    };
    for (const Case& c : cases) EXPECT_EQ(FormOf(c.type, c.label, c.picker), c.form) << (c.label ? c.label : "(null)");
}

// Column 1 is read as a port list and column 2 as a MAC, so their tooltips carry the readable
// form; the plain index column gets no tooltip at all.
TEST(CellForms, ListModelGivesTheFormAsTooltipAndFiltersByIt)
{
    vrqtest::EnsureGuiApplication();
    VnListView view;
    view.SetColumns({{"Index", 40}, {"Ports", 80}, {"MAC", 100}});
    view.AppendRow({"1", "E0800040", "001A2B3C4D5E"});
    view.AppendRow({"2", "00010000", "AABBCCDDEEFF"});
    VnRowFilterModel* model = view.FilterModel();
    model->SetCellReadable([&view](int row, int column) {
        const Form form = column == 1 ? Form::PortList : column == 2 ? Form::Mac : Form::Plain;
        return ReadableText(form, view.Cell(row, column));
    });
    EXPECT_EQ(model->data(model->index(0, 1), Qt::ToolTipRole).toString(), "1-3, 9, 26");
    EXPECT_EQ(model->data(model->index(0, 2), Qt::ToolTipRole).toString(), "00:1A:2B:3C:4D:5E");
    EXPECT_FALSE(model->data(model->index(0, 0), Qt::ToolTipRole).isValid());
    // The cells keep the hex text.
    EXPECT_EQ(model->data(model->index(0, 1), Qt::DisplayRole).toString(), "E0800040");
    // The filter matches either the readable form or the hex text. "16" finds row 2 only through
    // its port list "00010000", "00:" finds only row 1's MAC "00:1A:...", and "E080" finds the raw
    // hex. An empty filter shows both rows.
    struct Case {
        const char* filter;
        int shown;
    } cases[] = {{"9, 26", 1}, {"aa:bb", 1}, {"1A:2B", 1}, {"E080", 1}, {"16", 1}, {"00:", 1}, {"", 2}, {"nothing", 0}};
    for (const Case& c : cases) {
        view.SetFilterText(c.filter);
        EXPECT_EQ(view.ShownRowCount(), c.shown) << c.filter;
    }
}
