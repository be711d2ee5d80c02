/*
 * Lays out a generic page frame: the button column on the right, the draggable splitter left of it
 * and the content panel filling the rest. When no message panel is shared, the frame's own message
 * panel sits along the content panel's bottom. LayoutParts recomputes every geometry and runs
 * after construction, on each resize, on SetContent and on each splitter drag step.
 * TSNMPEditorPanel makes the editor grid the content and wires the Refresh, Set Checked, Check All
 * and Clear Checks buttons to the grid and the binding.
 */
#include "TSNMPPanel.h"

#include "PanelRules.h"
#include "TCtrlBtnPanel.h"
#include "TEditsPanel.h"
#include "TFillParent.h"
#include "TMsgPanel.h"
#include "VnControls.h"
#include "VnEditConstraint.h"
#include "VnException.h"
#include "VnMessageBox.h"
#include "VnSNMPRequest2Edits.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>

// The 3-pixel bar between content and button column; dragging it moves the
// boundary (the button column keeps at least its buttons' width).
class TSplitterBar : public QFrame {
public:
    explicit TSplitterBar(TSNMPPanel* frame) : QFrame(frame), m_frame(frame)
    {
        setCursor(Qt::SplitHCursor);
        setFrameShape(QFrame::NoFrame);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // The press records the global x and the button column's width, so each move computes the
        // new width from where the drag began rather than adding up steps.
        m_dragX = event->globalPosition().toPoint().x();
        m_startWidth = m_frame->m_buttons->width();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton)) return;
        // Dragging right gives a positive dx, which narrows the button column. For example, a
        // start width of 150 dragged 30 pixels left gives 180.
        const int dx = event->globalPosition().toPoint().x() - m_dragX;
        const int minimum = 2 * TCtrlBtnPanel::kMargin + TCtrlBtnPanel::kControlWidth;
        // The upper bound leaves the splitter and 20 pixels of content. It is raised to the
        // minimum on a frame too narrow for both, so clamp never gets a reversed range.
        const int maximum = std::max(minimum, m_frame->width() - TSNMPPanel::kSplitterWidth - 20);
        m_frame->m_buttons->resize(std::clamp(m_startWidth - dx, minimum, maximum), m_frame->m_buttons->height());
        m_frame->LayoutParts();
    }

private:
    TSNMPPanel* m_frame;
    int m_dragX = 0;
    int m_startWidth = 0;
};

namespace {

// Centres a window on its owner's window, or on the screen without owner.
void CentreOnOwner(QWidget* window)
{
    // With no owner and no primary screen the area stays invalid and the window is left where it
    // is.
    QRect area;
    if (QWidget* owner = window->parentWidget())
        area = owner->window()->geometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid()) window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

}  // namespace

// ---- TSNMPPanel ---------------------------------------------------------------

TSNMPPanel::TSNMPPanel(QWidget* parent, TMsgPanel* sharedMsgPanel, VnSNMPRequest2Edits* binding)
    : QFrame(parent), m_binding(binding)
{
    m_contentPanel = new QWidget(this);
    m_buttons = new TCtrlBtnPanel(this);
    m_splitter = new TSplitterBar(this);
    // A null shared panel means the frame creates and lays out its own message panel. A shared
    // panel is only written to, never placed here.
    m_ownMsgPanel = sharedMsgPanel == nullptr;
    m_msgPanel = m_ownMsgPanel ? new TMsgPanel(m_contentPanel) : sharedMsgPanel;
    // The binding's status lines go to whichever message panel the frame uses.
    if (m_binding) m_binding->SetStatusSink(m_msgPanel->Memo());
    connect(m_buttons->closeButton, &QPushButton::clicked, this, [this] { CloseClick(); });
    // The initial width is the button column plus the splitter plus 3. The height is the taller of
    // the button column and the message panel.
    resize(m_buttons->width() + kSplitterWidth + 3, std::max(m_buttons->ColumnHeight(), TMsgPanel::kHeight));
    LayoutParts();
}

void TSNMPPanel::DetachBinding()
{
    m_binding = nullptr;
}

QString TSNMPPanel::PageCaption() const
{
    if (!caption.isEmpty()) return caption;
    return m_host ? m_host->windowTitle() : window()->windowTitle();
}

void TSNMPPanel::LayoutParts()
{
    const int w = width();
    const int h = height();
    const int bw = m_buttons->width();
    // For example, w = 600 and bw = 150 put the buttons at x 450, the splitter at 447 and a
    // content width of 447.
    m_buttons->setGeometry(w - bw, 0, bw, h);
    m_splitter->setGeometry(w - bw - kSplitterWidth, 0, kSplitterWidth, h);
    const int cw = std::max(0, w - bw - kSplitterWidth);
    m_contentPanel->setGeometry(0, 0, cw, h);
    int contentHeight = h;
    // Only an owned message panel takes room at the bottom; with a shared one the content gets the
    // full height.
    if (m_ownMsgPanel) {
        m_msgPanel->setGeometry(0, h - m_msgPanel->height(), cw, m_msgPanel->height());
        contentHeight = std::max(0, h - m_msgPanel->height());
    }
    // The content is held by a QPointer, so content that has been destroyed is simply skipped.
    if (m_content) m_content->setGeometry(0, 0, cw, contentHeight);
}

void TSNMPPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    LayoutParts();
}

void TSNMPPanel::SetContent(QWidget* control)
{
    // Setting the same control again does not hide it.
    if (m_content && m_content != control) m_content->hide();
    if (control->parentWidget() != m_contentPanel) control->setParent(m_contentPanel);
    control->show();
    m_content = control;
    const int messageHeight = m_ownMsgPanel ? m_msgPanel->height() : 0;
    resize(control->width() + m_buttons->width() + kSplitterWidth + 3,
           std::max(control->height() + messageHeight, m_buttons->ColumnHeight()));
    LayoutParts();
}

void TSNMPPanel::FitHostForm(QWidget* window)
{
    // The host is stored even when null, which clears a previous host so that Close and
    // PageCaption fall back.
    m_host = window;
    if (!window) return;
    // A frame taller than the limit scrolls its content up and down: the
    // window takes the scroll bar's width too, so that nothing has to
    // scroll sideways as well.
    const int scrollBar =
        height() > kMaxHostHeight ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
    // The window only grows to fit the frame and never shrinks, capped at 800 x 550. For example,
    // a 500 x 700 frame exceeds 550, so the width gains the scroll bar's extent and the height
    // stops at 550.
    const int w = std::min(std::max(window->width(), width() + scrollBar), kMaxHostWidth);
    const int h = std::min(std::max(window->height(), height()), kMaxHostHeight);
    window->resize(w, h);
    CentreOnOwner(window);
    // The frame fills the window only when the window is its direct parent.
    if (parentWidget() == window) FillParent(this);
}

void TSNMPPanel::CloseClick()
{
    if (m_host)
        m_host->close();
    else
        ShowMessage(window(), TPanelText::InitialCloseForm);
}

void TSNMPPanel::ReportError(const std::string& text, VnOperation operation)
{
    // Once the binding is detached, errors are dropped.
    if (m_binding) m_binding->ReportError(operation, text);
}

// ---- TSNMPEditorPanel ---------------------------------------------------------

TSNMPEditorPanel::TSNMPEditorPanel(QWidget* parent, VnSNMPRequest2Edits* binding, TMsgPanel* sharedMsgPanel)
    : TSNMPPanel(parent, sharedMsgPanel, binding), m_edits(new TEditsPanel(ContentPanel(), binding))
{
    // The grid lays out the button column before it becomes the content, so SetContent sizes the
    // frame against the final column height.
    m_edits->ArrangeCtrlBtn(Buttons());
    SetContent(m_edits);
    connect(Buttons()->refreshButton, &QPushButton::clicked, this, [this] { RefreshClick(); });
    connect(Buttons()->setCheckedButton, &QPushButton::clicked, this, [this] { SetCheckedClick(); });
    connect(Buttons()->checkAllButton, &QPushButton::clicked, this, [this] { m_edits->CheckAll(); });
    connect(Buttons()->clearChecksButton, &QPushButton::clicked, this, [this] { m_edits->ClearChecks(); });
}

void TSNMPEditorPanel::DetachBinding()
{
    TSNMPPanel::DetachBinding();
    // Both the frame and the grid let go, so neither sends anything afterwards.
    m_edits->DetachBinding();
}

void TSNMPEditorPanel::RefreshClick()
{
    if (!m_binding) return;
    try {
        m_binding->Refresh();
    } catch (const VnException& e) {
        // Only VnException is caught here; any other exception propagates to the caller.
        ReportError(e.Message(), VnOperation::Refresh);
    }
}

void TSNMPEditorPanel::SetCheckedClick()
{
    m_edits->SetCheckedClick();
}

void TSNMPEditorPanel::SetVarFormat(int row, const std::string& spec)
{
    // An out-of-range row and a detached binding are rejected before the row is touched.
    if (!m_binding || row < 0 || row >= m_edits->RowCount())
        RaisePanelMisuse(QStringLiteral("Unknow UI Control type!"));
    EditorRow& r = m_edits->Row(row);
    if (r.kind == EditorRowKind::SettableChoice)
        RaisePanelMisuse(QStringLiteral("Can not set Var format to a ComboBox!"));
    if (!r.IsTextEdit()) RaisePanelMisuse(QStringLiteral("Unknow UI Control type!"));
    // The row is unbound before rebinding, so the edit box never carries two bindings at once.
    m_binding->Unbind(row);
    try {
        m_binding->BindEdits(row, spec, {r.Edit()});
    } catch (...) {
        // A spec that does not parse leaves the row as it was.
        m_binding->BindEdits(row, r.format, {r.Edit()});
        throw;
    }
    // The stored format changes only after the new spec has bound successfully.
    r.format = spec;
}
