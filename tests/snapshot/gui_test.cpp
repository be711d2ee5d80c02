// The snapshot windows: the "Tools" menu, "Export Configuration..." with its
// progress window, and the comparison window with its list, ticks and
// restore (proven by the simulator's SET log).

#include "ConfigSnapshotForms.h"
#include "GuiTestSupport.h"
#include "LoggingSimulator.h"
#include "Mainunit.h"
#include "Startup.h"
#include "SessionAt.h"
#include "SnapshotTake.h"
#include "SnapshotTestUtil.h"
#include "TestProcess.h"
#include "ToolsMenu.h"
#include "VnAtomicFile.h"
#include "VnMessageBox.h"
#include "MenuCatalogue.h"
#include "VnControls.h"
#include "VnListViewTools.h"
#include "VnPaintHold.h"
#include "VnSNMPRequest.h"
#include "WrappingMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

// Scalar variables changed on the simulator. The poll interval reads 30 in the state the tests
// start from and put back, as the expected rows and SETs show.
const std::string kSntpPoll = "1.3.6.1.4.1.32473.12.10.11.5.0";
const std::string kSntpState = "1.3.6.1.4.1.32473.12.10.11.1.0";

// ToolsMenu returns the bar's "Tools" menu and adds it after all other menus only when none is
// there, so repeated calls share one menu.
TEST(ToolsMenu, FoundByTitleOrAddedLastOnce)
{
    // Widgets need a QApplication before they are built.
    vrqtest::EnsureGuiApplication();
    WrappingMenuBar bar;
    bar.AddMenu(QStringLiteral("Basic Configuration"));
    bar.AddMenu(QStringLiteral("Help"));
    QMenu* tools = ToolsMenu(&bar);
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->title(), "Tools");
    EXPECT_EQ(bar.MenuActions().size(), 3);
    EXPECT_EQ(bar.MenuActions().last(), tools->menuAction());
    // A second call must return the same menu and add nothing.
    EXPECT_EQ(ToolsMenu(&bar), tools);
    EXPECT_EQ(bar.MenuActions().size(), 3);

    // A "Tools" menu that is already there, wherever it stands, is the one.
    WrappingMenuBar other;
    // Here "Tools" stands between two menus. It is returned as it is, and no second one is added.
    other.AddMenu(QStringLiteral("Basic Configuration"));
    QMenu* existing = other.AddMenu(QStringLiteral("Tools"));
    other.AddMenu(QStringLiteral("Help"));
    EXPECT_EQ(ToolsMenu(&other), existing);
    EXPECT_EQ(other.MenuActions().size(), 3);
}

// Runs against the shared simulator. The file dialog is replaced by a function that records each
// suggested name and save flag and returns chosen. boxes records message texts and gives the
// answers set with Answer.
class SnapshotWindows : public vrqtest::StillSimulatorSuite {
protected:
    void SetUp() override
    {
        StillSimulatorSuite::SetUp();
        // Returns chosen as the test has set it at the time of the call; an empty chosen acts as a
        // dialog closed without a file.
        configsnapshot::SetFileChooser([this](QWidget*, const QString&, const QString& suggested, bool save) {
            suggestions.push_back(suggested);
            saves.push_back(save);
            return chosen;
        });
    }
    // The chooser captures this, so it is cleared before the fixture goes away and can no longer
    // be called.
    void TearDown() override { configsnapshot::SetFileChooser({}); }

    // Sets the value on the simulator, then clears the SET log, so later checks of Sets() see only
    // what the code under test sent.
    static void SetOnDevice(const std::string& oid, const std::string& value)
    {
        snaptest::SetOnDevice(oid, VnType::Integer, value);
        s_sim->ClearSets();
    }

    // Takes a snapshot of the live device now and writes it under dir with mode 0644. A failed
    // write fails the test, but the path is still returned.
    std::string WriteSnapshot(const std::string& name)
    {
        const std::string path = dir.Path() + "/" + name;
        const snapshot::TakeResult r = snapshot::Take();
        EXPECT_TRUE(WriteFileAtomically(path, snapshot::Format(r.snapshot), 0644));
        return path;
    }

    // Saves a picture of the widget only when VRQ_RENDER_DIR is set; without it this does nothing.
    static void Render(QWidget& w, const char* name)
    {
        if (const char* d = std::getenv("VRQ_RENDER_DIR")) {
            ReleasePaintHolds(&w);
            w.grab().save(QString::fromLocal8Bit(d) + '/' + name);
        }
    }

    vrqtest::TempDir dir;
    // The path the stubbed file dialog returns; empty means no file.
    QString chosen;
    // Every name suggested to the dialog, in call order; saves holds the matching save flags.
    std::vector<QString> suggestions;
    std::vector<bool> saves;
    vrqtest::MessageRecorder boxes;
};

// The started main window has exactly one Tools menu, placed last after Help, and it holds both
// snapshot items.
TEST_F(SnapshotWindows, TheMainWindowHasOneToolsMenuAfterTheCatalogueMenus)
{
    const std::string previous = std::filesystem::current_path();
    // The working directory is moved into the temporary directory while the form lives and is
    // restored afterwards.
    std::filesystem::current_path(dir.Path());
    {
        // The block scope destroys the form before the working directory is restored. The ini path
        // names a file that does not exist.
        const std::unique_ptr<TMainForm> started = StartMainForm(
            MainFormStart{{"/I127.0.0.1"}, "/opt/orvex/bin/vrq6402", QString::fromStdString(dir.Path() + "/none.ini")});
        TMainForm& form = *started;
        const QList<QAction*> menus = form.MenuBarRows()->MenuActions();
        int tools = 0;
        // Counts the menus titled "Tools"; exactly one is allowed.
        for (QAction* m : menus) tools += m->text() == "Tools" ? 1 : 0;
        EXPECT_EQ(tools, 1);
        EXPECT_EQ(menus.last()->text(), "Tools");
        EXPECT_EQ(menus[menus.size() - 2]->text(), "Help");
        QAction* exportItem = form.FindMenuAction({"Tools", configsnapshot::kExportText});
        QAction* compareItem = form.FindMenuAction({"Tools", configsnapshot::kCompareText});
        ASSERT_NE(exportItem, nullptr);
        ASSERT_NE(compareItem, nullptr);
        EXPECT_TRUE(exportItem->isEnabled());
        // Both items are in the one Tools menu, which other units share.
        const QList<QAction*> items = ToolsMenu(form.MenuBarRows())->actions();
        EXPECT_TRUE(items.contains(exportItem));
        EXPECT_TRUE(items.contains(compareItem));
    }
    std::filesystem::current_path(previous);
}

// Export writes a readable snapshot of every target page with owner-only permissions, and reports
// its counts in one message.
TEST_F(SnapshotWindows, ExportWritesTheFileAndTellsWhatItHolds)
{
    vrqtest::SessionAt session(s_sim->sim.Port());
    chosen = QString::fromStdString(dir.Path() + "/export.jsonl");
    // Owner-only whatever the umask: the file holds the switch's secrets.
    const mode_t oldMask = ::umask(022);
    configsnapshot::ExportConfiguration(nullptr);
    ::umask(oldMask);
    EXPECT_EQ(std::filesystem::status(chosen.toStdString()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_EQ(suggestions.size(), 1u);
    // The suggested name is the session's address followed by .jsonl.
    EXPECT_EQ(suggestions[0], "127.0.0.1.jsonl");
    // The dialog is opened as a save dialog.
    EXPECT_TRUE(saves[0]);
    snapshot::Snapshot s;
    std::string error;
    ASSERT_TRUE(snapshot::ReadFile(chosen.toStdString(), s, error)) << error;
    // One closing record per target page, and none of them failed.
    EXPECT_EQ(s.PageCount(), static_cast<int>(snapshot::Targets().size()));
    EXPECT_EQ(s.ErrorCount(), 0);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    // The message starts with the counts and the path. The rest depends on the duration and is not
    // checked.
    EXPECT_TRUE(boxes.Texts()[0].startsWith(QStringLiteral("%1 variables of %2 pages written to %3 in ")
                                                .arg(s.VariableCount())
                                                .arg(s.PageCount())
                                                .arg(chosen)))
        << boxes.Texts()[0].toStdString();
    // Export only reads, so it must send no SET.
    EXPECT_TRUE(s_sim->Sets().empty());
}

// Cancelling the progress window writes no file and shows no message. With no file chosen, nothing
// happens at all.
TEST_F(SnapshotWindows, CancelInTheProgressWindowWritesNothing)
{
    vrqtest::SessionAt session(s_sim->sim.Port());
    chosen = QString::fromStdString(dir.Path() + "/cancelled.jsonl");
    bool sawProgress = false;
    QTimer poll;
    // A zero-interval timer fires from inside the progress window's modal loop. As soon as the
    // active modal widget is the progress dialog, it is rendered and cancelled.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* p = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())) {
            sawProgress = true;
            Render(*p, "snapshot_progress.png");
            p->cancel();
        }
    });
    poll.start(0);
    configsnapshot::ExportConfiguration(nullptr);
    // Stopped so that the timer cannot touch later windows.
    poll.stop();
    EXPECT_TRUE(sawProgress);
    EXPECT_FALSE(std::filesystem::exists(chosen.toStdString()));
    EXPECT_TRUE(boxes.Texts().empty());

    // No file chosen: nothing is read.
    chosen.clear();
    // The chooser returns an empty name, so the export stops before reading and shows nothing.
    configsnapshot::ExportConfiguration(nullptr);
    EXPECT_TRUE(boxes.Texts().empty());
}

// When pages fail, export asks before replacing an existing file. No writes the snapshot beside it
// with ".partial" appended; Yes replaces the file.
TEST_F(SnapshotWindows, AnIncompleteExportKeepsTheGoodCopyUnlessTheUserTakesIt)
{
    // A switch that does not answer: every page fails.
    vrqtest::SessionAt session(vrqtest::FreeUdpPort(), 10);
    // A file that exists before the export and stands for an earlier complete snapshot.
    const std::string good = dir.Path() + "/good.jsonl";
    const std::string partial = good + ".partial";
    ASSERT_TRUE(WriteFileAtomically(good, "the good copy\n", 0600));
    chosen = QString::fromStdString(good);
    // Reads a whole file as text, to show that it is unchanged.
    const auto contents = [](const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };

    // No: the snapshot goes beside the file, which stays as it was.
    boxes.Answer(VnMessageAnswer::No);
    configsnapshot::ExportConfiguration(nullptr);
    // Two boxes: the question first, then the result.
    ASSERT_EQ(boxes.Texts().size(), 2u);
    const int pages = static_cast<int>(snapshot::Targets().size());
    // Every page failed, so the count equals the number of targets.
    EXPECT_EQ(boxes.Texts()[0], QStringLiteral("%1 pages could not be read.\nReplace %2 with this incomplete "
                                               "snapshot?\nNo writes it to %3 and leaves %2 as it was.")
                                    .arg(pages)
                                    .arg(chosen, chosen + ".partial"));
    EXPECT_TRUE(boxes.Texts()[1].startsWith(
        QStringLiteral("0 variables of %1 pages written to %2 in ").arg(pages).arg(chosen + ".partial")))
        << boxes.Texts()[1].toStdString();
    EXPECT_TRUE(boxes.Texts()[1].contains(chosen + " was left as it was.")) << boxes.Texts()[1].toStdString();
    EXPECT_EQ(contents(good), "the good copy\n");
    snapshot::Snapshot s;
    std::string error;
    ASSERT_TRUE(snapshot::ReadFile(partial, s, error)) << error;
    // The partial file still parses, with every page recorded as an error.
    EXPECT_EQ(s.ErrorCount(), pages);
    // The partial file is owner-only as well.
    EXPECT_EQ(std::filesystem::status(partial).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // Yes: the user takes the incomplete snapshot in the file's place.
    std::filesystem::remove(partial);
    // The partial file was removed and the texts cleared, so the Yes run starts with fresh indices
    // and can be shown to write nothing beside the file.
    boxes.Clear();
    boxes.Answer(VnMessageAnswer::Yes);
    configsnapshot::ExportConfiguration(nullptr);
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_FALSE(boxes.Texts()[1].contains("left as it was")) << boxes.Texts()[1].toStdString();
    // After Yes, the chosen file holds the incomplete snapshot.
    ASSERT_TRUE(snapshot::ReadFile(good, s, error)) << error;
    EXPECT_EQ(s.ErrorCount(), pages);
    EXPECT_FALSE(std::filesystem::exists(partial));
}

// A live comparison lists the changed variable. Restore sends the snapshot value only when the
// question is answered Yes, then compares again.
TEST_F(SnapshotWindows, CompareListsTheChangeAndRestorePutsItBackOnlyAfterYes)
{
    vrqtest::SessionAt session(s_sim->sim.Port());
    // Taken while the poll interval is 30, before it is changed to 45.
    const std::string before = WriteSnapshot("before.jsonl");
    SetOnDevice(kSntpPoll, "45");

    TConfigCompareForm form;
    form.show();
    form.EditFirst->setText(QString::fromStdString(before));
    // Comparing with the live device is the default, and restore stays disabled until something is
    // ticked.
    ASSERT_TRUE(form.RB_Live->isChecked());
    EXPECT_FALSE(form.BT_Restore->isEnabled());
    form.BT_CompareClick();
    ASSERT_EQ(form.ListView1->RowCount(), 1);
    // Columns: tick, window path, page, row (empty for a scalar), variable, kind, snapshot value,
    // current value, oid.
    EXPECT_EQ(form.ListView1->Row(0),
              (QStringList{"", "Basic Configuration > Time Management > SNTP", "1", "", "SNTP Poll Interval", "changed",
                           "30", "45", QString::fromStdString(kSntpPoll)}));
    EXPECT_TRUE(form.MemoReport->toPlainText().startsWith("1 differences in 1 windows"));

    // The list's own tools: CSV export of what it shows.
    const QString csv = QString::fromStdString(dir.Path() + "/diff.csv");
    // The list exports its columns as CSV, each line ended by CR LF, with the tick column named
    // Restore.
    ASSERT_TRUE(form.ListView1->Tools()->ExportCsv(csv));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.startsWith("Restore,Window,Page,Row,Variable,Difference,Snapshot,Now,OID\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("SNTP Poll Interval,changed,30,45,")) << text.toStdString();

    // Selecting the row and pressing Tick marks it with "x" in the first column; Ticked returns
    // the ticked row indices.
    form.ListView1->SelectRow(0);
    form.BT_TickClick();
    EXPECT_EQ(form.ListView1->Cell(0, 0), "x");
    EXPECT_EQ(form.Ticked(), std::vector<size_t>{0});
    ASSERT_TRUE(form.BT_Restore->isEnabled());
    Render(form, "compare_ticked.png");

    // No: the plan is shown, nothing is sent.
    boxes.Answer(VnMessageAnswer::No);
    // With No, the report shows each planned SET as current value -> snapshot value and ends with
    // "Nothing was sent.".
    form.BT_RestoreClick();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Send the 1 SET requests listed below to 127.0.0.1?");
    EXPECT_TRUE(s_sim->Sets().empty());
    const QString plan = form.MemoReport->toPlainText();
    EXPECT_TRUE(plan.contains("SET 1:\n    SNTP : 127.0.0.1: SNTP Poll Interval " + QString::fromStdString(kSntpPoll) +
                              " (instance 0): 45 -> 30"))
        << plan.toStdString();
    EXPECT_TRUE(plan.endsWith("Nothing was sent.")) << plan.toStdString();

    // Yes: sent, answered, read back, compared again.
    boxes.Answer(VnMessageAnswer::Yes);
    form.BT_RestoreClick();
    ASSERT_EQ(s_sim->Sets().size(), 1u);
    // Each log entry lists the bindings of one SET request; here only the poll interval, set back
    // to 30.
    EXPECT_EQ(s_sim->Sets()[0], std::vector<std::string>{kSntpPoll + "|2|30"});
    const QString report = form.MemoReport->toPlainText();
    // After sending, the value is read back and shown next to the value that was sent.
    EXPECT_TRUE(report.contains("SET 1: done\n    SNTP Poll Interval is now 30 (sent: 30)")) << report.toStdString();
    EXPECT_TRUE(report.contains("1 of 1 SET requests done.")) << report.toStdString();
    // The comparison after the restore finds no difference, so the list is empty and restore is
    // disabled again.
    EXPECT_EQ(form.ListView1->RowCount(), 0);
    EXPECT_FALSE(form.BT_Restore->isEnabled());
}

// A ticked value that the variable's own check refuses is reported and not sent. A read-only
// variable is not compared, and the rest goes out in one request.
TEST_F(SnapshotWindows, RefusedValuesAndUnsentDifferencesAreReported)
{
    vrqtest::SessionAt session(s_sim->sim.Port());
    // A live snapshot changed in memory, so only the three edited variables can differ.
    snapshot::Snapshot wanted = snapshot::Take().snapshot;
    for (snapshot::Record& r : wanted.records) {
        if (r.oid == kSntpState) r.value = "bogus-enum";                   // not a value of its list: refused
        if (r.oid == "1.3.6.1.4.1.32473.12.10.11.2.0") r.value = "local";  // read-only: state, not compared
        if (r.oid == kSntpPoll) r.value = "50";                            // sent
    }
    const std::string path = dir.Path() + "/wanted.jsonl";
    ASSERT_TRUE(WriteFileAtomically(path, snapshot::Format(wanted), 0644));

    TConfigCompareForm form;
    form.EditFirst->setText(QString::fromStdString(path));
    form.BT_CompareClick();
    // Two rows, the state and the poll interval; the read-only variable gives none.
    ASSERT_EQ(form.ListView1->RowCount(), 2);
    // Tick All ticks both changed values, the refused one included.
    form.BT_TickAllClick();
    EXPECT_EQ(form.Ticked().size(), 2u);
    boxes.Answer(VnMessageAnswer::Yes);
    form.BT_RestoreClick();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    // The question counts only the request that will be sent and names the refused values
    // separately.
    EXPECT_EQ(boxes.Texts()[0],
              "Send the 1 SET requests listed below to 127.0.0.1?\n"
              "1 ticked values are refused and will not be sent.");
    ASSERT_EQ(s_sim->Sets().size(), 1u);
    // Only the poll interval goes out.
    EXPECT_EQ(s_sim->Sets()[0], std::vector<std::string>{kSntpPoll + "|2|50"});
    const QString report = form.MemoReport->toPlainText();
    // The refusal carries the check's own message.
    EXPECT_TRUE(
        report.contains("Not sent: 1 (1 refused)\n"
                        "    Basic Configuration > Time Management > SNTP: SNTP State - refused: SNTP State: "
                        "Please choose one of disabled, enabled!"))
        << report.toStdString();
    // The read-only variable appears nowhere in the report.
    EXPECT_FALSE(report.contains("SNTP Time Source")) << report.toStdString();
    EXPECT_TRUE(report.contains("SET 1: done")) << report.toStdString();
    EXPECT_TRUE(report.contains("1 of 1 SET requests done.")) << report.toStdString();
    // After the new comparison, the refused value still differs.
    EXPECT_EQ(form.ListView1->RowCount(), 1) << "the refused difference remains";

    // The same snapshot as if taken of another switch: the question says so.
    wanted.header.address = "192.0.2.1";
    // The device holds 50 after the restore above, so setting 30 makes the poll interval differ
    // again.
    SetOnDevice(kSntpPoll, "30");
    ASSERT_TRUE(WriteFileAtomically(path, snapshot::Format(wanted), 0644));
    form.BT_CompareClick();
    form.BT_TickAllClick();
    boxes.Clear();
    boxes.Answer(VnMessageAnswer::No);
    form.BT_RestoreClick();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    // When the snapshot's address is not the session's, the question adds where the snapshot was
    // taken.
    EXPECT_EQ(boxes.Texts()[0],
              "Send the 1 SET requests listed below to 127.0.0.1?\nThe snapshot was taken of "
              "192.0.2.1.\n1 ticked values are refused and will not be sent.");
    // Answered No, so nothing is sent.
    EXPECT_TRUE(s_sim->Sets().empty());
}

// Restore is refused outright when the snapshot's sysObjectID differs from the device's, even with
// a Yes answer ready.
TEST_F(SnapshotWindows, ASnapshotOfAnotherKindOfDeviceIsRefused)
{
    vrqtest::SessionAt session(s_sim->sim.Port());
    snapshot::Snapshot wanted = snapshot::Take().snapshot;
    wanted.header.sysObjectID = "1.3.6.1.4.1.32473.10.99";
    for (snapshot::Record& r : wanted.records)
        if (r.oid == kSntpPoll) r.value = "50";
    const std::string path = dir.Path() + "/other.jsonl";
    ASSERT_TRUE(WriteFileAtomically(path, snapshot::Format(wanted), 0644));

    TConfigCompareForm form;
    form.EditFirst->setText(QString::fromStdString(path));
    form.BT_CompareClick();
    // The comparison itself still runs and lists the difference.
    ASSERT_EQ(form.ListView1->RowCount(), 1);
    form.BT_TickAllClick();
    boxes.Answer(VnMessageAnswer::Yes);
    form.BT_RestoreClick();
    // The only box is the refusal; no question is asked.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_TRUE(
        boxes.Texts()[0].startsWith("Restore refused: the snapshot was taken of another kind of device "
                                    "(sysObjectID 1.3.6.1.4.1.32473.10.99, this device "))
        << boxes.Texts()[0].toStdString();
    EXPECT_TRUE(s_sim->Sets().empty());
}

// With message boxes set to close themselves and no test sink, the restore question does not count
// as Yes.
TEST_F(SnapshotWindows, NoEnvironmentVariableAnswersTheRestoreQuestion)
{
    vrqtest::SessionAt session(s_sim->sim.Port());
    const std::string before = WriteSnapshot("before.jsonl");
    SetOnDevice(kSntpPoll, "45");
    TConfigCompareForm form;
    form.EditFirst->setText(QString::fromStdString(before));
    form.BT_CompareClick();
    ASSERT_EQ(form.ListView1->RowCount(), 1);
    form.BT_TickAllClick();

    // Boxes that close themselves, and no test sink: the question is not
    // answered Yes, so nothing goes out.
    const VnMessageSink recorder = SetMessageSink({});
    ::setenv("VRQ6402_AUTOCLOSE_MESSAGES", "1", 1);
    // Runs with the test sink removed, the previous one kept in recorder, and the boxes closing
    // themselves because of the environment variable.
    form.BT_RestoreClick();
    ::unsetenv("VRQ6402_AUTOCLOSE_MESSAGES");
    // The recorder is put back so that later tests still see message texts.
    SetMessageSink(recorder);
    EXPECT_TRUE(s_sim->Sets().empty());
    EXPECT_TRUE(form.MemoReport->toPlainText().endsWith("Nothing was sent."))
        << form.MemoReport->toPlainText().toStdString();
    // Returns the poll interval to 30 for the tests that follow on the shared simulator.
    SetOnDevice(kSntpPoll, "30");
}

// A row that exists only in the snapshot is created again, but only when its own list line is
// ticked; Tick All leaves it.
TEST_F(SnapshotWindows, ARowIsCreatedOnlyWhenItsOwnLineIsTicked)
{
    vrqtest::SessionAt session(s_sim->sim.Port());
    // The menu entry found by its handler name; the oid of its first list's row-status column is
    // used below.
    const VnMenuEntry* ethernet = VnMenu::FindByHandler("EthernetTable1Click");
    const std::string maskStatus = snapshot::VarListOf({ethernet, 0}).Entry(ethernet->lists[0].rowStatus).oid;
    // Instance 6 is set to 4 before the snapshot and to 6 after it, so the row is in the snapshot
    // but not on the device, as RowOnlyInFirst confirms below.
    SetOnDevice(maskStatus + ".6", "4");
    const std::string withRow = WriteSnapshot("with.jsonl");
    SetOnDevice(maskStatus + ".6", "6");

    TConfigCompareForm form;
    form.EditFirst->setText(QString::fromStdString(withRow));
    form.BT_CompareClick();
    ASSERT_EQ(form.ListView1->RowCount(), 1);
    EXPECT_EQ(form.Differences()[0].kind, snapshot::DiffKind::RowOnlyInFirst);
    form.BT_TickAllClick();
    // Tick All ticks changed values only, never rows to create.
    EXPECT_TRUE(form.Ticked().empty()) << "Tick All ticks changed values, not rows";

    // SetTicked ticks by list index, and that does accept a row.
    form.SetTicked(0, true);
    form.show();
    Render(form, "compare_row_ticked.png");
    boxes.Answer(VnMessageAnswer::Yes);
    form.BT_RestoreClick();
    Render(form, "compare_row_restored.png");
    const QString report = form.MemoReport->toPlainText();
    // The report names the creation, with createAndGo as the new row-status value.
    EXPECT_TRUE(report.contains("(create row): Row Status " + QString::fromStdString(maskStatus) +
                                ".6 (instance 6): (no row) -> createAndGo"))
        << report.toStdString();
    ASSERT_EQ(s_sim->Sets().size(), 1u);
    const std::vector<std::string> sent = s_sim->Sets()[0];
    // The row-status binding is one of several in the single request, so it is searched for.
    EXPECT_NE(std::find(sent.begin(), sent.end(), maskStatus + ".6|2|4"), sent.end());
    EXPECT_TRUE(report.contains("SET 1: done")) << report.toStdString();
    EXPECT_EQ(form.ListView1->RowCount(), 0) << "the row is back";
    // Removes the row again so the simulator is in the state the other tests expect.
    SetOnDevice(maskStatus + ".6", "6");
}

// A VLAN that only the MIB viewer's tables show is also created again from the snapshot, with its
// name in the same request.
TEST_F(SnapshotWindows, AVlanOnlyTheViewerTablesShowIsCreatedAgain)
{
    vrqtest::SessionAt session(s_sim->sim.Port());
    // Row-status oid of the static VLAN table, instance 20.
    const std::string vlanStatus = "1.3.6.1.2.1.17.7.1.4.3.1.5.20";
    const std::string withVlan = WriteSnapshot("vlan.jsonl");
    // Removes the VLAN after the snapshot is written.
    SetOnDevice(vlanStatus, "6");

    TConfigCompareForm form;
    form.EditFirst->setText(QString::fromStdString(withVlan));
    form.BT_CompareClick();
    ASSERT_EQ(form.ListView1->RowCount(), 1);
    EXPECT_EQ(form.Differences()[0].kind, snapshot::DiffKind::RowOnlyInFirst);
    // The window column shows the MIB viewer path for such a row.
    EXPECT_EQ(form.ListView1->Cell(0, 1), "MIB Viewer > 802.1Q VLAN");
    form.SetTicked(0, true);
    form.show();
    Render(form, "compare_vlan_ticked.png");
    boxes.Answer(VnMessageAnswer::Yes);
    form.BT_RestoreClick();
    Render(form, "compare_vlan_restored.png");
    const QString report = form.MemoReport->toPlainText();
    EXPECT_TRUE(report.contains("(create row): dot1qVlanStaticRowStatus " + QString::fromStdString(vlanStatus) +
                                " (instance 20): (no row) -> createAndGo"))
        << report.toStdString();
    ASSERT_EQ(s_sim->Sets().size(), 1u);
    const std::vector<std::string> sent = s_sim->Sets()[0];
    EXPECT_NE(std::find(sent.begin(), sent.end(), vlanStatus + "|2|4"), sent.end());
    // The same request also carries the VLAN's name from the snapshot.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "1.3.6.1.2.1.17.7.1.4.3.1.1.20|4|voice"), sent.end());
    EXPECT_TRUE(report.contains("SET 1: done")) << report.toStdString();
    // After the restore the VLAN exists again, so the list is empty.
    EXPECT_EQ(form.ListView1->RowCount(), 0) << "the VLAN is back";
}

// Two files can be compared but not restored, and a damaged file is named in the message.
TEST_F(SnapshotWindows, TwoFilesAreComparedWithoutRestoreAndABadFileIsNamed)
{
    vrqtest::SessionAt session(s_sim->sim.Port());
    // Snapshot a holds 30 and b holds 60; the device is set back to 30 afterwards.
    const std::string a = WriteSnapshot("a.jsonl");
    SetOnDevice(kSntpPoll, "60");
    const std::string b = WriteSnapshot("b.jsonl");
    SetOnDevice(kSntpPoll, "30");

    TConfigCompareForm form;
    form.EditFirst->setText(QString::fromStdString(a));
    form.RB_File->setChecked(true);
    form.EditSecond->setText(QString::fromStdString(b));
    form.BT_CompareClick();
    ASSERT_EQ(form.ListView1->RowCount(), 1);
    // The value columns are captioned First and Second instead of the snapshot and current
    // captions.
    EXPECT_EQ(form.ListView1->ColumnCaption(6), "First");
    EXPECT_EQ(form.ListView1->ColumnCaption(7), "Second");
    // The tick column is hidden by width 0, and both restore and Tick All are disabled.
    EXPECT_EQ(form.ListView1->ColumnWidth(0), 0) << "no restore column between two files";
    EXPECT_FALSE(form.BT_Restore->isEnabled());
    EXPECT_FALSE(form.BT_TickAll->isEnabled());
    // Ticking is ignored between two files.
    form.SetTicked(0, true);
    EXPECT_TRUE(form.Ticked().empty());

    // A file cut short: its message, and the list stays as it was.
    std::string bytes;
    {
        std::ifstream in(a, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string cut = dir.Path() + "/cut.jsonl";
    // Only the first third of a valid file, so it ends without its closing line.
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 3);
    form.EditFirst->setText(QString::fromStdString(cut));
    form.BT_CompareClick();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    // The message starts with the file's path, as ReadFile writes it.
    EXPECT_TRUE(boxes.Texts()[0].startsWith(QString::fromStdString(cut + ": the snapshot is cut short")))
        << boxes.Texts()[0].toStdString();
}

}  // namespace
