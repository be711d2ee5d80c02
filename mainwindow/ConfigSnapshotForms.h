#pragma once
// The windows of configuration snapshots, under the "Tools" menu:
// "Export Configuration..." reads the switch with a progress window and
// Cancel and writes the snapshot file; "Compare Configuration..." opens
// TConfigCompareForm, which lists the differences between a snapshot and the
// live switch (or a second snapshot) and puts ticked values back. What is
// read, compared and sent is decided in snapshot/; these windows gather the
// choices and show the outcome.

#include "SnapshotCompare.h"
#include "SnapshotFile.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class VnListView;

namespace configsnapshot {

inline const QString kExportText = QStringLiteral("Export Configuration...");
inline const QString kCompareText = QStringLiteral("Compare Configuration...");

// Asks for a file to save (save true) or to open; empty when cancelled.
using FileChooser =
    std::function<QString(QWidget* parent, const QString& caption, const QString& suggested, bool save)>;
// Replaces the file dialogs (tests); an empty chooser restores them.
void SetFileChooser(FileChooser chooser);
QString ChooseFile(QWidget* parent, const QString& caption, const QString& suggested, bool save);

// Reads the switch the session points at, showing a modal progress window
// with Cancel. False when the user cancelled.
bool TakeWithProgress(QWidget* parent, snapshot::Snapshot& out);

// "Export Configuration...": the file, the reading, the outcome in a box.
void ExportConfiguration(QWidget* parent);
// "Compare Configuration...": the comparison window, modal.
void CompareConfiguration(QWidget* parent);

// Adds both items to the Tools menu.
void AddItems(QMenu* tools, QWidget* parent);

}  // namespace configsnapshot

class TConfigCompareForm : public QDialog {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("Compare Configuration");

    explicit TConfigCompareForm(QWidget* parent = nullptr);

    // The choices: the snapshot, and what it is compared with.
    QLineEdit* EditFirst = nullptr;
    QRadioButton* RB_Live = nullptr;
    QRadioButton* RB_File = nullptr;
    QLineEdit* EditSecond = nullptr;
    VnListView* ListView1 = nullptr;
    QPlainTextEdit* MemoReport = nullptr;
    QPushButton* BT_Compare = nullptr;
    QPushButton* BT_Tick = nullptr;
    QPushButton* BT_TickAll = nullptr;
    QPushButton* BT_UntickAll = nullptr;
    QPushButton* BT_Restore = nullptr;

    void BT_CompareClick();
    // Ticks or unticks the difference shown in a row of the list.
    void SetTicked(int row, bool ticked);
    void BT_TickClick();     // toggles the selected row
    void BT_TickAllClick();  // every difference that is a changed value
    void BT_UntickAllClick();
    // Shows the SETs the ticked differences take (changed values, rows to
    // create or delete), asks once, sends
    // them and reports each answer and whether the values read back equal
    // what was sent; then compares again. A snapshot of another kind of
    // device (sysObjectID) is refused.
    void BT_RestoreClick();

    const std::vector<snapshot::Difference>& Differences() const { return m_diffs; }
    std::vector<size_t> Ticked() const;
    // The comparison is with the live switch (restore is possible).
    bool ComparedWithLive() const { return m_live; }

private:
    bool Compare(bool quiet);
    void FillList();
    QStringList RowCells(size_t index) const;
    void UpdateButtons();
    void Log(const QString& text);

    snapshot::Snapshot m_first;
    snapshot::Header m_liveHeader;  // the switch's system group when last compared live
    std::vector<snapshot::Difference> m_diffs;
    std::vector<bool> m_ticked;
    bool m_live = false;
    bool m_compared = false;
};
