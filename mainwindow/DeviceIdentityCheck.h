#pragma once
// The start-up check that the agent the session talks to is this module's
// switch: one asynchronous read of sysDescr and sysObjectID with the
// session's settings (its own time-out and retry), which never holds up
// start-up. When something answers that does not identify as the switch
// (bindings/DeviceIdentity.h decides), one warning box names what answered
// and the module goes on. No box when the switch answers, none when nothing
// answers: the failed read says nothing, the front panel's poll reports the
// time-out as usual.

class QWidget;

// Starts the read; the box, if any, has `window` as its parent and the
// window's title as its caption. The read ends with the window.
void StartDeviceIdentityCheck(QWidget* window);

// The object name of the window's child that runs the check; it is gone
// once the check has ended (its box closed, if it showed one).
inline constexpr char kDeviceIdentityCheckName[] = "DeviceIdentityCheck";
