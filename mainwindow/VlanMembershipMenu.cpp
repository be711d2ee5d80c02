/*
 * Runs the VLAN membership dialog modally, on the stack, for the device address. When there is a
 * front panel, the dialog's chosen VLAN and read state are forwarded to it. The Tools action opens
 * the dialog with port 0.
 */
#include "VlanMembershipMenu.h"

#include "Mainunit.h"
#include "TPanelForm.h"
#include "TVlanMembershipForm.h"

#include <QAction>
#include <QMenu>

namespace vlanmenu {

void OpenVlanMembership(TMainForm& main, int port)
{
    TVlanMembershipForm form(&main, main.DeviceAddress());
    if (TPanelForm* panel = main.FrontPanel()) {
        form.onVlanChosen = [panel](const vlan::Vlan* v) { panel->ShowVlan(v ? v->vid : 0, v); };
        form.onStateRead = [panel](const vlan::VlanState& state) { panel->SetVlanState(state); };
    }
    form.ReadFromSwitch();
    // The port is selected only after the read from the switch, and port 0 skips SelectPort.
    if (port) form.SelectPort(port);
    form.exec();
}

void AddItem(QMenu* tools, TMainForm& main)
{
    if (!tools) return;
    QAction* action = tools->addAction(QString::fromLatin1(kItemText));
    action->setObjectName(QStringLiteral("VlanMembership"));
    QObject::connect(action, &QAction::triggered, &main, [&main] { OpenVlanMembership(main); });
}

}  // namespace vlanmenu
