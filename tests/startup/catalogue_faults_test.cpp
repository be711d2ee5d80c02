// The menu's configuration windows and feature dialogs under agent faults,
// each opened from its menu item with a 400 ms time-out and one retry:
//  1. no agent: every page's read ends within time-out x (retries + 1) plus
//     a margin (a dialog: within the time-outs of its reads before the first
//     status line) with an error status line, never "Ok!", at most one
//     message box, and the window closes as fast;
//  2. agent killed after the first read: Refresh on every page reports an
//     error, never "Ok!", as the newest status line;
//  3. agent frozen (SIGSTOP): one representative Set per window (and every
//     dialog's Set) is first sent with the agent answering (reported done,
//     in the SET log), then again frozen: it shows a failure and claims
//     nothing as done, however the window later learns what the device
//     holds; after SIGCONT a read succeeds and the held-back SET was sent;
//  4. a lossy agent (30 % of requests dropped): a read that says "Ok!" shows
//     exactly what a loss-free agent with the same data shows, any other
//     read reports its failure;
//  5. Debian's snmpd, which lacks the switch's private MIB: every read ends,
//     a write to the private MIB is refused (never "Ok!") and says why, a
//     write to a standard group that snmpd serves says its answer.
//
// The whole table (150 windows, 14 dialogs, five checks) runs for about ten
// minutes, so by default (and in CI) each check covers a representative
// subset: the first window of every layout (page kind, row creation, port
// pickers, limited multicast rows; 10 windows) and every dialog but the
// member-switch table (its own 5 s time-out), about two minutes in all.
// VRQ_FULL_FAULTS=1 runs every window and every dialog.

#include "BindingAccess.h"
#include "LoggingSimulator.h"
#include "MainFormSuite.h"
#include "MenuCatalogue.h"
#include "ModalDriver.h"
#include "PageChanges.h"
#include "SessionSettings.h"
#include "StartupTestUtil.h"
#include "TConfigForm.h"
#include "TCtrlBtnPanel.h"
#include "TEditsPanel.h"
#include "TListViewPanel.h"
#include "TMsgPanel.h"
#include "TSNMPListViewPanel.h"
#include "TSNMPPanel.h"
#include "TestAgent.h"
#include "TestProcess.h"
#include "VnControls.h"
#include "VnSNMPRequest2Edits.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <set>

using namespace startup_test;

namespace {

constexpr int kTimeoutCs = 40;  // the session's time-out, in hundredths of a second
constexpr int kRetries = 1;     // the request's own retry count
constexpr int kReadBoundMs = kTimeoutCs * 10 * (kRetries + 1);
// What a read may take beyond its time-outs: building the window, the
// event pump's tick, a loaded machine.
constexpr int kMarginMs = 700;
// A read that should succeed, or a walk on the lossy agent.
constexpr int kLongWaitMs = 30000;

bool FullTable()
{
    return qEnvironmentVariableIntValue("VRQ_FULL_FAULTS") == 1;
}

// ---- which windows ------------------------------------------------------

// What distinguishes one window's layout from another's in this table.
std::string Layout(const VnMenuEntry& e)
{
    bool rows = false, pickers = false, mixed = false;
    for (int i = 0; i < e.listCount; ++i) {
        rows = rows || e.lists[i].rowStatus >= 0;
        pickers = pickers || e.lists[i].pickers[0] >= 0;
        mixed = mixed || e.lists[i].page != e.lists[0].page;
    }
    return std::to_string(int(e.action)) + (rows ? "r" : "") + (pickers ? "p" : "") + (mixed ? "m" : "") +
           ((e.rowRule == VnRowRuleId::LimitedMulticast) ? "l" : "") +
           (e.lists[0].page == VnPageKind::ListView ? "L" : "E");
}

std::vector<const VnMenuEntry*> WindowItems()
{
    std::vector<const VnMenuEntry*> items;
    std::set<std::string> layouts;
    for (const VnMenuEntry& entry : VnMenu::Entries()) {
        if (!VnMenu::OpensConfigWindow(entry)) continue;
        if (FullTable() || layouts.insert(Layout(entry)).second) items.push_back(&entry);
    }
    return items;
}

// The member-switch table reads with its own 5 s time-out, so each of its
// fault checks waits ten seconds: the full table has it, the subset not.
constexpr std::string_view kOwnTimeOutDialog = "SingleIPMSTable1Click";

// Every dialog item (the SNMP connection dialog reads nothing); the subset
// leaves out the one with its own long time-out.
std::vector<const VnMenuEntry*> DialogItems()
{
    std::vector<const VnMenuEntry*> items;
    for (const VnMenuEntry& entry : VnMenu::Entries()) {
        const bool dialog = entry.action == VnMenuAction::Dialog || entry.action == VnMenuAction::TitleThenDialog ||
                            entry.action == VnMenuAction::StpControl;
        if (!dialog) continue;
        const std::string_view handler(entry.handler);
        if (handler == "SNMPConfigure1Click") continue;
        if (!FullTable() && handler == kOwnTimeOutDialog) continue;
        items.push_back(&entry);
    }
    return items;
}

// How long a dialog may take, from its item, to show the failure of its
// first read with no agent: the reads before its first status line, each
// with the session's time-out or the dialog's own.
int DialogReadBoundMs(std::string_view handler)
{
    // Its own time-out of 5 s.
    if (handler == "SingleIPMSTable1Click") return 500 * 10 * (kRetries + 1);
    // The running version's pre-read, then the MSTP group with its own 3 s.
    if (handler == "Information2Click") return kReadBoundMs + 300 * 10 * (kRetries + 1);
    // The status, then the offset and its mode's rows.
    if (handler == "SummerTime1Click") return 2 * kReadBoundMs;
    return kReadBoundMs;
}

// The table's items: every dialog, and in the subset each page kind (with
// its first page an editor or a table), with and without row creation and
// port pickers, and the limited multicast rows.
TEST(CatalogueFaultItems, TheSubsetHasEveryLayoutAndTheTableEveryItem)
{
    EXPECT_EQ(DialogItems().size(), FullTable() ? 14u : 13u);
    std::set<std::string> all;
    int windows = 0;
    for (const VnMenuEntry& entry : VnMenu::Entries())
        if (VnMenu::OpensConfigWindow(entry)) {
            ++windows;
            all.insert(Layout(entry));
        }
    EXPECT_EQ(windows, 150);
    std::set<std::string> chosen;
    for (const VnMenuEntry* entry : WindowItems()) chosen.insert(Layout(*entry));
    EXPECT_EQ(chosen, all);
    EXPECT_EQ(WindowItems().size(), FullTable() ? 150u : all.size());
    std::set<VnMenuAction> actions;
    bool rows = false, pickers = false, multicast = false;
    for (const VnMenuEntry* entry : WindowItems()) {
        actions.insert(entry->action);
        const std::string layout = Layout(*entry);
        rows = rows || layout.find('r') != std::string::npos;
        pickers = pickers || layout.find('p') != std::string::npos;
        multicast = multicast || (entry->rowRule == VnRowRuleId::LimitedMulticast);
    }
    EXPECT_EQ(actions, (std::set<VnMenuAction>{VnMenuAction::Editor, VnMenuAction::ListView, VnMenuAction::Pages}));
    EXPECT_TRUE(rows && pickers && multicast) << rows << pickers << multicast;
}

// ---- status lines ---------------------------------------------------------

QStringList Lines(const QString& text)
{
    return text.split('\n', Qt::SkipEmptyParts);
}

// The lines of a memo written after its first `count` lines (status lines
// carry the time of day to the second only, so two reports can read alike).
QStringList LinesAfter(const QString& text, qsizetype count)
{
    return Lines(text).mid(count);
}

bool SaysOk(const QStringList& lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const QString& l) { return l.contains("Ok!"); });
}

// A write reported as done: "Ok!" on any line but a read's.
bool SaysWritten(const QStringList& lines)
{
    return std::any_of(lines.begin(), lines.end(),
                       [](const QString& l) { return l.contains("Ok!") && !l.startsWith("Get:"); });
}

// An error the module reports: a request that failed, or the agent's refusal.
bool SaysError(const QStringList& lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const QString& l) {
        return l.contains("(SNMP") || (l.contains("(VnSNMP++)") && !l.contains("Ok!")) ||
               l.contains("failed", Qt::CaseInsensitive);
    });
}

QString MemoText(TConfigForm& window, int page)
{
    TSNMPPanel* panel = window.Page(page);
    return panel && panel->MsgPanel() ? panel->MsgPanel()->Memo()->toPlainText() : QString();
}

// Whether the newest line of the page's memo was written as a failure.
bool NewestLineIsError(TConfigForm& window, int page)
{
    TSNMPPanel* panel = window.Page(page);
    auto* memo = panel && panel->MsgPanel() ? qobject_cast<VnStatusMemo*>(panel->MsgPanel()->Memo()) : nullptr;
    return memo && memo->blockCount() > 0 && memo->IsErrorLine(memo->blockCount() - 1);
}

// ---- what a page shows ----------------------------------------------------

// The page's values as the user sees them; variables whose value moves by
// itself (time ticks, up times shown as text) are left out.
QStringList PageValues(TConfigForm& window, int page)
{
    QStringList values;
    TSNMPPanel* panel = window.Page(page);
    const VnSNMPVarList& vars = vrqtest::RequestOf(*window.Binding(page)).varList;
    auto moving = [&](int var) {
        if (var < 0 || var >= vars.Count()) return false;
        const uint32_t type = vars.Entry(var).type;
        const QString label = QString::fromStdString(vars.Entry(var).label);
        return type == VnType::TimeTicks || type == VnType::DateTime || type == VnType::BcDateTime ||
               label.contains("Up Time", Qt::CaseInsensitive) || label.contains("UpTime", Qt::CaseInsensitive);
    };
    if (auto* table = dynamic_cast<TSNMPListViewPanel*>(panel)) {
        VnListView& list = *table->ListViewPanel()->ListView();
        for (int r = 0; r < list.RowCount(); ++r)
            for (int c = 0; c < list.ColumnCount(); ++c)
                if (!moving(window.Binding(page)->ColumnVariable(c))) values << list.Cell(r, c);
        return values;
    }
    auto* editor = dynamic_cast<TSNMPEditorPanel*>(panel);
    if (!editor) return values;
    TEditsPanel& grid = *editor->EditsPanel();
    for (int i = 0; i < grid.RowCount(); ++i) {
        if (moving(i)) continue;
        const EditorRow& row = grid.Row(i);
        if (VnComboBox* combo = row.Combo())
            values << combo->currentText();
        else if (VnEdit* edit = row.Edit())
            values << edit->text();
        else if (row.editor)
            values << row.editor->property("text").toString();
    }
    return values;
}

// ---- driving a window -----------------------------------------------------

// Shows page `index` (its tab) and waits until its read has ended.
bool ShowPage(TConfigForm& window, int index, int timeoutMs)
{
    if (QTabWidget* tabs = window.TabControl(); tabs && tabs->currentIndex() != index) {
        tabs->setCurrentIndex(index);
        // The shown page's read is posted; let it begin.
        vrqtest::ProcessPendingEvents(30);
    }
    return vrqtest::RunEventsUntil([&] { return PageReadEnded(window, index); }, timeoutMs);
}

// Clicks the page's Refresh and waits for the new status line; returns
// the lines it wrote.
QStringList RefreshPage(TConfigForm& window, int index, int timeoutMs)
{
    vrqtest::RunEventsUntil([&] { return !window.Binding(index)->IsBusy(); }, timeoutMs);
    const qsizetype before = Lines(MemoText(window, index)).size();
    window.Page(index)->Buttons()->refreshButton->click();
    vrqtest::RunEventsUntil(
        [&] { return !window.Binding(index)->IsBusy() && !LinesAfter(MemoText(window, index), before).isEmpty(); },
        timeoutMs);
    return LinesAfter(MemoText(window, index), before);
}

// One write of a page, sent the way the user sends it: an editor page's Set
// Checked, or a table page's Edit dialog on the first row and its Set.
struct WriteSeen {
    bool tried = false;
    QStringList fresh;          // the page's new status lines
    bool dialogClosed = false;  // the row dialog closed itself (as done)
    VnOutcome outcome = VnOutcome::None;
    std::string oid;  // the column of the variable changed
};

WriteSeen WritePage(TConfigForm& window, int index)
{
    WriteSeen seen;
    TSNMPPanel* panel = window.Page(index);
    VnSNMPRequest2Edits& binding = *window.Binding(index);
    const VnSNMPVarList& list = vrqtest::RequestOf(binding).varList;
    const qsizetype before = Lines(MemoText(window, index)).size();
    if (auto* table = dynamic_cast<TSNMPListViewPanel*>(panel)) {
        VnListView& view = *table->ListViewPanel()->ListView();
        TCtrlBtnPanel& buttons = *table->Buttons();
        if (view.RowCount() == 0 || buttons.editButton->isHidden()) return seen;
        view.SelectRow(0);
        if (!buttons.editButton->isEnabled()) return seen;
        vrqtest::ModalDriver driver([&](QWidget* modal) {
            auto* dialog = qobject_cast<TRowDialog*>(modal);
            const std::optional<Change> change =
                dialog && dialog->EditsPanel() ? PickChange(*dialog->EditsPanel(), list) : std::nullopt;
            if (!change) {
                modal->close();
                return;
            }
            seen.tried = true;
            seen.oid = list.Entry(change->row).oid;
            Apply(*dialog->EditsPanel(), *change);
            dialog->Frame()->Buttons()->setCheckedButton->click();
            vrqtest::RunEventsUntil([&] { return !binding.IsBusy(); }, kLongWaitMs);
            seen.dialogClosed = !dialog->isVisible();
            if (dialog->isVisible()) dialog->close();
        });
        buttons.editButton->click();
    } else if (auto* editor = dynamic_cast<TSNMPEditorPanel*>(panel)) {
        const std::optional<Change> change = PickChange(*editor->EditsPanel(), list);
        if (!change) return seen;
        seen.tried = true;
        seen.oid = list.Entry(change->row).oid;
        Apply(*editor->EditsPanel(), *change);
        editor->Buttons()->setCheckedButton->click();
    }
    vrqtest::RunEventsUntil([&] { return !binding.IsBusy(); }, kLongWaitMs);
    seen.fresh = LinesAfter(MemoText(window, index), before);
    seen.outcome = binding.LastOutcome();
    return seen;
}

// Runs the item, hands its window to `act` once `ended` holds (or the time
// is up) and closes it; records how long the window took to go.
struct Opened {
    bool window = false;
    qint64 firstSeenMs = -1;  // since the item was run
    qint64 endedMs = -1;
    qint64 closeMs = -1;
    bool modalLeft = false;  // no modal window remained afterwards
};

template <class Window>
Opened RunItem(TMainForm& form, const VnMenuEntry& entry, int timeoutMs, const std::function<bool(Window&)>& ended,
               const std::function<void(Window&)>& act)
{
    Opened opened;
    QElapsedTimer clock;
    clock.start();
    qint64 closing = -1;
    opened.window = RunItemAndInspect<Window>(
        form, entry, timeoutMs,
        [&](Window& w) {
            if (opened.firstSeenMs < 0) opened.firstSeenMs = clock.elapsed();
            return ended(w);
        },
        [&](Window& w, bool done) {
            if (done) opened.endedMs = clock.elapsed();
            act(w);
            closing = clock.elapsed();
            w.close();
        });
    if (closing >= 0) opened.closeMs = clock.elapsed() - closing;
    opened.modalLeft = QApplication::activeModalWidget() == nullptr;
    return opened;
}

// ---- driving a dialog -----------------------------------------------------

// Where a dialog's status stood before an action. Its status bars' texts
// get an invisible mark, which a new status replaces; its memos' lines are
// counted.
class StatusMark {
public:
    static constexpr QChar kMark = QChar(0x2063);

    explicit StatusMark(QWidget& dialog) : m_dialog(dialog)
    {
        for (QStatusBar* bar : dialog.findChildren<QStatusBar*>())
            for (QLabel* label : bar->findChildren<QLabel*>())
                if (!label->text().isEmpty()) label->setText(label->text() + kMark);
        for (QPlainTextEdit* memo : dialog.findChildren<QPlainTextEdit*>())
            m_counts.push_back(Lines(memo->toPlainText()).size());
    }
    // What the status bars and memos have written since.
    QStringList Fresh() const { return Collect(false); }
    // What they show now that was not in the memos before: a status bar
    // that was not written again still shows its old text.
    QStringList Shown() const { return Collect(true); }

private:
    QStringList Collect(bool withOld) const
    {
        QStringList texts;
        for (const QStatusBar* bar : m_dialog.findChildren<QStatusBar*>())
            for (const QLabel* label : bar->findChildren<QLabel*>()) {
                QString text = label->text();
                const bool old = text.endsWith(kMark);
                if (old) text.chop(1);
                if (!text.isEmpty() && (withOld || !old)) texts << text;
            }
        size_t i = 0;
        for (const QPlainTextEdit* memo : m_dialog.findChildren<QPlainTextEdit*>())
            texts << LinesAfter(memo->toPlainText(), i < m_counts.size() ? m_counts[i++] : 0);
        return texts;
    }

    QWidget& m_dialog;
    std::vector<qsizetype> m_counts;
};

bool DialogReadEnded(const QWidget& dialog, const vrqtest::MessageRecorder& boxes)
{
    const QStringList lines = Lines(DialogStatusText(dialog));
    return SaysOk(lines) || SaysError(lines) || !boxes.Boxes().empty();
}

// Boxes that report something (not questions), shown since box `from`.
bool ReportBoxSince(const vrqtest::MessageRecorder& boxes, size_t from)
{
    for (size_t b = from; b < boxes.Boxes().size(); ++b)
        if (boxes.Boxes()[b].buttons == VnMessageButtons::Ok) return true;
    return false;
}

QPushButton* ButtonOf(const QWidget& dialog, const QStringList& texts)
{
    for (const QString& text : texts)
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            if (b->text() == text && b->isVisible() && b->isEnabled()) return b;
    return nullptr;
}

// The values a dialog shows: its edit boxes, drop-down lists and lists.
QStringList DialogValues(const QWidget& dialog)
{
    QStringList values;
    for (const QLineEdit* e : dialog.findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget())) values << e->objectName() + "=" + e->text();
    for (const QComboBox* c : dialog.findChildren<QComboBox*>()) values << c->objectName() + "=" + c->currentText();
    for (const VnListView* list : dialog.findChildren<VnListView*>())
        for (int r = 0; r < list->RowCount(); ++r) values << list->Row(r).join('|');
    return values;
}

// Clicks the dialog's Refresh and waits for new status lines or a box;
// returns what the status shows then (StatusMark::Shown).
QStringList RefreshDialog(QWidget& dialog, const vrqtest::MessageRecorder& boxes)
{
    QPushButton* refresh = ButtonOf(dialog, {"Refresh"});
    if (!refresh) return {};
    const StatusMark mark(dialog);
    const size_t shown = boxes.Boxes().size();
    refresh->click();
    vrqtest::RunEventsUntil([&] { return !mark.Fresh().isEmpty() || boxes.Boxes().size() > shown; }, kLongWaitMs);
    // An asynchronous walk may write its line a little after its first rows.
    vrqtest::ProcessPendingEvents(50);
    return mark.Shown();
}

// The dialog's representative write: its first list row selected (the
// fields then show it), one row of an editor grid ticked, then Set, else
// Set Checked, else Edit, else Delete (Delete for the rule dialogs).
struct DialogWrite {
    bool tried = false;
    QStringList fresh;  // written by the Set
    QStringList shown;  // shown after it, old status bar texts included
};

DialogWrite WriteDialog(QWidget& dialog, const vrqtest::MessageRecorder& boxes)
{
    DialogWrite seen;
    for (VnListView* list : dialog.findChildren<VnListView*>())
        if (list->isVisible() && list->RowCount() > 0) {
            list->SelectRow(0);
            break;
        }
    vrqtest::ProcessPendingEvents(30);
    if (TEditsPanel* grid = dialog.findChild<TEditsPanel*>()) {
        for (int i = 0; i < grid->RowCount(); ++i) {
            EditorRow& row = grid->Row(i);
            if (row.enabled && !row.hidden && !row.tick->isHidden() && row.tick->isEnabled()) {
                row.tick->setChecked(true);
                break;
            }
        }
    }
    // A rule dialog's Edit sends the ticked fields, whose checks depend on
    // the rule; its Delete (a SET of the row status) is its representative
    // write here.
    const bool rules = ButtonOf(dialog, {"Check All"}) && ButtonOf(dialog, {"Delete"});
    QPushButton* set =
        rules ? ButtonOf(dialog, {"Delete"}) : ButtonOf(dialog, {"Set", "Set Checked", "Edit", "Delete"});
    if (!set) return seen;
    seen.tried = true;
    const StatusMark mark(dialog);
    const size_t shown = boxes.Boxes().size();
    set->click();
    // The member-switch dialogs send asynchronously; a failure told in a
    // box alone shows within the request's time-outs.
    vrqtest::RunEventsUntil([&] { return !mark.Fresh().isEmpty(); },
                            ReportBoxSince(boxes, shown) ? 0 : kReadBoundMs + kMarginMs);
    vrqtest::ProcessPendingEvents(50);
    seen.fresh = mark.Fresh();
    seen.shown = mark.Shown();
    return seen;
}

// ---- the suite ------------------------------------------------------------

class CatalogueFaults : public MainFormSuite {
protected:
    // The main window pointed at `port` with this table's time-out.
    std::unique_ptr<TMainForm> Main(int port)
    {
        auto form = Start({"/I127.0.0.1", "/t" + std::to_string(port), "/v1"});
        GlobalSessionSettings().timeout = kTimeoutCs;
        return form;
    }
    static void PointAt(int port) { GlobalSessionSettings().device.port = static_cast<uint16_t>(port); }

    // Runs `check` on every item, its menu path as the trace and its message
    // boxes recorded afresh, and prints how many items failed. A fatal
    // failure ends the item, not the table.
    void ForEach(const char* name, const std::vector<const VnMenuEntry*>& items,
                 const std::function<void(const VnMenuEntry&)>& check)
    {
        int failed = 0;
        for (const VnMenuEntry* entry : items) {
            SCOPED_TRACE(VnMenu::PathText(entry->path));
            boxes.Clear();
            const int before = Failures();
            check(*entry);
            failed += Failures() > before ? 1 : 0;
        }
        std::printf("%s: %zu cases, %d failed\n", name, items.size(), failed);
    }

private:
    static int Failures()
    {
        const testing::TestResult* r = testing::UnitTest::GetInstance()->current_test_info()->result();
        int n = 0;
        for (int i = 0; i < r->total_part_count(); ++i) n += r->GetTestPartResult(i).failed() ? 1 : 0;
        return n;
    }
};

// 1. No agent: every page's read ends in time with an error.
TEST_F(CatalogueFaults, NoAgentWindowsReportTheFailureInTimeAndClose)
{
    const int port = vrqtest::FreeUdpPort();
    const auto form = Main(port);
    qint64 slowest = 0;
    ForEach("no agent, windows", WindowItems(), [&](const VnMenuEntry& item) {
        const VnMenuEntry* entry = &item;
        std::vector<QStringList> pages;
        qint64 pageSlowest = 0;
        const Opened opened =
            RunItem<TConfigForm>(*form, *entry, kReadBoundMs + 5000, FirstRefreshEnded, [&](TConfigForm& w) {
                for (int i = 0; i < w.BindingCount(); ++i) {
                    QElapsedTimer clock;
                    clock.start();
                    if (i > 0) ShowPage(w, i, kReadBoundMs + 5000);
                    pageSlowest = std::max(pageSlowest, clock.elapsed());
                    pages.push_back(Lines(MemoText(w, i)));
                    EXPECT_TRUE(NewestLineIsError(w, i)) << i;
                }
            });
        ASSERT_TRUE(opened.window);
        ASSERT_GE(opened.endedMs, 0) << "the first read did not end";
        const qint64 read = opened.endedMs - opened.firstSeenMs;
        slowest = std::max({slowest, read, pageSlowest});
        EXPECT_LE(read, kReadBoundMs + kMarginMs);
        EXPECT_LE(pageSlowest, kReadBoundMs + kMarginMs);
        for (size_t i = 0; i < pages.size(); ++i) {
            EXPECT_FALSE(SaysOk(pages[i])) << i << ": " << pages[i].join(" / ").toStdString();
            EXPECT_TRUE(SaysError(pages[i])) << i << ": " << pages[i].join(" / ").toStdString();
        }
        EXPECT_LE(boxes.Boxes().size(), 1u);
        EXPECT_TRUE(opened.modalLeft);
        EXPECT_LE(opened.closeMs, kReadBoundMs + kMarginMs);
    });
    std::printf("slowest failed read: %lld ms (bound %d + %d)\n", static_cast<long long>(slowest), kReadBoundMs,
                kMarginMs);
}

TEST_F(CatalogueFaults, NoAgentDialogsReportTheFailureAndClose)
{
    const int port = vrqtest::FreeUdpPort();
    const auto form = Main(port);
    ForEach("no agent, dialogs", DialogItems(), [&](const VnMenuEntry& item) {
        const VnMenuEntry* entry = &item;
        QStringList status;
        const Opened opened = RunItem<QDialog>(
            *form, *entry, 20000, [&](QDialog& d) { return DialogReadEnded(d, boxes); },
            [&](QDialog& d) { status = Lines(DialogStatusText(d)); });
        // A dialog whose pre-read fails may say so in a box and not open.
        if (opened.window) {
            EXPECT_GE(opened.endedMs, 0) << "the read did not end";
            EXPECT_LE(opened.endedMs, DialogReadBoundMs(entry->handler) + kMarginMs);
            EXPECT_FALSE(SaysOk(status)) << status.join(" / ").toStdString();
            EXPECT_TRUE(SaysError(status) || !boxes.Boxes().empty()) << status.join(" / ").toStdString();
            std::printf("%s: failure shown after %lld ms\n", entry->handler, static_cast<long long>(opened.endedMs));
        } else {
            EXPECT_EQ(boxes.Boxes().size(), 1u);
        }
        EXPECT_LE(boxes.Boxes().size(), 1u);
        EXPECT_TRUE(opened.modalLeft);
        EXPECT_LE(opened.closeMs, kReadBoundMs + kMarginMs);
    });
}

// 2. The agent dies after the first read: Refresh on every page fails, and
// says so as the newest status line.
TEST_F(CatalogueFaults, KilledAgentWindowsReportEveryRefreshAsFailed)
{
    vrqtest::LoggingSimulator agent;
    ASSERT_TRUE(agent.Start({"--still"})) << agent.sim.Output();
    const int port = agent.sim.Port();
    const auto form = Main(port);
    ForEach("killed agent, windows", WindowItems(), [&](const VnMenuEntry& item) {
        const VnMenuEntry* entry = &item;
        if (!agent.sim.Running()) {
            ASSERT_TRUE(agent.Start({"--still"}, port)) << agent.sim.Output();
        }
        boxes.Clear();
        const Opened opened = RunItem<TConfigForm>(*form, *entry, kLongWaitMs, FirstRefreshEnded, [&](TConfigForm& w) {
            for (int i = 0; i < w.BindingCount(); ++i) ASSERT_TRUE(ShowPage(w, i, kLongWaitMs)) << i;
            agent.sim.Stop(SIGKILL);
            for (int i = w.BindingCount() - 1; i >= 0; --i) {
                SCOPED_TRACE(i);
                ShowPage(w, i, kLongWaitMs);
                const QStringList fresh = RefreshPage(w, i, kLongWaitMs);
                ASSERT_FALSE(fresh.isEmpty())
                    << "Refresh wrote no status line; busy " << w.Binding(i)->IsBusy() << ", held "
                    << w.Binding(i)->RefreshHeld() << "; " << MemoText(w, i).toStdString();
                EXPECT_FALSE(SaysOk(fresh)) << fresh.join(" / ").toStdString();
                EXPECT_TRUE(SaysError(fresh)) << fresh.join(" / ").toStdString();
                EXPECT_TRUE(NewestLineIsError(w, i));
            }
        });
        ASSERT_TRUE(opened.window);
        EXPECT_LE(boxes.Boxes().size(), 1u);
        EXPECT_TRUE(opened.modalLeft);
    });
}

TEST_F(CatalogueFaults, KilledAgentDialogsReportTheRefreshAsFailed)
{
    vrqtest::LoggingSimulator agent;
    ASSERT_TRUE(agent.Start({"--still"})) << agent.sim.Output();
    const int port = agent.sim.Port();
    const auto form = Main(port);
    ForEach("killed agent, dialogs", DialogItems(), [&](const VnMenuEntry& item) {
        const VnMenuEntry* entry = &item;
        if (!agent.sim.Running()) {
            ASSERT_TRUE(agent.Start({"--still"}, port)) << agent.sim.Output();
        }
        boxes.Clear();
        bool refreshed = false;
        const Opened opened = RunItem<QDialog>(
            *form, *entry, kLongWaitMs, [&](QDialog& d) { return DialogReadEnded(d, boxes); },
            [&](QDialog& d) {
                EXPECT_TRUE(SaysOk(Lines(DialogStatusText(d)))) << DialogStatusText(d).toStdString();
                agent.sim.Stop(SIGKILL);
                const size_t shown = boxes.Boxes().size();
                if (!ButtonOf(d, {"Refresh"})) return;
                refreshed = true;
                const QStringList fresh = RefreshDialog(d, boxes);
                EXPECT_FALSE(SaysOk(fresh)) << fresh.join(" / ").toStdString();
                EXPECT_TRUE(SaysError(fresh) || ReportBoxSince(boxes, shown)) << fresh.join(" / ").toStdString();
            });
        ASSERT_TRUE(opened.window);
        std::printf("%s: %s\n", entry->handler, refreshed ? "refreshed" : "no Refresh button");
        EXPECT_TRUE(opened.modalLeft);
    });
}

// 3. A Set while the agent is frozen fails and claims nothing; the window
// reads again once the agent goes on.
TEST_F(CatalogueFaults, StoppedAgentWindowsClaimNoSetAndRecover)
{
    // A write may restart the device (Basic Config): with no silence after
    // it, the next window finds the agent answering.
    vrqtest::LoggingSimulator agent;
    ASSERT_TRUE(agent.Start({"--still", "--restart-seconds", "0"})) << agent.sim.Output();
    const auto form = Main(agent.sim.Port());
    int written = 0;
    ForEach("stopped agent, window writes", WindowItems(), [&](const VnMenuEntry& item) {
        const VnMenuEntry* entry = &item;
        // The limited multicast rows go together; their own tests send them.
        if ((entry->rowRule == VnRowRuleId::LimitedMulticast)) return;
        boxes.Clear();
        const Opened opened = RunItem<TConfigForm>(*form, *entry, kLongWaitMs, FirstRefreshEnded, [&](TConfigForm& w) {
            for (int i = 0; i < w.BindingCount(); ++i) {
                SCOPED_TRACE(i);
                ASSERT_TRUE(ShowPage(w, i, kLongWaitMs));
                // The same write with the agent answering: it goes out and
                // is reported done.
                agent.ClearSets();
                const WriteSeen live = WritePage(w, i);
                if (!live.tried) continue;
                ++written;
                EXPECT_TRUE(SaysOk(live.fresh)) << live.fresh.join(" / ").toStdString();
                EXPECT_FALSE(agent.Sets().empty()) << "nothing was sent";
                // Frozen: a failure, and nothing claimed as done.
                agent.ClearSets();
                agent.sim.Pause();
                const WriteSeen write = WritePage(w, i);
                agent.sim.Resume();
                EXPECT_TRUE(write.tried);
                EXPECT_FALSE(SaysOk(write.fresh)) << write.fresh.join(" / ").toStdString();
                EXPECT_TRUE(SaysError(write.fresh) || !boxes.Boxes().empty()) << write.fresh.join(" / ").toStdString();
                EXPECT_NE(write.outcome, VnOutcome::Done);
                EXPECT_FALSE(write.dialogClosed) << "the row dialog closed as if the device had taken the row";
                // The agent answers again; the write it held back had gone out.
                const QStringList again = RefreshPage(w, i, kLongWaitMs);
                EXPECT_TRUE(SaysOk(again))
                    << again.join(" / ").toStdString() << "; busy " << w.Binding(i)->IsBusy() << ", enabled "
                    << w.Binding(i)->IsEnabled() << ", active " << (w.ActiveBinding() == w.Binding(i)) << ", held "
                    << w.Binding(i)->RefreshHeld() << "; after the write: " << write.fresh.join(" / ").toStdString();
                EXPECT_FALSE(agent.Sets().empty()) << "nothing was sent; " << write.fresh.join(" / ").toStdString();
                break;  // one write per window
            }
        });
        ASSERT_TRUE(opened.window);
    });
    std::printf("windows written while the agent stood still: %d\n", written);
    EXPECT_GT(written, 0);
}

// Fills what a dialog needs before its Set that its read leaves empty: the
// server-group control's member fields, added the first time and removed the
// second (the same row twice would be refused).
void FillForSet(QWidget& dialog, bool second)
{
    auto* group = dialog.findChild<QLineEdit*>("edtGroupName");
    auto* address = dialog.findChild<QLineEdit*>("edtIPAddr");
    auto* protocol = dialog.findChild<QComboBox*>("cbAuthProtocol");
    auto* rowState = dialog.findChild<QComboBox*>("cbRowState");
    if (!group || !address || !protocol || !rowState) return;
    group->setText("grpX");
    address->setText("10.3.3.3");
    protocol->setCurrentIndex(protocol->findText("radius"));
    rowState->setCurrentIndex(rowState->findText(second ? "delete" : "add"));
}

TEST_F(CatalogueFaults, StoppedAgentDialogsClaimNoSetAndRecover)
{
    vrqtest::LoggingSimulator agent;
    ASSERT_TRUE(agent.Start({"--still"})) << agent.sim.Output();
    const auto form = Main(agent.sim.Port());
    ForEach("stopped agent, dialog writes", DialogItems(), [&](const VnMenuEntry& item) {
        const VnMenuEntry* entry = &item;
        const Opened opened = RunItem<QDialog>(
            *form, *entry, kLongWaitMs, [&](QDialog& d) { return DialogReadEnded(d, boxes); },
            [&](QDialog& d) {
                // A method list asks whether to change methods that would
                // never be reached: no, send them as they are.
                const bool asks = std::string_view(entry->handler).find("MethodList") != std::string_view::npos;
                // The same write with the agent answering goes out.
                agent.ClearSets();
                FillForSet(d, false);
                if (asks) boxes.Answer(VnMessageAnswer::No);
                size_t shown = boxes.Boxes().size();
                const DialogWrite live = WriteDialog(d, boxes);
                std::printf("%s: %s\n", entry->handler, live.tried ? "written" : "nothing to write");
                if (!live.tried) return;
                std::string liveTold = live.fresh.join(" / ").toStdString();
                for (size_t b = shown; b < boxes.Boxes().size(); ++b)
                    liveTold += " [box] " + boxes.Boxes()[b].text.toStdString();
                EXPECT_FALSE(SaysError(live.fresh) || ReportBoxSince(boxes, shown)) << liveTold;
                EXPECT_FALSE(agent.Sets().empty()) << "nothing was sent; " << liveTold;
                // Frozen: a failure, and nothing claimed as done.
                agent.ClearSets();
                FillForSet(d, true);
                if (asks) boxes.Answer(VnMessageAnswer::No);
                shown = boxes.Boxes().size();
                agent.sim.Pause();
                const DialogWrite write = WriteDialog(d, boxes);
                agent.sim.Resume();
                std::string told = write.fresh.join(" / ").toStdString();
                for (size_t b = shown; b < boxes.Boxes().size(); ++b)
                    told += " [box] " + boxes.Boxes()[b].text.toStdString();
                EXPECT_TRUE(write.tried);
                EXPECT_FALSE(SaysWritten(write.shown)) << write.shown.join(" / ").toStdString() << "; " << told;
                EXPECT_TRUE(SaysError(write.fresh) || ReportBoxSince(boxes, shown)) << told;
                for (size_t b = shown; b < boxes.Boxes().size(); ++b)
                    EXPECT_FALSE(boxes.Boxes()[b].text.contains("Ok!")) << boxes.Boxes()[b].text.toStdString();
                // The agent answers again; the write it held back had gone out.
                if (ButtonOf(d, {"Refresh"})) {
                    const QStringList again = RefreshDialog(d, boxes);
                    EXPECT_TRUE(SaysOk(again)) << again.join(" / ").toStdString();
                }
                // (Without a Refresh, the agent is given a moment to catch up.)
                vrqtest::RunEventsUntil([&] { return !agent.Sets().empty(); }, kReadBoundMs + kMarginMs);
                EXPECT_FALSE(agent.Sets().empty()) << "nothing was sent; " << told;
            });
        ASSERT_TRUE(opened.window);
    });
}

// 4. A lossy agent: "Ok!" only with the device's values.
TEST_F(CatalogueFaults, LossyAgentWindowsShowTheDeviceValuesOrAFailure)
{
    vrqtest::LoggingSimulator clean, lossy;
    ASSERT_TRUE(clean.Start({"--still"})) << clean.sim.Output();
    ASSERT_TRUE(lossy.Start({"--still", "--loss", "0.3"})) << lossy.sim.Output();
    const auto form = Main(clean.sim.Port());
    int ok = 0, failed = 0;
    ForEach("lossy agent, windows", WindowItems(), [&](const VnMenuEntry& item) {
        const VnMenuEntry* entry = &item;
        std::vector<QStringList> expected;
        PointAt(clean.sim.Port());
        RunItem<TConfigForm>(*form, *entry, kLongWaitMs, FirstRefreshEnded, [&](TConfigForm& w) {
            for (int i = 0; i < w.BindingCount(); ++i) {
                ShowPage(w, i, kLongWaitMs);
                expected.push_back(PageValues(w, i));
            }
        });
        PointAt(lossy.sim.Port());
        const Opened opened = RunItem<TConfigForm>(*form, *entry, kLongWaitMs, FirstRefreshEnded, [&](TConfigForm& w) {
            for (int i = 0; i < w.BindingCount() && i < int(expected.size()); ++i) {
                SCOPED_TRACE(i);
                EXPECT_TRUE(ShowPage(w, i, kLongWaitMs));
                const QStringList lines = Lines(MemoText(w, i));
                const QStringList newest = lines.isEmpty() ? QStringList() : QStringList{lines.last()};
                if (SaysOk(newest)) {
                    ++ok;
                    EXPECT_EQ(PageValues(w, i), expected[i]);
                } else {
                    ++failed;
                    EXPECT_TRUE(SaysError(newest)) << newest.join("").toStdString();
                }
            }
        });
        EXPECT_TRUE(opened.window);
    });
    PointAt(clean.sim.Port());
    std::printf("lossy reads: %d Ok!, %d reported failed\n", ok, failed);
}

TEST_F(CatalogueFaults, LossyAgentDialogsShowTheDeviceValuesOrAFailure)
{
    vrqtest::LoggingSimulator clean, lossy;
    ASSERT_TRUE(clean.Start({"--still"})) << clean.sim.Output();
    ASSERT_TRUE(lossy.Start({"--still", "--loss", "0.3"})) << lossy.sim.Output();
    const auto form = Main(clean.sim.Port());
    int ok = 0, failed = 0;
    ForEach("lossy agent, dialogs", DialogItems(), [&](const VnMenuEntry& item) {
        const VnMenuEntry* entry = &item;
        QStringList expected;
        PointAt(clean.sim.Port());
        boxes.Clear();
        RunItem<QDialog>(
            *form, *entry, kLongWaitMs, [&](QDialog& d) { return DialogReadEnded(d, boxes); },
            [&](QDialog& d) { expected = DialogValues(d); });
        PointAt(lossy.sim.Port());
        boxes.Clear();
        RunItem<QDialog>(
            *form, *entry, kLongWaitMs, [&](QDialog& d) { return DialogReadEnded(d, boxes); },
            [&](QDialog& d) {
                vrqtest::ProcessPendingEvents(50);
                const QStringList status = Lines(DialogStatusText(d));
                if (SaysError(status) || !boxes.Boxes().empty()) {
                    ++failed;
                } else {
                    ++ok;
                    EXPECT_TRUE(SaysOk(status)) << status.join(" / ").toStdString();
                    EXPECT_EQ(DialogValues(d), expected);
                }
            });
    });
    PointAt(clean.sim.Port());
    std::printf("lossy dialog reads: %d Ok!, %d reported failed\n", ok, failed);
}

// 5. Debian's snmpd: no private MIB. Reads end, writes show the refusal.
TEST_F(CatalogueFaults, SnmpdWindowsEndTheirReadsAndShowTheRefusal)
{
    TestSnmpd agent(StandardAgentConfig());
    ASSERT_TRUE(agent.Running()) << agent.Log();
    const auto form = Main(agent.Port());
    int refused = 0, byAgent = 0, standard = 0, readOk = 0, readFailed = 0;
    ForEach("snmpd, windows", WindowItems(), [&](const VnMenuEntry& item) {
        const VnMenuEntry* entry = &item;
        const Opened opened = RunItem<TConfigForm>(*form, *entry, kLongWaitMs, FirstRefreshEnded, [&](TConfigForm& w) {
            bool wrote = false;
            for (int i = 0; i < w.BindingCount(); ++i) {
                SCOPED_TRACE(i);
                ASSERT_TRUE(ShowPage(w, i, kLongWaitMs)) << "the read did not end";
                const QStringList lines = Lines(MemoText(w, i));
                ++(SaysOk(lines.mid(lines.size() - 1)) ? readOk : readFailed);
                if (wrote) continue;
                const WriteSeen write = WritePage(w, i);
                if (!write.tried) continue;
                wrote = true;
                const std::string told = write.fresh.join(" / ").toStdString();
                // A standard group (IF-MIB, the VACM tables) snmpd may well
                // take; either way the answer is said.
                if (write.oid.rfind("1.3.6.1.4.1.", 0) != 0) {
                    ++standard;
                    EXPECT_TRUE(SaysOk(write.fresh) || SaysError(write.fresh)) << told;
                    continue;
                }
                // The private MIB: refused, by the agent (its own error, not
                // a time-out) or by the module (a row it never read).
                ++refused;
                EXPECT_FALSE(SaysOk(write.fresh)) << told;
                EXPECT_NE(write.outcome, VnOutcome::Done);
                EXPECT_TRUE(SaysError(write.fresh) || !boxes.Boxes().empty()) << told;
                EXPECT_FALSE(write.fresh.join("").contains("timed out")) << told;
                if (write.fresh.join("").contains("(SNMP)")) ++byAgent;
            }
        });
        ASSERT_TRUE(opened.window);
        EXPECT_TRUE(opened.modalLeft);
    });
    std::printf(
        "private-MIB writes refused: %d (%d by snmpd itself); standard-group writes: %d; page reads: %d Ok!, "
        "%d failed\n",
        refused, byAgent, standard, readOk, readFailed);
}

TEST_F(CatalogueFaults, SnmpdDialogsEndTheirReadsAndShowTheRefusal)
{
    TestSnmpd agent(StandardAgentConfig());
    ASSERT_TRUE(agent.Running()) << agent.Log();
    const auto form = Main(agent.Port());
    ForEach("snmpd, dialogs", DialogItems(), [&](const VnMenuEntry& item) {
        const VnMenuEntry* entry = &item;
        const Opened opened = RunItem<QDialog>(
            *form, *entry, kLongWaitMs, [&](QDialog& d) { return DialogReadEnded(d, boxes); },
            [&](QDialog& d) {
                const size_t shown = boxes.Boxes().size();
                FillForSet(d, false);
                const DialogWrite write = WriteDialog(d, boxes);
                std::string told = write.fresh.join(" / ").toStdString();
                for (size_t b = shown; b < boxes.Boxes().size(); ++b)
                    told += " [box] " + boxes.Boxes()[b].text.toStdString();
                std::printf("%s: %s\n", entry->handler,
                            write.tried ? ("written: " + told).c_str() : "nothing to write");
                if (!write.tried) return;
                // Refused by the agent, or by the dialog's own check of the
                // empty fields it read: either way said, and nothing claimed.
                EXPECT_FALSE(SaysWritten(write.shown)) << write.shown.join(" / ").toStdString() << "; " << told;
                EXPECT_TRUE(!write.fresh.isEmpty() || ReportBoxSince(boxes, shown)) << told;
            });
        // A dialog whose pre-read finds nothing may say so in a box and not open.
        if (opened.window) {
            EXPECT_GE(opened.endedMs, 0) << "the read did not end";
        } else {
            EXPECT_FALSE(boxes.Boxes().empty());
        }
        EXPECT_TRUE(opened.modalLeft);
    });
}

}  // namespace
