// The status memo of a page keeps its newest lines only (a page on automatic
// refresh writes one a second for as long as it is open), and the failure it
// keeps in sight follows its line as older lines go, until that line goes
// too.

#include "GuiTestSupport.h"
#include "VnControls.h"

#include <QCoreApplication>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

TEST(StatusMemo, KeepsTheNewestLinesAndThePinnedFailureFollowsItsLine)
{
    vrqtest::EnsureGuiApplication();
    VnStatusMemo memo;
    const int keep = memo.maximumBlockCount();
    ASSERT_GE(keep, 100);
    ASSERT_LE(keep, 2000);

    memo.AppendStatus("line 0", false);
    memo.AppendStatus("line 1", false);
    memo.AppendStatus("failure 2", true);
    EXPECT_EQ(memo.blockCount(), 3);
    EXPECT_EQ(memo.PinnedError(), "failure 2");
    EXPECT_TRUE(memo.IsErrorLine(2));

    // Up to a full memo nothing goes.
    for (int i = 3; i < keep; ++i) memo.AppendStatus(QString("line %1").arg(i), false);
    EXPECT_EQ(memo.blockCount(), keep);
    EXPECT_EQ(memo.document()->firstBlock().text(), "line 0");
    EXPECT_TRUE(memo.IsErrorLine(2));

    // Each further line takes the oldest; the failure moves up with its line.
    struct Step {
        int added;       // lines beyond a full memo so far
        QString first;   // the oldest line kept
        QString pinned;  // the failure in sight
        int pinnedLine;  // its line, -1 once it has gone
    };
    const Step steps[] = {
        {1, "line 1", "failure 2", 1},
        {2, "failure 2", "failure 2", 0},
        {3, QString("line %1").arg(3), "", -1},
        {10, QString("line %1").arg(10), "", -1},
    };
    int added = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.added);
        for (; added < s.added; ++added) memo.AppendStatus(QString("line %1").arg(keep + added), false);
        EXPECT_EQ(memo.blockCount(), keep);
        EXPECT_EQ(memo.document()->firstBlock().text(), s.first);
        EXPECT_EQ(memo.document()->lastBlock().text(), QString("line %1").arg(keep + added - 1));
        EXPECT_EQ(memo.PinnedError(), s.pinned);
        for (int line = 0; line < 3; ++line) EXPECT_EQ(memo.IsErrorLine(line), line == s.pinnedLine) << line;
    }

    // A new failure is pinned where it lands.
    memo.AppendStatus("failure late", true);
    EXPECT_EQ(memo.blockCount(), keep);
    EXPECT_EQ(memo.PinnedError(), "failure late");
    EXPECT_TRUE(memo.IsErrorLine(keep - 1));
}

}  // namespace
