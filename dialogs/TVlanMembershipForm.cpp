/*
 * Runs the VLAN membership dialog. A table view over VlanGridModel shows a "before" state read
 * from the switch and an "after" state changed by clicks, keys and a context menu. Each
 * PlanChanged from the model rebuilds the read-only plan text from vlanplan::PlanSets, CheckPlan
 * and vlan::CurrentDifferences, and enables Apply only while there are SETs to send. Apply is
 * refused until m_read is set, which ReadFromSwitch does on success. Apply then offers to mend
 * fixable PVIDs, stops on refusals, asks about every other problem and the SET list, sends the
 * SETs, reads the switch back and reloads the grid. When set, the onStateRead and onVlanChosen
 * callbacks receive each state read and the current VLAN.
 */
#include "TVlanMembershipForm.h"

#include "VlanGridModel.h"
#include "VlanPlan.h"
#include "VlanSend.h"
#include "VnException.h"
#include "VnMessageBox.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <set>

using vlan::Member;

namespace {

// This one caption is used for the window title and for every message box the dialog shows.
QString Caption()
{
    return QString::fromLatin1(TVlanMembershipForm::kTitle);
}

// The small form of Add VLAN and Rename: a VID (fixed when renaming) and a name.
bool AskVlan(QWidget* parent, const QString& title, int& vid, QString& name, bool vidFixed)
{
    // The dialog is a stack object, so the layout, boxes and buttons parented to it go with it on
    // return. On Cancel, vid and name are left untouched. On OK, both are overwritten.
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto* form = new QFormLayout(&dialog);
    auto* vidBox = new QSpinBox(&dialog);
    vidBox->setObjectName(QStringLiteral("VidBox"));
    // QSpinBox clamps setValue to its range, so a vid outside kMinVid..kMaxVid is shown, and
    // returned, clamped.
    vidBox->setRange(vlan::kMinVid, vlan::kMaxVid);
    vidBox->setValue(vid);
    vidBox->setEnabled(!vidFixed);
    auto* nameBox = new QLineEdit(name, &dialog);
    nameBox->setObjectName(QStringLiteral("NameBox"));
    nameBox->setMaxLength(vlan::kNameLength);
    form->addRow(QStringLiteral("VLAN ID (1-4094)"), vidBox);
    form->addRow(QStringLiteral("Name"), nameBox);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return false;
    vid = vidBox->value();
    name = nameBox->text();
    return true;
}

}  // namespace

// The constructor reads nothing from the switch. The grid shows whatever the model starts with
// until Read is pressed.
TVlanMembershipForm::TVlanMembershipForm(QWidget* parent, const QString& address) : QDialog(parent)
{
    setObjectName(QStringLiteral("TVlanMembershipForm"));
    setWindowTitle(Caption() + QStringLiteral(" : ") + address);
    BuildWindow();
}

void TVlanMembershipForm::BuildWindow()
{
    // The model comes first because the view, its selection model and the PlanChanged connection
    // below all need it.
    m_model = new VlanGridModel(this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("VlanGrid"));
    m_grid->setModel(m_model);
    // Extended selection lets Shift and Ctrl clicks build multi-cell selections. The U, T, F and
    // Delete keys and the menu then act on all of those cells together.
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // AnyKeyPressed would open the editor on any key. eventFilter takes U, T, F, Delete,
    // Backspace, Space and other letters or digits on VLAN rows before the view sees them.
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setDefaultSectionSize(30);
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->verticalHeader()->setMinimumWidth(120);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_grid->installEventFilter(this);
    // The minimum width allows the 30-pixel section size for each of the kPortCount columns, plus
    // a fixed margin.
    m_grid->setMinimumSize(30 * vlan::kPortCount + 150, 200);
    connect(m_grid, &QTableView::clicked, this, &TVlanMembershipForm::CellClicked);
    connect(m_grid, &QTableView::customContextMenuRequested, this, &TVlanMembershipForm::GridMenu);
    // Following the current cell keeps onVlanChosen in step with keyboard moves as well as clicks.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TVlanMembershipForm::CurrentRowChanged);
    connect(m_model, &VlanGridModel::PlanChanged, this, &TVlanMembershipForm::UpdatePlan);
    connect(m_model, &VlanGridModel::modelReset, this, [this] {
        // The view's selection model survives a reset, its connections too.
        CurrentRowChanged();
    });

    auto* legend = new QLabel(
        QStringLiteral("U untagged member, T tagged member, F forbidden; click a cell to cycle, right-click for "
                       "more, keys U T F Delete. Yellow: changed, not yet applied. Red: the switch's current table "
                       "differs. Ports 25 and 26 (C) are the combo ports."),
        this);
    legend->setWordWrap(true);

    m_plan = new QPlainTextEdit(this);
    m_plan->setObjectName(QStringLiteral("PlanText"));
    m_plan->setReadOnly(true);
    m_plan->setMinimumHeight(130);
    m_plan->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    auto* buttons = new QHBoxLayout;
    // The buttons are not auto-default, so pressing Enter while editing the grid does not fire Add
    // or Apply.
    auto add = [&](const char* name, const QString& text, void (TVlanMembershipForm::*slot)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    add("BT_Add", QStringLiteral("Add VLAN..."), &TVlanMembershipForm::AddClick);
    add("BT_Rename", QStringLiteral("Rename..."), &TVlanMembershipForm::RenameClick);
    add("BT_Delete", QStringLiteral("Delete VLAN"), &TVlanMembershipForm::DeleteClick);
    buttons->addStretch(1);
    auto* read = new QPushButton(QStringLiteral("Read"), this);
    read->setObjectName(QStringLiteral("BT_Read"));
    read->setAutoDefault(false);
    // Read and Apply return bool, so they are wrapped in lambdas; the add helper only takes void
    // slots.
    connect(read, &QPushButton::clicked, this, [this] { ReadFromSwitch(); });
    buttons->addWidget(read);
    m_apply = new QPushButton(QStringLiteral("Apply..."), this);
    m_apply->setObjectName(QStringLiteral("BT_Apply"));
    m_apply->setAutoDefault(false);
    connect(m_apply, &QPushButton::clicked, this, [this] { Apply(); });
    buttons->addWidget(m_apply);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("BT_Close"));
    close->setAutoDefault(false);
    // Close just rejects the dialog. Any edits not yet applied are dropped unsent.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("StatusLine"));
    m_status->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 3);
    layout->addWidget(legend);
    layout->addWidget(new QLabel(QStringLiteral("Plan (sent only by Apply):"), this));
    layout->addWidget(m_plan, 2);
    layout->addLayout(buttons);
    layout->addWidget(m_status);
    resize(30 * vlan::kPortCount + 190, 560);
    // Running UpdatePlan once here fills the plan text and sets Apply's enabled state before any
    // Read.
    UpdatePlan();
}

QString TVlanMembershipForm::Status() const
{
    return m_status->text();
}

void TVlanMembershipForm::SetStatus(const QString& text)
{
    m_status->setText(text);
}

bool TVlanMembershipForm::ReadFromSwitch()
{
    try {
        const vlan::VlanState state = vlan::ReadVlanState();
        // Before and after both become the read state, so every pending edit in the grid is
        // discarded.
        m_model->SetState(state, state);
        m_read = true;
        SetStatus(QStringLiteral("Read %1 VLANs from the switch.").arg(state.vlans.size()));
        if (onStateRead) onStateRead(state);
        return true;
    } catch (const VnException& e) {
        // On failure, the model and m_read are left as they were.
        SetStatus(QStringLiteral("The VLANs could not be read: ") + QString::fromStdString(e.Message()));
        return false;
    }
}

void TVlanMembershipForm::UpdatePlan()
{
    const vlan::VlanState& before = m_model->Before();
    const vlan::VlanState& after = m_model->After();
    QString text;
    // The plan text has up to three parts: the SETs or "No changes.", the problems to mend, and
    // how the switch's current table differs from its static one.
    const std::vector<vlanplan::PlannedSet> sets = vlanplan::PlanSets(before, after);
    if (sets.empty())
        text += QStringLiteral("No changes.\n");
    else
        text += QString::fromStdString(vlanplan::ConfirmText(sets));
    const std::vector<vlanplan::Problem> problems = vlanplan::CheckPlan(before, after);
    if (!problems.empty())
        text += QStringLiteral("\nTo mend before Apply:\n") + QString::fromStdString(vlanplan::ProblemsText(problems)) +
                QLatin1Char('\n');
    // The differences depend only on the before state, not on the edits.
    const std::vector<std::string> differences = vlan::CurrentDifferences(before);
    if (!differences.empty()) {
        text += QStringLiteral("\nThe switch's current VLAN table differs from its static one:\n");
        for (const std::string& line : differences) text += QString::fromStdString(line) + QLatin1Char('\n');
    }
    m_plan->setPlainText(text);
    // Apply is enabled whenever there are SETs, even with problems listed. Apply checks them again
    // itself.
    m_apply->setEnabled(!sets.empty());
    // The current VLAN is reported again after each plan change, so a rename reaches onVlanChosen.
    CurrentRowChanged();
}

int TVlanMembershipForm::CurrentVlanRow() const
{
    const QModelIndex current = m_grid->currentIndex();
    // Gives -1 when there is no current cell or its row is not a VLAN row.
    return current.isValid() && m_model->IsVlanRow(current.row()) ? current.row() : -1;
}

void TVlanMembershipForm::CurrentRowChanged()
{
    if (!onVlanChosen) return;
    const int row = CurrentVlanRow();
    onVlanChosen(m_model->VlanOfRow(row));
}

void TVlanMembershipForm::CellClicked(const QModelIndex& index)
{
    // Shift and Ctrl clicks only extend the selection. A plain click on a VLAN row cycles that
    // cell.
    if (index.isValid() && m_model->IsVlanRow(index.row()) &&
        !(QGuiApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        m_model->Cycle(index.row(), index.column());
}

void TVlanMembershipForm::SetSelectedCells(Member m)
{
    std::set<std::pair<int, int>> cells;
    // The set drops duplicate cells and orders them by row, then column. With no selection, the
    // current cell alone is used.
    for (const QModelIndex& i : m_grid->selectionModel()->selectedIndexes()) cells.insert({i.row(), i.column()});
    if (cells.empty() && m_grid->currentIndex().isValid())
        cells.insert({m_grid->currentIndex().row(), m_grid->currentIndex().column()});
    for (const auto& [row, column] : cells) m_model->SetMember(row, column, m);
}

bool TVlanMembershipForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QModelIndex current = m_grid->currentIndex();
        const bool onVlan = current.isValid() && m_model->IsVlanRow(current.row());
        // Only unmodified keys on a VLAN row are handled here. Everything else goes on to the
        // view.
        if (onVlan && key->modifiers() == Qt::NoModifier) {
            switch (key->key()) {
            case Qt::Key_U: SetSelectedCells(Member::Untagged); return true;
            case Qt::Key_T: SetSelectedCells(Member::Tagged); return true;
            case Qt::Key_F: SetSelectedCells(Member::Forbidden); return true;
            case Qt::Key_Delete:
            case Qt::Key_Backspace: SetSelectedCells(Member::None); return true;
            case Qt::Key_Space: m_model->Cycle(current.row(), current.column()); return true;
            default:
                // Letters other than these do not open the PVID editor on a VLAN row.
                if (!key->text().isEmpty() && key->text().at(0).isLetterOrNumber()) return true;
                break;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TVlanMembershipForm::GridMenu(const QPoint& pos)
{
    const QModelIndex index = m_grid->indexAt(pos);
    if (!index.isValid()) return;
    // The menu has this dialog as parent but is held by unique_ptr, so it is deleted when exec
    // returns instead of piling up under the dialog.
    std::unique_ptr<QMenu> menu(BuildCellMenu(index));
    menu->exec(m_grid->viewport()->mapToGlobal(pos));
}

QMenu* TVlanMembershipForm::BuildCellMenu(const QModelIndex& index)
{
    auto* menu = new QMenu(this);
    const int row = index.row(), column = index.column();
    const int port = VlanGridModel::PortOfColumn(column);
    const struct {
        Member m;
        const char* text;
    } kinds[] = {{Member::Untagged, "Untagged (U)"},
                 {Member::Tagged, "Tagged (T)"},
                 {Member::Forbidden, "Forbidden (F)"},
                 {Member::None, "Not a member (Delete)"}};
    // A deleted row offers only the restore action.
    if (m_model->IsDeletedRow(row)) {
        menu->addAction(QStringLiteral("Keep VLAN %1 (take the deletion back)").arg(m_model->VidOfRow(row)), this,
                        [this, row] { m_model->RestoreVlan(row); });
        return menu;
    }
    if (m_model->IsVlanRow(row)) {
        // A right-click outside the selection first makes the clicked cell current. The menu
        // actions all go through SetSelectedCells.
        if (!m_grid->selectionModel()->isSelected(index)) m_grid->setCurrentIndex(index);
        for (const auto& k : kinds)
            menu->addAction(QString::fromLatin1(k.text), this, [this, m = k.m] { SetSelectedCells(m); });
        menu->addSeparator();
        QMenu* whole = menu->addMenu(QStringLiteral("Whole VLAN %1").arg(m_model->VidOfRow(row)));
        for (const auto& k : kinds)
            whole->addAction(QString::fromLatin1(k.text), this, [this, row, m = k.m] { m_model->SetRow(row, m); });
    }
    // The port submenu appears for every valid non-deleted row, including rows that are not VLAN
    // rows.
    QMenu* portMenu = menu->addMenu(QStringLiteral("Port %1 in every VLAN").arg(port));
    for (const auto& k : kinds)
        portMenu->addAction(QString::fromLatin1(k.text), this,
                            [this, column, m = k.m] { m_model->SetColumn(column, m); });
    return menu;
}

void TVlanMembershipForm::AddClick()
{
    // The suggestion is the first VID from 2 up that the grid lacks. For example, with VIDs 2 and
    // 3 present it starts at 4. It stops at kMaxVid even if that VID is taken, and AddVlan then
    // decides.
    int vid = 2;
    while (m_model->RowOfVid(vid) >= 0 && vid < vlan::kMaxVid) ++vid;
    QString name;
    if (!AskVlan(this, QStringLiteral("Add VLAN"), vid, name, false)) return;
    // A non-empty result is the refusal text to show. Nothing is added in that case.
    const QString refusal = m_model->AddVlan(vid, name);
    if (!refusal.isEmpty()) {
        ShowMessage(this, refusal, Caption(), VnMessageButtons::Ok, QMessageBox::Warning);
        return;
    }
    SelectVlan(vid);
}

void TVlanMembershipForm::RenameClick()
{
    const int row = CurrentVlanRow();
    if (row < 0) {
        ShowMessage(this, QStringLiteral("Choose the VLAN to rename first."), Caption());
        return;
    }
    int vid = m_model->VidOfRow(row);
    QString name = QString::fromStdString(m_model->VlanOfRow(row)->name);
    // The VID box is fixed, so only the name can change. row was checked above, so VlanOfRow is
    // used on a VLAN row.
    if (AskVlan(this, QStringLiteral("Rename VLAN"), vid, name, true)) m_model->RenameVlan(row, name);
}

void TVlanMembershipForm::DeleteClick()
{
    const int row = CurrentVlanRow();
    if (row < 0) {
        ShowMessage(this, QStringLiteral("Choose the VLAN to delete first."), Caption());
        return;
    }
    // The deletion stays in the grid until Apply, and the cell menu can take it back.
    m_model->DeleteVlan(row);
}

void TVlanMembershipForm::SelectPort(int port)
{
    // Ports are 1-based. Numbers outside 1..kPortCount are ignored.
    if (port < 1 || port > vlan::kPortCount) return;
    const int column = VlanGridModel::ColumnOfPort(port);
    m_grid->selectColumn(column);
    m_grid->scrollTo(m_model->index(0, column));
}

void TVlanMembershipForm::SelectVlan(int vid)
{
    const int row = m_model->RowOfVid(vid);
    if (row < 0) return;
    // The current index is set before the row selection, so the current row, and onVlanChosen,
    // point to the chosen VLAN.
    m_grid->setCurrentIndex(m_model->index(row, 0));
    m_grid->selectRow(row);
}

bool TVlanMembershipForm::Apply()
{
    using namespace vlanplan;
    // A plan against VLANs never read would create what the switch may have.
    if (!m_read) {
        ShowMessage(this, QStringLiteral("The VLANs have not been read from the switch: press Read first."), Caption(),
                    VnMessageButtons::Ok, QMessageBox::Warning);
        return false;
    }
    // after is a copy because FixPvids may replace it before sending.
    vlan::VlanState after = m_model->After();
    const vlan::VlanState before = m_model->Before();
    std::vector<Problem> problems = CheckPlan(before, after, AccessPort{DetectAccessPort()});

    // PVIDs that can be mended are offered; anything else stops here.
    const bool onlyFixable = Refuses(problems) && std::all_of(problems.begin(), problems.end(), [](const Problem& p) {
                                 return p.severity != Severity::Refusal;
                             });
    // For example, if the only refusing problems are Fixable PVIDs, they are listed and offered
    // for mending. One Refusal among them skips this and goes to the refusal message below.
    if (onlyFixable) {
        std::string fixable;
        for (const Problem& p : problems)
            if (p.severity == Severity::Fixable) fixable += p.message + "\n";
        const QString ask = QString::fromStdString(fixable) +
                            QStringLiteral("\nSet each of these PVIDs to the VLAN the port is an untagged member of?");
        if (ShowMessage(this, ask, Caption(), VnMessageButtons::YesNo, QMessageBox::Question) != VnMessageAnswer::Yes) {
            SetStatus(QStringLiteral("Nothing sent: the PVIDs were left as they are."));
            return false;
        }
        // The grid is reloaded with the mended state so it shows the new PVIDs. The plan is
        // checked again, since the mending may leave other problems.
        after = FixPvids(after);
        m_model->SetState(before, after);
        problems = CheckPlan(before, after, AccessPort{DetectAccessPort()});
    }
    if (Refuses(problems)) {
        std::string refusals;
        for (const Problem& p : problems)
            if (p.severity != Severity::Question) refusals += p.message + "\n";
        ShowMessage(this, QStringLiteral("The changes cannot be sent:\n\n") + QString::fromStdString(refusals),
                    Caption(), VnMessageButtons::Ok, QMessageBox::Warning);
        SetStatus(QStringLiteral("Nothing sent: the plan has problems to mend first."));
        return false;
    }
    // Each problem still listed needs its own Yes. The first No sends nothing.
    for (const Problem& p : problems) {
        if (ShowMessage(this, QString::fromStdString(p.message), Caption(), VnMessageButtons::YesNo,
                        QMessageBox::Warning) != VnMessageAnswer::Yes) {
            SetStatus(QStringLiteral("Nothing sent."));
            return false;
        }
    }

    const std::vector<PlannedSet> sets = PlanSets(before, after);
    // An empty plan counts as success, with nothing sent.
    if (sets.empty()) {
        SetStatus(QStringLiteral("No changes to send."));
        return true;
    }
    const QString confirm = QStringLiteral("These %1 SETs will go to the switch, in this order:\n\n").arg(sets.size()) +
                            QString::fromStdString(ConfirmText(sets)) + QStringLiteral("\nSend them?");
    if (ShowMessage(this, confirm, Caption(), VnMessageButtons::YesNo, QMessageBox::Question) != VnMessageAnswer::Yes) {
        SetStatus(QStringLiteral("Nothing sent."));
        return false;
    }

    const std::vector<SetOutcome> outcomes = SendSets(sets);
    const bool allTaken =
        std::all_of(outcomes.begin(), outcomes.end(), [](const SetOutcome& o) { return o.answer == SetAnswer::Taken; });
    // What the switch holds now; the edits it does not hold stay in the grid.
    std::string readBackError;
    // If reading back fails, the model is not reloaded, and every planned SET is reported as still
    // left.
    vlan::VlanState read = before;
    try {
        read = vlan::ReadVlanState();
    } catch (const VnException& e) {
        readBackError = e.Message();
    }
    if (readBackError.empty()) {
        // When every SET was taken, the read state becomes both before and after. Otherwise the
        // edits stay as after, so the untaken ones still show as changes.
        m_model->SetState(read, allTaken ? read : after);
        if (onStateRead) onStateRead(read);
    }
    const std::vector<PlannedSet> left = readBackError.empty() ? PlanSets(read, after) : sets;
    const std::string report = ReportText(sets, outcomes, left, readBackError);
    // Each refused or unanswered SET overwrites the status line, so only the last one stays
    // visible there. The full report lists them all.
    for (size_t i = 0; i < outcomes.size(); ++i) {
        if (outcomes[i].answer == SetAnswer::Refused)
            SetStatus(QStringLiteral("SET %1 refused: %2").arg(i + 1).arg(QString::fromStdString(outcomes[i].message)));
        if (outcomes[i].answer == SetAnswer::NoAnswer)
            SetStatus(QStringLiteral("SET %1 not answered in time: %2")
                          .arg(i + 1)
                          .arg(QString::fromStdString(outcomes[i].message)));
    }
    if (allTaken) SetStatus(QStringLiteral("%1 SETs sent and taken.").arg(sets.size()));
    ShowMessage(this, QString::fromStdString(report), Caption(), VnMessageButtons::Ok,
                allTaken ? QMessageBox::Information : QMessageBox::Warning);
    // The result is true only if every SET was taken, even when the read-back failed.
    return allTaken;
}
