#include "VnControls.h"

#include "RowFilter.h"
#include "VnListViewTools.h"
#include "VnPaintHold.h"
#include "VnRowFilterModel.h"
#include "VnRowModel.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace {

// Runs `call` on the widget once control is back in the event loop, unless
// the widget is gone by then.
template <typename Call>
void PostTo(QWidget* widget, Call call)
{
    if (!widget) return;
    QPointer<QWidget> guard(widget);
    QTimer::singleShot(0, widget, [guard, call] {
        if (guard) call(guard.data());
    });
}

// The next widget after `from` in its window's tab order that can take the
// focus by Tab, or null.
QWidget* NextInTabOrder(QWidget* from)
{
    QWidget* window = from->window();
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w->window() != window) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window)) return w;
    }
    return nullptr;
}

}  // namespace

void PostFocusNext(QWidget* from)
{
    PostTo(from, [](QWidget* w) {
        if (QWidget* next = NextInTabOrder(w)) next->setFocus(Qt::TabFocusReason);
    });
}

void PostFocusTo(QWidget* widget)
{
    PostTo(widget, [](QWidget* w) { w->setFocus(Qt::OtherFocusReason); });
}

int FieldLeftForLabels(const QWidget* widget, std::span<const char* const> labels, int labelLeft, int gap,
                       int designedLeft)
{
    int widest = 0;
    for (const char* label : labels)
        widest = std::max(widest, widget->fontMetrics().horizontalAdvance(QString::fromLatin1(label)));
    return std::max(designedLeft, labelLeft + widest + gap);
}

// ---- VnEdit ---------------------------------------------------------------

VnEdit::VnEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange) {
            const VnNotify handler = OnChange;  // the handler may replace itself
            handler(this);
        }
    });
}

void VnEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    if (OnExit) {
        const VnNotify handler = OnExit;
        handler(this);
    }
}

// ---- VnComboBox -----------------------------------------------------------

VnComboBox::VnComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this] {
        if (OnChange) {
            const VnNotify handler = OnChange;
            handler(this);
        }
    });
}

void VnComboBox::SetItems(const QStringList& items)
{
    const QSignalBlocker block(this);
    clear();
    addItems(items);
    setCurrentIndex(-1);
}

QStringList VnComboBox::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i) items << itemText(i);
    return items;
}

// ---- VnCheckBox -----------------------------------------------------------

VnCheckBox::VnCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    connect(this, &QCheckBox::toggled, this, [this] {
        if (OnClick) {
            const VnNotify handler = OnClick;
            handler(this);
        }
    });
}

// ---- VnRadioGroup ---------------------------------------------------------

VnRadioGroup::VnRadioGroup(const QString& title, QWidget* parent)
    : QGroupBox(title, parent), m_group(new QButtonGroup(this))
{
    new QGridLayout(this);
    connect(m_group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (!checked || m_settingByCode || !OnClick) return;
        const VnNotify handler = OnClick;
        handler(this);
    });
}

void VnRadioGroup::SetItems(const QStringList& items)
{
    for (QRadioButton* button : m_buttons) {
        m_group->removeButton(button);
        delete button;
    }
    m_buttons.clear();
    m_items = items;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        m_group->addButton(button, i);
        m_buttons.push_back(button);
    }
    Arrange();
    SetItemIndex(-1);
}

int VnRadioGroup::ItemIndex() const
{
    return m_group->checkedId();
}

void VnRadioGroup::SetItemIndex(int index)
{
    m_settingByCode = true;
    if (index >= 0 && index < static_cast<int>(m_buttons.size())) {
        m_buttons[static_cast<size_t>(index)]->setChecked(true);
    } else if (QAbstractButton* checked = m_group->checkedButton()) {
        // An exclusive group never unchecks its last button by itself.
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
    m_settingByCode = false;
}

void VnRadioGroup::SetColumns(int columns)
{
    m_columns = std::max(1, columns);
    Arrange();
}

void VnRadioGroup::Arrange()
{
    auto* grid = static_cast<QGridLayout*>(layout());
    const int n = static_cast<int>(m_buttons.size());
    const int rows = (n + m_columns - 1) / m_columns;
    for (int i = 0; i < n; ++i) grid->addWidget(m_buttons[static_cast<size_t>(i)], i % std::max(1, rows), i / std::max(1, rows));
}

// ---- VnLabel --------------------------------------------------------------

VnLabel::VnLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

// ---- VnListView -----------------------------------------------------------

VnListView::VnListView(QWidget* parent)
    : QTableView(parent), m_model(new VnRowModel(this)), m_filter(new VnRowFilterModel(m_model, this))
{
    setModel(m_filter);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    // The selection stays drawn as selected when the list loses the focus.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const int now = SelectedRow();
        if (now == m_lastSelected) return;
        const int before = m_lastSelected;
        m_lastSelected = now;
        const VnSelectNotify handler = OnSelectItem;
        if (!handler) return;
        if (before >= 0) handler(this, before, false);
        if (now >= 0) handler(this, now, true);
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] {
        if (OnDblClick) {
            const VnNotify handler = OnDblClick;
            handler(this);
        }
    });
    m_tools = new VnListViewTools(this);
    // The whole view is held: its scroll bar changes with every row as well.
    m_paintHold = new VnPaintHold(this);
}

void VnListView::SetColumns(const std::vector<Column>& columns)
{
    QStringList captions;
    for (const Column& c : columns) captions << c.caption;
    m_lastSelected = -1;
    m_model->SetCaptions(captions);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        const int width = columns[static_cast<size_t>(i)].width;
        setColumnWidth(i, width);
        setColumnHidden(i, width == 0);
    }
}

int VnListView::ColumnCount() const
{
    return m_model->columnCount();
}

QString VnListView::ColumnCaption(int column) const
{
    return column >= 0 && column < m_model->Captions().size() ? m_model->Captions()[column] : QString();
}

void VnListView::AppendRow(const QStringList& cells)
{
    m_paintHold->Hold();
    m_model->AppendRow(cells);
}

void VnListView::ClearRows()
{
    // Clearing the rows drops the selection; the deselect is reported first.
    clearSelection();
    m_model->Clear();
    m_lastSelected = -1;
}

int VnListView::RowCount() const
{
    return m_model->Rows();
}

QString VnListView::Cell(int row, int column) const
{
    return m_model->Cell(row, column);
}

const QStringList& VnListView::Row(int row) const
{
    return m_model->Row(row);
}

int VnListView::SelectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : SourceRow(rows.first().row());
}

int VnListView::SourceRow(int viewRow) const
{
    if (viewRow < 0 || viewRow >= m_filter->rowCount()) return -1;
    return m_filter->mapToSource(m_filter->index(viewRow, 0)).row();
}

int VnListView::ViewRow(int row) const
{
    if (row < 0 || row >= RowCount()) return -1;
    return m_filter->mapFromSource(m_model->index(row, 0)).row();
}

int VnListView::ShownRowCount() const
{
    return m_filter->rowCount();
}

void VnListView::SetFilterText(const QString& text)
{
    // The filter model re-lays its rows out in one step, which drops a
    // hidden selection without telling: deselect it first, so that
    // OnSelectItem hears of it. Without a current row the view has nothing
    // to move the selection to.
    int selected = SelectedRow();
    if (selected >= 0 && !rowfilter::RowMatches(Row(selected), text)) {
        clearSelection();
        selected = -1;
    }
    selectionModel()->clearCurrentIndex();
    m_filter->SetFilterText(text);
    const int shown = ViewRow(selected);
    if (shown >= 0) selectionModel()->setCurrentIndex(m_filter->index(shown, 0), QItemSelectionModel::NoUpdate);
}

QString VnListView::FilterText() const
{
    return m_filter->FilterText();
}

void VnListView::SelectRow(int row)
{
    const int shown = ViewRow(row);
    if (shown < 0) {
        ClearSelection();
        return;
    }
    selectRow(shown);
}

void VnListView::ClearSelection()
{
    clearSelection();
}

// ---- VnStatusBar ----------------------------------------------------------

VnStatusBar::VnStatusBar(QWidget* parent) : QStatusBar(parent), m_simpleLabel(new QLabel(this))
{
    setSizeGripEnabled(false);
    addWidget(m_simpleLabel, 1);
}

int VnStatusBar::AddPanel(int width)
{
    if (m_simple) {
        m_simple = false;
        m_simpleLabel->hide();
    }
    auto* panel = new QLabel(this);
    panel->setFrameShape(QFrame::StyledPanel);
    if (width > 0) panel->setFixedWidth(width);
    addWidget(panel, width > 0 ? 0 : 1);
    m_panels.push_back(panel);
    return PanelCount() - 1;
}

QLabel* VnStatusBar::Panel(int index) const
{
    return index >= 0 && index < PanelCount() ? m_panels[static_cast<size_t>(index)] : nullptr;
}

void VnStatusBar::SetPanelText(int index, const QString& text)
{
    if (QLabel* panel = Panel(index)) panel->setText(text);
}

QString VnStatusBar::PanelText(int index) const
{
    QLabel* panel = Panel(index);
    return panel ? panel->text() : QString();
}

void VnStatusBar::SetSimpleText(const QString& text)
{
    m_simpleLabel->setText(text);
}

QString VnStatusBar::SimpleText() const
{
    return m_simpleLabel->text();
}

// ---- VnShape --------------------------------------------------------------

VnShape::VnShape(int kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    // A rectangle covers every pixel of the shape: a repaint of the shape
    // alone (an LED changing colour) need not repaint what lies beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent, kind == 0);
}

void VnShape::SetColour(const QColor& colour)
{
    if (colour == m_colour) return;
    m_colour = colour;
    update();
}

void VnShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_kind != 1) {
        // Outline and fill in one colour cover the whole rectangle: a fill
        // gives the same pixels without stroking the outline.
        painter.fillRect(rect(), m_colour);
        return;
    }
    painter.setPen(m_colour);
    painter.setBrush(m_colour);
    painter.drawEllipse(rect().adjusted(0, 0, -1, -1));
}
