#pragma once
// The editor grid of a page: one row per variable of the binding's var list,
// each a tick box, the variable's label and an editor (edit box or
// drop-down list), in a scroll box. The tick boxes choose what Set Checked
// sends; rows of variables that cannot be set are disabled (no tick box,
// read-only editor, button-face background).
//
// Layout (pixels): one column (mode 2) puts the first editor's top at 20 and
// each further editor 5 below the one above (editors lower than 20 are made
// 21 high), tick boxes at left 20, labels 5 right of them, and the editors
// in one column 5 right of the widest label; tick box and label are centred
// on their editor. One line (mode 1) puts all rows side by side at top 20.
// A resize makes the grid 40 larger than the rightmost and lowest editor.

#include <QColor>
#include <QFrame>
#include <QString>

#include <cstdint>

#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QScrollArea;
class TCtrlBtnPanel;
class VnComboBox;
class VnEdit;
class VnSNMPRequest2Edits;
struct TRowRule;

// What a row's editor is.
enum class EditorRowKind : uint8_t {
    None,            // no editor yet
    ReadOnlyText,    // read-only without options: edit box
    SettableText,    // settable without options: edit box
    SettableChoice,  // settable with options: drop-down list
    ReadOnlyChoice,  // read-only with options: edit box showing the label
    Holder,          // a widget put in place of the editor (ReplaceEditor),
                     // whose "text" property stands for its text
};

// How the rows are laid out.
enum class EditorLayout : uint8_t {
    OneLine,    // every row side by side on one line
    OneColumn,  // one row under the other
};

struct EditorRow {
    EditorRowKind kind = EditorRowKind::None;
    // An edit box of free text (a port picker or an input format can go on it).
    bool IsTextEdit() const { return kind == EditorRowKind::ReadOnlyText || kind == EditorRowKind::SettableText; }
    std::string format = "%s";
    QWidget* editor = nullptr;  // VnEdit, VnComboBox or a holder
    QCheckBox* tick = nullptr;
    QLabel* label = nullptr;
    int boxesPerLine = 0;  // port picker; 0 when the row has none
    int boxCount = 0;
    bool enabled = false;
    bool hidden = false;
    bool tickLocked = false;  // ticked and cannot be unticked (key rows of the Add dialog)

    VnEdit* Edit() const;
    VnComboBox* Combo() const;
};

class TEditsPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kDefaultEditorWidth = 121;

    TEditsPanel(QWidget* parent, VnSNMPRequest2Edits* binding);
    ~TEditsPanel() override;

    // Shows, hides and names the buttons of an editor page: Refresh, Set
    // Checked, Check All, Clear Checks, Close; with one enabled tick box at
    // most, a plain "Set" that is enabled at once and sends that row. The
    // column's Set Checked button follows the ticks from now on.
    virtual void ArrangeCtrlBtn(TCtrlBtnPanel* buttons);

    VnSNMPRequest2Edits* Binding() const { return m_binding; }
    // Lets go of the binding (the window is about to destroy it): the panel
    // sends and shows nothing from now on.
    void DetachBinding();

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    EditorRow& Row(int index) { return m_rows.at(static_cast<size_t>(index)); }
    const EditorRow& Row(int index) const { return m_rows.at(static_cast<size_t>(index)); }

    // Enables or disables one row. An index beyond the rows shows
    // "aIdx is overtop!\n you may define < N" and changes nothing.
    void SetRowEnabled(int index, bool enabled);
    int EnabledRowCount() const;

    // Turns a row's edit box into a port picker of boxCount boxes, boxesPerLine
    // to a line, opened by a click or a character key.
    void AssignOctetItem(int index, int boxesPerLine, int boxCount);
    // Opens the port picker of a row (what a click on its edit box does).
    void OpenPortPicker(int index);

    // Puts `holder` in the place of a row's editor, which is destroyed: the
    // holder takes the editor's parent, geometry, visibility and enabled
    // state, and the row becomes a Holder row. The caller unbinds the variable
    // first and binds the holder's own controls (slices of the variable).
    // Set Checked counts a ticked Holder row as empty while the holder's
    // "text" property (kHolderText) is empty; the layout sizes the holder by
    // its size hint's height.
    static constexpr const char* kHolderText = "text";
    void ReplaceEditor(int index, QWidget* holder);

    void HideVariable(int index);
    void ShowVariable(int index);
    void ClearEditors();
    void SetEditorText(int index, const QString& text);
    void SetEditorWidth(int width);
    int EditorWidth() const { return m_editorWidth; }
    void LayoutEditors(EditorLayout mode, bool resize);
    EditorLayout LayoutMode() const { return m_layoutMode; }

    // ---- ticks ----
    void SetButtons(TCtrlBtnPanel* buttons) { m_buttons = buttons; }
    TCtrlBtnPanel* Buttons() const { return m_buttons; }
    void CheckAll();
    void ClearChecks();
    // Enables the column's Set Checked button exactly when a shown tick box
    // is ticked.
    void UpdateSetChecked();
    bool AnyVisibleTicked() const;

    // The Set Checked handler. Returns true when the device took the SET
    // (the row dialog that pressed it closes); false when a check stopped it
    // or the device refused it or did not answer (the dialog stays open
    // with what was typed). After a SET of an editor page the device took,
    // the sent variables are read back and shown.
    bool SetCheckedClick();

    // Saved per-row states, for the row dialogs that change the grid while
    // they borrow it.
    struct RowState {
        bool enabled;
        bool hidden;
        bool ticked;
        bool tickLocked;
        bool tickEnabled;
    };
    struct GridState {
        std::vector<RowState> rows;
        bool ticksHidden = false;
    };
    GridState SaveRowStates() const;
    void RestoreRowStates(const GridState& state);
    // Ticks a row and keeps it ticked (Clear Checks and clicks leave it).
    void LockTick(int index, bool locked);
    // The user changed the row's field (typed in it, chose an item, took
    // ports from the picker): an enabled, shown row is ticked as if its
    // tick box had been clicked. The user may untick it again; a read that
    // fills the field ticks nothing.
    void TickChangedRow(int index);

    const TRowRule* rowRule = nullptr;  // the window's own rule of its rows, if any
    bool enabledTick = false;           // the tick given to rows as they are enabled
    QColor disabledFontColor = Qt::black;
    QColor disabledColor;  // the button-face colour

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildRows();
    void ApplyRowState(EditorRow& row);
    void OnTickToggled(int index);
    void OnTickClicked(int index);
    void ShowRowControls(EditorRow& row, bool shown);

    VnSNMPRequest2Edits* m_binding;
    std::vector<EditorRow> m_rows;
    QScrollArea* m_scroll;
    QWidget* m_grid;
    TCtrlBtnPanel* m_buttons = nullptr;
    int m_editorWidth = kDefaultEditorWidth;
    EditorLayout m_layoutMode = EditorLayout::OneColumn;
    bool m_inCheckAll = false;
    bool m_ticksHidden = false;  // one editable row: its tick box is not shown
    bool m_pickerOpen = false;
};
