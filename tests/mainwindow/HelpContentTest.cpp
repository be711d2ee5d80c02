// The help document built from the catalogue: the guide's sections, and a
// reference that has every item the menu shows with its window, pages and
// variables (label, OID, type, access), and nothing hidden.

#include "HelpContent.h"
#include "MenuSearch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Plain substring search over the generated HTML. The tests match exact markup fragments, so a
// change in the generator's tags, attribute quoting or spacing makes them fail even when the
// visible text is unchanged.
bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The reference's section of one item: from its heading to the next one.
std::string SectionOf(const std::string& html, const VnMenuEntry& entry)
{
    // The section starts at the item's id attribute inside its heading tag, not at the tag itself.
    // The returned text therefore begins with id="…" and leaves out the heading's own "<h".
    const size_t start = html.find("id=\"" + HelpAnchorOf(entry) + "\"");
    // A missing anchor yields an empty string. The callers take that to mean the item has no
    // section in the reference.
    if (start == std::string::npos) return {};
    // The search for the next tag starting with "<h" begins past the anchor, and a closing "</h3>"
    // does not match. Example: in id="a">A</h3><p>x</p><h3 id="b"> the slice runs through
    // "<p>x</p>" and stops just before "<h3 id=\"b\"".
    const size_t end = html.find("<h", start + 1);
    // With no later heading the section runs to the end of the document. Otherwise it takes the
    // end - start characters between the anchor and that heading.
    return html.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

TEST(HelpContent, GuideCoversStartUpPanelWindowsTicksAndLists)
{
    // The guide is HTML. Menu paths are matched with "&gt;" as the escaped separator, and buttons
    // with their <b> markup.
    const std::string guide = HelpGuideHtml();
    for (const char* part :
         {"Start-up", "front panel", "colours", "<b>Refresh</b>", "<b>Set Checked</b>", "ticks it", "<b>Add</b>",
          "<b>Delete</b>", "<b>Export CSV...</b>", "filter", "Ctrl+K", "No answer", "Find",
          "Tools &gt; Export Configuration...", "Tools &gt; Compare Configuration...", "The switch is restarting"}) {
        // Each missing fragment is reported on its own, with the fragment as the failure message,
        // so a single run lists every gap.
        EXPECT_TRUE(Contains(guide, part)) << part;
    }
    // The windows' read button is "Refresh"; there is no "Get" button.
    EXPECT_FALSE(Contains(guide, "<b>Get</b>"));
}

// A viewer's item lists the viewer's pages and their columns, so that a
// column such as ifInOctets is found in the reference.
TEST(HelpContent, ReferenceListsTheViewersPagesAndColumns)
{
    // false is the EMS-mode flag that the hidden-items test below iterates over. This reference is
    // the one shown outside EMS mode.
    const std::string html = HelpReferenceHtml(false);
    const std::string counters = SectionOf(html, *VnMenu::FindByHandler("IFCounter1Click"));
    ASSERT_FALSE(counters.empty());
    // A window caption keeps the switch address as the escaped placeholder "&lt;address&gt;", not
    // as a real address.
    EXPECT_TRUE(Contains(counters, "The viewer's window <b>IF Counters : &lt;address&gt;</b>")) << counters;
    EXPECT_TRUE(Contains(counters, "Page <b>ifTable Counters</b> (table)")) << counters;
    // A column row is matched as one fragment: label, OID cell kept on one line, type, then
    // access.
    EXPECT_TRUE(Contains(counters,
                         "<tr><td>ifInOctets</td><td style=\"white-space:nowrap\"><tt>1.3.6.1.2.1.2.2.1.10"
                         "</tt></td><td>counter</td><td>read-only</td>"))
        << counters;
    // Every shown viewer item has its window and at least one page.
    int viewers = 0;
    for (const VnMenuEntry& entry : VnMenu::Entries()) {
        // Only viewer items searchable outside EMS mode are counted. Hidden items have no section,
        // and the hidden-items test checks them separately.
        if (entry.action != VnMenuAction::Viewer || !IsSearchable(entry, false)) continue;
        SCOPED_TRACE(VnMenu::PathText(entry.path));
        ++viewers;
        const std::string section = SectionOf(html, entry);
        EXPECT_TRUE(Contains(section, "The viewer's window <b>"));
        EXPECT_TRUE(Contains(section, "Page <b>"));
    }
    // A floor rather than an exact count, so adding viewer items keeps this test passing.
    EXPECT_GT(viewers, 10);
}

TEST(HelpContent, ReferenceHasTheToolsMenu)
{
    const std::string html = HelpHtml(false);
    EXPECT_TRUE(Contains(html, "<a href=\"#tools\">Tools</a>"));
    // The later search for each tool heading starts at this offset. Every tool must therefore be
    // described after the Tools heading, not merely somewhere in the document.
    const size_t tools = html.find("<h2 id=\"tools\">Tools</h2>");
    ASSERT_NE(tools, std::string::npos);
    // At least three tools are required, so the loop below cannot pass by having nothing to check.
    ASSERT_GE(HelpToolsItems().size(), 3u);
    for (const HelpToolsItem& item : HelpToolsItems()) {
        SCOPED_TRACE(item.caption);
        // Each tool heading must be followed directly by a paragraph whose italic text begins with
        // the tool's full Tools menu path.
        EXPECT_NE(html.find(std::string("<h3>") + item.caption + "</h3><p><i>Tools &gt; " + item.caption, tools),
                  std::string::npos);
    }
    EXPECT_TRUE(Contains(html, "Tools &gt; Find Menu Item...</i> (Ctrl+K)"));
}

TEST(HelpContent, ReferenceDescribesAnItemsWindowAndVariables)
{
    const std::string html = HelpReferenceHtml(false);
    const VnMenuEntry* trunk = VnMenu::FindByHandler("PortTrunk2Click");
    ASSERT_NE(trunk, nullptr);
    const std::string section = SectionOf(html, *trunk);
    ASSERT_FALSE(section.empty());
    // The match starts at ">" so that the heading's attributes, including its id, do not matter.
    EXPECT_TRUE(Contains(section, ">Port Trunk Table</h3>"));
    EXPECT_TRUE(Contains(section, "Layer2 Management &gt; Port Management &gt; Port Trunk Table"));
    EXPECT_TRUE(Contains(section, "Opens the table window <b>Port Trunk Table : &lt;address&gt;</b>"));
    struct Row {
        const char* label;
        const char* oid;
        const char* type;
        const char* access;
    } rows[] = {
        {"Index", "1.3.6.1.4.1.32473.11.64.1.2.8.3.1.1", "integer", "index"},
        {"Member", "1.3.6.1.4.1.32473.11.64.1.2.8.3.1.4", "octetstr", "read-write"},
        {"Flooding Port", "1.3.6.1.4.1.32473.11.64.1.2.8.3.1.5", "integer", "read-only"},
    };
    // Each row is checked as a whole, so a label sitting beside the wrong OID, type or access
    // still fails.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_TRUE(Contains(section, std::string("<tr><td>") + r.label + "</td><td style=\"white-space:nowrap\"><tt>" +
                                          r.oid + "</tt></td><td>" + r.type + "</td><td>" + r.access + "</td>"))
            << section;
    }
    // A page window lists its pages; a viewer item its program and switch.
    const std::string ip = SectionOf(html, *VnMenu::FindByHandler("IPTable1Click"));
    EXPECT_TRUE(Contains(ip, "Page <b>ACL Ethernet IP Table</b> (table)"));
    EXPECT_TRUE(Contains(ip, "Page <b>ACL IP Rule Table</b> (table)"));
    const std::string ifTable = SectionOf(html, *VnMenu::FindByHandler("IfTable1Click"));
    EXPECT_TRUE(Contains(ifTable, "viewer <b>MIB</b> with the group switch <tt>/TMIB_IFTable</tt>"));
    // Enumerations show their values.
    const std::string save = SectionOf(html, *VnMenu::FindByHandler("SaveChanges1Click"));
    // Enumeration values are listed as number then label, separated by commas.
    EXPECT_TRUE(Contains(save, "2 idle, 3 set")) << save;
}

TEST(HelpContent, ReferenceHasEveryShownItemAndVariableAndNothingHidden)
{
    // Both modes are checked, because which items are searchable, and so which sections exist,
    // depends on the mode.
    for (bool ems : {false, true}) {
        SCOPED_TRACE(ems ? "EmsMode" : "not EmsMode");
        const std::string html = HelpReferenceHtml(ems);
        int items = 0;
        for (const VnMenuEntry& entry : VnMenu::Entries()) {
            if (VnMenu::IsMenu(entry)) continue;
            SCOPED_TRACE(VnMenu::PathText(entry.path));
            const std::string section = SectionOf(html, entry);
            // Section presence must equal IsSearchable in both directions. Every searchable item
            // has a section, and no hidden item has one.
            EXPECT_EQ(!section.empty(), IsSearchable(entry, ems));
            if (section.empty()) continue;
            ++items;
            // Every variable of the item's var lists must have its OID inside the item's own
            // section, not just somewhere in the document.
            for (const VnSNMPVarDef* def : VariablesOf(entry))
                EXPECT_TRUE(Contains(section, std::string("<tt>") + def->oid + "</tt>")) << def->oid;
        }
        // At least 150 items are required in either mode.
        EXPECT_GE(items, 150);
        // The hidden VRRP menu and its MIB appear nowhere.
        EXPECT_FALSE(Contains(html, "1.3.6.1.2.1.68."));
        // The SNMP Configure heading appears exactly in EMS mode. This agrees with the emsModeOnly
        // flag that the catalogue test places on SNMPConfigure1Click.
        EXPECT_EQ(Contains(html, ">SNMP Configure</h3>"), ems);
    }
}

TEST(HelpContent, WholeDocumentLinksToEveryShownMenu)
{
    const std::string html = HelpHtml(false);
    EXPECT_TRUE(Contains(html, "<a href=\"#guide\">"));
    EXPECT_TRUE(Contains(html, "<a href=\"#reference\">"));
    for (const VnMenuEntry& entry : VnMenu::Entries()) {
        // Only top-level menus are checked. Their table-of-contents link must be present exactly
        // when the menu is shown.
        if (VnMenu::Depth(entry.path) != 1) continue;
        EXPECT_EQ(Contains(html, "<a href=\"#" + HelpAnchorOf(entry) + "\">"), VnMenu::IsShown(entry)) << entry.path[0];
    }
}

TEST(HelpContent, AccessTexts)
{
    const std::pair<int32_t, const char*> cases[] = {
        {VnFlag::Key, "index"},        {VnFlag::KeyImplied, "index"},
        {VnFlag::Read, "read-only"},   {VnFlag::ReadWrite, "read-write"},
        {VnFlag::Write, "write-only"}, {VnFlag::Shown, "not accessible"},
    };
    for (const auto& [flags, text] : cases) {
        // Only the flags vary between cases. The OID, label and type are fixed, and the six
        // pointer members are null.
        VnSNMPVarDef def{"1.2", "x", VnType::Integer, flags, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
        EXPECT_EQ(HelpAccessText(def), text) << flags;
    }
}
