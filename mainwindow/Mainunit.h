#pragma once
// The module's main window. Start-up (app/Startup) configures the session
// first and hands the window what it found: the session texts, EmsMode and
// whether the caption names the device.

#include "CatalogueWindows.h"
#include "DeviceCommands.h"
#include "SessionSettings.h"
#include "VnDeviceState.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

struct VnMenuEntry;

class QAction;
class QCloseEvent;
class QLabel;
class QMenu;
class QScrollArea;
class TPanelForm;
class THelpForm;
class WrappingMenuBar;

// What start-up hands the main window.
struct MainFormSession {
    SessionTexts texts;
    std::string exeDirectory;  // of the executable, "/"-separated
    bool emsMode = false;
    bool addressInCaption = false;      // the caption gets " : " and the device address
    bool terminationRequested = false;  // "No parameter input": the application ends at once
};

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // The designed caption; start-up appends " : " and the device address.
    static constexpr const char* kCaption = "VRQ-6402";

    explicit TMainForm(MainFormSession session, QWidget* parent = nullptr);

    const SessionTexts& Texts() const { return m_texts; }
    bool EmsMode() const { return m_emsMode; }

    // True when start-up asked the application to end ("No parameter input").
    bool TerminationRequested() const { return m_terminationRequested; }

    TPanelForm* FrontPanel() const { return m_panel; }

    // The "SNMP V3" menu and its "SNMP Configure" item (visible only in EmsMode).
    QMenu* SnmpV3Menu() const { return m_snmpV3Menu; }
    QAction* SnmpConfigureAction() const { return m_snmpConfigureAction; }

    // Panel 0 of the status bar: error and status texts.
    void SetStatusText(const QString& text);
    QString StatusText() const;
    // The outcome of the last device command (Save Changes, Reboot), in its
    // own panel of the status bar: the front panel's poll writes panel 0.
    QString CommandStatusText() const;

    // What runs once start-up is done: the live front panel, the gatings of
    // the RMON items and of the SNMPv3 groups, and the asynchronous check
    // that the device is the switch (DeviceIdentityCheck.h).
    void FormCreate();
    // Reads the device's RMON state (blocking) into Device() and enables
    // the RMON items for it; a failed read goes to the status bar and changes
    // nothing. Runs at FormCreate and whenever the "RMON" menu opens.
    void RmonGating();
    // Enables the seven SNMPv3 groups exactly when the session runs SNMPv3.
    void Snmpv3Gating();

    // The menu item at the end of a path of captions from the menu bar down,
    // or null. A group is found as its submenu's action.
    QAction* FindMenuAction(const QStringList& path) const;
    // The menu bar, whose rows hold the top-level menus.
    WrappingMenuBar* MenuBarRows() const { return m_menuBar; }

    // Runs one menu item of the catalogue.
    void RunMenuEntry(const VnMenuEntry& entry);
    // Whether this window can run an item: its window or dialog exists.
    bool CanRun(const VnMenuEntry& entry) const;
    // The menu item of a catalogue entry, or null.
    QAction* ActionOf(const VnMenuEntry& entry) const;
    // Whether the item can be opened now: it has a menu item, and it and
    // every menu above it are enabled and shown.
    bool EntryRunnable(const VnMenuEntry& entry) const;

    // How the viewer items start their program; empty (the default) starts it
    // detached. Tests run the viewer in place through it.
    static void SetViewerStarter(ProgramStarter starter);

    // The device address every caption ends with.
    QString DeviceAddress() const { return QString::fromStdString(m_texts.address); }

    // The front panel's ports: the port settings window ("Port Control
    // Table") with the port's row selected, and the port's interface counters
    // in the MIB viewer ("IF Counters", its row selected). Each as its menu
    // item: not while another item runs, nor when the item is disabled.
    void OpenPortView(int port);
    void OpenPortStatistics(int port);

    // The connection settings dialog, then the prompt when the version changed.
    void OpenSnmpConfigure();
    // "STP Control": reads the device's version into Device(), then the dialog.
    void OpenStpControl(const VnMenuEntry& entry);

    // Help > Help: the help file beside the executable, through the desktop,
    // when there is one and a viewer takes it; otherwise the module's own help
    // window (one, raised when opened again).
    static constexpr const char* kHelpFile = "VRQ-6402dr5.hlp";
    void Help2Click();
    THelpForm* HelpWindow() const { return m_help; }
    // Help > About: a new about box, not modal.
    void About1Click();

    // The title of the configuration window being opened.
    QString currentTitle;
    // What the module remembers of the device between windows.
    VnDeviceState& Device() { return m_device; }
    const VnDeviceState& Device() const { return m_device; }
    // Hidden labels, by their fixed names, that mirror Device().
    QLabel* ST_RmonState = nullptr;
    QLabel* stSTP = nullptr;

protected:
    // Every way of closing asks "Are you sure to exit?" first.
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void BuildMenu();
    // What the configuration windows and dialogs are opened with.
    CatalogueHost WindowHost();

    SessionTexts m_texts;
    std::string m_exeDirectory;
    bool m_emsMode = false;
    bool m_runningEntry = false;
    VnDeviceState m_device;
    // Whether the RMON-state read is running.
    bool m_rmonReading = false;
    bool m_terminationRequested = false;

    QScrollArea* m_scrollBox1 = nullptr;
    WrappingMenuBar* m_menuBar = nullptr;
    TPanelForm* m_panel = nullptr;
    QLabel* m_statusPanel0 = nullptr;
    QLabel* m_commandStatus = nullptr;
    QMenu* m_snmpV3Menu = nullptr;
    std::map<const VnMenuEntry*, QAction*> m_actions;
    QAction* m_snmpConfigureAction = nullptr;
    THelpForm* m_help = nullptr;
};
