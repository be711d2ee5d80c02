#pragma once
// The module's main window. Its construction configures the session: SNMP
// initialisation, EmsMode, the message catalogues, the command line, the
// per-device configuration file and the caption.

#include "SessionSettings.h"

#include <QMainWindow>
#include <QString>

#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;

// What the main window's construction starts from.
struct MainFormStart {
    std::vector<std::string> args;   // the command line without the program name
    std::string exePath;             // the executable's full path, "/"-separated
    QString storeFile;               // INI file replacing the standard configuration store; empty: the standard one
};

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // The designed caption; start-up appends " : " and the device address.
    static constexpr const char* kCaption = "VRQ-6402";

    // Throws VnException when start-up fails (a conversion error in the
    // command line or the configuration file, or the SNMP initialisation).
    explicit TMainForm(const MainFormStart& start, QWidget* parent = nullptr);

    const SessionTexts& Texts() const { return m_texts; }
    bool EmsMode() const { return m_emsMode; }

    // True when start-up asked the application to end ("No parameter input").
    bool TerminationRequested() const { return m_terminationRequested; }

    // The "SNMP V3" menu and its "SNMP Configure" item (visible only in EmsMode).
    QMenu* SnmpV3Menu() const { return m_snmpV3Menu; }
    QAction* SnmpConfigureAction() const { return m_snmpConfigureAction; }

    // Panel 0 of the status bar: error and status texts.
    void SetStatusText(const QString& text);
    QString StatusText() const;

private:
    void BuildWindow();
    void Configure(const MainFormStart& start);

    SessionTexts m_texts;
    bool m_emsMode = false;
    bool m_terminationRequested = false;

    QScrollArea* m_scrollBox1 = nullptr;
    QLabel* m_statusPanel0 = nullptr;
    QMenu* m_snmpV3Menu = nullptr;
    QAction* m_snmpConfigureAction = nullptr;
};
