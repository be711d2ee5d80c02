#include "DeviceIdentityCheck.h"

#include "DeviceIdentity.h"
#include "SystemIdentity.h"
#include "VnException.h"
#include "VnMessageBox.h"
#include "VnSNMPRequest2Controls.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace {

// The read: the values stay in the var list; the end is told once.
class IdentityBinding final : public VnSNMPRequest2Controls {
public:
    using VnSNMPRequest2Controls::VnSNMPRequest2Controls;
    std::function<void(bool answered)> onEnd;

    void ShowRow() override {}
    void AfterRefresh() override { End(true); }
    // No status line and no box: a device that does not answer is the
    // front panel's to report.
    void OnRefreshError(const VnSNMPError&) override { End(false); }

private:
    void End(bool answered)
    {
        std::function<void(bool)> end = std::move(onEnd);
        onEnd = nullptr;
        if (end) end(answered);
    }
};

// Owns the read for as long as it runs; a child of the window, so it goes
// with it.
class IdentityCheck final : public QObject {
public:
    explicit IdentityCheck(QWidget* window) : QObject(window), m_window(window), m_binding(window)
    {
        m_binding.AssignVarList(VnSNMPVarList(VnMib::SystemIdentity, VnKind::SVT_SV, 0));
        m_binding.onEnd = [this](bool answered) { Ended(answered); };
        setObjectName(QLatin1String(kDeviceIdentityCheckName));
    }

    void Start()
    {
        try {
            m_binding.Refresh();
        } catch (const VnException&) {
            // A request that could not even be sent: the poll reports it.
            deleteLater();
        }
    }

private:
    void Ended(bool answered)
    {
        deviceidentity::Verdict verdict;
        if (answered) {
            const VnSNMPVarList& values = m_binding.VarList();
            verdict =
                deviceidentity::Judge(values.Entry(VnMib::kSysObjectID).value, values.Entry(VnMib::kSysDescr).value);
        }
        // Still inside the binding's completion: the box comes once the
        // event loop has it back, and the read goes after it.
        QTimer::singleShot(0, this, [this, verdict] {
            const QPointer<IdentityCheck> self(this);  // the window may close under the box
            if (verdict.warn && m_window)
                ShowMessage(m_window, QString::fromStdString(verdict.text), m_window->windowTitle(),
                            VnMessageButtons::Ok, QMessageBox::Warning);
            if (self) deleteLater();
        });
    }

    QPointer<QWidget> m_window;
    IdentityBinding m_binding;
};

}  // namespace

void StartDeviceIdentityCheck(QWidget* window)
{
    if (!window) return;
    (new IdentityCheck(window))->Start();
}
