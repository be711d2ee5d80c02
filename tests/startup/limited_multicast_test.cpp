// The limited multicast window's rule of its rows: the multicast-address
// test, the checks that come before the common ones, and that the window
// opened from the menu carries the rule.

#include "LimitedMulticastRule.h"
#include "LoggingSimulator.h"
#include "MainFormSuite.h"
#include "MenuCatalogue.h"
#include "TConfigForm.h"
#include "TEditsPanel.h"
#include "TSNMPPanel.h"

#include <gtest/gtest.h>

using namespace startup_test;

namespace {

TEST(MulticastAddress, FourDottedPartsOfDigitsInTheMulticastRange)
{
    const struct {
        const char* text;
        bool multicast;
    } cases[] = {
        {"224.1.1.1", true},
        {"239.255.255.255", true},
        {"224.0.0.0", true},
        {"230.010.1.1", true},    // leading zeros are digits like any other
        {"223.1.1.1", false},     // below the range
        {"240.0.0.1", false},     // above it
        {"224.1.1", false},       // three parts
        {"224.1.1.1.1", false},   // five parts
        {".224.1.1.1", false},    // begins with a dot
        {"224.1.1.1.", false},    // ends with a dot
        {"224..1.1.1", false},    // an empty part between two dots
        {"224.x.1.1", false},     // a part without digits
        {"224.1a.1.1", false},    // a part with more than digits
        {"224.256.1.1", false},   // a part of 256
        {"224.1000.1.1", false},  // a part of four digits
        {"", false},
        {"224.1.1.1 ", false},  // a blank is no digit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsMulticastAddress(QString::fromLatin1(c.text)), c.multicast);
    }
}

TEST(MulticastAddress, LongerThanTwentyFourCharactersFails)
{
    EXPECT_TRUE(IsMulticastAddress(QStringLiteral("224.001.001.001")));
    EXPECT_FALSE(IsMulticastAddress(QStringLiteral("224.1.1.1").leftJustified(25, QLatin1Char('0'))));
}

// The rows of the limited multicast table: Port Index (key, never ticked),
// From IP, To IP, Access, State.
std::vector<TSetCheckedRow> MulticastRows(bool from, bool to, bool access, bool state, const char* fromIp,
                                          const char* toIp, const char* accessText)
{
    return {
        {false, false, QStringLiteral("3")},       {from, false, QString::fromLatin1(fromIp)},
        {to, false, QString::fromLatin1(toIp)},    {access, false, QString::fromLatin1(accessText)},
        {state, false, QStringLiteral("enabled")},
    };
}

TEST(SetCheckedPlan, LimitedMulticastChecksComeFirst)
{
    const struct {
        const char* name;
        std::vector<TSetCheckedRow> rows;
        QString message;  // empty: the SET goes out
    } cases[] = {
        {"all ticked, good values",
         MulticastRows(true, true, true, true, "224.1.1.1", "239.255.255.255", "permit"),
         {}},
        {"only State ticked", MulticastRows(false, false, false, true, "224.1.1.1", "239.1.1.1", "deny"), {}},
        {"State unticked", MulticastRows(true, true, true, false, "224.1.1.1", "239.1.1.1", "permit"),
         TPanelText::SomeFieldsNeedChecked},
        {"only To IP ticked", MulticastRows(false, true, false, true, "224.1.1.1", "239.1.1.1", "permit"),
         TPanelText::SomeFieldsNeedChecked},
        {"From IP below the range", MulticastRows(true, true, true, true, "223.1.1.1", "239.1.1.1", "permit"),
         TMulticastText::BadFromIp},
        {"From IP with three parts", MulticastRows(true, true, true, true, "224.1.1", "239.1.1.1", "permit"),
         TMulticastText::BadFromIp},
        {"From IP starting with a dot", MulticastRows(true, true, true, true, ".224.1.1.1", "239.1.1.1", "permit"),
         TMulticastText::BadFromIp},
        {"To IP above the range", MulticastRows(true, true, true, true, "224.1.1.1", "240.0.0.1", "permit"),
         TMulticastText::BadToIp},
        {"To IP with an empty part", MulticastRows(true, true, true, true, "224.1.1.1", "224..1.1.1", "permit"),
         TMulticastText::BadToIp},
        {"Access none", MulticastRows(true, true, true, true, "224.1.1.1", "239.1.1.1", "none"),
         TMulticastText::BadAccess},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TSetCheckedPlan plan = PlanSetChecked(c.rows, &kLimitedMulticastRule);
        EXPECT_EQ(plan.message, c.message);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(plan.caption, TPanelText::Error);
            EXPECT_TRUE(plan.exclude.empty());
        }
    }
}

TEST(LimitedMulticastRule, ATickOnAnyRowButStateTicksEveryRow)
{
    ASSERT_NE(kLimitedMulticastRule.ticksAll, nullptr);
    for (int row : {TMulticastRow::FromIp, TMulticastRow::ToIp, TMulticastRow::Access})
        EXPECT_TRUE(kLimitedMulticastRule.ticksAll(row)) << row;
    EXPECT_FALSE(kLimitedMulticastRule.ticksAll(TMulticastRow::State));
}

class LimitedMulticastWindow : public MainFormSuite {};

TEST_F(LimitedMulticastWindow, ItsEditorChecksTheRuleAndTheOthersDoNot)
{
    vrqtest::LoggingSimulator agent;
    ASSERT_TRUE(agent.Start()) << agent.sim.Output();
    const auto form = Start({"/I127.0.0.1", "/t" + std::to_string(agent.sim.Port()), "/v1"});
    for (const char* handler : {"LimitedMulticast1Click", "PortMirrorTable1Click"}) {
        SCOPED_TRACE(handler);
        const VnMenuEntry* entry = VnMenu::FindByHandler(handler);
        ASSERT_NE(entry, nullptr);
        const TRowRule* seen = &kLimitedMulticastRule;
        const bool opened =
            RunItemAndInspect<TConfigForm>(*form, *entry, 8000, FirstRefreshEnded, [&](TConfigForm& window, bool) {
                auto* page = dynamic_cast<TSNMPEditorPanel*>(window.Page(0));
                seen = page ? page->EditsPanel()->rowRule : &kLimitedMulticastRule;
                window.close();
            });
        ASSERT_TRUE(opened);
        EXPECT_EQ(seen, entry->rowRule == VnRowRuleId::LimitedMulticast ? &kLimitedMulticastRule : nullptr);
    }
}

}  // namespace
