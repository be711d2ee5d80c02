// Every configuration window of the menu, opened against the simulator: its
// caption, its page kind and pages, the columns of its list pages, a read of
// every page (each tab in turn) that ends without an error, and the Edit and
// Add dialogs of its list pages, closed without sending; then it closes
// cleanly. With VRQ_RENDER_DIR set, each window is saved there as a PNG.

#include "BindingAccess.h"
#include "LoggingSimulator.h"
#include "MainFormSuite.h"
#include "MenuCatalogue.h"
#include "ModalDriver.h"
#include "TCtrlBtnPanel.h"
#include "SnmpSession.h"
#include "StartupTestUtil.h"
#include "TConfigForm.h"
#include "TListViewPanel.h"
#include "TMsgPanel.h"
#include "TSNMPListViewPanel.h"
#include "TSNMPPanel.h"
#include "TestProcess.h"
#include "VnControls.h"
#include "VnPaintHold.h"
#include "VnSNMPRequest2Edits.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

using namespace startup_test;

namespace {

struct RowDialogSeen {
    QString caption;        // empty when no dialog opened
    bool sideways = false;  // its editors scroll sideways
};

struct PageSeen {
    int columns = -1;  // list pages
    int expectedColumns = -1;
    QString status;      // the page's last status line
    bool read = false;   // its read ended within the time
    RowDialogSeen edit;  // the Edit dialog on the first row
    RowDialogSeen add;   // the Add dialog
    QString caption;     // the page's: its tab's, or the window's
    bool editOffered = false;
    bool addOffered = false;
    bool messagesScroll = false;  // the message memo shows a sideways scroll bar
};

struct WindowSeen {
    bool opened = false;
    bool refreshed = false;
    QString caption;
    ConfigPageKind pageKind = ConfigPageKind::None;
    std::vector<PageSeen> pages;
};

QString LastLine(const QString& text)
{
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last();
}

// The modal dialog a click opens, which is then closed without sending
// anything.
RowDialogSeen RowDialogOf(QPushButton* button)
{
    RowDialogSeen seen;
    vrqtest::ModalDriver driver([&](QWidget* modal) {
        seen.caption = modal->windowTitle();
        for (const QScrollArea* area : modal->findChildren<QScrollArea*>())
            if (area->isVisible() && area->horizontalScrollBar()->isVisible()) seen.sideways = true;
        modal->close();
    });
    button->click();
    return seen;
}

// Reads one page (shown as the current tab when there are tabs), then opens
// and closes its Edit dialog on the first row and its Add dialog.
PageSeen VisitPage(TConfigForm& window, int index)
{
    PageSeen page;
    TSNMPPanel* panel = window.Page(index);
    VnSNMPRequest2Edits* binding = window.Binding(index);
    page.caption = window.windowTitle();
    if (QTabWidget* tabs = window.TabControl()) {
        if (index > 0) tabs->setCurrentIndex(index);
        page.caption = tabs->tabText(index);
    }
    page.read = vrqtest::RunEventsUntil([&] { return PageReadEnded(window, index); }, 10000);
    if (panel->MsgPanel()) {
        page.status = LastLine(panel->MsgPanel()->Memo()->toPlainText());
        page.messagesScroll = panel->MsgPanel()->Memo()->horizontalScrollBar()->isVisible();
    }
    auto* table = dynamic_cast<TSNMPListViewPanel*>(panel);
    if (!table) return page;
    VnListView& list = *table->ListViewPanel()->ListView();
    page.columns = list.ColumnCount();
    const VnSNMPVarList& vars = vrqtest::RequestOf(*binding).varList;
    page.expectedColumns = vars.VisibleColumnCount() + vars.HiddenColumnCount();
    TCtrlBtnPanel& buttons = *table->Buttons();
    if (list.RowCount() > 0 && !buttons.editButton->isHidden()) {
        list.SelectRow(0);
        page.editOffered = buttons.editButton->isEnabled();
        if (page.editOffered) page.edit = RowDialogOf(buttons.editButton);
        list.ClearSelection();
    }
    page.addOffered = !buttons.addButton->isHidden() && buttons.addButton->isEnabled();
    if (page.addOffered) page.add = RowDialogOf(buttons.addButton);
    return page;
}

// Opens the item's window, waits until its first refresh has ended (ten
// seconds at most), visits every page, records the window and closes it.
WindowSeen Open(TMainForm& form, const VnMenuEntry& entry)
{
    WindowSeen seen;
    seen.opened =
        RunItemAndInspect<TConfigForm>(form, entry, 10000, FirstRefreshEnded, [&](TConfigForm& window, bool ended) {
            seen.refreshed = ended;
            seen.caption = window.windowTitle();
            seen.pageKind = window.PageKind();
            for (int i = 0; i < window.BindingCount(); ++i) seen.pages.push_back(VisitPage(window, i));
            if (const QString dir = qEnvironmentVariable("VRQ_RENDER_DIR"); !dir.isEmpty()) {
                // The first tab again, once its new read has ended and with
                // nothing held back from painting.
                if (QTabWidget* tabs = window.TabControl()) {
                    tabs->setCurrentIndex(0);
                    vrqtest::RunEventsUntil([&] { return !window.Binding(0)->IsBusy(); }, 10000);
                }
                ReleasePaintHolds(&window);
                window.grab().save(dir + "/window-" + entry.handler + ".png");
            }
            window.close();
        });
    return seen;
}

ConfigPageKind PageKindOf(VnMenuAction action)
{
    switch (action) {
    case VnMenuAction::Editor: return ConfigPageKind::Editor;
    case VnMenuAction::ListView: return ConfigPageKind::ListView;
    default: return ConfigPageKind::Tabbed;
    }
}

class CatalogueWindows : public MainFormSuite {};

TEST_F(CatalogueWindows, EveryWindowOpensWithItsPagesAndRefreshesWithoutError)
{
    vrqtest::LoggingSimulator agent;
    ASSERT_TRUE(agent.Start()) << agent.sim.Output();
    const auto form = Start({"/I127.0.0.1", "/t" + std::to_string(agent.sim.Port()), "/v1"});
    int windows = 0;
    int editDialogs = 0;
    int addDialogs = 0;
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
            if (listPage) {
                EXPECT_EQ(page.columns, page.expectedColumns);
            }
            // Each page's status line says whether the device answered.
            EXPECT_TRUE(page.read);
            EXPECT_TRUE(page.status.contains("Ok!")) << page.status.toStdString();
            // Status lines wrap, however narrow the window.
            EXPECT_FALSE(page.messagesScroll);
            // The row dialogs borrow the page's editor grid; Edit carries the
            // window's caption, Add the page's.
            // A tall grid scrolls up and down only.
            if (page.editOffered) {
                ++editDialogs;
                EXPECT_EQ(page.edit.caption, seen.caption);
                EXPECT_FALSE(page.edit.sideways);
            }
            if (page.addOffered) {
                ++addDialogs;
                EXPECT_EQ(page.add.caption, page.caption + " (Add)");
                EXPECT_FALSE(page.add.sideways);
            }
        }
    }
    EXPECT_EQ(windows, 150);
    // Most tables have rows to edit, and those with a row-status column can add.
    EXPECT_GT(editDialogs, 50);
    EXPECT_GT(addDialogs, 10);
    std::printf("row dialogs opened: %d Edit, %d Add\n", editDialogs, addDialogs);
    // Reading, and closing the row dialogs without Set, wrote nothing.
    EXPECT_TRUE(agent.Sets().empty());
}

}  // namespace
