#pragma once
// The switch-wide spanning-tree settings: version, timers, BPDU forwarding
// and loop-back detection, checked against each other before one SET.
//
// Three blocking bindings share the status panel:
// - the full group, bound to the visible controls;
// - the MSTP group (the full group without Hello Time), through a hidden
//   one-row list, sent instead of the full group when the version is MSTP;
// - the spanning-tree state (running or not), in a hidden label; a version
//   change on a running spanning tree takes the switch a while, so after
//   such a SET the dialog shows a wait window.
// The main window remembers the device's version (VnDeviceState::stpVersion,
// mirrored by its hidden label stSTP) between openings: creation and Refresh
// follow it, the version box follows itself. The remembered version takes a
// new version only after a SET the device accepted.

#include "TBindingDialog.h"

#include <QPointer>

#include <functional>
#include <memory>

#include "StpSettingsCheck.h"
#include "VnSNMPRequest2Controls.h"

enum class VnOperation;
class QLabel;
class QPushButton;
class VnComboBox;
class VnEdit;
class VnListView;
class VnSNMPRequest2Edits;
class VnStatusBar;
class VnRememberedText;

class TSTP_Info : public TBindingDialog {
    Q_OBJECT
public:
    static constexpr int kTimeout = 300;  // hundredths of a second

    // `stpVersion` is the main window's remembered version (not owned; may
    // be null).
    TSTP_Info(QWidget* owner, VnRememberedText* stpVersion, const QString& deviceAddress);
    ~TSTP_Info() override;

    void FormCreate();
    void BT_GetClick();
    void BT_SetClick();
    void Combo_STPVersionChange();

    StpFields Fields() const;

    // Shows the wait window after a version change; replaceable so that a
    // caller (a test) need not wait the thirty seconds.
    std::function<void(QWidget* dialog)> showWaitWindow;

    VnComboBox* Combo_STPVersion = nullptr;
    VnEdit* ET_AgingTime = nullptr;
    VnEdit* ET_HelloTime = nullptr;
    VnEdit* ET_ForwardDelay = nullptr;
    VnEdit* ET_Priority = nullptr;  // Max Hops
    VnEdit* ED_TxHoldCount = nullptr;
    VnComboBox* Combo_BPDU = nullptr;
    VnComboBox* Combo_LBD = nullptr;
    VnEdit* ET_LBDRecover = nullptr;
    QPushButton* BT_Get = nullptr;
    QPushButton* BT_Set = nullptr;
    QLabel* lbMSTPState = nullptr;
    VnListView* ListView1 = nullptr;
    VnStatusBar* StatusBar1 = nullptr;

    VnSNMPRequest2Edits& FullGroup() { return *Binding(); }
    VnSNMPRequest2Edits& MstpGroup() { return *m_mstp; }
    VnSNMPRequest2Edits& StateGroup() { return *m_state; }

private:
    bool RememberedMstp() const;
    void SetHelloTimeUsed(bool used, const QString& text);
    VnSendResult SendMstpGroup();

    VnRememberedText* m_stpVersion;
    std::unique_ptr<VnSNMPRequest2Edits> m_mstp;
    std::unique_ptr<VnSNMPRequest2Edits> m_state;
};

// Reads the device's spanning-tree version (blocking) into `stpVersion`, as the
// main window does before it opens the dialog. Returns the error message of
// a failed read, empty on success.
std::string ReadStpVersion(VnRememberedText& stpVersion, QWidget* owner);
