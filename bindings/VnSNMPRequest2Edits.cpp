/*
 * Binds entries of the var list, each as a whole value or as a byte slice of a given part type, to
 * controls: edit boxes, combo boxes with an optional free-part edit, check boxes, radio groups,
 * labels, and groups of check boxes that stand for single bits. Each binding is recorded by
 * Append, which saves the handler of every control so that Unbind can put it back. Show and
 * WriteControls turn an entry's value text into control state, and ReadControls and
 * CollectFromControls turn control state back into value text, merging slices into the entry's
 * octets. When a list view is set, each row of a walk becomes a row of the view, and selecting a
 * row copies its cells into the var list and shows them. The overridden slots (BeforeRefresh,
 * ShowRow, CollectValues, AfterRefresh) tie this into the base binding's Refresh and Set cycle.
 */
#include "VnSNMPRequest2Edits.h"

#include "BoxCodec.h"
#include "TypedText.h"
#include "VnConstants.h"
#include "VnControls.h"
#include "VnEditConstraint.h"
#include "VnException.h"
#include "VnOptionControls.h"
#include "VnOptionList.h"
#include "VnPaintHold.h"
#include "VnValueCodec.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>

#include <optional>

namespace {

std::string Str(const QString& text)
{
    return text.toStdString();
}

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A check box without an option list can only stand for one of these types; WriteControls and
// ReadControls fail with VnErrBadPartialSyntax for any other part type.
bool IsBooleanPart(uint32_t type)
{
    return type == VnType::Boolean || type == VnType::SliceBool8 || type == VnType::SliceBool16;
}

// Marked noreturn, so the code after a Fail in the checks below is never reached with the failed
// condition.
[[noreturn]] void Fail(VnEngineError error)
{
    RaiseEngineError(error);
}

// Keeps only the VnEdit controls. Callers compare the count with the binding's control count, so a
// binding that mixes edits with other controls is caught as VnErrBadControlType.
std::vector<VnEdit*> EditsOf(const std::vector<QWidget*>& controls)
{
    std::vector<VnEdit*> edits;
    for (QWidget* w : controls)
        if (auto* e = qobject_cast<VnEdit*>(w)) edits.push_back(e);
    return edits;
}

}  // namespace

// The constraint object handles the format constraints and length limits of the bound edit boxes,
// and it lives as long as the binding.
VnSNMPRequest2Edits::VnSNMPRequest2Edits(QWidget* ownerWindow)
    : VnSNMPRequest2Controls(ownerWindow), m_constraints(std::make_unique<VnEditConstraint>(ownerWindow, true))
{
}

VnSNMPRequest2Edits::~VnSNMPRequest2Edits()
{
    // Puts back the list view's selection handler that SetListView replaced with OnSelectRow.
    if (m_listView) m_listView->OnSelectItem = m_savedSelect;
}

// ---- binding ------------------------------------------------------------------

VnSNMPRequest2Edits::ControlBinding& VnSNMPRequest2Edits::Append(int varIndex, int byteOffset, uint32_t partType,
                                                                 const VnOptionList* options,
                                                                 std::vector<QWidget*> controls)
{
    // savedHandlers is kept index-parallel to controls, with one entry per control and nullptr for
    // a control type that has no handler, so Unbind can pair each control with its handler by
    // position. The binding is held by unique_ptr, so the returned reference stays valid when
    // m_bindings grows.
    auto b = std::make_unique<ControlBinding>();
    b->varIndex = varIndex;
    b->byteOffset = byteOffset;
    b->partType = partType;
    b->options = options;
    b->controls = std::move(controls);
    for (QWidget* w : b->controls) {
        if (auto* e = qobject_cast<VnEdit*>(w))
            b->savedHandlers.push_back(e->OnChange);
        else if (auto* c = qobject_cast<VnComboBox*>(w))
            b->savedHandlers.push_back(c->OnChange);
        else if (auto* x = qobject_cast<VnCheckBox*>(w))
            b->savedHandlers.push_back(x->OnClick);
        else if (auto* r = qobject_cast<VnRadioGroup*>(w))
            b->savedHandlers.push_back(r->OnClick);
        else
            b->savedHandlers.push_back(nullptr);
    }
    m_bindings.push_back(std::move(b));
    return *m_bindings.back();
}

const VnOptionList* VnSNMPRequest2Edits::OptionsOf(const ControlBinding& b) const
{
    // Explicit options win. The entry's own options apply only when the binding covers the whole
    // value, because the text of a slice is not the entry's value.
    if (b.options) return b.options;
    return IsWholeValue(b) ? request.varList.Entry(b.varIndex).options : nullptr;
}

bool VnSNMPRequest2Edits::IsWholeValue(const ControlBinding& b) const
{
    // A binding is whole when it starts at byte 0 and has the entry's own type. The same type at
    // offset 4, or a different type at offset 0, counts as a part.
    return b.byteOffset == 0 && b.partType == request.varList.Entry(b.varIndex).type;
}

TypedField VnSNMPRequest2Edits::TypedFieldOf(const ControlBinding& b) const
{
    return TypedField{b.partType, request.varList.Entry(b.varIndex).label, OptionsOf(b), IsWholeValue(b)};
}

void VnSNMPRequest2Edits::Bind(int varIndex, QWidget* control)
{
    // Binds the whole value, so the entry's own options, if it has any, are used.
    BindControl(varIndex, 0, request.varList.Entry(varIndex).type, nullptr, control);
}

void VnSNMPRequest2Edits::BindControl(int varIndex, int byteOffset, uint32_t partType, const VnOptionList* options,
                                      QWidget* control)
{
    // A combo box takes the same road as BindComboBox: without options it
    // fails with -520, with them it is filled.
    if (auto* combo = qobject_cast<VnComboBox*>(control)) {
        BindComboBox(varIndex, byteOffset, partType, options, combo);
        return;
    }
    // Only radio groups need an option list at bind time, to be filled. Append receives the given
    // options rather than the effective ones, so OptionsOf works them out again on every show and
    // read.
    const VnSNMPVar& var = request.varList.Entry(varIndex);
    const bool whole = byteOffset == 0 && partType == var.type;
    const VnOptionList* effective = options ? options : (whole ? var.options : nullptr);
    if (auto* radio = qobject_cast<VnRadioGroup*>(control)) {
        if (!effective) Fail(VnErrNoOptionList);
        FillRadioGroup(*effective, radio);
    }
    Append(varIndex, byteOffset, partType, options, {control});
}

void VnSNMPRequest2Edits::BindComboBox(int varIndex, VnComboBox* combo, VnEdit* freePart)
{
    BindComboBox(varIndex, 0, request.varList.Entry(varIndex).type, nullptr, combo, freePart);
}

void VnSNMPRequest2Edits::BindComboBox(int varIndex, int byteOffset, uint32_t partType, const VnOptionList* options,
                                       VnComboBox* combo, VnEdit* freePart)
{
    const VnSNMPVar& var = request.varList.Entry(varIndex);
    const bool whole = byteOffset == 0 && partType == var.type;
    const VnOptionList* effective = options ? options : (whole ? var.options : nullptr);
    // A TextPrefixes list needs a free-part edit for the text that follows the chosen prefix.
    if (!effective) Fail(VnErrNoOptionList);
    if (effective->GetKind() == VnOptionList::TextPrefixes && !freePart) Fail(VnErrTooFewControls);
    // The box offers only its items; any text beyond an item goes into the free part.
    combo->setEditable(false);
    FillComboBox(*effective, combo);
    std::vector<QWidget*> controls{combo};
    if (freePart) controls.push_back(freePart);
    Append(varIndex, byteOffset, partType, options, std::move(controls));
}

void VnSNMPRequest2Edits::BindEdits(int varIndex, const std::string& format, const std::vector<VnEdit*>& edits)
{
    BindEdits(varIndex, 0, request.varList.Entry(varIndex).type, nullptr, format, edits);
}

void VnSNMPRequest2Edits::BindEdits(int varIndex, int byteOffset, uint32_t partType, const VnOptionList* options,
                                    const std::string& format, const std::vector<VnEdit*>& edits)
{
    // One edit box per "%" that starts a spec.
    size_t wanted = 0;
    // Counts the specs as "%" followed by one of s, h, i, u, f or n. For example, "%i.%i" wants 2
    // boxes. Boxes beyond that count are ignored.
    for (size_t i = 0; i + 1 < format.size(); ++i)
        if (format[i] == '%' && std::string_view("shiufn").find(format[i + 1]) != std::string_view::npos) ++wanted;
    if (edits.size() < wanted) Fail(VnErrTooFewControls);
    std::vector<VnEdit*> taken(edits.begin(), edits.begin() + static_cast<std::ptrdiff_t>(wanted));
    m_constraints->AddConstraints(format, taken);
    Append(varIndex, byteOffset, partType, options, std::vector<QWidget*>(taken.begin(), taken.end()));
}

void VnSNMPRequest2Edits::BindCheckBoxes(int varIndex, const std::string& bitList, const std::vector<QWidget*>& boxes)
{
    // bitList holds comma-separated bit numbers, one check box per bit; extra boxes are ignored.
    // The group is bound to the whole entry at offset 0.
    VnNumList bits(bitList, ',');
    if (static_cast<size_t>(bits.Count()) > boxes.size()) Fail(VnErrTooFewControls);
    std::vector<QWidget*> taken(boxes.begin(), boxes.begin() + bits.Count());
    ControlBinding& b = Append(varIndex, 0, request.varList.Entry(varIndex).type, nullptr, std::move(taken));
    b.checkBoxGroup = true;
    b.bitNumbers = bits.Values();
}

void VnSNMPRequest2Edits::Unbind(int varIndex)
{
    // Removes every binding of the entry, since one entry may have several, one per slice, and
    // gives each control back its saved handler.
    for (auto it = m_bindings.begin(); it != m_bindings.end();) {
        ControlBinding& b = **it;
        if (b.varIndex != varIndex) {
            ++it;
            continue;
        }
        for (size_t i = 0; i < b.controls.size(); ++i) {
            QWidget* w = b.controls[i];
            const auto& saved = b.savedHandlers[i];
            if (auto* e = qobject_cast<VnEdit*>(w)) {
                // A constrained box gets its own handlers back from the
                // constraint, which saved them before it took their place.
                if (m_constraints->EntryOf(e))
                    m_constraints->RemoveConstraint(e);
                else
                    e->OnChange = saved;
            } else if (auto* c = qobject_cast<VnComboBox*>(w)) {
                c->OnChange = saved;
            } else if (auto* x = qobject_cast<VnCheckBox*>(w)) {
                x->OnClick = saved;
            } else if (auto* r = qobject_cast<VnRadioGroup*>(w)) {
                r->OnClick = saved;
            }
        }
        it = m_bindings.erase(it);
    }
}

void VnSNMPRequest2Edits::SetConstraintOwner(QWidget* window)
{
    m_constraints->SetOwner(window);
}

void VnSNMPRequest2Edits::EnableControls(bool enable)
{
    for (const auto& b : m_bindings)
        for (QWidget* w : b->controls) w->setEnabled(enable);
}

// ---- showing values --------------------------------------------------------------

void VnSNMPRequest2Edits::ShowValues(int varIndex)
{
    // varIndex -1 shows every binding. Excluded entries are skipped, so their controls keep what
    // they show.
    for (const auto& b : m_bindings) {
        if (varIndex != -1 && b->varIndex != varIndex) continue;
        if (request.varList.Entry(b->varIndex).Has(VnFlag::Excluded)) continue;
        Show(*b);
    }
}

void VnSNMPRequest2Edits::Show(const ControlBinding& b)
{
    // The entry's label text becomes its value text first. For a part, the entry's octets are cut
    // at byteOffset, turned into text of the part type, and then into the part's option label if
    // it has one.
    const VnSNMPVar& var = request.varList.Entry(b.varIndex);
    std::string t = var.value;
    if (var.options) t = var.options->LabelToValue(t);
    std::string o;
    const bool whole = IsWholeValue(b);
    if (!whole || b.checkBoxGroup || b.controls.size() > 1) o = TextToSlice(var.type, t);
    if (!whole) {
        o = ExtractSlice(b.partType, o, static_cast<size_t>(b.byteOffset));
        t = SliceToText(b.partType, o);
    }
    if (const VnOptionList* options = OptionsOf(b)) t = options->ValueToLabel(t);
    WriteControls(b, t, o);
}

void VnSNMPRequest2Edits::WriteControls(const ControlBinding& b, const std::string& t, const std::string& o)
{
    const VnOptionList* options = OptionsOf(b);
    const QString text = Q(t);
    QWidget* first = b.controls.empty() ? nullptr : b.controls.front();
    // A device value is shown whole: length limits restrict typing only.
    auto ShowInEdit = [this](VnEdit* edit, const QString& s) { m_constraints->SetTextFromDevice(edit, s); };

    // Bit 0 is the most significant bit of byte 0: bit 9 tests byte 1 with mask 0x40. A bit beyond
    // the value's length fails instead of showing unchecked.
    if (b.checkBoxGroup) {
        for (size_t k = 0; k < b.controls.size(); ++k) {
            const int bit = b.bitNumbers[k];
            const size_t byte = static_cast<size_t>(bit / 8);
            if (bit < 0 || byte >= o.size()) Fail(VnErrPartialOutOfRange);
            const bool set = (static_cast<unsigned char>(o[byte]) & (0x80u >> (bit % 8))) != 0;
            if (auto* box = qobject_cast<QAbstractButton*>(b.controls[k])) box->setChecked(set);
        }
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(first)) {
        label->setText(text);
        return;
    }
    // With options, the box is checked when the selection index is above 0, so item 0 is the
    // unchecked state. Without options, only the text "true" checks it.
    if (auto* check = qobject_cast<QCheckBox*>(first)) {
        if (options) {
            check->setChecked(options->SelectionIndex(t) > 0);
        } else {
            if (!IsBooleanPart(b.partType)) Fail(VnErrBadPartialSyntax);
            check->setChecked(t == "true");
        }
        return;
    }
    // Without options, the item whose text matches exactly is selected, or no item (-1).
    if (auto* combo = qobject_cast<VnComboBox*>(first)) {
        if (options)
            SelectInComboBox(*options, combo, t);
        else
            combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
        const int index = combo->currentIndex();
        if (b.controls.size() > 1) {
            auto* freePart = qobject_cast<VnEdit*>(b.controls[1]);
            if (!freePart) Fail(VnErrBadControlType);
            size_t skip = index >= 0 ? static_cast<size_t>(combo->itemText(index).toStdString().size()) : 0;
            if (b.partType == VnType::ObjectId && index >= 0) ++skip;
            ShowInEdit(freePart, Q(skip < t.size() ? t.substr(skip) : std::string()));
        }
        return;
    }
    // Without options, a text that is not among the items gives indexOf -1, so no item stays
    // selected.
    if (auto* radio = qobject_cast<VnRadioGroup*>(first)) {
        if (options)
            SelectInRadioGroup(*options, radio, t);
        else
            radio->SetItemIndex(static_cast<int>(radio->Items().indexOf(text)));
        return;
    }
    // Every control of the binding must be an edit box.
    const std::vector<VnEdit*> edits = EditsOf(b.controls);
    if (edits.empty() || edits.size() != b.controls.size()) Fail(VnErrBadControlType);
    // Several boxes share the value by the part type's layout; "(NULL)"
    // leaves the boxes of the fixed layouts as they are.
    const std::optional<std::vector<std::string>> texts = SplitIntoBoxes(b.partType, t, edits.size());
    if (!texts) return;
    for (size_t i = 0; i < texts->size() && i < edits.size(); ++i) ShowInEdit(edits[i], Q((*texts)[i]));
}

// ---- collecting values -------------------------------------------------------

std::string VnSNMPRequest2Edits::ReadControls(const ControlBinding& b, std::string& octets, bool& octetsRead) const
{
    const VnOptionList* options = OptionsOf(b);
    QWidget* first = b.controls.empty() ? nullptr : b.controls.front();
    octetsRead = false;

    // The bits are returned as octets instead of text, with octetsRead true, and the octets are
    // built from zero up to the byte of the highest bit. With bits 0 and 9 checked, the result is
    // 0x80 0x40.
    if (b.checkBoxGroup) {
        octets.clear();
        for (size_t k = 0; k < b.controls.size(); ++k) {
            const int bit = b.bitNumbers[k];
            if (bit < 0) Fail(VnErrPartialOutOfRange);
            const size_t byte = static_cast<size_t>(bit / 8);
            if (octets.size() <= byte) octets.resize(byte + 1, '\0');
            const auto* box = qobject_cast<QAbstractButton*>(b.controls[k]);
            const unsigned char mask = static_cast<unsigned char>(0x80u >> (bit % 8));
            unsigned char value = static_cast<unsigned char>(octets[byte]);
            value = box && box->isChecked() ? (value | mask) : (value & ~mask);
            octets[byte] = static_cast<char>(value);
        }
        octetsRead = true;
        return {};
    }
    std::string m;
    if (auto* label = qobject_cast<QLabel*>(first)) {
        m = Str(label->text());
        if (options) m = options->LabelToValue(m);
        return m;
    }
    // Unchecked reads option 0 and checked reads option 1; a list with fewer options gives empty
    // text.
    if (auto* check = qobject_cast<QCheckBox*>(first)) {
        if (options) {
            const int index = check->isChecked() ? 1 : 0;
            return index < options->Count() ? options->ValueText(index) : std::string();
        }
        if (!IsBooleanPart(b.partType)) Fail(VnErrBadPartialSyntax);
        return check->isChecked() ? "true" : "false";
    }
    if (auto* combo = qobject_cast<VnComboBox*>(first)) {
        // With no item selected, the prefix is empty.
        m = combo->currentIndex() >= 0 ? Str(combo->currentText()) : std::string();
        if (b.controls.size() > 1) {
            auto* freePart = qobject_cast<VnEdit*>(b.controls[1]);
            if (!freePart) Fail(VnErrBadControlType);
            // Mirrors WriteControls: for an ObjectId, prefix and free part are joined by a dot.
            if (b.partType == VnType::ObjectId) m += ".";
            m += Str(freePart->text());
            if (options) m = options->LabelToValue(m);
            // The free part is typed: prefix and rest must make a value.
            const TypedTextDecision typed = CheckTypedText(TypedFieldOf(b), m);
            if (!typed.Sends()) throw VnInputRejected(request.varList.Entry(b.varIndex).label, typed.expects);
            return typed.value;
        }
        if (options) m = options->LabelToValue(m);
        return m;
    }
    if (auto* radio = qobject_cast<VnRadioGroup*>(first)) {
        // With no item chosen, VnErrBadPartialValue is raised and nothing is returned for the
        // variable.
        const int index = radio->ItemIndex();
        if (index < 0 || index >= radio->Items().size()) {
            // No item chosen: nothing can be sent for this variable.
            Fail(VnErrBadPartialValue);
        }
        m = Str(radio->Items()[index]);
        if (options) m = options->LabelToValue(m);
        return m;
    }
    const std::vector<VnEdit*> edits = EditsOf(b.controls);
    if (edits.empty() || edits.size() != b.controls.size()) Fail(VnErrBadControlType);
    // What a person typed must be a value of its type as a whole: the
    // codec's lenient reading would send "7x" as 7 and "10.1.2" as 0.0.0.0.
    std::vector<std::string> texts;
    texts.reserve(edits.size());
    for (const VnEdit* e : edits) texts.push_back(Str(e->text()));
    // The boxes are joined by the part type's layout and checked as typed text. A refusal names
    // the entry's label and what was expected.
    const TypedTextDecision typed = JoinBoxes(TypedFieldOf(b), texts);
    if (!typed.Sends()) throw VnInputRejected(request.varList.Entry(b.varIndex).label, typed.expects);
    // A single box is also checked against its constraint's range, which the typed-text check does
    // not cover.
    if (edits.size() == 1) {
        const QString outOfRange = m_constraints->OutOfRangeText(edits[0], edits[0]->text());
        if (!outOfRange.isEmpty()) throw VnInputRejected(request.varList.Entry(b.varIndex).label, Str(outOfRange));
    }
    m = typed.value;
    if (options) m = options->LabelToValue(m);
    return m;
}

// varIndex -1 collects every entry. Entries that cannot be set, or that have no binding, are left
// as they are.
void VnSNMPRequest2Edits::CollectFromControls(int varIndex)
{
    VnSNMPVarList& list = request.varList;
    for (int i = 0; i < list.Count(); ++i) {
        if (varIndex != -1 && i != varIndex) continue;
        if (!list.IsSettable(i)) continue;
        VnSNMPVar& var = list.Entry(i);
        std::string t = var.value;
        if (var.options) t = var.options->LabelToValue(t);
        std::string o;
        bool haveOctets = false;
        bool bound = false;
        for (const auto& b : m_bindings) {
            if (b->varIndex != i) continue;
            // Only the first binding of a display string clears it, so later slice bindings still
            // merge into what the earlier ones built.
            if (!bound && var.type == VnType::DisplayStr) {
                // A display string is built from its controls alone.
                t.clear();
                o.clear();
                haveOctets = true;
            }
            bound = true;
            if (!haveOctets) {
                o = TextToSlice(var.type, t);
                haveOctets = true;
            }
            std::string part;
            bool fromGroup = false;
            const std::string m = ReadControls(*b, part, fromGroup);
            // ReadControls returns text for every binding except a check-box group, so the text is
            // turned into octets of the part type here.
            if (!fromGroup) part = TextToSlice(b->partType, m);
            if (IsWholeValue(*b) && !b->checkBoxGroup) {
                // The controls hold the whole value: a shorter value is not
                // padded with the tail of the old one.
                o = part;
                continue;
            }
            // A part is spliced in at its offset, and the value grows zero-filled as needed: a
            // 2-byte part at offset 4 of a 3-byte value gives 6 bytes. A check-box group is
            // spliced at offset 0 over whole bytes, so bits of a covered byte that are not in its
            // list are written as 0.
            const size_t offset = static_cast<size_t>(b->byteOffset);
            if (o.size() < offset + part.size()) o.resize(offset + part.size(), '\0');
            o.replace(offset, part.size(), part);
        }
        if (!bound) continue;
        // The merged octets go back to text of the entry's type, then to its option label, which
        // is the form ShowValues reads.
        std::string value = SliceToText(var.type, o);
        if (var.options) value = var.options->ValueToLabel(value);
        var.value = value;
    }
}

// ---- list view -------------------------------------------------------------------

void VnSNMPRequest2Edits::SetListView(VnListView* listView, bool disable)
{
    // The previous view gets its own handler back before the new view's handler is saved and
    // replaced.
    if (m_listView) m_listView->OnSelectItem = m_savedSelect;
    m_listView = listView;
    disableUntilSelected = disable;
    if (!listView) return;
    m_savedSelect = listView->OnSelectItem;
    listView->OnSelectItem = [this](QObject* sender, int row, bool selected) { OnSelectRow(sender, row, selected); };
    BuildColumns();
}

void VnSNMPRequest2Edits::BuildColumns()
{
    if (!m_listView) return;
    const VnSNMPVarList& list = request.varList;
    const int wanted = list.VisibleColumnCount() + list.HiddenColumnCount();
    // Columns are built again only when the view has fewer than the list's visible plus hidden
    // columns, or the column map is empty.
    if (m_listView->ColumnCount() >= wanted && !m_columnVars.empty()) return;
    m_columnVars.clear();
    std::vector<VnListView::Column> columns;
    const QFontMetrics metrics = m_listView->horizontalHeader()->fontMetrics();
    // Hidden columns come first with width 0, then visible ones sized to their caption plus 16
    // pixels. m_columnVars maps each column to its entry index in this order.
    for (int i = 0; i < list.Count(); ++i) {
        if (!list.IsHiddenColumn(i)) continue;
        columns.push_back({Q(list.Entry(i).label), 0});
        m_columnVars.push_back(i);
    }
    for (int i = 0; i < list.Count(); ++i) {
        if (!list.IsVisibleColumn(i) || list.IsHiddenColumn(i)) continue;
        const QString caption = Q(list.Entry(i).label);
        columns.push_back({caption, metrics.horizontalAdvance(caption) + 16});
        m_columnVars.push_back(i);
    }
    m_listView->SetColumns(columns);
}

int VnSNMPRequest2Edits::ColumnVariable(int column) const
{
    if (column < 0 || column >= static_cast<int>(m_columnVars.size())) return -1;
    return m_columnVars[static_cast<size_t>(column)];
}

void VnSNMPRequest2Edits::AppendRow()
{
    if (!m_listView) return;
    // The value texts go to the list as they are: the list makes texts of
    // the cells it shows, not of every cell of every row.
    m_rowCells.clear();
    // One cell per column, in column order, holding the entry's current value text.
    for (int var : m_columnVars) m_rowCells.emplace_back(request.varList.Entry(var).value);
    m_listView->AppendRow(m_rowCells);
}

void VnSNMPRequest2Edits::ReadSelectedRow()
{
    if (!m_listView) return;
    const int row = m_listView->SelectedRow();
    if (row < 0) return;
    // Copies the selected row's cells back into the entries of the columns; entries that have no
    // column keep their values.
    for (size_t k = 0; k < m_columnVars.size(); ++k)
        request.varList.Entry(m_columnVars[k]).value = Str(m_listView->Cell(row, static_cast<int>(k)));
}

bool VnSNMPRequest2Edits::DeleteSelectedRow(int deleteStatusColumn, const std::string& deleteLabel)
{
    // Returns false, and sends nothing, when there is no view or no selected row.
    if (!m_listView || m_listView->SelectedRow() < 0) return false;
    VnSNMPVarList& list = request.varList;
    if (deleteStatusColumn < 0 || deleteStatusColumn >= list.Count()) Fail(VnErrPartialOutOfRange);
    std::vector<int32_t> flags;
    for (int i = 0; i < list.Count(); ++i) flags.push_back(list.Entry(i).flags);
    auto restore = [&] {
        for (int i = 0; i < list.Count(); ++i) list.Entry(i).flags = flags[static_cast<size_t>(i)];
    };
    // The walk's next row would land in the var list the index is read into.
    if (!StopWalk()) RaiseEngineError(VnErrUnknown);
    // Every entry from keyCount on, except the status column, is left out for this SET, so only
    // the keys and the status column are sent. The saved flags are put back on both the normal and
    // the exception path.
    for (int i = list.keyCount; i < list.Count(); ++i)
        if (i != deleteStatusColumn) list.Entry(i).flags |= VnFlag::Excluded;
    // The SET is blocking, so its outcome is known before the flags are restored. Set(false,
    // false) does not read the controls and does not refresh, because the values were placed
    // directly.
    const BlockingScope blocking = Blocking();
    try {
        ReadSelectedRow();  // the keys of the row come from its cells
        list.Entry(deleteStatusColumn).value = deleteLabel;
        Set(false, false, std::string());
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return true;
}

// ---- slots ---------------------------------------------------------------------

QStringList VnSNMPRequest2Edits::RowKey(int row) const
{
    QStringList key;
    const int keyCount = request.varList.keyCount;
    if (keyCount <= 0) return {QString::number(row)};
    for (size_t k = 0; k < m_columnVars.size(); ++k)
        if (m_columnVars[k] >= 0 && m_columnVars[k] < keyCount) key << m_listView->Cell(row, static_cast<int>(k));
    return key;
}

void VnSNMPRequest2Edits::BeforeRefresh()
{
    if (!m_listView) return;
    // The walk replaces every row: the selected row is found again by its
    // key columns once it has ended, and the list keeps its scroll position.
    const int selected = m_listView->SelectedRow();
    // m_keptScroll -1 means no position is kept; RestoreSelection resets it to -1.
    m_keptSelection = selected >= 0 ? RowKey(selected) : QStringList();
    m_keptScroll = m_listView->verticalScrollBar()->value();
    BuildColumns();
    m_listView->ClearRows();
}

void VnSNMPRequest2Edits::RestoreSelection()
{
    if (!m_listView) return;
    // The kept row is searched for only when the walk left nothing selected, and the first row
    // with an equal key is chosen. The scroll position is put back in any case.
    if (!m_keptSelection.isEmpty() && m_listView->SelectedRow() < 0) {
        for (int row = 0; row < m_listView->RowCount(); ++row) {
            if (RowKey(row) == m_keptSelection) {
                m_listView->SelectRow(row);
                break;
            }
        }
    }
    m_keptSelection.clear();
    if (m_keptScroll >= 0) m_listView->verticalScrollBar()->setValue(m_keptScroll);
    m_keptScroll = -1;
}

// Without a view, each row is written to the controls, so after a walk they show the last row.
void VnSNMPRequest2Edits::ShowRow()
{
    if (m_listView)
        AppendRow();
    else
        ShowValues(-1);
}

void VnSNMPRequest2Edits::CollectValues()
{
    // Values are cleared first, so what the SET sends comes only from the selected row's cells and
    // from the controls.
    for (int i = 0; i < request.varList.Count(); ++i) request.varList.Entry(i).value.clear();
    if (m_listView) ReadSelectedRow();
    CollectFromControls(-1);
}

void VnSNMPRequest2Edits::AfterRefresh()
{
    // The walk's last rows go into the view now and are painted when the
    // event loop next runs, not when the burst's hold would have ended.
    if (m_listView) ReleasePaintHolds(m_listView->window(), VnPaintHold::Paint::Later);
    // For a list of kind MVT_FMV with disableUntilSelected set, the controls stay disabled after a
    // walk until OnSelectRow enables them.
    if (m_listView && disableUntilSelected && request.varList.kind == VnKind::MVT_FMV) EnableControls(false);
    RestoreSelection();
}

void VnSNMPRequest2Edits::OnSelectRow(QObject* sender, int row, bool selected)
{
    // The view's previous handler runs first, for both selection and deselection.
    if (m_savedSelect) m_savedSelect(sender, row, selected);
    if (!selected) return;
    try {
        if (disableUntilSelected) EnableControls(true);
        ReadSelectedRow();
        ShowValues(-1);
    } catch (const VnException& e) {
        // An error here is reported as a Refresh failure instead of escaping the list view's
        // handler.
        ReportError(VnOperation::Refresh, e.Message());
    }
}
