#pragma once
// A long unattended run of the module or a viewer, for watching memory and
// descriptors over time (scripts/soak). Asked for with the environment
// variable VRQ6402_SOAK_SECONDS=<n> and nothing else; an ordinary start never
// runs it.
//
// While it runs, every counter page that opens (a table page whose list has a
// TCounterWatch) gets the automatic refresh at one second, and with `graph`
// the rate graph of its first row once the page holds one (each said on
// standard output: "auto refresh ...", "graph of row 1 of ..."). Every ten seconds
// "failures <n>" goes to standard output: the failures the bindings have
// reported so far (VnFailureCount). After n seconds the application ends
// normally, leaving modal windows too, so that a sanitizer build checks for
// leaks at exit.

namespace soak {

// The run's length from VRQ6402_SOAK_SECONDS; 0 when no run was asked for.
int RequestedSeconds();

// Starts the run's watcher on the GUI thread (a QApplication must exist).
void Start(int seconds, bool graph);

}  // namespace soak
