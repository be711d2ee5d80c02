/*
 * Builds and runs the daylight-saving page over a blocking binding. The four start and end rows
 * each get a composite panel whose drop-down lists and edit boxes are bound to byte slices of that
 * row's octet string. The page's Refresh and Set Checked buttons are rewired to two-step versions
 * that handle the status row before the offset and the rule rows. Each step first excludes from
 * the var list every row it must not touch, because exclusions persist between operations.
 * ApplyMode shows only the rows of the mode in the status box and unticks the rest.
 */
#include "TSummerTimeForm.h"

#include "MibTables.h"
#include "TCtrlBtnPanel.h"
#include "TEditsPanel.h"
#include "TMsgPanel.h"
#include "TSNMPPanel.h"
#include "VnControls.h"
#include "VnException.h"
#include "VnMessageBox.h"
#include "VnSNMPRequest2Edits.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Status texts that select the repeating or annual rule. Any other status, or none, shows neither
// pair of rule rows.
const QString kRepeating = QStringLiteral("repeating");
const QString kAnnual = QStringLiteral("annual");

bool IsRepeatingRow(int row)
{
    return row == TSummerTimeRow::RepeatStart || row == TSummerTimeRow::RepeatEnd;
}

// Gives an empty text for a combo with no current item and for any widget that is neither a combo
// nor an edit box.
QString PartText(const QWidget* part)
{
    if (const auto* combo = qobject_cast<const VnComboBox*>(part))
        return combo->currentIndex() >= 0 ? combo->currentText() : QString();
    if (const auto* edit = qobject_cast<const VnEdit*>(part)) return edit->text();
    return {};
}

// The composite editor of a start or end row, in place of the row's edit
// box: its parts side by side over the panel's whole height, and a bold ":"
// between hour and minute. Its size hint is as high as its tallest part, so
// that the page gives the row room for the drop-down lists.
class TRuleRowPanel : public QFrame {
public:
    TRuleRowPanel(QWidget* parent, SummerRuleLayout layout) : QFrame(parent), m_layout(layout)
    {
        setFrameShape(QFrame::NoFrame);
        m_colon = new QLabel(QStringLiteral(":"), this);
        QFont bold = m_colon->font();
        bold.setBold(true);
        m_colon->setFont(bold);
        m_colon->adjustSize();
    }

    void SetParts(std::vector<QWidget*> parts)
    {
        m_parts = std::move(parts);
        Arrange();
    }

    // With no parts the hint height is 0. The width stays the panel's current width, so only the
    // height is hinted.
    QSize sizeHint() const override
    {
        int h = 0;
        for (const QWidget* part : m_parts) h = std::max(h, part->sizeHint().height());
        return {width(), h};
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QFrame::resizeEvent(event);
        Arrange();
    }

private:
    // Repeating (five parts, W the panel's width): three drop-down lists W/5
    // wide at 0, W/5 and 2W/5, then two edit boxes W/5 - 4 wide at 3W/5 + 4
    // and 4W/5 + 4. Annual (four parts): W/4 - 4 wide, an edit box at 0, a
    // drop-down list at W/4, edit boxes at 2W/4 + 4 and 3W/4 + 4.
    void Arrange()
    {
        // Example with W = 240, repeating: parts start at 0, 48, 96, 148 and 196; the last two are
        // 44 wide; the colon sits at 148 + 44 = 192, after the hour. Annual: parts 56 wide at 0,
        // 60, 124 and 184; the colon sits at 180.
        const int w = width();
        const int h = height();
        std::vector<QRect> places;
        int colonAfter = 0;
        if (m_layout == SummerRuleLayout::Repeating) {
            const int part = w / 5;
            places = {{0, 0, part, h},
                      {w / 5, 0, part, h},
                      {2 * w / 5, 0, part, h},
                      {3 * w / 5 + 4, 0, part - 4, h},
                      {4 * w / 5 + 4, 0, part - 4, h}};
            colonAfter = 3;
        } else {
            const int part = w / 4 - 4;
            places = {{0, 0, part, h}, {w / 4, 0, part, h}, {2 * w / 4 + 4, 0, part, h}, {3 * w / 4 + 4, 0, part, h}};
            colonAfter = 2;
        }
        // Extra parts, or missing ones, are left as they are.
        for (size_t i = 0; i < m_parts.size() && i < places.size(); ++i) m_parts[i]->setGeometry(places[i]);
        if (static_cast<size_t>(colonAfter) < places.size()) {
            m_colon->move(places[size_t(colonAfter)].right() + 1, 2);
            // Raised so that the colon is not hidden under a neighbouring part.
            m_colon->raise();
        }
    }

    SummerRuleLayout m_layout;
    QLabel* m_colon;
    std::vector<QWidget*> m_parts;
};

}  // namespace

TSummerTimeForm::TSummerTimeForm(QWidget* owner, const QString& deviceAddress) : TBindingDialog(owner)
{
    setObjectName(QStringLiteral("SummerTimeForm"));
    setWindowTitle(QStringLiteral("Summer Time"));

    // The page needs the binding at construction, so it must exist before any row is built.
    VnSNMPRequest2Edits& binding = MakeBinding(VnSNMPVarList(VnMib::SummerTime, VnKind::SVT_SV, 0), Mode::Blocking);
    m_page = new TSNMPEditorPanel(this, &binding);
    resize(m_page->size());
    m_page->FitHostForm(this);
    Edits()->SetEditorWidth(kEditorWidth);

    // Rows 2 to 5 are the composite rows; Status and Offset keep the page's own editors.
    for (int row = TSummerTimeRow::RepeatStart; row <= TSummerTimeRow::AnnualEnd; ++row) BuildRuleRow(row);

    // Refresh and Set Checked go in two steps; Check All, Clear Checks and
    // Close keep what the page does.
    TCtrlBtnPanel* buttons = m_page->Buttons();
    // Removes the page's own handlers for these two buttons, so that each click runs only the
    // two-step version.
    QObject::disconnect(buttons->refreshButton, &QPushButton::clicked, m_page, nullptr);
    QObject::disconnect(buttons->setCheckedButton, &QPushButton::clicked, m_page, nullptr);
    connect(buttons->refreshButton, &QPushButton::clicked, this, [this] { RefreshSummerTime(); });
    connect(buttons->setCheckedButton, &QPushButton::clicked, this, [this] { SetSummerTime(); });
    StatusBox()->OnChange = [this](QObject*) { ApplyMode(); };

    resize(m_page->size());
    // Until the first read, the status shows repeating, so the repeating rows are laid out when
    // the page is sized.
    Edits()->SetEditorText(TSummerTimeRow::Status, kRepeating);
    ApplyMode();
    Edits()->LayoutEditors(EditorLayout::OneColumn, true);
    m_page->SetContent(Edits());
    resize(m_page->size());
    setWindowTitle(QStringLiteral("Daylight Saving Time/Summer Time : ") + deviceAddress);
    // The first read happens inside the constructor and blocks it.
    RefreshSummerTime();
}

TSummerTimeForm::~TSummerTimeForm()
{
    FormClose();
}

void TSummerTimeForm::FormClose()
{
    Shutdown();
}

void TSummerTimeForm::ReleasingBinding()
{
    // Base-class hook: the page is detached from the binding before the binding goes, when the
    // page exists.
    if (m_page) m_page->DetachBinding();
}

void TSummerTimeForm::closeEvent(QCloseEvent* event)
{
    // Shuts the binding down before the window closes; the destructor runs the same path again.
    FormClose();
    QDialog::closeEvent(event);
}

TEditsPanel* TSummerTimeForm::Edits() const
{
    return m_page ? m_page->EditsPanel() : nullptr;
}

VnComboBox* TSummerTimeForm::StatusBox() const
{
    return Edits()->Row(TSummerTimeRow::Status).Combo();
}

VnComboBox* TSummerTimeForm::OffsetBox() const
{
    return Edits()->Row(TSummerTimeRow::Offset).Combo();
}

const TCtrlsList& TSummerTimeForm::RowControls(int row) const
{
    // Any row is clamped into 2..5 and mapped to index 0..3, so a non-composite row gets the
    // nearest composite row's controls.
    return m_rows[std::clamp(row, TSummerTimeRow::RepeatStart, TSummerTimeRow::AnnualEnd) -
                  TSummerTimeRow::RepeatStart];
}

QString TSummerTimeForm::StatusText() const
{
    if (!m_page) return {};
    // Returns the last non-empty line of the message memo, or an empty string when there is none.
    const QStringList lines = m_page->MsgPanel()->Memo()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last();
}

// ---- construction -------------------------------------------------------------

void TSummerTimeForm::BuildRuleRow(int row)
{
    using namespace VnMib;
    const bool repeating = IsRepeatingRow(row);
    // Drops the row's whole-value binding before its parts bind slices of the same variable.
    Binding()->Unbind(row);
    auto* panel = new TRuleRowPanel(this, repeating ? SummerRuleLayout::Repeating : SummerRuleLayout::Annual);
    Edits()->ReplaceEditor(row, panel);
    // Element 0 of the list is the panel, followed by the parts in screen order; PartTexts and
    // MarkEmptyRow skip element 0.
    TCtrlsList& list = m_rows[row - TSummerTimeRow::RepeatStart];
    list.push_back(panel);
    auto combo = [&] {
        auto* c = new VnComboBox(panel);
        // Each part carries its row number in its tag.
        c->tag = row;
        return c;
    };
    auto edit = [&] {
        auto* e = new VnEdit(panel);
        e->tag = row;
        return e;
    };
    if (repeating) {
        // Octets: week of the month, weekday (two octets), month, hour, minute.
        VnComboBox* month = combo();
        VnComboBox* week = combo();
        VnComboBox* weekday = combo();
        VnEdit* hour = edit();
        VnEdit* minute = edit();
        // The screen order (month, week, weekday, hour, minute) differs from the octet order. The
        // weekday takes two octets, 1 and 2, as one 16-bit slice.
        Binding()->BindComboBox(row, 3, VnType::SliceUInt8, &SummerTimeMonths, month);
        Binding()->BindComboBox(row, 0, VnType::SliceUInt8, &SummerTimeWeeks, week);
        Binding()->BindComboBox(row, 1, VnType::SliceUInt16b, &SummerTimeWeekdays, weekday);
        Binding()->BindEdits(row, 4, VnType::SliceUInt8, nullptr, "%i", {hour});
        Binding()->BindEdits(row, 5, VnType::SliceUInt8, nullptr, "%i", {minute});
        list.insert(list.end(), {month, week, weekday, hour, minute});
    } else {
        // Octets: day of the month, month, hour, minute.
        VnEdit* day = edit();
        VnComboBox* month = combo();
        VnEdit* hour = edit();
        VnEdit* minute = edit();
        Binding()->BindEdits(row, 0, VnType::SliceUInt8, nullptr, "%i", {day});
        Binding()->BindComboBox(row, 1, VnType::SliceUInt8, &SummerTimeMonths, month);
        Binding()->BindEdits(row, 2, VnType::SliceUInt8, nullptr, "%i", {hour});
        Binding()->BindEdits(row, 3, VnType::SliceUInt8, nullptr, "%i", {minute});
        list.insert(list.end(), {day, month, hour, minute});
    }
    // The parts are laid out without the panel itself, and the panel then takes the height of its
    // tallest part.
    panel->SetParts(std::vector<QWidget*>(list.begin() + 1, list.end()));
    panel->resize(panel->width(), panel->sizeHint().height());
}

// ---- modes and rows -----------------------------------------------------------

void TSummerTimeForm::ApplyMode()
{
    TEditsPanel* edits = Edits();
    if (!edits) return;
    VnComboBox* status = StatusBox();
    // With no status selected, the mode is empty and all four rule rows are hidden.
    const QString mode = status->currentIndex() >= 0 ? status->currentText() : QString();
    for (int row = TSummerTimeRow::RepeatStart; row <= TSummerTimeRow::AnnualEnd; ++row) {
        const bool shown = IsRepeatingRow(row) ? mode == kRepeating : mode == kAnnual;
        if (shown) {
            edits->ShowVariable(row);
        } else {
            edits->HideVariable(row);
            // A hidden row is also unticked, so Set Checked never sends a rule the status does not
            // select.
            edits->Row(row).tick->setChecked(false);
        }
    }
    edits->LayoutEditors(EditorLayout::OneColumn, false);
    edits->UpdateSetChecked();
}

QStringList TSummerTimeForm::PartTexts(int row) const
{
    QStringList texts;
    const TCtrlsList& list = RowControls(row);
    // Index 0 is the panel, so only the part texts are collected.
    for (size_t i = 1; i < list.size(); ++i) texts << PartText(list[i]);
    return texts;
}

void TSummerTimeForm::MarkEmptyRow(int row)
{
    const QStringList texts = PartTexts(row);
    const bool empty = std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.isEmpty(); });
    // A row with any empty part gets an empty holder text on its panel; a complete row gets "-".
    RowControls(row).front()->setProperty(TEditsPanel::kHolderText, empty ? QString() : QStringLiteral("-"));
}

void TSummerTimeForm::SetExcluded(int row, bool excluded)
{
    Binding()->SetLeftOut(row, excluded);
}

// ---- refresh ------------------------------------------------------------------

void TSummerTimeForm::RefreshStep()
{
    try {
        Binding()->Refresh();
    } catch (const VnException& e) {
        // Errors are reported instead of thrown, so the second refresh step still runs after the
        // first one fails.
        Binding()->ReportError(VnOperation::Refresh, e.Message());
    }
}

void TSummerTimeForm::RefreshSummerTime()
{
    if (!Binding()) return;
    // The status alone first: it decides which rule the device keeps.
    SetExcluded(TSummerTimeRow::Status, false);
    // First step: every row except Status is excluded, so only the status is read.
    for (int row = TSummerTimeRow::Offset; row <= TSummerTimeRow::AnnualEnd; ++row) SetExcluded(row, true);
    RefreshStep();
    ApplyMode();
    // Then the offset and the start and end of that rule.
    const QString mode = StatusBox()->currentText();
    SetExcluded(TSummerTimeRow::Offset, false);
    SetExcluded(TSummerTimeRow::RepeatStart, mode != kRepeating);
    SetExcluded(TSummerTimeRow::RepeatEnd, mode != kRepeating);
    SetExcluded(TSummerTimeRow::AnnualStart, mode != kAnnual);
    SetExcluded(TSummerTimeRow::AnnualEnd, mode != kAnnual);
    RefreshStep();
}

// ---- set ----------------------------------------------------------------------

void TSummerTimeForm::SetSummerTime()
{
    if (!Binding()) return;
    TEditsPanel* edits = Edits();
    // Every rule row is marked, including hidden ones.
    for (int row = TSummerTimeRow::RepeatStart; row <= TSummerTimeRow::AnnualEnd; ++row) MarkEmptyRow(row);

    VnComboBox* status = StatusBox();
    const QString mode = status->currentIndex() >= 0 ? status->currentText() : QString();
    auto ticked = [&](int row) { return edits->Row(row).tick->isChecked(); };
    // The offset always belongs to step two; a status other than repeating or annual adds no rule
    // rows.
    std::vector<int> secondStep{TSummerTimeRow::Offset};
    if (mode == kRepeating)
        secondStep.insert(secondStep.end(), {TSummerTimeRow::RepeatStart, TSummerTimeRow::RepeatEnd});
    if (mode == kAnnual) secondStep.insert(secondStep.end(), {TSummerTimeRow::AnnualStart, TSummerTimeRow::AnnualEnd});

    // Both steps are checked before the first is sent.
    std::vector<SummerTimeRowInput> inputs;
    const VnSNMPVarList& list = Binding()->VarList();
    // Only ticked rows become inputs. The status comes first, then step two's rows in order, so
    // one check covers both steps.
    auto addInput = [&](int row) {
        if (!ticked(row)) return;
        SummerTimeRowInput input;
        input.label = QString::fromStdString(list.Entry(row).label);
        // Rows from RepeatStart onward are the composite rule rows. The status and offset rows
        // give the text of their combo, or an empty string if nothing is selected.
        if (row >= TSummerTimeRow::RepeatStart) {
            input.rule = true;
            input.layout = IsRepeatingRow(row) ? SummerRuleLayout::Repeating : SummerRuleLayout::Annual;
            input.parts = PartTexts(row);
        } else {
            const VnComboBox* box = edits->Row(row).Combo();
            input.parts << (box && box->currentIndex() >= 0 ? box->currentText() : QString());
        }
        inputs.push_back(input);
    };
    addInput(TSummerTimeRow::Status);
    for (int row : secondStep) addInput(row);
    const SummerTimeVerdict verdict = CheckSummerTimeInput(inputs);
    if (!verdict.Sends()) {
        ShowMessage(this, verdict.message, verdict.caption);
        return;
    }

    // Step one: the status alone, in a SET of its own.
    SetExcluded(TSummerTimeRow::Status, false);
    for (int row = TSummerTimeRow::Offset; row <= TSummerTimeRow::AnnualEnd; ++row) SetExcluded(row, true);
    // An unticked status sends nothing in step one.
    if (ticked(TSummerTimeRow::Status)) edits->SetCheckedClick();
    // Returns here if the dialog was closed during step one's blocking SET and the binding is
    // gone.
    if (!Binding()) return;  // closed while the SET was outstanding

    // Step two: the offset and the start and end of the rule just chosen.
    for (int row = 0; row < TSummerTimeRow::Count; ++row) SetExcluded(row, true);
    for (int row : secondStep) SetExcluded(row, false);
    // Step two sends only when at least one of its rows is ticked.
    if (std::any_of(secondStep.begin(), secondStep.end(), ticked)) edits->SetCheckedClick();
}
