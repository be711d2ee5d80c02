// Viewer windows on top of the generic configuration window.

#include "ViewerWindow.h"

#include "TConfigForm.h"
#include "TEditsPanel.h"
#include "TListViewPanel.h"
#include "TSNMPListViewPanel.h"
#include "TSNMPPanel.h"
#include "VnControls.h"
#include "VnSNMPVarList.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <memory>

void ViewerBinding::BeforeRefresh()
{
    ++started;
    failed = false;
    lastError.clear();
    VnSNMPRequest2Edits::BeforeRefresh();
}

void ViewerBinding::AfterRefresh()
{
    VnSNMPRequest2Edits::AfterRefresh();
    ++finished;
}

void ViewerBinding::OnRefreshError(const VnSNMPError& error)
{
    failed = true;
    lastError = error.message;
    ++finished;
    VnSNMPRequest2Edits::OnRefreshError(error);
}

QString ViewerCaption(const VnView::ViewerGroup& group, const std::string& address)
{
    return QString::fromUtf8(group.title) + " : " + QString::fromStdString(address);
}

namespace {

constexpr int kTableWindowWidth = 800;
constexpr int kTableWindowHeight = 450;
// Rows a viewer's table walk asks for in one GET-BULK (SNMPv2c and SNMPv3;
// SNMPv1 walks one GET-NEXT per row). The engine keeps a reply to about 100
// varbinds, as many as an agent is commonly willing to return.
constexpr int kBulkRows = 50;

bool IsTable(const VnView::ViewerPage& page)
{
    return page.kind == VnKind::MVT_FMV || page.kind == VnKind::MVT_UMV;
}

// True when a table has a column the user may write besides its keys.
bool HasWritableColumn(const VnSNMPVarDef* table, int keyCount)
{
    for (int i = 0; table[i].oid; ++i)
        if (i >= keyCount && (table[i].flags & VnFlag::Write)) return true;
    return false;
}

std::unique_ptr<ViewerBinding> MakeBinding(TConfigForm& form, const VnView::ViewerPage& page,
                                           const SessionSettings& settings)
{
    auto binding = std::make_unique<ViewerBinding>(&form);
    VnSNMPVarList list(page.table, page.kind, page.keyCount);
    list.caption = page.caption;
    binding->AssignVarList(list);
    binding->Configure({.session = &settings, .bulkRows = kBulkRows});
    return binding;
}

void AdjustListPage(TSNMPListViewPanel* panel, const VnView::ViewerPage& page)
{
    if (!HasWritableColumn(page.table, page.keyCount)) panel->SetNoEdit();
}

}  // namespace

namespace {

void LayOutPages(TConfigForm& form, const VnView::ViewerGroup& group, const SessionSettings& settings)
{
    const int pages = VnView::PageCount(group);
    const auto addStatus = [](const VnView::ViewerPage& page) {
        return page.rowStatus >= 0 ? std::string("createAndGo") : std::string();
    };
    const auto deleteStatus = [](const VnView::ViewerPage& page) {
        return page.rowStatus >= 0 ? std::string("destroy") : std::string();
    };
    if (pages == 1) {
        const VnView::ViewerPage& page = group.pages[0];
        if (IsTable(page)) {
            AdjustListPage(form.SetListViewPage(MakeBinding(form, page, settings), page.rowStatus, addStatus(page),
                                                page.rowStatus, deleteStatus(page)),
                           page);
        } else {
            form.SetEditorPage(MakeBinding(form, page, settings));
        }
        return;
    }
    form.SetMultiPage();
    for (int i = 0; i < pages; ++i) {
        const VnView::ViewerPage& page = group.pages[i];
        const QString caption = QString::fromUtf8(page.caption);
        if (IsTable(page)) {
            AdjustListPage(form.AddListViewPage(caption, MakeBinding(form, page, settings), page.rowStatus,
                                                addStatus(page), page.rowStatus, deleteStatus(page)),
                           page);
        } else {
            form.AddEditorPage(caption, MakeBinding(form, page, settings));
        }
    }
}

}  // namespace

void BuildViewerForm(TConfigForm& form, const VnView::ViewerGroup& group, const SessionSettings& settings,
                     const std::string& addressText)
{
    form.setWindowTitle(ViewerCaption(group, addressText));
    LayOutPages(form, group, settings);
    // Tables of the standard groups are wide: their windows start wider than
    // the page alone would make them.
    bool anyTable = false;
    for (const VnView::ViewerPage* page = group.pages; page->caption; ++page) anyTable = anyTable || IsTable(*page);
    if (anyTable) form.resize(std::max(form.width(), kTableWindowWidth), std::max(form.height(), kTableWindowHeight));
}

ViewerBinding* ViewerPageBinding(const TConfigForm& form, int index)
{
    return dynamic_cast<ViewerBinding*>(form.Binding(index));
}

bool ShowViewerPageAndWait(TConfigForm& form, int index, int timeoutMs)
{
    ViewerBinding* binding = ViewerPageBinding(form, index);
    if (!binding) return false;
    const int before = binding->finished;
    const int startedBefore = binding->started;
    if (form.TabControl() && form.TabControl()->currentIndex() != index) {
        form.TabControl()->setCurrentIndex(index);
    } else if (form.ActiveBinding() == binding && !binding->IsBusy() && binding->started > 0) {
        form.RefreshActivePage();
    }
    QElapsedTimer clock;
    clock.start();
    // Either a new refresh has run to its end, or the first refresh (posted
    // when the window appeared) has.
    const auto ended = [&] {
        return binding->started > startedBefore
                   ? binding->finished > before && !binding->IsBusy()
                   : binding->started > 0 && binding->finished >= binding->started && !binding->IsBusy();
    };
    // Sleeps until an event comes (a reply on the socket, a posted step),
    // never longer than the tick, so that each row of an asynchronous walk
    // is taken as soon as its reply arrives.
    QTimer tick;
    tick.start(10);
    while (!ended() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return ended();
}

std::string DumpViewerPage(const TConfigForm& form, int index)
{
    ViewerBinding* binding = ViewerPageBinding(form, index);
    TSNMPPanel* panel = form.Page(index);
    if (!binding || !panel) return {};
    const VnSNMPVarList& list = binding->VarList();
    std::string out = "page\t" + list.caption;
    std::string body;
    int rows = 0;
    if (VnListView* view = binding->ListView()) {
        rows = view->RowCount();
        std::string header;
        for (int c = 0; c < view->ColumnCount(); ++c) header += (c ? "\t" : "") + view->ColumnCaption(c).toStdString();
        body += "columns\t" + header + "\n";
        for (int r = 0; r < rows; ++r) {
            std::string line;
            for (int c = 0; c < view->ColumnCount(); ++c) line += (c ? "\t" : "") + view->Cell(r, c).toStdString();
            body += "row\t" + line + "\n";
        }
    } else {
        for (int i = 0; i < list.Count(); ++i)
            body += std::string("value\t") + list.Entry(i).label + " = " + list.Entry(i).value + "\n";
        rows = list.Count();
    }
    out += "\trows=" + std::to_string(rows);
    out += binding->failed ? "\terror=" + binding->lastError : std::string("\tok");
    return out + "\n" + body;
}
