/*
 * Builds the Tools-menu actions that export a configuration snapshot of the session's switch to a
 * file, and that compare a snapshot with the live switch or with a second snapshot. Both paths
 * read the switch through TakeWithProgress, which drives snapshot::Take with a modal progress
 * dialog whose Cancel is checked between pages. Export writes the formatted snapshot and sends an
 * incomplete one to a partial path unless the user agrees to replace the file. TConfigCompareForm
 * keeps the first snapshot, the differences and one tick flag per difference, and list rows match
 * m_diffs by index. Ticking and restore work only after a comparison with the live switch; restore
 * plans SETs from the ticked differences, sends them after one confirmation, reports each answer
 * and then compares again.
 */
#include "ConfigSnapshotForms.h"

#include "SessionSettings.h"
#include "SnapshotCli.h"
#include "SnapshotRestore.h"
#include "SnapshotTake.h"
#include "VnAtomicFile.h"
#include "VnControls.h"
#include "VnRowModel.h"
#include "VnMessageBox.h"

#include "MenuCatalogue.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <set>

namespace configsnapshot {

namespace {

// A function-local static that stays empty until SetFileChooser stores a chooser. While it is
// empty, ChooseFile falls back to the Qt file dialogs.
FileChooser& Chooser()
{
    static FileChooser chooser;
    return chooser;
}

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

QString DeviceAddress()
{
    return Q(GlobalSessionSettings().device.address);
}

// Why a snapshot is incomplete, in one sentence.
QString IncompleteText(snapshot::Completeness completeness, const snapshot::Snapshot& s)
{
    switch (completeness) {
    case snapshot::Completeness::NoDeviceVariables:
        return QStringLiteral("The device answered, but with none of the switch's own variables.");
    case snapshot::Completeness::IdentityNotRead:
        return QStringLiteral("The system group could not be read: ") + Q(s.header.identityError) + '.';
    case snapshot::Completeness::PagesNotRead: return QStringLiteral("%1 pages could not be read.").arg(s.ErrorCount());
    case snapshot::Completeness::Complete: break;
    }
    return {};
}

QString PageText(const snapshot::Record& r)
{
    return Q(snapshot::MenuText(r.menu)) + (r.tab.empty() ? QString() : QStringLiteral(" [") + Q(r.tab) + ']');
}

}  // namespace

void SetFileChooser(FileChooser chooser)
{
    Chooser() = std::move(chooser);
}

QString ChooseFile(QWidget* parent, const QString& caption, const QString& suggested, bool save)
{
    // An installed chooser takes over completely, so neither the filter nor the Qt dialogs are
    // used while it is set.
    if (Chooser()) return Chooser()(parent, caption, suggested, save);
    const QString filter = QStringLiteral("Configuration snapshots (*.jsonl);;All files (*)");
    return save ? QFileDialog::getSaveFileName(parent, caption, suggested, filter)
                : QFileDialog::getOpenFileName(parent, caption, suggested, filter);
}

bool TakeWithProgress(QWidget* parent, snapshot::Snapshot& out)
{
    // The range starts as 0..1 and is replaced on every progress callback, because the number of
    // pages is only known once Take reports it.
    QProgressDialog progress(QStringLiteral("Reading the switch ") + DeviceAddress() + QStringLiteral("..."),
                             QStringLiteral("Cancel"), 0, 1, parent);
    progress.setWindowTitle(QStringLiteral("Configuration"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    // With auto-reset and auto-close off, reaching the maximum neither resets nor hides the dialog
    // while the last page is still being read. A minimum duration of 0 shows the dialog at once.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.setMinimumWidth(480);
    snapshot::TakeOptions options;
    // The callback sets the maximum to total and the value to done, names the next target when
    // there is one, and returns whether to go on. It returns false once Cancel has been clicked.
    options.progress = [&progress](int done, int total, const snapshot::Target* next) {
        progress.setMaximum(total);
        progress.setValue(done);
        if (next)
            progress.setLabelText(QStringLiteral("Reading ") + QString::fromStdString(snapshot::TargetText(*next)));
        // A click on Cancel is taken between two pages.
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    };
    snapshot::TakeResult result = snapshot::Take(options);
    // On cancel, out is left untouched and the caller stops.
    if (result.cancelled) return false;
    out = std::move(result.snapshot);
    return true;
}

void ExportConfiguration(QWidget* parent)
{
    // The suggested file name is the device address followed by .jsonl. An empty result means the
    // chooser was cancelled, and then the switch is never read.
    const QString file = ChooseFile(parent, kExportText, DeviceAddress() + QStringLiteral(".jsonl"), true);
    if (file.isEmpty()) return;
    snapshot::Snapshot s;
    if (!TakeWithProgress(parent, s)) return;
    // An incomplete snapshot does not replace the file unless the user says
    // so: it goes to FILE.partial beside it, as in the run without a window,
    // and the good copy stays as it was.
    QString written = file;
    const snapshot::Completeness completeness = snapshot::Assess(s);
    if (completeness != snapshot::Completeness::Complete) {
        const QString partial = Q(snapshot::PartialPath(file.toStdString()));
        const QString question = QStringLiteral(
                                     "%1\nReplace %2 with this incomplete snapshot?\n"
                                     "No writes it to %3 and leaves %2 as it was.")
                                     .arg(IncompleteText(completeness, s), file, partial);
        // Any answer other than Yes, including closing the box, switches the target to the partial
        // path.
        if (ShowMessage(parent, question, QString(), VnMessageButtons::YesNo, QMessageBox::Question) !=
            VnMessageAnswer::Yes)
            written = partial;
    }
    std::string error;
    // If the write fails, its error text is shown as a warning and the summary is skipped.
    if (!WriteFileAtomically(written.toStdString(), snapshot::Format(s), kOwnerOnlyFileMode, &error)) {
        ShowMessage(parent, Q(error), QString(), VnMessageButtons::Ok, QMessageBox::Warning);
        return;
    }
    // Seconds are printed with two decimals, so 3.456 becomes "3.46".
    QString text = QStringLiteral("%1 variables of %2 pages written to %3 in %4 s.")
                       .arg(s.VariableCount())
                       .arg(s.PageCount())
                       .arg(written)
                       .arg(s.header.seconds, 0, 'f', 2);
    if (written != file) text += QStringLiteral("\n%1 was left as it was.").arg(file);
    if (s.ErrorCount() > 0) {
        text += QStringLiteral("\n\n%1 pages could not be read:").arg(s.ErrorCount());
        int listed = 0;
        for (const snapshot::Record& r : s.records) {
            if (!r.Failed()) continue;
            // At most 20 failed pages are listed. For example, with 25 failures the first 20
            // appear, followed by a single "..." line.
            if (++listed > 20) {
                text += QStringLiteral("\n...");
                break;
            }
            text += '\n' + PageText(r) + QStringLiteral(": ") + Q(r.error);
        }
    }
    // The box is a warning whenever any page failed, even if the file was written.
    ShowMessage(parent, text, QString(), VnMessageButtons::Ok,
                s.ErrorCount() > 0 ? QMessageBox::Warning : QMessageBox::Information);
}

void CompareConfiguration(QWidget* parent)
{
    TConfigCompareForm form(parent);
    form.exec();
}

void AddItems(QMenu* tools, QWidget* parent)
{
    QAction* exportAction = tools->addAction(kExportText);
    exportAction->setObjectName(QStringLiteral("ExportConfiguration"));
    QObject::connect(exportAction, &QAction::triggered, parent, [parent] { ExportConfiguration(parent); });
    QAction* compareAction = tools->addAction(kCompareText);
    compareAction->setObjectName(QStringLiteral("CompareConfiguration"));
    QObject::connect(compareAction, &QAction::triggered, parent, [parent] { CompareConfiguration(parent); });
}

}  // namespace configsnapshot

// ---- the comparison window -------------------------------------------------------

using namespace configsnapshot;

namespace {

// These indexes address the cells built by RowCells. Their order must match the column order
// passed to SetColumns in the constructor and in FillList, and ColCount sizes the cell list.
enum Column { ColTick, ColWindow, ColPage, ColRow, ColVariable, ColKind, ColFirst, ColSecond, ColOid, ColCount };

const QString kTickMark = QStringLiteral("x");

}  // namespace

// The constructor lays out the choices grid, the difference list, the tick and restore buttons and
// the read-only report, then wires the buttons. It starts with every action button disabled.
TConfigCompareForm::TConfigCompareForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(kCaption + QStringLiteral(" : ") + QString::fromStdString(GlobalSessionSettings().device.address));
    auto* layout = new QVBoxLayout(this);

    auto* choices = new QGridLayout;
    EditFirst = new QLineEdit(this);
    EditFirst->setObjectName(QStringLiteral("EditFirst"));
    auto* browseFirst = new QPushButton(QStringLiteral("Browse..."), this);
    choices->addWidget(new QLabel(QStringLiteral("Snapshot:"), this), 0, 0);
    choices->addWidget(EditFirst, 0, 1, 1, 2);
    choices->addWidget(browseFirst, 0, 3);
    RB_Live = new QRadioButton(QStringLiteral("the switch now"), this);
    RB_File = new QRadioButton(QStringLiteral("another snapshot:"), this);
    RB_Live->setChecked(true);
    EditSecond = new QLineEdit(this);
    EditSecond->setObjectName(QStringLiteral("EditSecond"));
    auto* browseSecond = new QPushButton(QStringLiteral("Browse..."), this);
    choices->addWidget(new QLabel(QStringLiteral("Compare with:"), this), 1, 0);
    choices->addWidget(RB_Live, 1, 1);
    choices->addWidget(RB_File, 2, 1);
    choices->addWidget(EditSecond, 2, 2);
    choices->addWidget(browseSecond, 2, 3);
    BT_Compare = new QPushButton(QStringLiteral("Compare"), this);
    // The Compare button spans all three rows of the choices grid, in column 4.
    choices->addWidget(BT_Compare, 0, 4, 3, 1);
    choices->setColumnStretch(2, 1);
    layout->addLayout(choices);

    ListView1 = new VnListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->SetColumns({{QStringLiteral("Restore"), 55},
                           {QStringLiteral("Window"), 230},
                           {QStringLiteral("Page"), 60},
                           {QStringLiteral("Row"), 60},
                           {QStringLiteral("Variable"), 170},
                           {QStringLiteral("Difference"), 110},
                           {QStringLiteral("Snapshot"), 130},
                           {QStringLiteral("Now"), 130},
                           {QStringLiteral("OID"), 230}});
    // A double click on a row toggles its tick, just as the Tick / Untick button does.
    ListView1->OnDblClick = [this](QObject*) { BT_TickClick(); };
    // The list gets stretch 3 and the report stretch 2, so the list takes more of the extra
    // height.
    layout->addWidget(ListView1, 3);

    auto* buttons = new QHBoxLayout;
    BT_Tick = new QPushButton(QStringLiteral("Tick / Untick"), this);
    BT_TickAll = new QPushButton(QStringLiteral("Tick All Changed"), this);
    BT_UntickAll = new QPushButton(QStringLiteral("Untick All"), this);
    BT_Restore = new QPushButton(QStringLiteral("Restore Ticked..."), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    for (QPushButton* b : {BT_Tick, BT_TickAll, BT_UntickAll, BT_Restore}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    MemoReport = new QPlainTextEdit(this);
    MemoReport->setObjectName(QStringLiteral("MemoReport"));
    MemoReport->setReadOnly(true);
    MemoReport->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(MemoReport, 2);

    connect(browseFirst, &QPushButton::clicked, this, [this] {
        const QString f = ChooseFile(this, QStringLiteral("Snapshot"), EditFirst->text(), false);
        if (!f.isEmpty()) EditFirst->setText(f);
    });
    connect(browseSecond, &QPushButton::clicked, this, [this] {
        const QString f = ChooseFile(this, QStringLiteral("Second snapshot"), EditSecond->text(), false);
        if (f.isEmpty()) return;
        EditSecond->setText(f);
        // Picking a second file also selects "another snapshot", so the next Compare reads that
        // file instead of the switch.
        RB_File->setChecked(true);
    });
    connect(BT_Compare, &QPushButton::clicked, this, &TConfigCompareForm::BT_CompareClick);
    connect(BT_Tick, &QPushButton::clicked, this, &TConfigCompareForm::BT_TickClick);
    connect(BT_TickAll, &QPushButton::clicked, this, &TConfigCompareForm::BT_TickAllClick);
    connect(BT_UntickAll, &QPushButton::clicked, this, &TConfigCompareForm::BT_UntickAllClick);
    connect(BT_Restore, &QPushButton::clicked, this, &TConfigCompareForm::BT_RestoreClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    resize(1000, 620);
    // m_compared is still false here, so every action button starts disabled.
    UpdateButtons();
}

void TConfigCompareForm::Log(const QString& text)
{
    MemoReport->appendPlainText(text);
}

void TConfigCompareForm::BT_CompareClick()
{
    MemoReport->clear();
    Compare(false);
}

// With quiet false, the first snapshot is read again from EditFirst. With quiet true, the m_first
// already loaded is reused and the first file is not reread. The second side follows the radio
// button as it is now set. Any failed read returns false and leaves the previous differences and
// ticks in place.
bool TConfigCompareForm::Compare(bool quiet)
{
    std::string error;
    if (!quiet) {
        snapshot::Snapshot first;
        if (!snapshot::ReadFile(EditFirst->text().toStdString(), first, error)) {
            ShowMessage(this, Q(error), QString(), VnMessageButtons::Ok, QMessageBox::Warning);
            return false;
        }
        m_first = std::move(first);
    }
    snapshot::Snapshot second;
    const bool live = RB_Live->isChecked();
    if (live) {
        if (!TakeWithProgress(this, second)) return false;
    } else if (!snapshot::ReadFile(EditSecond->text().toStdString(), second, error)) {
        ShowMessage(this, Q(error), QString(), VnMessageButtons::Ok, QMessageBox::Warning);
        return false;
    }
    m_live = live;
    // The live header is kept only for a live comparison; otherwise it is reset to an empty
    // header. BT_RestoreClick compares it with the first snapshot's header before sending
    // anything.
    m_liveHeader = live ? second.header : snapshot::Header{};
    m_compared = true;
    m_diffs = snapshot::Compare(m_first, second);
    // Every new comparison clears all ticks, with one flag per difference.
    m_ticked.assign(m_diffs.size(), false);
    FillList();

    // Windows are counted as distinct menu texts. For example, 5 differences spread over 2 menus
    // report "5 differences in 2 windows".
    std::set<std::string> windows;
    for (const snapshot::Difference& d : m_diffs) windows.insert(snapshot::MenuText(d.menu));
    const snapshot::Header& a = m_first.header;
    Log(QStringLiteral("%1 differences in %2 windows between the snapshot of %3 taken %4 and %5.")
            .arg(m_diffs.size())
            .arg(windows.size())
            .arg(Q(a.address), Q(a.taken),
                 live ? QStringLiteral("the switch now")
                      : QStringLiteral("the snapshot of %1 taken %2")
                            .arg(Q(second.header.address), Q(second.header.taken))));
    UpdateButtons();
    return true;
}

// index must be below m_diffs.size(). m_ticked has the same length, because Compare assigns both
// together.
QStringList TConfigCompareForm::RowCells(size_t i) const
{
    const snapshot::Difference& d = m_diffs[i];
    QStringList cells(ColCount);
    cells[ColTick] = m_ticked[i] ? kTickMark : QString();
    cells[ColWindow] = Q(snapshot::MenuText(d.menu));
    // A named tab is shown by name; otherwise the page number is shown.
    cells[ColPage] = d.tab.empty() ? QString::number(d.page) : Q(d.tab);
    cells[ColRow] = Q(snapshot::RowText(d));
    cells[ColVariable] = Q(d.label);
    cells[ColKind] = QString::fromLatin1(snapshot::KindText(d.kind));
    cells[ColFirst] = Q(d.first);
    cells[ColSecond] = Q(d.second);
    cells[ColOid] = Q(d.oid);
    return cells;
}

void TConfigCompareForm::FillList()
{
    // When the comparison is not live, the Restore column gets width 0 and the value columns are
    // titled First and Second instead of Snapshot and Now.
    ListView1->SetColumns({{QStringLiteral("Restore"), m_live ? 55 : 0},
                           {QStringLiteral("Window"), 230},
                           {QStringLiteral("Page"), 60},
                           {QStringLiteral("Row"), 60},
                           {QStringLiteral("Variable"), 170},
                           {QStringLiteral("Difference"), 110},
                           {m_live ? QStringLiteral("Snapshot") : QStringLiteral("First"), 130},
                           {m_live ? QStringLiteral("Now") : QStringLiteral("Second"), 130},
                           {QStringLiteral("OID"), 230}});
    // Rows are appended in m_diffs order, which is why a list row number can index m_diffs and
    // m_ticked directly.
    for (size_t i = 0; i < m_diffs.size(); ++i) ListView1->AppendRow(RowCells(i));
}

void TConfigCompareForm::SetTicked(int row, bool ticked)
{
    // Ticking is ignored for comparisons that are not live and for rows outside m_diffs.
    if (!m_live || row < 0 || static_cast<size_t>(row) >= m_diffs.size()) return;
    m_ticked[static_cast<size_t>(row)] = ticked;
    // Only this row's cells are rebuilt, so the tick mark appears without refilling the list.
    ListView1->Model()->SetRow(row, RowCells(static_cast<size_t>(row)));
    UpdateButtons();
}

void TConfigCompareForm::BT_TickClick()
{
    const int row = ListView1->SelectedRow();
    // A negative row means nothing is selected, and then nothing happens.
    if (row >= 0) SetTicked(row, !m_ticked[static_cast<size_t>(row)]);
}

void TConfigCompareForm::BT_TickAllClick()
{
    for (size_t i = 0; i < m_diffs.size(); ++i)
        if (m_diffs[i].kind == snapshot::DiffKind::Changed && !m_ticked[i]) SetTicked(static_cast<int>(i), true);
}

void TConfigCompareForm::BT_UntickAllClick()
{
    for (size_t i = 0; i < m_diffs.size(); ++i)
        if (m_ticked[i]) SetTicked(static_cast<int>(i), false);
}

// Returns the indexes into m_diffs of the ticked rows, in ascending order.
std::vector<size_t> TConfigCompareForm::Ticked() const
{
    std::vector<size_t> out;
    for (size_t i = 0; i < m_ticked.size(); ++i)
        if (m_ticked[i]) out.push_back(i);
    return out;
}

void TConfigCompareForm::UpdateButtons()
{
    // Restore needs a comparison with the live switch plus at least one tick. The three tick
    // buttons need at least one difference.
    const bool restorable = m_compared && m_live;
    BT_Tick->setEnabled(restorable && !m_diffs.empty());
    BT_TickAll->setEnabled(restorable && !m_diffs.empty());
    BT_UntickAll->setEnabled(restorable && !m_diffs.empty());
    BT_Restore->setEnabled(restorable && !Ticked().empty());
}

void TConfigCompareForm::BT_RestoreClick()
{
    // The same rule as UpdateButtons: nothing happens unless the last comparison was live and at
    // least one row is ticked.
    if (!m_live) return;
    const std::vector<size_t> ticked = Ticked();
    if (ticked.empty()) return;
    const QString address = DeviceAddress();
    MemoReport->clear();

    // Values of another kind of device are not put on this one.
    const std::string refusal = snapshot::DeviceRefusal(m_first.header, m_liveHeader);
    if (!refusal.empty()) {
        Log(QStringLiteral("Restore refused: ") + Q(refusal) + QStringLiteral("."));
        ShowMessage(this, QStringLiteral("Restore refused: %1.\nNothing was sent.").arg(Q(refusal)), kCaption,
                    VnMessageButtons::Ok, QMessageBox::Warning);
        return;
    }

    // The plan splits the ticked differences into SET requests and skipped entries. Each skipped
    // entry's difference field indexes m_diffs.
    const snapshot::RestorePlan plan = snapshot::PlanRestore(m_first, m_diffs, ticked);
    Log(QStringLiteral("SETs to send to %1: %2").arg(address).arg(plan.sets.size()));
    for (size_t s = 0; s < plan.sets.size(); ++s) {
        Log(QStringLiteral("SET %1:").arg(s + 1));
        for (const std::string& line : snapshot::DescribeSet(plan.sets[s])) Log(QStringLiteral("    ") + Q(line));
    }
    if (!plan.skipped.empty()) {
        // The count of refused entries is shown next to the total skipped, since an entry can be
        // skipped without being refused.
        Log(QStringLiteral("Not sent: %1 (%2 refused)").arg(plan.skipped.size()).arg(plan.RefusedCount()));
        for (const snapshot::RestoreSkip& skip : plan.skipped) {
            const snapshot::Difference& d = m_diffs[skip.difference];
            QString what = Q(snapshot::MenuText(d.menu));
            if (!snapshot::RowText(d).empty()) what += QStringLiteral(" row ") + Q(snapshot::RowText(d));
            if (!d.label.empty()) what += QStringLiteral(": ") + Q(d.label);
            Log(QStringLiteral("    ") + what + QStringLiteral(" - ") + Q(skip.reason));
        }
    }
    // When no SET remains, the user is told and nothing is asked or sent.
    if (plan.sets.empty()) {
        ShowMessage(this,
                    QStringLiteral("None of the ticked differences can be put back by a SET; see the list below."),
                    kCaption);
        return;
    }
    QString question =
        QStringLiteral("Send the %1 SET requests listed below to %2?").arg(plan.sets.size()).arg(address);
    // Putting one switch's values on another of its kind is allowed, but never unawares.
    if (Q(m_first.header.address) != address)
        question += QStringLiteral("\nThe snapshot was taken of %1.").arg(Q(m_first.header.address));
    // The refused count is added to the question so the user confirms knowing some ticked values
    // will not be sent.
    if (plan.RefusedCount() > 0)
        question += QStringLiteral("\n%1 ticked values are refused and will not be sent.").arg(plan.RefusedCount());
    if (ShowMessage(this, question, kCaption, VnMessageButtons::YesNo, QMessageBox::Question) != VnMessageAnswer::Yes) {
        Log(QStringLiteral("Nothing was sent."));
        return;
    }

    // ExecuteRestore runs without processing events, so a wait cursor is shown for its duration
    // and removed afterwards.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<snapshot::SetOutcome> outcomes = snapshot::ExecuteRestore(plan);
    QApplication::restoreOverrideCursor();
    Log(QString());
    Log(QStringLiteral("Answers of %1:").arg(address));
    int done = 0;
    // Outcomes pair with plan.sets by position: outcome s answers SET s.
    for (size_t s = 0; s < outcomes.size(); ++s) {
        const snapshot::SetOutcome& o = outcomes[s];
        // Only outcomes marked Done count toward the final tally. A refusal also logs the device's
        // message and code.
        if (o.result == snapshot::SetResult::Done) ++done;
        QString line = QString::fromLatin1(snapshot::ResultText(o.result));
        if (o.result == snapshot::SetResult::Refused) line += QStringLiteral(": %1 (%2)").arg(Q(o.message)).arg(o.code);
        Log(QStringLiteral("SET %1: %2").arg(s + 1).arg(line));
        const snapshot::RestoreSet& set = plan.sets[s];
        // When reading back fails, the per-value lines for that SET are skipped and only the error
        // is logged.
        if (!o.readBackError.empty()) {
            Log(QStringLiteral("    read back failed: ") + Q(o.readBackError));
            continue;
        }
        // The loop stops at the shorter of the sent values and the read-back values, so a short
        // read-back list is never overrun.
        for (size_t v = 0; v < set.values.size() && v < o.readBack.size(); ++v)
            Log(QStringLiteral("    %1 is now %2 (sent: %3)")
                    .arg(Q(set.values[v].label), Q(o.readBack[v]), Q(set.values[v].value)));
    }
    Log(QStringLiteral("%1 of %2 SET requests done.").arg(done).arg(outcomes.size()));
    // The list shows the switch as it is now.
    if (Compare(true)) Log(QStringLiteral("The list shows the differences that remain."));
}
