#pragma once
// The menu search window: a search box over the menu catalogue (see
// MenuSearch.h) and the matching items; Enter, a double click or "Open"
// opens the chosen item. Reached through "Tools" > "Find Menu Item..." and
// Ctrl+K in the main window.

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QStandardItemModel;
struct VnMenuEntry;

class TMenuSearchForm : public QDialog {
    Q_OBJECT
public:
    // `runnable` tells whether an item can be opened now (its menu item and
    // the menus above it are enabled); others are listed greyed.
    TMenuSearchForm(QWidget* parent, bool emsMode, std::function<bool(const VnMenuEntry&)> runnable);

    QLineEdit* SearchBox() const { return m_box; }
    QListView* Results() const { return m_list; }
    // The rows' items, in the order shown.
    int ResultCount() const;
    const VnMenuEntry* ResultAt(int row) const;
    // Shown under the results when a query matches nothing.
    static constexpr const char* kNoMatchText = "No menu item matches";
    QLabel* NoMatchLabel() const { return m_none; }
    // The item chosen when the window was accepted, or null.
    const VnMenuEntry* Chosen() const { return m_chosen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Search(const QString& text);
    void OpenCurrent();
    void UpdateOpenButton();

    bool m_emsMode;
    std::function<bool(const VnMenuEntry&)> m_runnable;
    QLineEdit* m_box;
    QListView* m_list;
    QStandardItemModel* m_model;
    QPushButton* m_open;
    QLabel* m_none = nullptr;
    const VnMenuEntry* m_chosen = nullptr;
};

// What the search needs of the window whose menus it searches.
struct MenuSearchHost {
    QWidget* window = nullptr;  // the search window's parent; holds the shortcut
    QMenu* tools = nullptr;     // the menu "Find Menu Item..." is added to
    bool emsMode = false;
    // Whether an item can be opened now; others are listed greyed.
    std::function<bool(const VnMenuEntry&)> runnable;
    // Runs an item as its menu item would.
    std::function<void(const VnMenuEntry&)> open;
};

// Adds "Find Menu Item..." (Ctrl+K) to the host's "Tools" menu.
void InstallMenuSearch(const MenuSearchHost& host);

// Shows the search window over the host's window and opens the chosen item
// once the window has closed (when it can still be opened then).
void OpenMenuSearch(const MenuSearchHost& host);
