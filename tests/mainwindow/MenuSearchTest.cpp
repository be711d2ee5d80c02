// The menu search as a plain function over the catalogue: items found by
// their caption, their menus, their window, and the labels and object
// identifiers of their variables; ranking; hidden and EmsMode-only items.

#include "MenuSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Paths(const std::vector<VnMenuMatch>& matches)
{
    std::vector<std::string> paths;
    for (const VnMenuMatch& m : matches) paths.push_back(VnMenu::PathText(m.entry->path));
    return paths;
}

bool Has(const std::vector<std::string>& paths, const std::string& path)
{
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

}  // namespace

TEST(MenuSearch, FindsItemsByCaptionPathWindowLabelAndOid)
{
    struct Case {
        const char* query;
        const char* first;     // the best match
        const char* variable;  // the label of the variable that matched, or null
    };
    const Case cases[] = {
        // The caption, in any case.
        {"port trunk table", "Layer2 Management > Port Management > Port Trunk Table", nullptr},
        {"REBOOT", "Basic Configuration > Reboot", nullptr},
        // A caption with words the query does not name ranks lower.
        {"zqv info", "Layer2 Management > Access Control Information > ZQV Info", nullptr},
        {"mac binding port", "Layer2 Management > MAC Binding Management > MAC Binding Port", nullptr},
        // A menu above the item together with the caption.
        {"ping control", "Basic Configuration > Basic  > Ping > Control Table", nullptr},
        {"mib ii if table", "Basic Configuration > MIB II > IF Table", nullptr},
        // A page's caption.
        {"acl ip rule table", "Basic Configuration > ACL Management > IP Table", nullptr},
        // A variable's label.
        {"flooding port", "Layer2 Management > Port Management > Port Trunk Table", "Flooding Port"},
        // A variable's OID, its table's OID, and an instance below it.
        {"1.3.6.1.4.1.32473.11.64.1.2.8.3.1.5", "Layer2 Management > Port Management > Port Trunk Table",
         "Flooding Port"},
        {".1.3.6.1.4.1.32473.12.1.2.6.0", "Basic Configuration > Save Changes", "Save Config"},
        {"1.3.6.1.4.1.32473.11.64.1.2.1.2.3", "RMON > RMON State", "Rmon State"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const std::vector<VnMenuMatch> matches = SearchMenu(c.query, false);
        ASSERT_FALSE(matches.empty());
        EXPECT_EQ(VnMenu::PathText(matches.front().entry->path), c.first) << ::testing::PrintToString(Paths(matches));
        if (c.variable) {
            ASSERT_NE(matches.front().variable, nullptr);
            EXPECT_STREQ(matches.front().variable->label, c.variable);
        }
    }
}

TEST(MenuSearch, FindsItemsByTheTitleOfTheirWindow)
{
    // "Power Information" opens "Device Information Power Table"; "table"
    // is nowhere else in it.
    EXPECT_TRUE(Has(Paths(SearchMenu("power information table", false)),
                    "Layer2 Management > Device Management > Power Information"));
    // "Forwarding/Filtering" opens "Unicast Forwarding Information : ".
    EXPECT_TRUE(
        Has(Paths(SearchMenu("forwarding unicast information", false)), "VLAN > 802.1Q > Forwarding/Filtering"));
}

TEST(MenuSearch, EveryWordMustMatchAndCaptionsRankFirst)
{
    // "trunk" is in two captions and in labels of other windows: the
    // captions come first, in menu order.
    const std::vector<std::string> trunk = Paths(SearchMenu("trunk", false));
    ASSERT_GE(trunk.size(), 2u);
    EXPECT_EQ(trunk[0], "Layer2 Management > Port Management > Port Trunk Mgmt");
    EXPECT_EQ(trunk[1], "Layer2 Management > Port Management > Port Trunk Table");
    // A word that matches nothing drops the item.
    EXPECT_TRUE(SearchMenu("trunk zebra", false).empty());
    // The order of the words does not matter.
    EXPECT_EQ(Paths(SearchMenu("table trunk port", false)).front(),
              Paths(SearchMenu("port trunk table", false)).front());
}

TEST(MenuSearch, OidsMatchAtSubIdentifierBoundariesOnly)
{
    // 1.3.6.1.2.1.1 is the system group, which no window of the menu shows;
    // it must not match 1.3.6.1.2.1.17 (BRIDGE-MIB) or 1.3.6.1.2.1.10.
    for (const VnMenuMatch& m : SearchMenu("1.3.6.1.2.1.1", false)) {
        SCOPED_TRACE(VnMenu::PathText(m.entry->path));
        ASSERT_NE(m.variable, nullptr);
        const std::string oid = m.variable->oid;
        EXPECT_TRUE(oid == "1.3.6.1.2.1.1" || oid.rfind("1.3.6.1.2.1.1.", 0) == 0) << oid;
    }
    const std::vector<std::string> bridge = Paths(SearchMenu("1.3.6.1.2.1.17", false));
    EXPECT_TRUE(Has(bridge, "Bridge > 802.1d  > Information")) << ::testing::PrintToString(bridge);
    // Digits that are not a whole OID are no OID search: "32473" alone is
    // in no caption or label.
    EXPECT_TRUE(SearchMenu("32473", false).empty());
}

TEST(MenuSearch, HiddenItemsStayHiddenAndEmsModeShowsSnmpConfigure)
{
    // The trace-route group is hidden: its "Control Table" is not offered,
    // the ping one is.
    const std::vector<std::string> control = Paths(SearchMenu("control table", false));
    EXPECT_TRUE(Has(control, "Basic Configuration > Basic  > Ping > Control Table"));
    EXPECT_FALSE(Has(control, "Basic Configuration > Basic  > Trace Route > Control Table"));
    // Items hidden themselves, and everything under the hidden VRRP menu,
    // even by OID.
    EXPECT_FALSE(Has(Paths(SearchMenu("ip information", false)), "Basic Configuration > Basic  > IP Information"));
    EXPECT_TRUE(SearchMenu("vrrp", false).empty());
    EXPECT_TRUE(SearchMenu("1.3.6.1.2.1.68", false).empty());
    // "SNMP Configure" exists only in EmsMode.
    EXPECT_FALSE(Has(Paths(SearchMenu("snmp configure", false)), "SNMP V3 > SNMP Configure"));
    EXPECT_TRUE(Has(Paths(SearchMenu("snmp configure", true)), "SNMP V3 > SNMP Configure"));
    // Blank queries find nothing.
    EXPECT_TRUE(SearchMenu("", false).empty());
    EXPECT_TRUE(SearchMenu("   ", false).empty());
}

TEST(MenuSearch, EveryReachableItemIsFoundByItsOwnCaption)
{
    int searchable = 0;
    for (const VnMenuEntry& entry : VnMenu::Entries()) {
        EXPECT_EQ(IsSearchable(entry, true),
                  !VnMenu::IsMenu(entry) && entry.action != VnMenuAction::NoHandler && VnMenu::IsShown(entry));
        if (!IsSearchable(entry, true)) continue;
        ++searchable;
        // The captions from the top down, as a user would type them.
        std::string query;
        for (int i = 0; i < VnMenu::Depth(entry.path); ++i)
            query += std::string(entry.path[static_cast<size_t>(i)]) + " ";
        SCOPED_TRACE(query);
        const std::vector<VnMenuMatch> matches = SearchMenu(query, true);
        const auto found =
            std::find_if(matches.begin(), matches.end(), [&entry](const VnMenuMatch& m) { return m.entry == &entry; });
        ASSERT_NE(found, matches.end());
        // No other item ranks above it (one with the same caption in another
        // menu may rank equal).
        EXPECT_EQ(found->score, matches.front().score);
    }
    EXPECT_GT(searchable, 150);
}

TEST(MenuSearch, VariablesOfAnItemAreThoseOfItsLists)
{
    const VnMenuEntry* trunk = VnMenu::FindByHandler("PortTrunk2Click");
    ASSERT_NE(trunk, nullptr);
    const std::vector<const VnSNMPVarDef*> vars = VariablesOf(*trunk);
    ASSERT_EQ(vars.size(), 7u);
    EXPECT_STREQ(vars[4]->label, "Flooding Port");
    const VnMenuEntry* ethernet = VnMenu::FindByHandler("EthernetTable1Click");
    ASSERT_NE(ethernet, nullptr);
    EXPECT_EQ(VariablesOf(*ethernet).size(), 9u + 16u) << "both pages";
    const VnMenuEntry* about = VnMenu::FindByHandler("About1Click");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(VariablesOf(*about).empty());
}

// Caption matches first, then those that need the menus, the window, a
// variable's label, a variable's OID; within each, by score.
TEST(MenuSearch, RankedByFieldThenScore)
{
    for (const char* query : {"port", "vlan", "trunk", "table", "ip", "mac", "state", "1.3.6.1.4.1.32473"}) {
        SCOPED_TRACE(query);
        const std::vector<VnMenuMatch> matches = SearchMenu(query, false);
        ASSERT_FALSE(matches.empty());
        for (size_t i = 1; i < matches.size(); ++i) {
            SCOPED_TRACE(VnMenu::PathText(matches[i].entry->path));
            EXPECT_LE(matches[i - 1].field, matches[i].field);
            if (matches[i - 1].field == matches[i].field) {
                EXPECT_GE(matches[i - 1].score, matches[i].score);
            }
        }
    }
    // "port": an item whose caption names the port (with other words the
    // query does not name) comes before one found by a label only.
    const std::vector<VnMenuMatch> port = SearchMenu("port", false);
    EXPECT_EQ(port.front().field, VnMenuMatchField::Caption);
    const auto firstLabel = std::find_if(
        port.begin(), port.end(), [](const VnMenuMatch& m) { return m.field == VnMenuMatchField::VariableLabel; });
    const auto lastCaption = std::find_if(port.rbegin(), port.rend(),
                                          [](const VnMenuMatch& m) { return m.field == VnMenuMatchField::Caption; });
    ASSERT_NE(firstLabel, port.end());
    ASSERT_NE(lastCaption, port.rend());
    EXPECT_LT(lastCaption.base() - port.begin() - 1, firstLabel - port.begin());
    // A label match ranks before an OID match.
    EXPECT_LT(VnMenuMatchField::VariableLabel, VnMenuMatchField::VariableOid);
}

// A MIB viewer's item is found by the labels and OIDs of its pages' columns.
TEST(MenuSearch, ViewerItemsAreFoundByTheirColumns)
{
    const VnMenuEntry* counters = VnMenu::FindByHandler("IFCounter1Click");
    ASSERT_NE(counters, nullptr);
    const std::vector<const VnSNMPVarDef*> vars = VariablesOf(*counters);
    EXPECT_TRUE(std::any_of(vars.begin(), vars.end(),
                            [](const VnSNMPVarDef* d) { return std::string(d->label) == "ifInOctets"; }));
    for (const char* query : {"ifInOctets", "1.3.6.1.2.1.2.2.1.10"}) {
        SCOPED_TRACE(query);
        const std::vector<VnMenuMatch> matches = SearchMenu(query, false);
        const auto found =
            std::find_if(matches.begin(), matches.end(), [&](const VnMenuMatch& m) { return m.entry == counters; });
        ASSERT_NE(found, matches.end()) << ::testing::PrintToString(Paths(matches));
        ASSERT_NE(found->variable, nullptr);
        EXPECT_STREQ(found->variable->label, "ifInOctets");
        EXPECT_STREQ(found->variable->oid, "1.3.6.1.2.1.2.2.1.10");
    }
}
