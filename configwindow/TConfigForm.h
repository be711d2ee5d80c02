#pragma once
// The configuration window: one editor page, one table page or several pages
// on tabs, each page over a binding that
// the window owns. Once the window is shown it refreshes its visible page
// once; only the visible page's binding may send, so a tab that is left
// stops its walk. Closing stops every binding, waits (bounded) for what is
// still outstanding and destroys the bindings.

#include <QDialog>
#include <QEvent>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTabWidget;
class TSNMPEditorPanel;
class TSNMPListViewPanel;
class TSNMPPanel;
class VnSNMPRequest2Edits;

// What a configuration window shows; set once, from None.
enum class ConfigPageKind : uint8_t {
    None,      // no page yet
    Editor,    // one editor page
    ListView,  // one table page
    Tabbed,    // several pages on tabs
};

class TConfigForm : public QDialog {
    Q_OBJECT
public:
    // The window's own message: refresh the active page.
    static constexpr QEvent::Type kRefreshMessage = static_cast<QEvent::Type>(34002);

    explicit TConfigForm(QWidget* owner = nullptr);
    ~TConfigForm() override;

    ConfigPageKind PageKind() const { return m_pageKind; }

    // One editor page; fails with "Can not change Type of a Config Form!"
    // unless the window has no page yet.
    TSNMPEditorPanel* SetEditorPage(std::unique_ptr<VnSNMPRequest2Edits> binding);
    // One table page; with an add (delete) label the page gets Add (Delete)
    // for that column. Callers without row creation pass -1 and no label.
    TSNMPListViewPanel* SetListViewPage(std::unique_ptr<VnSNMPRequest2Edits> binding, int addColumn = -1,
                                        const std::string& addLabel = {}, int deleteColumn = -1,
                                        const std::string& deleteLabel = {});
    // Tabbed pages, added with AddEditorPage and AddListViewPage.
    void SetMultiPage();
    TSNMPEditorPanel* AddEditorPage(const QString& caption, std::unique_ptr<VnSNMPRequest2Edits> binding);
    TSNMPListViewPanel* AddListViewPage(const QString& caption, std::unique_ptr<VnSNMPRequest2Edits> binding,
                                        int addColumn = -1, const std::string& addLabel = {}, int deleteColumn = -1,
                                        const std::string& deleteLabel = {});

    // Lets the visible page's binding send (and no other) and refreshes it.
    void RefreshActivePage();
    // Stops and destroys every binding; run when the window closes.
    void FormClose();

    VnSNMPRequest2Edits* ActiveBinding() const { return m_active; }
    int BindingCount() const { return static_cast<int>(m_bindings.size()); }
    VnSNMPRequest2Edits* Binding(int index) const;
    TSNMPPanel* Page(int index) const;
    QTabWidget* TabControl() const { return m_tabs; }
    bool Closing() const { return m_closing; }

    // Every way of closing ends here: the bindings are stopped first.
    void done(int result) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    ConfigPageKind m_pageKind = ConfigPageKind::None;

private:
    QWidget* AddTabPage(const QString& caption);
    void FitTabPage(QWidget* tabPage, TSNMPPanel* panel);
    void RefreshSafely();
    // How long a closing window waits for a binding's outstanding request.

    std::vector<std::unique_ptr<VnSNMPRequest2Edits>> m_bindings;
    std::vector<QPointer<TSNMPPanel>> m_pages;
    QTabWidget* m_tabs = nullptr;
    VnSNMPRequest2Edits* m_active = nullptr;
    QMetaObject::Connection m_tabConnection;
    bool m_firstRefreshPosted = false;
    bool m_closing = false;
    bool m_closed = false;
    bool m_inRefresh = false;
    bool m_refreshAgain = false;
};

// The menu handlers' way to open a configuration window: creates it (owned
// by `owner`, or by the application), runs `build` on it, shows it modally
// and destroys it. An error raised while building (a page set twice, a wrong
// add label, a binding that cannot be made) is shown in a message box, and
// the window and its bindings are freed without being shown. Returns the
// dialog's result, or -1 when building failed.
int ExecConfigForm(QWidget* owner, const std::function<void(TConfigForm&)>& build);
