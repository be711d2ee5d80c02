#include "TConfigForm.h"

#include "PanelRules.h"
#include "SnmpSession.h"
#include "TFillParent.h"
#include "TSNMPListViewPanel.h"
#include "TSNMPPanel.h"
#include "TScopeExit.h"
#include "VnException.h"
#include "VnMessageBox.h"
#include "VnSNMPRequest2Edits.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

const QString kCannotChangeType = QStringLiteral("Can not change Type of a Config Form!");

}  // namespace

TConfigForm::TConfigForm(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("ConfigForm"));
    resize(159, 105);
}

TConfigForm::~TConfigForm()
{
    FormClose();
}

VnSNMPRequest2Edits* TConfigForm::Binding(int index) const
{
    return index >= 0 && index < BindingCount() ? m_bindings[static_cast<size_t>(index)].get() : nullptr;
}

TSNMPPanel* TConfigForm::Page(int index) const
{
    return index >= 0 && index < static_cast<int>(m_pages.size()) ? m_pages[static_cast<size_t>(index)].data()
                                                                  : nullptr;
}

// ---- pages --------------------------------------------------------------------

TSNMPEditorPanel* TConfigForm::SetEditorPage(std::unique_ptr<VnSNMPRequest2Edits> binding)
{
    if (m_pageKind != ConfigPageKind::None) RaisePanelMisuse(kCannotChangeType);
    if (!binding) RaisePanelMisuse(QStringLiteral("TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL!"));
    m_pageKind = ConfigPageKind::Editor;
    VnSNMPRequest2Edits* b = binding.get();
    m_bindings.push_back(std::move(binding));
    auto* panel = new TSNMPEditorPanel(this, b);
    m_pages.emplace_back(panel);
    panel->FitHostForm(this);
    resize(std::max(width(), panel->width()), std::max(height(), panel->height()));
    return panel;
}

TSNMPListViewPanel* TConfigForm::SetListViewPage(std::unique_ptr<VnSNMPRequest2Edits> binding, int addColumn,
                                                 const std::string& addLabel, int deleteColumn,
                                                 const std::string& deleteLabel)
{
    if (m_pageKind != ConfigPageKind::None) RaisePanelMisuse(kCannotChangeType);
    if (!binding) RaisePanelMisuse(QStringLiteral("TListViewPanel:ArrangeCtrlBtn - EditCtrl is NULL!"));
    m_pageKind = ConfigPageKind::ListView;
    VnSNMPRequest2Edits* b = binding.get();
    m_bindings.push_back(std::move(binding));
    auto* panel = new TSNMPListViewPanel(this, b);
    m_pages.emplace_back(panel);
    if (!addLabel.empty()) panel->SetAddStatus(addColumn, addLabel);
    if (!deleteLabel.empty()) panel->SetDeleteStatus(deleteColumn, deleteLabel);
    panel->FitHostForm(this);
    resize(std::max(width(), panel->width()), std::max(height(), panel->height()));
    return panel;
}

void TConfigForm::SetMultiPage()
{
    if (m_pageKind != ConfigPageKind::None) RaisePanelMisuse(kCannotChangeType);
    m_pageKind = ConfigPageKind::Tabbed;
    m_tabs = new QTabWidget(this);
    m_tabs->setUsesScrollButtons(false);
    m_tabs->setElideMode(Qt::ElideNone);
    FillParent(m_tabs);
}

QWidget* TConfigForm::AddTabPage(const QString& caption)
{
    auto* page = new QWidget;
    page->setProperty("tag", m_tabs->count());
    m_tabs->addTab(page, caption);
    // Connected only now: adding the first tab makes it current, and that
    // change is not the user's.
    if (!m_tabConnection)
        m_tabConnection = connect(m_tabs, &QTabWidget::currentChanged, this, [this] { RefreshSafely(); });
    return page;
}

void TConfigForm::FitTabPage(QWidget* tabPage, TSNMPPanel* panel)
{
    panel->FitHostForm(this);
    const QSize natural = panel->size();
    // The page area of a tab control lies inside a frame of its own.
    const int frame = 2 * m_tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_tabs) + 2;
    const int tabsHeight = m_tabs->tabBar()->sizeHint().height();
    tabPage->resize(std::max(tabPage->width(), natural.width()), std::max(tabPage->height(), natural.height()));
    // Every tab stays in view: the tab line is never wider than the window.
    const int tabsWidth = std::max(tabPage->width() + frame, m_tabs->tabBar()->sizeHint().width() + frame);
    m_tabs->resize(std::max(m_tabs->width(), tabsWidth),
                   std::max(m_tabs->height(), tabsHeight + tabPage->height() + frame));
    resize(std::max(width(), m_tabs->width()), std::max(height(), m_tabs->height()));
    FillParent(m_tabs);
    FillParent(panel);
}

TSNMPEditorPanel* TConfigForm::AddEditorPage(const QString& caption, std::unique_ptr<VnSNMPRequest2Edits> binding)
{
    if (m_pageKind != ConfigPageKind::Tabbed)
        RaisePanelMisuse(QStringLiteral("Can not add editor page to a none-page pannel!"));
    if (!binding) RaisePanelMisuse(QStringLiteral("TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL!"));
    QWidget* tabPage = AddTabPage(caption);
    VnSNMPRequest2Edits* b = binding.get();
    m_bindings.push_back(std::move(binding));
    auto* panel = new TSNMPEditorPanel(tabPage, b);
    panel->caption = caption;
    m_pages.emplace_back(panel);
    FitTabPage(tabPage, panel);
    return panel;
}

TSNMPListViewPanel* TConfigForm::AddListViewPage(const QString& caption, std::unique_ptr<VnSNMPRequest2Edits> binding,
                                                 int addColumn, const std::string& addLabel, int deleteColumn,
                                                 const std::string& deleteLabel)
{
    if (m_pageKind != ConfigPageKind::Tabbed)
        RaisePanelMisuse(QStringLiteral("Can not add listview page to a none-page pannel!"));
    if (!binding) RaisePanelMisuse(QStringLiteral("TListViewPanel:ArrangeCtrlBtn - EditCtrl is NULL!"));
    QWidget* tabPage = AddTabPage(caption);
    VnSNMPRequest2Edits* b = binding.get();
    m_bindings.push_back(std::move(binding));
    auto* panel = new TSNMPListViewPanel(tabPage, b);
    panel->caption = caption;
    m_pages.emplace_back(panel);
    if (!addLabel.empty()) panel->SetAddStatus(addColumn, addLabel);
    if (!deleteLabel.empty()) panel->SetDeleteStatus(deleteColumn, deleteLabel);
    FitTabPage(tabPage, panel);
    return panel;
}

// ---- refreshing -----------------------------------------------------------------

void TConfigForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_firstRefreshPosted) return;
    // The first refresh runs once the window is on the screen and its modal
    // loop has started.
    m_firstRefreshPosted = true;
    QCoreApplication::postEvent(this, new QEvent(kRefreshMessage));
}

bool TConfigForm::event(QEvent* event)
{
    if (event->type() == kRefreshMessage) {
        RefreshSafely();
        return true;
    }
    return QDialog::event(event);
}

void TConfigForm::RefreshSafely()
{
    // Called from the event loop: nothing may escape into it.
    try {
        RefreshActivePage();
    } catch (const VnException& e) {
        ShowMessage(this, QString::fromStdString(e.Message()));
    }
}

void TConfigForm::RefreshActivePage()
{
    if (m_closing) return;
    if (m_inRefresh) {
        // A refresh waiting for a stopped walk let this call in: run it once
        // the first is done.
        m_refreshAgain = true;
        return;
    }
    m_inRefresh = true;
    const TScopeExit reset([this] { m_inRefresh = false; });
    do {
        m_refreshAgain = false;
        VnSNMPRequest2Edits* next = nullptr;
        switch (m_pageKind) {
        case ConfigPageKind::None: return;
        case ConfigPageKind::Editor:
        case ConfigPageKind::ListView: next = Binding(0); break;
        case ConfigPageKind::Tabbed: {
            if (!m_tabs || m_tabs->count() == 0) return;
            const QWidget* page = m_tabs->currentWidget();
            next = page ? Binding(page->property("tag").toInt()) : nullptr;
            break;
        }
        default: RaisePanelMisuse(QStringLiteral("Refresh a Form with unknown Form Type!"));
        }
        if (!next) return;
        // Only the visible page may send: a walk of a page that was left
        // stops after its current row.
        for (auto& b : m_bindings)
            if (b.get() != next) b->SetEnabled(false);
        m_active = next;
        if (next->IsBusy()) {
            // The page's own walk from before is still waiting for an answer:
            // enabling the request now would let that stale walk go on beside
            // the new one. Let it end first; a binding still busy is skipped.
            next->StopAndWait();
            if (m_closing || m_active != next) return;
            if (next->IsBusy()) continue;
        }
        next->SetEnabled(true);
        try {
            next->Refresh();
        } catch (const VnException& e) {
            next->ReportError(VnOperation::Refresh, e.Message());
        }
    } while (m_refreshAgain && !m_closing);
}

// ---- closing --------------------------------------------------------------------

void TConfigForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TConfigForm::FormClose()
{
    if (m_closed || m_closing) return;
    // From here on neither a tab change nor the pending first refresh may
    // reach the bindings.
    m_closing = true;
    if (m_tabConnection) disconnect(m_tabConnection);
    m_active = nullptr;
    for (auto& b : m_bindings) b->SetEnabled(false);
    for (auto& b : m_bindings) b->StopAndWait();
    for (const QPointer<TSNMPPanel>& page : m_pages)
        if (page) page->DetachBinding();
    // The edit boxes get their own handlers back before the constraints
    // behind the bindings' handlers go.
    for (auto& b : m_bindings)
        for (int i = 0; i < b->VarList().Count(); ++i) b->Unbind(i);
    m_bindings.clear();
    m_closed = true;
}

// ---- menu handlers --------------------------------------------------------------

int ExecConfigForm(QWidget* owner, const std::function<void(TConfigForm&)>& build)
{
    auto form = std::make_unique<TConfigForm>(owner);
    try {
        build(*form);
    } catch (const VnException& e) {
        form.reset();
        ShowMessage(owner, QString::fromStdString(e.Message()));
        return -1;
    } catch (const std::exception& e) {
        form.reset();
        ShowMessage(owner, QString::fromLocal8Bit(e.what()));
        return -1;
    }
    return form->exec();
}
