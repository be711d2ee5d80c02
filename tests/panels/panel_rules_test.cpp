// The page decisions that need no window: what a Set Checked press sends or
// which message stops it, the row hint and the width of a list panel.

#include "PanelRules.h"

#include <gtest/gtest.h>

namespace {

const TRowRule kNoCheck{nullptr, nullptr};

// A rule of a window's own: it stops the SET when row 0 says "stop".
TSetCheckedPlan StopOnRowZero(const std::vector<TSetCheckedRow>& rows)
{
    TSetCheckedPlan plan;
    if (!rows.empty() && rows[0].text == QLatin1String("stop")) {
        plan.message = QStringLiteral("Row zero says stop");
        plan.caption = TPanelText::Error;
    }
    return plan;
}

TEST(SetCheckedPlan, ARowRuleIsCheckedBeforeTheCommonChecks)
{
    const TRowRule rule{StopOnRowZero, nullptr};
    const struct {
        const char* name;
        std::vector<TSetCheckedRow> rows;
        const TRowRule* rule;
        QString message;
        QString caption;
        std::vector<int> exclude;
    } cases[] = {
        // The rule's stop comes first, even where the common checks would stop too.
        {"the rule stops",
         {{true, false, "stop"}, {true, false, ""}},
         &rule,
         "Row zero says stop",
         TPanelText::Error,
         {}},
        {"the rule lets it go on", {{true, false, "go"}, {false, false, "x"}}, &rule, "", "", {1}},
        {"the common checks after the rule",
         {{true, false, "go"}, {true, false, ""}},
         &rule,
         TPanelText::SomeItemsEmpty,
         TPanelText::Warning,
         {}},
        {"no rule", {{true, false, "stop"}, {false, false, "x"}}, nullptr, "", "", {1}},
        {"a rule without a check", {{true, false, "stop"}, {false, false, "x"}}, &kNoCheck, "", "", {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TSetCheckedPlan plan = PlanSetChecked(c.rows, c.rule);
        EXPECT_EQ(plan.message, c.message);
        EXPECT_EQ(plan.caption, c.caption);
        EXPECT_EQ(plan.exclude, c.exclude);
    }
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

TEST(SetCheckedPlan, WithoutARuleAddressesAreNotLookedAt)
{
    const TSetCheckedPlan plan = PlanSetChecked(MulticastRows(false, true, false, false, "1.2.3.4", "5.6.7.8", "none"));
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
        const TSetCheckedPlan plan = PlanSetChecked(c.rows);
        EXPECT_EQ(plan.Sends(), c.sends);
        EXPECT_EQ(plan.exclude, c.exclude);
        if (!c.sends) {
            EXPECT_EQ(plan.message, TPanelText::SomeItemsEmpty);
            EXPECT_EQ(plan.caption, TPanelText::Warning);
        }
    }
}

TEST(RowHint, OneCaptionColonCellLinePerColumn)
{
    const QStringList captions{QStringLiteral("Index"), QStringLiteral("Name"), QStringLiteral("Master Port")};
    const QStringList cells{QStringLiteral("1"), QStringLiteral("Trunk1"), QStringLiteral("3")};
    EXPECT_EQ(RowHintText(captions, cells), QStringLiteral("Index: 1\nName: Trunk1\nMaster Port: 3"));
    // A row shorter than the captions shows empty cells; blanks around a
    // caption (some catalogue captions end in one) do not pad the line.
    EXPECT_EQ(RowHintText({QStringLiteral("A "), QStringLiteral("BB")}, {QStringLiteral("x")}),
              QStringLiteral("A: x\nBB: "));
    // No tab anywhere: tabs were what garbled the hint.
    EXPECT_FALSE(RowHintText(captions, cells).contains(u'\t'));
}

TEST(RowHint, LongCellGoesOnOverIndentedLinesAndKeepsEveryCharacter)
{
    const QString cell = QString(250, u'F');
    const QString hint = RowHintText({QStringLiteral("Port Map")}, {cell});
    const QStringList lines = hint.split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    for (const QString& line : lines) EXPECT_LE(line.size(), kRowHintWidth + 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Port Map: FFF")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("    F")));
    QString joined;
    for (qsizetype i = 0; i < lines.size(); ++i) joined += i == 0 ? lines[i].mid(10) : lines[i].mid(4);
    EXPECT_EQ(joined, cell);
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
