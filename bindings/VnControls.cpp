#include "VnControls.h"

#include "VnListViewTools.h"
#include "VnPaintHold.h"
#include "VnRowFilterModel.h"
#include "VnRowModel.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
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
    for (int i = 0; i < n; ++i)
        grid->addWidget(m_buttons[static_cast<size_t>(i)], i % std::max(1, rows), i / std::max(1, rows));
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
    m_paintHold->beforeRelease = [this] { FlushRows(); };

    // A width that changes while the view is not setting it is the user's.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int) {
        if (m_sizing || column < 0) return;
        if (static_cast<size_t>(column) >= m_userSized.size()) m_userSized.resize(static_cast<size_t>(column) + 1);
        m_userSized[static_cast<size_t>(column)] = true;
    });
    m_fitTimer = new QTimer(this);
    m_fitTimer->setSingleShot(true);
    m_fitTimer->setInterval(kFitDelayMs);
    connect(m_fitTimer, &QTimer::timeout, this, &VnListView::FitTimerFired);
    connect(m_filter, &QAbstractItemModel::rowsInserted, this, [this] { ScheduleFit(); });
    connect(m_filter, &QAbstractItemModel::dataChanged, this, [this] { ScheduleFit(); });
    connect(m_filter, &QAbstractItemModel::modelReset, this, [this] { ScheduleFit(); });
    connect(m_filter, &QAbstractItemModel::layoutChanged, this, [this] { ScheduleFit(); });
}

void VnListView::ScheduleFit()
{
    // The fit's own flush of held rows: the fit measures them anyway.
    if (m_inFitTick) return;
    // Per row of a walk: a flag, not a restart of the timer.
    if (m_fitTimer->isActive()) {
        m_fitAgain = true;
        return;
    }
    m_fitAgain = false;
    m_fitInBurst = false;
    m_fitTimer->start();
}

void VnListView::FitTimerFired()
{
    // Measuring the cells lays their texts out: done on every tick of a
    // walk, it cost a third of the walk itself. The first tick of a burst
    // fits the rows in sight; later ticks only wait for the burst to end.
    const bool moreCame = m_fitAgain;
    m_fitAgain = false;
    if (!m_fitInBurst || !moreCame) {
        // A hidden view would measure every row instead of those in sight.
        m_inFitTick = true;
        if (isVisible())
            FitColumns();
        else
            m_fitWhenShown = true;
        m_inFitTick = false;
    }
    m_fitInBurst = moreCame;
    if (moreCame) m_fitTimer->start();
}

void VnListView::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    if (!m_fitWhenShown) return;
    m_fitWhenShown = false;
    ScheduleFit();
}

bool VnListView::ColumnSizedByUser(int column) const
{
    return column >= 0 && static_cast<size_t>(column) < m_userSized.size() && m_userSized[static_cast<size_t>(column)];
}

void VnListView::FitColumns()
{
    FlushRows();
    if (m_filter->rowCount() == 0) return;
    m_sizing = true;
    for (int column = 0; column < ColumnCount(); ++column) {
        if (isColumnHidden(column) || ColumnSizedByUser(column)) continue;
        // The cells shown now (QTableView measures the visible rows) and the
        // header; a little room so that nothing touches the grid.
        const int content = std::max(sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column)) + 4;
        const int wanted = std::min(content, kMaxFitWidth);
        if (wanted > columnWidth(column)) setColumnWidth(column, wanted);
    }
    m_sizing = false;
}

void VnListView::SetColumns(const std::vector<Column>& columns)
{
    QStringList captions;
    for (const Column& c : columns) captions << c.caption;
    m_lastSelected = -1;
    m_sizing = true;
    m_model->SetCaptions(captions);
    m_userSized.assign(columns.size(), false);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        const int width = columns[static_cast<size_t>(i)].width;
        setColumnWidth(i, width);
        setColumnHidden(i, width == 0);
    }
    m_sizing = false;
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
    // A held view paints nothing before the hold ends: its rows, too, go in
    // then, in one insertion (the release flushes them).
    m_model->AppendRow(cells, m_paintHold->Held());
    ScheduleFit();  // a held row is a change as well
}

void VnListView::AppendRow(std::span<const std::string_view> cells)
{
    m_paintHold->Hold();
    m_model->AppendRow(cells, m_paintHold->Held());
    ScheduleFit();
}

void VnListView::FlushRows() const
{
    m_model->FlushRows();
}

void VnListView::ClearRows()
{
    // Clearing the rows drops the selection; the deselect is reported first.
    clearSelection();
    m_model->Clear();
    m_lastSelected = -1;
    m_hiddenSelected = -1;
}

int VnListView::RowCount() const
{
    return m_model->Rows();
}

QString VnListView::Cell(int row, int column) const
{
    return m_model->Cell(row, column);
}

QStringList VnListView::Row(int row) const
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
    FlushRows();
    if (viewRow < 0 || viewRow >= m_filter->rowCount()) return -1;
    return m_filter->mapToSource(m_filter->index(viewRow, 0)).row();
}

int VnListView::ViewRow(int row) const
{
    FlushRows();
    if (row < 0 || row >= RowCount()) return -1;
    return m_filter->mapFromSource(m_model->index(row, 0)).row();
}

int VnListView::ShownRowCount() const
{
    FlushRows();
    return m_filter->rowCount();
}

void VnListView::SetFilterText(const QString& text)
{
    // The filter model re-lays its rows out in one step, which drops a
    // hidden selection without telling: deselect it first, so that
    // OnSelectItem hears of it. Without a current row the view has nothing
    // to move the selection to.
    FlushRows();
    int selected = SelectedRow();
    // A row hidden by an earlier filter, with nothing selected since, is
    // selected again once a filter shows it.
    const bool restore = selected < 0 && m_hiddenSelected >= 0;
    if (restore) selected = m_hiddenSelected;
    m_hiddenSelected = -1;
    if (selected >= 0 && !m_filter->AcceptsText(selected, text)) {
        if (!restore) clearSelection();
        m_hiddenSelected = selected;
        selected = -1;
    }
    selectionModel()->clearCurrentIndex();
    m_filter->SetFilterText(text);
    const int shown = ViewRow(selected);
    if (shown < 0) return;
    if (restore) {
        selectRow(shown);
        return;
    }
    // The filter's re-layout keeps the selection; the current row is set
    // again without touching it, so that the row stays highlighted.
    selectionModel()->setCurrentIndex(m_filter->index(shown, 0), QItemSelectionModel::NoUpdate);
    if (!selectionModel()->isRowSelected(shown, QModelIndex())) selectRow(shown);
}

QString VnListView::FilterText() const
{
    return m_filter->FilterText();
}

void VnListView::SelectRow(int row)
{
    m_hiddenSelected = -1;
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

// ---- secrets -------------------------------------------------------------------

namespace {
constexpr char kSecretToggleName[] = "showSecret";
}  // namespace

void MakeSecretEdit(QLineEdit* edit)
{
    if (!edit || SecretToggle(edit)) return;
    edit->setEchoMode(QLineEdit::Password);
    QAction* toggle =
        edit->addAction(edit->style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
    toggle->setObjectName(QLatin1String(kSecretToggleName));
    toggle->setCheckable(true);
    toggle->setToolTip(QStringLiteral("Show the text"));
    QObject::connect(toggle, &QAction::toggled, edit, [edit, toggle](bool shown) {
        edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
        toggle->setToolTip(shown ? QStringLiteral("Hide the text") : QStringLiteral("Show the text"));
    });
}

QAction* SecretToggle(QLineEdit* edit)
{
    return edit ? edit->findChild<QAction*>(QLatin1String(kSecretToggleName), Qt::FindDirectChildrenOnly) : nullptr;
}

// ---- VnStatusMemo ----------------------------------------------------------------

namespace {
constexpr int kErrorLineState = 1;  // the user state of a failure's block
// A page on automatic refresh writes a line every second: the memo keeps the
// newest lines only, so that it does not grow for as long as the window is
// open. The oldest line goes when a new one comes.
constexpr int kStatusMemoLines = 500;
}  // namespace

VnStatusMemo::VnStatusMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setMaximumBlockCount(kStatusMemoLines);
}

VnStatusMemo::~VnStatusMemo()
{
    if (m_pinnedBlock >= 0 && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void VnStatusMemo::AppendStatus(const QString& line, bool error)
{
    // The first line fills the empty block; every later one adds a block,
    // and a full memo drops its oldest: the pinned failure moves up a line,
    // or goes when it was the oldest.
    const int before = document()->isEmpty() ? 0 : blockCount();
    appendPlainText(line);
    const int dropped = before + 1 - blockCount();
    if (dropped > 0 && m_pinnedBlock >= 0) {
        m_pinnedBlock -= dropped;
        if (m_pinnedBlock < 0 && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
        m_pinnedBlock = std::max(m_pinnedBlock, -1);
    }
    QTextBlock block = document()->lastBlock();
    if (error) {
        QTextCursor cursor(block);
        cursor.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat format;
        format.setForeground(kErrorColour);
        cursor.mergeCharFormat(format);
        block.setUserState(kErrorLineState);
        if (m_pinnedBlock < 0 && QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
        m_pinnedBlock = block.blockNumber();
    } else {
        // The next line does not inherit the red of the line before.
        QTextCursor cursor(block);
        cursor.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat format;
        format.setForeground(palette().color(QPalette::Text));
        cursor.mergeCharFormat(format);
        block.setUserState(0);
    }
    KeepPinnedInSight();
}

QString VnStatusMemo::PinnedError() const
{
    if (m_pinnedBlock < 0) return {};
    return document()->findBlockByNumber(m_pinnedBlock).text();
}

bool VnStatusMemo::IsErrorLine(int block) const
{
    const QTextBlock b = document()->findBlockByNumber(block);
    return b.isValid() && b.userState() == kErrorLineState;
}

void VnStatusMemo::ReleaseError()
{
    if (m_pinnedBlock < 0) return;
    m_pinnedBlock = -1;
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void VnStatusMemo::KeepPinnedInSight()
{
    if (m_pinnedBlock < 0) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        return;
    }
    // The scroll bar counts layout lines: the pinned line's first line is
    // the sum of the lines of the blocks before it.
    int line = 0;
    for (QTextBlock b = document()->begin(); b.isValid() && b.blockNumber() < m_pinnedBlock; b = b.next())
        line += std::max(1, b.lineCount());
    verticalScrollBar()->setValue(std::min(line, verticalScrollBar()->maximum()));
}

void VnStatusMemo::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    KeepPinnedInSight();
}

bool VnStatusMemo::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress: ReleaseError(); break;
    default: break;
    }
    return QPlainTextEdit::eventFilter(watched, event);
}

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

VnShape::VnShape(VnShapeKind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    // A rectangle covers every pixel of the shape: a repaint of the shape
    // alone (an LED changing colour) need not repaint what lies beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent, kind != VnShapeKind::Ellipse);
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
    if (m_kind != VnShapeKind::Ellipse) {
        // Outline and fill in one colour cover the whole rectangle: a fill
        // gives the same pixels without stroking the outline.
        painter.fillRect(rect(), m_colour);
        return;
    }
    painter.setPen(m_colour);
    painter.setBrush(m_colour);
    painter.drawEllipse(rect().adjusted(0, 0, -1, -1));
}
