#pragma once
// The module's start-up up to the main window: the SNMP session (boot counter
// and event pump), EmsMode, the message catalogues, the command line and the
// per-device configuration file. What it finds is handed to the main window,
// which only shows it.

#include "Mainunit.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

class QWidget;

// What start-up starts from.
struct MainFormStart {
    std::vector<std::string> args;  // the command line without the program name
    std::string exePath;            // the executable's full path, "/"-separated
    QString storeFile;              // INI file replacing the standard configuration store; empty: the standard one
};

// Configures the process-wide session and returns the session texts and
// EmsMode for the main window. Without arguments it shows "No parameter
// input" and asks the application to end. Throws VnException when start-up
// fails (a conversion error in the command line or the configuration file,
// or the SNMP initialisation).
MainFormSession StartSession(const MainFormStart& start);

// StartSession, then the main window built for what it found.
std::unique_ptr<TMainForm> StartMainForm(const MainFormStart& start, QWidget* parent = nullptr);
