// Every configuration window of the menu, opened against the simulator: its
// caption, its page kind and pages, the columns of its list pages, and a
// first refresh that ends without an error; then it closes cleanly.

#include "MainFormSuite.h"
#include "MenuCatalogue.h"
#include "SnmpSession.h"
#include "StartupTestUtil.h"
#include "TConfigForm.h"
#include "TListViewPanel.h"
#include "TMsgPanel.h"
#include "TSNMPListViewPanel.h"
#include "TSNMPPanel.h"
#include "TestProcess.h"
#include "VnControls.h"
#include "VnSNMPRequest2Edits.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTimer>

using namespace startup_test;

namespace {

struct PageSeen {
    int columns = -1;        // list pages
    int expectedColumns = -1;
    QString status;          // the page's last status line
};

struct WindowSeen {
    bool opened = false;
    bool refreshed = false;
    QString caption;
    int pageKind = 0;
    std::vector<PageSeen> pages;
};

QString LastLine(const QString& text)
{
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last();
}

// Opens the item's window, waits until its first refresh has ended (ten
// seconds at most), records the window and closes it.
WindowSeen Open(TMainForm& form, const VnMenuEntry& entry)
{
    WindowSeen seen;
    seen.opened = RunItemAndInspect<TConfigForm>(form, entry, 10000, FirstRefreshEnded, [&](TConfigForm& window, bool ended) {
        seen.refreshed = ended;
        seen.caption = window.windowTitle();
        seen.pageKind = window.PageKind();
        for (int i = 0; i < window.BindingCount(); ++i) {
            PageSeen page;
            TSNMPPanel* panel = window.Page(i);
            if (auto* table = dynamic_cast<TSNMPListViewPanel*>(panel)) {
                page.columns = table->ListViewPanel()->ListView()->ColumnCount();
                const VnSNMPVarList& list = window.Binding(i)->request.varList;
                page.expectedColumns = list.VisibleColumnCount() + list.HiddenColumnCount();
            }
            if (panel && panel->MsgPanel()) page.status = LastLine(panel->MsgPanel()->Memo()->toPlainText());
            seen.pages.push_back(page);
        }
        window.close();
    });
    return seen;
}

int PageKindOf(VnMenuAction action)
{
    switch (action) {
    case VnMenuAction::Editor: return 1;
    case VnMenuAction::ListView: return 2;
    default: return 3;
    }
}

class CatalogueWindows : public MainFormSuite {};

TEST_F(CatalogueWindows, EveryWindowOpensWithItsPagesAndRefreshesWithoutError)
{
    vrqtest::Simulator sim;
    ASSERT_TRUE(sim.Start({"--dir", dir.Str("agent")})) << sim.Output();
    const auto form = Start({"/I127.0.0.1", "/t" + std::to_string(sim.Port()), "/v1"});
    int windows = 0;
    for (const VnMenuEntry& entry : VnMenu::Entries()) {
        if (!VnMenu::OpensConfigWindow(entry)) continue;
        SCOPED_TRACE(VnMenu::PathText(entry.path));
        ++windows;
        boxes.Clear();
        const WindowSeen seen = Open(*form, entry);
        ASSERT_TRUE(seen.opened) << "no window; " << (boxes.Texts().empty() ? "" : boxes.Texts().front().toStdString());
        EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front().toStdString();
        EXPECT_EQ(seen.caption.toStdString(), VnMenu::Caption(entry, "127.0.0.1"));
        EXPECT_EQ(seen.pageKind, PageKindOf(entry.action));
        ASSERT_EQ(seen.pages.size(), entry.action == VnMenuAction::Pages ? entry.listCount : 1u);
        EXPECT_TRUE(seen.refreshed);
        for (size_t i = 0; i < seen.pages.size(); ++i) {
            SCOPED_TRACE(i);
            const PageSeen& page = seen.pages[i];
            const bool listPage = entry.action == VnMenuAction::ListView ||
                                  (entry.action == VnMenuAction::Pages && entry.lists[i].page == VnPageKind::ListView);
            if (listPage) { EXPECT_EQ(page.columns, page.expectedColumns); }
            // The first page is refreshed when the window opens; its status
            // line says whether the device answered.
            if (i == 0) { EXPECT_TRUE(page.status.contains("Ok!")) << page.status.toStdString(); }
        }
    }
    EXPECT_EQ(windows, 150);
}

}  // namespace
