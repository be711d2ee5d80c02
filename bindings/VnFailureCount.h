#pragma once
// How many failures the bindings of this process have reported: every
// status line written for an error and every error shown in a message box
// instead (VnSNMPRequest2Controls::ShowStatus, ReportError). A long run
// prints it beside its memory figures (scripts/soak).

int VnFailureCount();
