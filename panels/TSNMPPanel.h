#pragma once
// The frame of a generic page: the button column on the right, a 3-pixel
// splitter left of it and the content panel filling the rest, with the
// message panel along the content panel's bottom. The frame points the
// binding's status line at its own message panel, or at a shared one (the
// row dialogs share their page's).
//
// TSNMPEditorPanel is the editor page: the editor grid is its content,
// Refresh reads the var list and Set Checked writes the ticked rows.

#include "VnSNMPRequest2Controls.h"

#include <QFrame>
#include <QPointer>
#include <QString>

#include <string>

class TCtrlBtnPanel;
class TEditsPanel;
class TMsgPanel;
class VnSNMPRequest2Edits;

class TSNMPPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kSplitterWidth = 3;
    static constexpr int kMaxHostWidth = 800;
    static constexpr int kMaxHostHeight = 550;

    TSNMPPanel(QWidget* parent, TMsgPanel* sharedMsgPanel, VnSNMPRequest2Edits* binding);

    // Hides the previous content and shows `control` in the content panel,
    // sizing the frame to it: control + button column + splitter + 3 wide,
    // control + message panel high, at least the button column's height.
    void SetContent(QWidget* control);
    // Remembers the hosting window, centres it on its owner, makes its client
    // area as large as the frame (at most 800 x 550) and lets the frame fill
    // it when the frame lies directly on it.
    void FitHostForm(QWidget* window);

    TCtrlBtnPanel* Buttons() const { return m_buttons; }
    QWidget* ContentPanel() const { return m_contentPanel; }
    QWidget* Content() const { return m_content; }
    TMsgPanel* MsgPanel() const { return m_msgPanel; }
    bool OwnsMsgPanel() const { return m_ownMsgPanel; }
    QWidget* Splitter() const { return m_splitter; }
    QWidget* HostForm() const { return m_host; }
    VnSNMPRequest2Edits* Binding() const { return m_binding; }

    // Lets go of the binding (the window is about to destroy it); the page
    // sends nothing from then on.
    virtual void DetachBinding();

    // The page's caption: the tab's when the page lies on a tab, else empty
    // (the hosting window's caption stands for it).
    QString caption;
    QString PageCaption() const;

    // Close: closes the hosting window.
    void CloseClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void LayoutParts();
    // Writes an error of a page operation to the status line.
    void ReportError(const std::string& text, VnOperation operation);

    VnSNMPRequest2Edits* m_binding;

private:
    friend class TSplitterBar;
    TCtrlBtnPanel* m_buttons;
    QWidget* m_splitter;
    QWidget* m_contentPanel;
    TMsgPanel* m_msgPanel;
    bool m_ownMsgPanel;
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_host;
};

class TSNMPEditorPanel : public TSNMPPanel {
    Q_OBJECT
public:
    TSNMPEditorPanel(QWidget* parent, VnSNMPRequest2Edits* binding, TMsgPanel* sharedMsgPanel = nullptr);

    TEditsPanel* EditsPanel() const { return m_edits; }

    // Binds a row's edit box again with another constraint spec. A drop-down
    // list fails with "Can not set Var format to a ComboBox!", a row of any
    // other kind but a text edit box with "Unknow UI Control type!".
    void SetVarFormat(int row, const std::string& spec);

    void DetachBinding() override;

    virtual void RefreshClick();
    void SetCheckedClick();

private:
    TEditsPanel* m_edits;
};
