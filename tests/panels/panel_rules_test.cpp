// The page decisions that need no window: the multicast-address test, what a
// Set Checked press sends or which message stops it, the row hint and the
// width of a list panel.

#include "PanelRules.h"

#include <gtest/gtest.h>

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
        {"230.010.1.1", true},     // leading zeros are digits like any other
        {"223.1.1.1", false},      // below the range
        {"240.0.0.1", false},      // above it
        {"224.1.1", false},        // three parts
        {"224.1.1.1.1", false},    // five parts
        {".224.1.1.1", false},     // begins with a dot
        {"224.1.1.1.", false},     // ends with a dot
        {"224..1.1.1", false},     // an empty part between two dots
        {"224.x.1.1", false},      // a part without digits
        {"224.1a.1.1", false},     // a part with more than digits
        {"224.256.1.1", false},    // a part of 256
        {"224.1000.1.1", false},   // a part of four digits
        {"", false},
        {"224.1.1.1 ", false},      // a blank is no digit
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
        {false, false, QStringLiteral("3")},
        {from, false, QString::fromLatin1(fromIp)},
        {to, false, QString::fromLatin1(toIp)},
        {access, false, QString::fromLatin1(accessText)},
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
        {"all ticked, good values", MulticastRows(true, true, true, true, "224.1.1.1", "239.255.255.255", "permit"), {}},
        {"only State ticked", MulticastRows(false, false, false, true, "224.1.1.1", "239.1.1.1", "deny"), {}},
        {"State unticked", MulticastRows(true, true, true, false, "224.1.1.1", "239.1.1.1", "permit"),
         TPanelText::SomeFieldsNeedChecked},
        {"only To IP ticked", MulticastRows(false, true, false, true, "224.1.1.1", "239.1.1.1", "permit"),
         TPanelText::SomeFieldsNeedChecked},
        {"From IP below the range", MulticastRows(true, true, true, true, "223.1.1.1", "239.1.1.1", "permit"),
         TPanelText::BadFromIp},
        {"From IP with three parts", MulticastRows(true, true, true, true, "224.1.1", "239.1.1.1", "permit"),
         TPanelText::BadFromIp},
        {"From IP starting with a dot", MulticastRows(true, true, true, true, ".224.1.1.1", "239.1.1.1", "permit"),
         TPanelText::BadFromIp},
        {"To IP above the range", MulticastRows(true, true, true, true, "224.1.1.1", "240.0.0.1", "permit"),
         TPanelText::BadToIp},
        {"To IP with an empty part", MulticastRows(true, true, true, true, "224.1.1.1", "224..1.1.1", "permit"),
         TPanelText::BadToIp},
        {"Access none", MulticastRows(true, true, true, true, "224.1.1.1", "239.1.1.1", "none"), TPanelText::BadAccess},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TSetCheckedPlan plan = PlanSetChecked(c.rows, true);
        EXPECT_EQ(plan.message, c.message);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(plan.caption, TPanelText::Error);
            EXPECT_TRUE(plan.exclude.empty());
        }
    }
}

TEST(SetCheckedPlan, WithoutTheModeAddressesAreNotLookedAt)
{
    const TSetCheckedPlan plan =
        PlanSetChecked(MulticastRows(false, true, false, false, "1.2.3.4", "5.6.7.8", "none"), false);
    EXPECT_TRUE(plan.Sends());
    EXPECT_EQ(plan.exclude, (std::vector<int>{0, 1, 3, 4}));
}

TEST(SetCheckedPlan, UntickedRowsAreExcludedAndOnlyTickedEmptyRowsStopTheSet)
{
    const struct {
        const char* name;
        std::vector<TSetCheckedRow> rows;
        bool sends;
        std::vector<int> exclude;
    } cases[] = {
        {"ticked rows with texts", {{true, false, "a"}, {false, false, "b"}, {true, false, "c"}}, true, {1}},
        {"an unticked empty row", {{true, false, "a"}, {false, false, ""}}, true, {1}},
        {"a ticked empty row", {{true, false, "a"}, {true, false, ""}}, false, {}},
        // A row its var list already leaves out is neither excluded again
        // (and then put back) nor checked for emptiness.
        {"an excluded row", {{false, true, ""}, {true, false, "x"}, {false, false, "y"}}, true, {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TSetCheckedPlan plan = PlanSetChecked(c.rows, false);
        EXPECT_EQ(plan.Sends(), c.sends);
        EXPECT_EQ(plan.exclude, c.exclude);
        if (!c.sends) {
            EXPECT_EQ(plan.message, TPanelText::SomeItemsEmpty);
            EXPECT_EQ(plan.caption, TPanelText::Warning);
        }
    }
}

TEST(RowHint, CaptionsPaddedWithOneTabPerMissingCharacter)
{
    const QStringList captions{QStringLiteral("Index"), QStringLiteral("Name"), QStringLiteral("Master Port")};
    const QStringList cells{QStringLiteral("1"), QStringLiteral("Trunk1"), QStringLiteral("3")};
    EXPECT_EQ(RowHintText(captions, cells),
              QStringLiteral("Index\t\t\t\t\t\t  1\nName\t\t\t\t\t\t\t  Trunk1\nMaster Port  3\n"));
    // A row shorter than the captions shows empty cells.
    EXPECT_EQ(RowHintText({QStringLiteral("A"), QStringLiteral("BB")}, {QStringLiteral("x")}),
              QStringLiteral("A\t  x\nBB  \n"));
}

TEST(ListPanelWidth, EightPixelsPerCaptionCharacterUpTo450)
{
    const struct {
        QStringList captions;
        int border;
        int width;
    } cases[] = {
        {{QStringLiteral("Index"), QStringLiteral("Name")}, 1, 9 * 8 + 2},
        {{QStringLiteral("Port")}, 2, 4 * 8 + 4},
        {{QString(56, QLatin1Char('x'))}, 1, 450},  // 450 exactly: 448 + 2
        {{QString(60, QLatin1Char('x'))}, 1, 450},
        {{}, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.captions.join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(ListPanelWidth(c.captions, c.border), c.width);
    }
}

}  // namespace
