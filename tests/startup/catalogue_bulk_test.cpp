// Every list page of the menu's configuration windows, read over SNMPv2c
// twice against one still simulator: with GET-BULK, as the windows read,
// and with one GET-NEXT per row. Both reads must show the same rows in the
// same order, cell by cell, and the same status line; the read in bulk must
// have asked for several rows a request. (All 105 list pages take about two
// seconds.)

#include "BindingAccess.h"
#include "LoggingSimulator.h"
#include "MainFormSuite.h"
#include "MenuCatalogue.h"
#include "StartupTestUtil.h"
#include "TConfigForm.h"
#include "TListViewPanel.h"
#include "TMsgPanel.h"
#include "TSNMPListViewPanel.h"
#include "TSNMPPanel.h"
#include "VnControls.h"
#include "VnSNMPRequest2Edits.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>

using namespace startup_test;

namespace {

struct ListRead {
    bool ended = false;
    QString status;  // the last status line, without its time of day
    std::vector<QStringList> rows;
    int getNexts = 0;  // requests the read sent
    int getBulks = 0;
};

QString StatusWithoutTime(const TSNMPPanel& page)
{
    const QStringList lines = page.MsgPanel()->Memo()->toPlainText().split('\n', Qt::SkipEmptyParts);
    QString line = lines.isEmpty() ? QString() : lines.last();
    static const QRegularExpression time(R"(\d{1,2}:\d\d:\d\d( ?[AP]M)?)");
    return line.replace(time, "<time>");
}

// Reads list page `index` again (the read that opened it has ended) and
// records what it shows.
ListRead ReadAgain(TConfigForm& window, int index, TSNMPListViewPanel& table)
{
    VnSNMPRequest2Edits& binding = *window.Binding(index);
    ListRead read;
    const int nexts = vrqtest::RequestOf(binding).SentGetNexts();
    const int bulks = vrqtest::RequestOf(binding).SentGetBulks();
    table.MsgPanel()->Memo()->clear();
    binding.Refresh();
    read.ended = vrqtest::RunEventsUntil([&] { return PageReadEnded(window, index); }, 20000);
    read.status = StatusWithoutTime(table);
    const VnListView& list = *table.ListViewPanel()->ListView();
    for (int r = 0; r < list.RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < list.ColumnCount(); ++c) cells << list.Cell(r, c);
        read.rows.push_back(cells);
    }
    read.getNexts = vrqtest::RequestOf(binding).SentGetNexts() - nexts;
    read.getBulks = vrqtest::RequestOf(binding).SentGetBulks() - bulks;
    return read;
}

class CatalogueBulkReads : public MainFormSuite {};

TEST_F(CatalogueBulkReads, EveryListPageShowsTheSameRowsReadInBulkAsWithGetNext)
{
    vrqtest::LoggingSimulator agent;
    ASSERT_TRUE(agent.Start({"--still"})) << agent.sim.Output();
    const auto form = Start({"/I127.0.0.1", "/t" + std::to_string(agent.sim.Port()), "/v1"});
    int pages = 0;
    int pagesInBulk = 0;
    size_t rows = 0;
    for (const VnMenuEntry& entry : VnMenu::Entries()) {
        if (!VnMenu::OpensConfigWindow(entry)) continue;
        const bool hasList = entry.action == VnMenuAction::ListView ||
                             (entry.action == VnMenuAction::Pages &&
                              std::any_of(entry.lists.begin(), entry.lists.begin() + entry.listCount,
                                          [](const VnMenuVarList& l) { return l.page == VnPageKind::ListView; }));
        if (!hasList) continue;
        SCOPED_TRACE(VnMenu::PathText(entry.path));
        boxes.Clear();
        const bool opened = RunItemAndInspect<TConfigForm>(
            *form, entry, 10000, FirstRefreshEnded, [&](TConfigForm& window, bool ended) {
                EXPECT_TRUE(ended);
                for (int i = 0; i < window.BindingCount(); ++i) {
                    auto* table = dynamic_cast<TSNMPListViewPanel*>(window.Page(i));
                    if (!table) continue;
                    SCOPED_TRACE(i);
                    if (QTabWidget* tabs = window.TabControl()) tabs->setCurrentIndex(i);
                    EXPECT_TRUE(vrqtest::RunEventsUntil([&] { return PageReadEnded(window, i); }, 20000));
                    VnSNMPRequest& request = vrqtest::RequestOf(*window.Binding(i));
                    ++pages;
                    const ListRead bulk = ReadAgain(window, i, *table);
                    request.bulkRows = 0;
                    const ListRead getNext = ReadAgain(window, i, *table);
                    request.bulkRows = VnSNMPRequest2Controls::kWalkBulkRows;
                    EXPECT_TRUE(bulk.ended);
                    EXPECT_TRUE(getNext.ended);
                    EXPECT_TRUE(getNext.status.contains("Ok!")) << getNext.status.toStdString();
                    EXPECT_EQ(bulk.status, getNext.status);
                    EXPECT_EQ(getNext.getBulks, 0);
                    EXPECT_EQ(getNext.getNexts, static_cast<int>(getNext.rows.size()) + 1);
                    ASSERT_EQ(bulk.rows.size(), getNext.rows.size());
                    for (size_t r = 0; r < bulk.rows.size(); ++r)
                        EXPECT_EQ(bulk.rows[r].join(" | ").toStdString(), getNext.rows[r].join(" | ").toStdString())
                            << "row " << r;
                    rows += bulk.rows.size();
                    // In bulk: GET-BULK only, never more requests than with
                    // GET-NEXT (a wide table may fit one row to a reply).
                    EXPECT_EQ(bulk.getNexts, 0);
                    EXPECT_GE(bulk.getBulks, 1);
                    EXPECT_LE(bulk.getBulks, getNext.getNexts);
                    if (getNext.rows.size() >= 4 && bulk.getBulks <= static_cast<int>(getNext.rows.size()) / 2)
                        ++pagesInBulk;
                }
                window.close();
            });
        ASSERT_TRUE(opened);
        EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front().toStdString();
    }
    EXPECT_GT(pages, 100);
    EXPECT_GT(pagesInBulk, 5);
    std::printf("list pages compared: %d (%zu rows; %d of them read several rows a request)\n", pages, rows,
                pagesInBulk);
    EXPECT_TRUE(agent.Sets().empty());
}

}  // namespace

namespace {

TEST_F(CatalogueBulkReads, SnmpV1SessionsAndTheirSnmpV2cWindowsWalkWithGetNext)
{
    // Over SNMPv1 every window walks with GET-NEXT; the IfX Table goes out as
    // SNMPv2c for its 64-bit counters and still walks as its session does.
    // Over SNMPv2c the same windows walk in bulk.
    vrqtest::LoggingSimulator agent;
    ASSERT_TRUE(agent.Start({"--still"})) << agent.sim.Output();
    for (const char* version : {"/v0", "/v1"}) {
        SCOPED_TRACE(version);
        const bool v1 = std::string(version) == "/v0";
        const auto form = Start({"/I127.0.0.1", "/t" + std::to_string(agent.sim.Port()), version});
        for (const char* handler : {"IFXTable1Click", "PortControl1Click"}) {
            SCOPED_TRACE(handler);
            const VnMenuEntry* entry = VnMenu::FindByHandler(handler);
            ASSERT_NE(entry, nullptr);
            int rows = 0;
            int getNexts = 0;
            int getBulks = 0;
            const bool opened = RunItemAndInspect<TConfigForm>(
                *form, *entry, 10000, FirstRefreshEnded, [&](TConfigForm& window, bool ended) {
                    EXPECT_TRUE(ended);
                    auto* table = dynamic_cast<TSNMPListViewPanel*>(window.Page(0));
                    ASSERT_NE(table, nullptr);
                    const ListRead read = ReadAgain(window, 0, *table);
                    EXPECT_TRUE(read.status.contains("Ok!")) << read.status.toStdString();
                    rows = static_cast<int>(read.rows.size());
                    getNexts = read.getNexts;
                    getBulks = read.getBulks;
                    window.close();
                });
            ASSERT_TRUE(opened);
            EXPECT_GE(rows, 26);
            if (v1) {
                EXPECT_EQ(getBulks, 0);
                EXPECT_EQ(getNexts, rows + 1);
            } else {
                EXPECT_EQ(getNexts, 0);
                EXPECT_LT(getBulks, rows);
            }
        }
    }
}

}  // namespace
