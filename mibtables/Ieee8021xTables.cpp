// Descriptor tables and option lists of the IEEE 802.1X port access entity MIB (1.0.8802.1.1.1).
//
// The option lists are static objects: they are constructed before main in
// the order they are defined here and destroyed in reverse order at exit.
// The tables themselves are constant-initialised and refer to the lists by
// address only.

#include "MibTables.h"
#include "MibTableDefs.h"

namespace {

// Value/label pairs, one array per distinct enumeration of this group.
constexpr VnIntOption kEnabledDisabled[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
// Booleans are encoded as 1 for true and 2 for false, never 0 and 1. The same array backs four
// option lists (Initialize, Reauthenticate, ReAuthenticate Enabled, Key Tx Enabled), so changing a
// label here changes all four.
constexpr VnIntOption kTrueFalse[] = {{1, "true"}, {2, "false"}, {0, nullptr}};
// Authenticator PAE states numbered 1 to 9, used only by the read-only PAE State record. Like
// every array here, it ends with a {0, nullptr} pair, and that null label is the only entry
// without text.
constexpr VnIntOption kPAEStateValues[] = {
    {1, "initialize"}, {2, "disconnected"}, {3, "connecting"}, {4, "authenticating"},
    {5, "authenticated"}, {6, "aborting"}, {7, "held"}, {8, "forceAuth"}, {9, "forceUnauth"},
    {0, nullptr},
};
// Backend states are numbered on their own scale. "initialize" is 7 here but 1 in kPAEStateValues,
// so a raw value decodes differently depending on which list the record points to. For example,
// value 1 reads "request" here but "initialize" there.
constexpr VnIntOption kBackendStateValues[] = {
    {1, "request"}, {2, "response"}, {3, "success"}, {4, "fail"}, {5, "timeout"}, {6, "idle"},
    {7, "initialize"}, {0, nullptr},
};
// The only array here whose first real entry uses value 0: "both" is 0 and "in" is 1. The admin
// (read-write) and operational (read-only) direction records both use it, so they always offer the
// same labels.
constexpr VnIntOption kBothIn[] = {{0, "both"}, {1, "in"}, {0, nullptr}};
// Two port states, 1 and 2, used only by the read-only Port Status record of the authenticator
// config table.
constexpr VnIntOption kAuthorizedUnauthorized[] = {
    {1, "authorized"}, {2, "unauthorized"}, {0, nullptr},
};
// Port control modes 1 to 3, with "auto" in the middle at 2. This is the only list attached to a
// read-write record that has more than two choices.
constexpr VnIntOption kForceUnauthorizedAutoForceAuthorized[] = {
    {1, "forceUnauthorized"}, {2, "auto"}, {3, "forceAuthorized"}, {0, nullptr},
};
// Two values for where a session was authenticated, used by the read-only Session Authentic Method
// record.
constexpr VnIntOption kRemoteAuthServerLocalAuthServer[] = {
    {1, "remoteAuthServer"}, {2, "localAuthServer"}, {0, nullptr},
};
// Values are not contiguous: 1 to 7 sit at indexes 0 to 6, then 999 sits at index 7. Position and
// value-1 agree only up to index 6, so an entry has to be matched by its value, not its place.
constexpr VnIntOption kSessionTerminateCauseValues[] = {
    {1, "supplicantLogoff"}, {2, "portFailure"}, {3, "supplicantRestart"}, {4, "reauthFailed"},
    {5, "authControlForceUnauth"}, {6, "portReInit"}, {7, "portAdminDisabled"},
    {999, "notTerminatedYet"}, {0, nullptr},
};
// Supplicant PAE states 1 to 7. Some labels share names with kPAEStateValues but not numbers:
// "disconnected" is 1 here and 2 there. "connecting", "authenticating", "authenticated" and "held"
// keep the same numbers in both.
constexpr VnIntOption kDot1xSuppPaeStateValues[] = {
    {1, "disconnected"}, {2, "logoff"}, {3, "connecting"}, {4, "authenticating"},
    {5, "authenticated"}, {6, "acquired"}, {7, "held"}, {0, nullptr},
};

}  // namespace

namespace VnMib {

// Option lists, in the order of the records that use them.
const VnOptionList Dot1xSystemAuthControl_SystemAuthenticationControl(kEnabledDisabled);
// Initialize and Reauthenticate each get their own list object, even though both are built from
// kTrueFalse. Each record keeps a distinct address, so one record's list can change without
// touching the other. The constexpr arrays are constant-initialised, so they are ready before any
// of these constructors runs.
const VnOptionList Dot1xPaePortTable_Initialize(kTrueFalse);
// Built from the same true/false array as the Initialize list above. It is attached to the
// read-write Reauthenticate record of the PAE port table.
const VnOptionList Dot1xPaePortTable_Reauthenticate(kTrueFalse);
// Attached to the read-only PAE State record of the authenticator config table. It decodes values
// 1 to 9.
const VnOptionList Dot1xAuthConfigTable_PAEState(kPAEStateValues);
// Attached to the read-only Backend State record. It decodes values 1 to 7, where 7 is
// "initialize".
const VnOptionList Dot1xAuthConfigTable_BackendState(kBackendStateValues);
// Attached to the read-write Administrative Controlled Directions record. It accepts 0 ("both") or
// 1 ("in").
const VnOptionList Dot1xAuthConfigTable_AdministrativeControlledDirections(kBothIn);
// Built from the same array as the administrative list. It is attached to the read-only
// operational record, so both direction records decode values the same way.
const VnOptionList Dot1xAuthConfigTable_OperationalControlledDirections(kBothIn);
// Attached to the read-only Port Status record. It decodes 1 as authorized and 2 as unauthorized.
const VnOptionList Dot1xAuthConfigTable_PortStatus(kAuthorizedUnauthorized);
// Attached to the read-write Port Control record. It decodes values 1 to 3.
const VnOptionList Dot1xAuthConfigTable_PortControl(kForceUnauthorizedAutoForceAuthorized);
// Attached to the read-write ReAuthenticate Enabled record, with 1 for true and 2 for false.
const VnOptionList Dot1xAuthConfigTable_ReAuthenticateEnabled(kTrueFalse);
// Attached to the read-write Key Tx Enabled record. It is the fourth list built from kTrueFalse.
const VnOptionList Dot1xAuthConfigTable_KeyTxEnabled(kTrueFalse);
// Attached to the read-only Session Authentic Method record of the session stats table.
const VnOptionList Dot1xAuthSessionStatsTable_SessionAuthenticMethod(kRemoteAuthServerLocalAuthServer);
// Attached to the read-only Session Terminate Cause record. It decodes 999 as "notTerminatedYet"
// as well as causes 1 to 7.
const VnOptionList Dot1xAuthSessionStatsTable_SessionTerminateCause(kSessionTerminateCauseValues);
// Attached to the read-only supplicant PAE state record. This is the last list, matching the
// supplicant config table that is the only table using it.
const VnOptionList Dot1xSuppConfigTable_Dot1xSuppPaeState(kDot1xSuppPaeStateValues);

// 1.0.8802.1.1.1.1.1.1, 1 record.
constinit const VnSNMPVarDef Dot1xSystemAuthControl[] = {
    Var("1.0.8802.1.1.1.1.1.1", "System Authentication Control",
        VnType::Integer, VnFlag::ReadWrite, &Dot1xSystemAuthControl_SystemAuthenticationControl),
    kEndOfTable,
};

// 1.0.8802.1.1.1.1.1.2.1, 5 records.
constinit const VnSNMPVarDef Dot1xPaePortTable[] = {
    Var("1.0.8802.1.1.1.1.1.2.1.1", "Port Number", VnType::Integer, VnFlag::Key),
    Var("1.0.8802.1.1.1.1.1.2.1.2", "Protocol Version", VnType::Guage, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.1.2.1.3", "Capabilities", VnType::OctetStr, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.1.2.1.4", "Initialize",
        VnType::Integer, VnFlag::ReadWrite, &Dot1xPaePortTable_Initialize),
    Var("1.0.8802.1.1.1.1.1.2.1.5", "Reauthenticate",
        VnType::Integer, VnFlag::ReadWrite, &Dot1xPaePortTable_Reauthenticate),
    kEndOfTable,
};

// 1.0.8802.1.1.1.1.2.1.1, 15 records.
constinit const VnSNMPVarDef Dot1xAuthConfigTable[] = {
    Var("1.0.8802.1.1.1.1.1.2.1.1", "Port Number", VnType::Integer, VnFlag::Key),
    Var("1.0.8802.1.1.1.1.2.1.1.1", "PAE State",
        VnType::Integer, VnFlag::Read, &Dot1xAuthConfigTable_PAEState),
    Var("1.0.8802.1.1.1.1.2.1.1.2", "Backend State",
        VnType::Integer, VnFlag::Read, &Dot1xAuthConfigTable_BackendState),
    Var("1.0.8802.1.1.1.1.2.1.1.3", "Administrative Controlled Directions",
        VnType::Integer, VnFlag::ReadWrite, &Dot1xAuthConfigTable_AdministrativeControlledDirections),
    Var("1.0.8802.1.1.1.1.2.1.1.4", "Operational Controlled Directions",
        VnType::Integer, VnFlag::Read, &Dot1xAuthConfigTable_OperationalControlledDirections),
    Var("1.0.8802.1.1.1.1.2.1.1.5", "Port Status",
        VnType::Integer, VnFlag::Read, &Dot1xAuthConfigTable_PortStatus),
    Var("1.0.8802.1.1.1.1.2.1.1.6", "Port Control",
        VnType::Integer, VnFlag::ReadWrite, &Dot1xAuthConfigTable_PortControl),
    Var("1.0.8802.1.1.1.1.2.1.1.7", "Quiet Period", VnType::Guage, VnFlag::ReadWrite),
    Var("1.0.8802.1.1.1.1.2.1.1.8", "Tx Period", VnType::Guage, VnFlag::ReadWrite),
    Var("1.0.8802.1.1.1.1.2.1.1.9", "Supp Timeout", VnType::Guage, VnFlag::ReadWrite),
    Var("1.0.8802.1.1.1.1.2.1.1.10", "Server Timeout", VnType::Guage, VnFlag::ReadWrite),
    Var("1.0.8802.1.1.1.1.2.1.1.11", "Max Req", VnType::Guage, VnFlag::ReadWrite),
    Var("1.0.8802.1.1.1.1.2.1.1.12", "ReAuthenticate Period", VnType::Guage, VnFlag::ReadWrite),
    Var("1.0.8802.1.1.1.1.2.1.1.13", "ReAuthenticate Enabled",
        VnType::Integer, VnFlag::ReadWrite, &Dot1xAuthConfigTable_ReAuthenticateEnabled),
    Var("1.0.8802.1.1.1.1.2.1.1.14", "Key Tx Enabled",
        VnType::Integer, VnFlag::ReadWrite, &Dot1xAuthConfigTable_KeyTxEnabled),
    kEndOfTable,
};

// 1.0.8802.1.1.1.1.2.2.1, 13 records.
constinit const VnSNMPVarDef Dot1xAuthStatsTable[] = {
    Var("1.0.8802.1.1.1.1.1.2.1.1", "Port Number", VnType::Integer, VnFlag::Key),
    Var("1.0.8802.1.1.1.1.2.2.1.1", "EAPOL Frames Rx", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.2.1.2", "EAPOL Frames Tx", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.2.1.3", "EAPOL Start Frames Rx", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.2.1.4", "EAPOL Logoff Frames Rx", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.2.1.5", "EAPOL Resp/ID Frames Rx", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.2.1.6", "EAPOL Response Frames Rx", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.2.1.7", "EAPOL Req/ID FramesTx", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.2.1.8", "EAPOL Response Frames Tx", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.2.1.9", "Invalid EAPOL FramesRx", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.2.1.10", "EAPOL Length Error Frames Rx", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.2.1.11", "Last EAPOL Frame Version", VnType::Guage, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.2.1.12", "Last EAPOL Frame Source", VnType::MacAddress, VnFlag::Read),
    kEndOfTable,
};

// 1.0.8802.1.1.1.1.2.3.1, 19 records.
constinit const VnSNMPVarDef Dot1xAuthDiagTable[] = {
    Var("1.0.8802.1.1.1.1.1.2.1.1", "Port Number", VnType::Integer, VnFlag::Key),
    Var("1.0.8802.1.1.1.1.2.3.1.1", "Enters Connecting", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.3.1.2", "Eap Logoffs While Connecting", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.3.1.3", "Enters Authenticating", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.3.1.4", "Auth Success While Authenticating",
        VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.3.1.5", "Auth Timeouts While Authenticating",
        VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.3.1.6", "Auth Fail While Authenticating",
        VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.3.1.7", "Auth ReauthsWhileAuthenticating",
        VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.3.1.8", "Auth Eap Starts While Authenticating",
        VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.3.1.9", "Auth Eap Logoff While Authenticating",
        VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.3.1.10", "Auth Reauths While Authenticated",
        VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.3.1.11", "Auth Eap Starts While Authenticated",
        VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.3.1.12", "Auth Eap Logoff While Authenticated",
        VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.3.1.13", "Backend Responses", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.3.1.14", "Backend Access Challenges", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.3.1.15", "Backend Other Requests To Supplicant",
        VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.3.1.16", "Backend Non Nak Responses From Supplicant",
        VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.3.1.17", "Backend Auth Successes", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.3.1.18", "Backend Auth Fails", VnType::Counter, VnFlag::Read),
    kEndOfTable,
};

// 1.0.8802.1.1.1.1.2.4.1, 10 records.
constinit const VnSNMPVarDef Dot1xAuthSessionStatsTable[] = {
    Var("1.0.8802.1.1.1.1.1.2.1.1", "Port Number", VnType::Integer, VnFlag::Key),
    Var("1.0.8802.1.1.1.1.2.4.1.3", "Session Frames Rx", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.4.1.4", "Session Frames Tx", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.4.1.1", "Session Octets Rx", VnType::Counter64, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.4.1.2", "Session Octets Tx", VnType::Counter64, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.4.1.5", "Session ID", VnType::DisplayStr, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.4.1.6", "Session Authentic Method",
        VnType::Integer, VnFlag::Read, &Dot1xAuthSessionStatsTable_SessionAuthenticMethod),
    Var("1.0.8802.1.1.1.1.2.4.1.7", "Session Time", VnType::TimeTicks, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.2.4.1.8", "Session Terminate Cause",
        VnType::Integer, VnFlag::Read, &Dot1xAuthSessionStatsTable_SessionTerminateCause),
    Var("1.0.8802.1.1.1.1.2.4.1.9", "Session User Name", VnType::DisplayStr, VnFlag::Read),
    kEndOfTable,
};

// 1.0.8802.1.1.1.1.3.1.1, 6 records.
constinit const VnSNMPVarDef Dot1xSuppConfigTable[] = {
    Var("1.0.8802.1.1.1.1.1.2.1.1", "Port Number", VnType::Integer, VnFlag::Key),
    Var("1.0.8802.1.1.1.1.3.1.1.1", "dot1xSuppPaeState",
        VnType::Integer, VnFlag::Read, &Dot1xSuppConfigTable_Dot1xSuppPaeState),
    Var("1.0.8802.1.1.1.1.3.1.1.2", "dot1xSuppHeldPeriod", VnType::Guage, VnFlag::ReadWrite),
    Var("1.0.8802.1.1.1.1.3.1.1.3", "dot1xSuppAuthPeriod", VnType::Guage, VnFlag::ReadWrite),
    Var("1.0.8802.1.1.1.1.3.1.1.4", "dot1xSuppStartPeriod", VnType::Guage, VnFlag::ReadWrite),
    Var("1.0.8802.1.1.1.1.3.1.1.5", "dot1xSuppMaxStart", VnType::Guage, VnFlag::ReadWrite),
    kEndOfTable,
};

// 1.0.8802.1.1.1.1.3.2.1, 13 records.
constinit const VnSNMPVarDef Dot1xSuppStatsTable[] = {
    Var("1.0.8802.1.1.1.1.1.2.1.1", "Port Number", VnType::Integer, VnFlag::Key),
    Var("1.0.8802.1.1.1.1.3.2.1.1", "dot1xSuppEapolFramesRx", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.3.2.1.2", "dot1xSuppEapolFramesTx", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.3.2.1.3", "dot1xSuppEapolStartFramesTx", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.3.2.1.4", "dot1xSuppEapolLogoffFramesTx", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.3.2.1.5", "dot1xSuppEapolRespIdFramesTx", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.3.2.1.6", "dot1xSuppEapolRespFramesTx", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.3.2.1.7", "dot1xSuppEapolReqIdFramesRx", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.3.2.1.8", "dot1xSuppEapolReqFramesRx", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.3.2.1.9", "dot1xSuppInvalidEapolFramesRx", VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.3.2.1.10", "dot1xSuppEapLengthErrorFramesRx",
        VnType::Counter, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.3.2.1.11", "dot1xSuppLastEapolFrameVersion", VnType::Guage, VnFlag::Read),
    Var("1.0.8802.1.1.1.1.3.2.1.12", "dot1xSuppLastEapolFrameSource",
        VnType::MacAddress, VnFlag::Read),
    kEndOfTable,
};

}  // namespace VnMib
