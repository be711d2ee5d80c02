#pragma once
// The thin control layer under the bindings.
//
// The bindings save a control's own event handler, install theirs, run the
// saved one from inside theirs and give it back when they let go; a control's
// own handler may veto the binding's next automatic step by setting the
// control's tag to -1. Qt's signals cannot be saved and restored like that,
// so the controls the bindings drive carry exactly these handler slots and
// the tag; everything else about them is plain Qt.
//
// Rules the slots keep:
// - VnEdit::OnChange runs for every change of the text, typed or set by code.
// - VnEdit::OnExit runs when the focus leaves the box, except when the window
//   loses activation or a popup (menu, drop-down list) takes the focus: those
//   come back to the same box and are not exits.
// - VnComboBox::OnChange runs when the user picks an item, not when code
//   selects one; VnCheckBox::OnClick runs whenever the tick changes;
//   VnRadioGroup::OnClick when the selected item changes.
// - A combo box or radio group just filled has no selection (index -1).
// - VnListView::OnSelectItem(sender, row, selected) runs when a row becomes
//   selected (selected true) or stops being selected (false).
// A handler slot is a plain std::function: copy it to save it, assign it to
// install another, assign the copy back to restore.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStringList>
#include <QTableView>

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

class QAction;
class QButtonGroup;
class QRadioButton;
class QTimer;
class VnRowFilterModel;
class VnListViewTools;
class VnPaintHold;
class VnRowModel;

using VnNotify = std::function<void(QObject* sender)>;
using VnSelectNotify = std::function<void(QObject* sender, int row, bool selected)>;

// Moves the focus to the control after `from` in its window's tab order, once
// the current handler has returned (the request is posted).
void PostFocusNext(QWidget* from);
// Gives the focus back to `widget` once the current handler has returned.
void PostFocusTo(QWidget* widget);

// Where the fields of a label-and-field layout start: at `designedLeft`, or
// further right when the widest of `labels` (starting at `labelLeft`, in
// `widget`'s font, `gap` pixels before its field) needs the room. Fixed
// layouts drawn for a narrower font than the one in use then cut no label.
int FieldLeftForLabels(const QWidget* widget, std::span<const char* const> labels, int labelLeft, int gap,
                       int designedLeft);

// A one-line edit box.
class VnEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit VnEdit(QWidget* parent = nullptr);

    VnNotify OnChange;
    VnNotify OnExit;
    int tag = 0;

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

// A drop-down list (no free text unless a caller makes it editable).
class VnComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit VnComboBox(QWidget* parent = nullptr);

    // Replaces the items; afterwards nothing is selected (index -1).
    void SetItems(const QStringList& items);
    QStringList Items() const;

    VnNotify OnChange;
    int tag = 0;
};

// A single check box.
class VnCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit VnCheckBox(const QString& text = QString(), QWidget* parent = nullptr);

    VnNotify OnClick;
    int tag = 0;
};

// A framed group of radio buttons, one per item, with a state where none is
// selected.
class VnRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit VnRadioGroup(const QString& title = QString(), QWidget* parent = nullptr);

    // Replaces the items; afterwards nothing is selected (index -1).
    void SetItems(const QStringList& items);
    const QStringList& Items() const { return m_items; }
    int ItemIndex() const;
    // -1 clears the selection; an index out of range does too.
    void SetItemIndex(int index);
    // Buttons are placed in this many columns (1 by default).
    void SetColumns(int columns);

    VnNotify OnClick;
    int tag = 0;

private:
    void Arrange();

    QStringList m_items;
    QButtonGroup* m_group;
    std::vector<QRadioButton*> m_buttons;
    int m_columns = 1;
    bool m_settingByCode = false;
};

// A static text.
class VnLabel : public QLabel {
    Q_OBJECT
public:
    explicit VnLabel(const QString& text = QString(), QWidget* parent = nullptr);
    int tag = 0;
};

// A report-style list: columns with captions and widths over a table model
// of row texts. Read-only, whole-row single selection, the selection kept
// visible without focus, grid lines, rows of one height.
// The view shows the row model through a filter (VnRowFilterModel): rows
// are numbered as in the row model everywhere in this class (Cell, Row,
// SelectedRow, SelectRow); SourceRow and ViewRow convert the view's own
// row numbers. Its context menu, copy, export and filter box live in
// Tools() (VnListViewTools.h).
// Rows that arrive one after another (a walk appends a row per reply) are
// painted together (VnPaintHold.h): PaintHold() tells whether some wait.
class VnListView : public QTableView {
    Q_OBJECT
public:
    explicit VnListView(QWidget* parent = nullptr);

    struct Column {
        QString caption;
        int width = 0;
    };
    void SetColumns(const std::vector<Column>& columns);
    int ColumnCount() const;
    QString ColumnCaption(int column) const;
    int ColumnWidth(int column) const { return columnWidth(column); }

    // Rows: the first cell is the row's caption, the others its sub-items.
    // While the view is held from painting (a burst of rows, see PaintHold),
    // the rows come into the view together when the hold ends: RowCount,
    // Cell and Row count them at once, and so do the calls below that take
    // or give the view's rows (they bring the held rows in first).
    void AppendRow(const QStringList& cells);
    // The same with the cells as UTF-8 texts (a walk's values as they came).
    void AppendRow(std::span<const std::string_view> cells);
    // Brings the rows held back into the view now.
    void FlushRows() const;
    void ClearRows();
    int RowCount() const;
    // The text of a cell; empty outside the row or column range.
    QString Cell(int row, int column) const;
    // The cells of a row; empty outside the range.
    QStringList Row(int row) const;

    // The selected row, or -1.
    int SelectedRow() const;
    void SelectRow(int row);
    void ClearSelection();

    VnRowModel* Model() const { return m_model; }
    VnRowFilterModel* FilterModel() const { return m_filter; }
    VnListViewTools* Tools() const { return m_tools; }
    // The model row shown as the view's row `viewRow`, or -1.
    int SourceRow(int viewRow) const;
    // The view's row that shows model row `row`, or -1 (filtered out).
    int ViewRow(int row) const;
    // The rows the filter lets through.
    int ShownRowCount() const;
    // Shows only the rows that hold `text` in a cell (RowFilter.h); empty
    // shows every row. A selected row that the filter hides is deselected,
    // and no other row is selected in its place; when a later filter shows
    // it again and no row was selected meanwhile, it is selected again. A
    // selected row the filter keeps stays selected.
    void SetFilterText(const QString& text);
    QString FilterText() const;

    VnSelectNotify OnSelectItem;
    VnNotify OnDblClick;
    int tag = 0;

    VnPaintHold* PaintHold() const { return m_paintHold; }

    // Columns fit their content: once rows have come (and again when cells
    // change, a rate note included), every shown column that the user has
    // not resized grows to the width its header and shown cells need, up to
    // kMaxFitWidth; it never shrinks below the width it was given. A column
    // the user resized keeps the user's width until SetColumns. The fit runs
    // kFitDelayMs after the change that asks for it; while changes keep
    // coming (the rows of a walk), once early for the rows in sight and once
    // more when they have stopped, never in between. A view that is not
    // visible then fits when it is shown.
    static constexpr int kMaxFitWidth = 320;
    static constexpr int kFitDelayMs = 30;
    void FitColumns();
    bool ColumnSizedByUser(int column) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ScheduleFit();
    void FitTimerFired();

    VnRowModel* m_model;
    VnRowFilterModel* m_filter;
    VnListViewTools* m_tools = nullptr;
    VnPaintHold* m_paintHold = nullptr;
    int m_lastSelected = -1;
    // The selected row a filter hid (deselected); -1 when none, or once
    // another row was selected or the rows were cleared.
    int m_hiddenSelected = -1;
    std::vector<bool> m_userSized;
    bool m_sizing = false;  // the view itself is setting widths
    QTimer* m_fitTimer = nullptr;
    bool m_fitAgain = false;      // a change came while the fit timer ran
    bool m_fitInBurst = false;    // the early fit of this burst has run
    bool m_fitWhenShown = false;  // a fit came due while the view was hidden
    bool m_inFitTick = false;     // the fit timer's handler is fitting
};

// Makes an edit box of a secret (a password, a key, a pass phrase) echo
// dots, with an eye button at its end that shows and hides the text.
void MakeSecretEdit(QLineEdit* edit);
// The eye button MakeSecretEdit added, or null.
QAction* SecretToggle(QLineEdit* edit);

// A read-only memo of status lines. A failure's line shows in red, and the
// last failure stays in sight until the user next presses a key or a mouse
// button: the memo keeps it as its first visible line while later lines
// (the re-read after a refused write) come in below it, so a success that
// follows a failure cannot push the failure out of a two-line memo.
class VnStatusMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    static inline const QColor kErrorColour = QColor(192, 0, 0);

    explicit VnStatusMemo(QWidget* parent = nullptr);
    ~VnStatusMemo() override;

    void AppendStatus(const QString& line, bool error);
    // The failure kept in sight, or the empty text.
    QString PinnedError() const;
    // Whether line `block` (from 0) was written as a failure.
    bool IsErrorLine(int block) const;
    // Lets the memo follow its newest line again.
    void ReleaseError();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void KeepPinnedInSight();

    int m_pinnedBlock = -1;
};

// A status bar that shows either one simple text across its width or a row
// of panels (labels). Panel texts are permanent: hovering a menu does not
// clear them.
class VnStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit VnStatusBar(QWidget* parent = nullptr);

    // Adds a panel of the given width (0: stretches) and returns its index.
    int AddPanel(int width = 0);
    int PanelCount() const { return static_cast<int>(m_panels.size()); }
    QLabel* Panel(int index) const;
    void SetPanelText(int index, const QString& text);
    QString PanelText(int index) const;

    // The single text shown instead of the panels.
    void SetSimpleText(const QString& text);
    QString SimpleText() const;
    bool SimplePanel() const { return m_simple; }

private:
    QLabel* m_simpleLabel;
    std::vector<QLabel*> m_panels;
    bool m_simple = true;
};

enum class VnShapeKind : uint8_t { Rectangle, Ellipse };

// A filled rectangle or ellipse whose fill and outline take one colour: the
// LEDs of the front panel.
class VnShape : public QWidget {
    Q_OBJECT
public:
    explicit VnShape(VnShapeKind kind = VnShapeKind::Rectangle, QWidget* parent = nullptr);

    void SetColour(const QColor& colour);
    QColor Colour() const { return m_colour; }
    VnShapeKind Kind() const { return m_kind; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VnShapeKind m_kind;
    QColor m_colour = Qt::black;
};
