#include "Mainunit.h"

#include "ConfigSnapshotForms.h"
#include "DeviceCommands.h"
#include "DeviceIdentityCheck.h"
#include "MenuCatalogue.h"
#include "MenuSearchWindow.h"
#include "RowSelection.h"
#include "SessionEnvironment.h"
#include "TConfigForm.h"
#include "MibTables.h"
#include "TPanelForm.h"
#include "TSTP_Info.h"
#include "TScopeExit.h"
#include "WrappingMenuBar.h"
#include "TfrmConfigSNMP.h"
#include "SnmpSession.h"
#include "TAboutForm.h"
#include "THelpForm.h"
#include "ToolsMenu.h"
#include "VlanMembershipMenu.h"
#include "VnException.h"
#include "VnMessageBox.h"

#include <QCloseEvent>
#include <QTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>

namespace {

ProgramStarter& ViewerStarter()
{
    static ProgramStarter starter;
    return starter;
}

// The client area before the front panel sizes it: the panel picture's size.
constexpr int kClientWidth = 777;
constexpr int kClientHeight = 105;
constexpr int kStatusBarHeight = 22;
// How soon a close that came during a blocking wait is tried again.
constexpr int kCloseRetryMs = 50;

}  // namespace

TMainForm::TMainForm(MainFormSession session, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      m_texts(std::move(session.texts)),
      m_exeDirectory(std::move(session.exeDirectory)),
      m_emsMode(session.emsMode),
      m_terminationRequested(session.terminationRequested)
{
    BuildWindow();
    if (m_snmpConfigureAction) m_snmpConfigureAction->setVisible(m_emsMode);
    if (session.addressInCaption)
        setWindowTitle(QString::fromLatin1(kCaption) + QStringLiteral(" : ") + QString::fromStdString(m_texts.address));
}

void TMainForm::BuildWindow()
{
    setWindowTitle(QString::fromLatin1(kCaption));

    // The client area; the front panel will live in it.
    m_scrollBox1 = new QScrollArea(this);
    m_scrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    m_scrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollBox1->setFrameShape(QFrame::NoFrame);
    m_scrollBox1->setStyleSheet(QStringLiteral("QScrollArea#ScrollBox1 { background-color: rgb(84,84,84); }"));
    m_scrollBox1->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(m_scrollBox1);

    ST_RmonState = new QLabel(m_scrollBox1);
    ST_RmonState->setObjectName(QStringLiteral("ST_RmonState"));
    ST_RmonState->hide();
    stSTP = new QLabel(m_scrollBox1);
    stSTP->setObjectName(QStringLiteral("stSTP"));
    stSTP->hide();
    m_device.rmonState.SetMirror(ST_RmonState);
    m_device.stpVersion.SetMirror(stSTP);

    // The menus wrap onto a second row rather than hide behind an overflow
    // button: the window keeps the front panel's width.
    m_menuBar = new WrappingMenuBar(this);
    setMenuWidget(m_menuBar);
    BuildMenu();
    configsnapshot::AddItems(ToolsMenu(m_menuBar), this);
    vlanmenu::AddItem(ToolsMenu(m_menuBar), *this);

    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setFixedHeight(kStatusBarHeight);
    bar->setSizeGripEnabled(false);
    // Panel 0 is permanent: the status tips of menu items hovered over
    // would hide an ordinary status-bar widget and its text with it.
    m_statusPanel0 = new QLabel(bar);
    m_statusPanel0->setMinimumWidth(50);
    bar->addPermanentWidget(m_statusPanel0, 1);
    m_commandStatus = new QLabel(bar);
    m_commandStatus->setObjectName(QStringLiteral("CommandStatus"));
    bar->addPermanentWidget(m_commandStatus, 0);

    // A fixed single border: the window keeps the size of its contents.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TMainForm::SetStatusText(const QString& text)
{
    m_statusPanel0->setText(text);
}

QString TMainForm::CommandStatusText() const
{
    return m_commandStatus->text();
}

QString TMainForm::StatusText() const
{
    return m_statusPanel0->text();
}

void TMainForm::SetViewerStarter(ProgramStarter starter)
{
    ViewerStarter() = std::move(starter);
}

void TMainForm::BuildMenu()
{
    // The tree comes depth first: a node's parent menu exists when the node
    // is reached.
    std::map<const VnMenuEntry*, QMenu*> menus;
    for (const VnMenuEntry& entry : VnMenu::Entries()) {
        const QString caption = QString::fromLatin1(entry.path[static_cast<size_t>(VnMenu::Depth(entry.path) - 1)]);
        const VnMenuEntry* parentEntry = VnMenu::Parent(entry);
        QMenu* parent = parentEntry ? menus[parentEntry] : nullptr;
        QAction* action = nullptr;
        if (VnMenu::IsMenu(entry)) {
            QMenu* menu = parent ? parent->addMenu(caption) : m_menuBar->AddMenu(caption);
            menus[&entry] = menu;
            action = menu->menuAction();
            if (entry.action == VnMenuAction::RmonGate)
                connect(menu, &QMenu::aboutToShow, this, &TMainForm::RmonGating);
        } else if (parent) {
            action = parent->addAction(caption);
            const VnMenuEntry* item = &entry;
            connect(action, &QAction::triggered, this, [this, item] { RunMenuEntry(*item); });
            action->setEnabled(CanRun(entry));
        }
        if (!action) continue;
        if (entry.handler) action->setObjectName(QString::fromLatin1(entry.handler));
        if (entry.hidden) action->setVisible(false);
        m_actions[&entry] = action;
    }
    m_snmpV3Menu = nullptr;
    if (QAction* v3 = FindMenuAction({QStringLiteral("SNMP V3")})) m_snmpV3Menu = v3->menu();
    m_snmpConfigureAction = FindMenuAction({QStringLiteral("SNMP V3"), QStringLiteral("SNMP Configure")});
    if (m_snmpConfigureAction) m_snmpConfigureAction->setVisible(false);
    // The module's own tools, after the catalogue's menus.
    InstallMenuSearch({.window = this,
                       .tools = ToolsMenu(m_menuBar),
                       .emsMode = m_emsMode,
                       .runnable = [this](const VnMenuEntry& entry) { return EntryRunnable(entry); },
                       .open = [this](const VnMenuEntry& entry) { ActionOf(entry)->trigger(); }});
}

QAction* TMainForm::ActionOf(const VnMenuEntry& entry) const
{
    const auto it = m_actions.find(&entry);
    return it == m_actions.end() ? nullptr : it->second;
}

bool TMainForm::EntryRunnable(const VnMenuEntry& entry) const
{
    for (const VnMenuEntry* node = &entry; node; node = VnMenu::Parent(*node)) {
        const QAction* action = ActionOf(*node);
        if (!action || !action->isEnabled() || !action->isVisible()) return false;
    }
    return true;
}

CatalogueHost TMainForm::WindowHost()
{
    return {.parent = this,
            .address = DeviceAddress(),
            .openStpControl = [this](const VnMenuEntry& entry) { OpenStpControl(entry); },
            .openSnmpConfigure = [this] { OpenSnmpConfigure(); }};
}

bool TMainForm::CanRun(const VnMenuEntry& entry) const
{
    switch (entry.action) {
    case VnMenuAction::Viewer:
    case VnMenuAction::DeviceCommand:
    case VnMenuAction::Help:
    case VnMenuAction::About:
    case VnMenuAction::StpControl:
    case VnMenuAction::Editor:
    case VnMenuAction::ListView:
    case VnMenuAction::Pages: return true;
    case VnMenuAction::Dialog:
    case VnMenuAction::TitleThenDialog: return entry.dialog != VnDialog::None;
    default: return false;
    }
}

void TMainForm::RunMenuEntry(const VnMenuEntry& entry)
{
    if (!CanRun(entry)) return;
    // One item at a time: an item whose request or window is still running
    // (a device command waiting for its answer) lets no other start.
    if (m_runningEntry) return;
    m_runningEntry = true;
    const TScopeExit done([this] { m_runningEntry = false; });
    if (entry.storedTitle) currentTitle = QString::fromLatin1(entry.storedTitle);
    switch (entry.action) {
    case VnMenuAction::Viewer:
        // The session in force (a version switched to SNMPv2c included) goes
        // to the viewer through its environment.
        LaunchViewer(entry.viewerSwitch, m_texts, GlobalSessionSettings(), QString::fromStdString(m_exeDirectory),
                     ViewerStarter());
        return;
    case VnMenuAction::DeviceCommand: {
        const DeviceCommand command =
            entry.command == VnDeviceCommandId::Reboot ? DeviceCommand::Reboot : DeviceCommand::SaveChanges;
        const DeviceCommandResult result = RunDeviceCommand(this, command);
        if (result.outcome == DeviceCommandOutcome::Cancelled) return;
        m_commandStatus->setText(DeviceCommandStatusText(command, result));
        if (RestartsTheSwitch(command, result) && m_panel) m_panel->ExpectRestart();
        return;
    }
    case VnMenuAction::Help: Help2Click(); return;
    case VnMenuAction::About: About1Click(); return;
    case VnMenuAction::Editor:
    case VnMenuAction::ListView:
    case VnMenuAction::Pages: OpenCatalogueWindow(WindowHost(), entry); return;
    case VnMenuAction::StpControl:
    case VnMenuAction::Dialog:
    case VnMenuAction::TitleThenDialog: OpenCatalogueDialog(WindowHost(), entry); return;
    default: return;
    }
}

void TMainForm::OpenPortView(int port)
{
    const VnMenuEntry& entry = VnMenu::Find(VnMenu::Item::PortControl);
    if (!EntryRunnable(entry) || m_runningEntry) return;
    m_runningEntry = true;
    const TScopeExit done([this] { m_runningEntry = false; });
    OpenCatalogueWindow(WindowHost(), entry,
                        [port](TConfigForm& form) { SelectRowWhenRead(form, 0, QString::number(port)); });
}

void TMainForm::OpenPortStatistics(int port)
{
    const VnMenuEntry& entry = VnMenu::Find(VnMenu::Item::IfCounters);
    if (!entry.viewerSwitch || !EntryRunnable(entry) || m_runningEntry) return;
    LaunchViewer(entry.viewerSwitch, m_texts, GlobalSessionSettings(), QString::fromStdString(m_exeDirectory),
                 ViewerStarter(), {{kViewerRowVariable, std::to_string(port)}});
}

void TMainForm::OpenSnmpConfigure()
{
    {
        TfrmConfigSNMP dialog(this, m_texts, m_exeDirectory);
        dialog.exec();
    }
    if (AskToSwitchVersion(this, TfrmConfigSNMP::versionModified)) close();
}

void TMainForm::OpenStpControl(const VnMenuEntry&)
{
    const std::string error = ReadStpVersion(m_device.stpVersion, this);
    if (!error.empty()) SetStatusText(QString::fromStdString(error));
    TSTP_Info dialog(this, &m_device.stpVersion, DeviceAddress());
    dialog.exec();
}

QAction* TMainForm::FindMenuAction(const QStringList& path) const
{
    QList<QAction*> actions = m_menuBar->MenuActions();
    QAction* found = nullptr;
    for (const QString& caption : path) {
        found = nullptr;
        for (QAction* action : actions) {
            const QString text = action->menu() ? action->menu()->title() : action->text();
            if (!action->isSeparator() && text == caption) {
                found = action;
                break;
            }
        }
        if (!found) return nullptr;
        actions = found->menu() ? found->menu()->actions() : QList<QAction*>();
    }
    return found;
}

void TMainForm::FormCreate()
{
    // The live front panel fills the client area; the window takes the
    // picture's size plus the status bar.
    if (!m_panel) {
        m_panel = new TPanelForm(m_scrollBox1, m_statusPanel0);
        const QSize picture = m_panel->Image1() ? m_panel->Image1()->size() : QSize(kClientWidth, kClientHeight);
        m_scrollBox1->setWidget(m_panel);
        m_scrollBox1->setFixedSize(picture.width() > 0 ? picture : QSize(kClientWidth, kClientHeight));
        m_panel->show();
        m_panel->onPortClicked = [this](int port) { OpenPortView(port); };
        m_panel->onPortStatistics = [this](int port) { OpenPortStatistics(port); };
        m_panel->onPortVlans = [this](int port) { vlanmenu::OpenVlanMembership(*this, port); };
        adjustSize();
    }
    RmonGating();
    Snmpv3Gating();
    StartDeviceIdentityCheck(this);
}

void TMainForm::RmonGating()
{
    // A read already waiting further down the stack (the menu opened again
    // while it waits) is not started a second time.
    if (m_rmonReading) return;
    m_rmonReading = true;
    const TScopeExit clear([this] { m_rmonReading = false; });
    // One scalar, read blocking.
    const std::string error = ReadRemembered(m_device.rmonState, VnMib::RmonStateGate, this);
    if (!error.empty()) {
        SetStatusText(QString::fromStdString(error));
        return;
    }
    const VnRmonGate& gate = VnMenu::RmonGate();
    const QString state = m_device.rmonState.Text();
    const bool disabled = state == QLatin1String(gate.disabledLabel);
    if (!disabled && state != QLatin1String(gate.enabledLabel)) return;
    // An item whose window this build lacks stays disabled either way.
    auto enable = [this](const VnMenuPath& path, bool on) {
        const VnMenuEntry* entry = VnMenu::FindByPath(path);
        if (QAction* item = entry ? ActionOf(*entry) : nullptr) item->setEnabled(on && CanRun(*entry));
    };
    enable(gate.stateItem, true);
    for (const VnMenuPath& path : gate.gatedItems) enable(path, !disabled);
}

void TMainForm::Snmpv3Gating()
{
    const bool v3 = GlobalSessionSettings().security.version == VnSnmpVersion::V3;
    for (const VnMenuPath& path : VnMenu::SnmpV3Groups()) {
        const VnMenuEntry* entry = VnMenu::FindByPath(path);
        QAction* item = entry ? ActionOf(*entry) : nullptr;
        if (!item) continue;
        // A group (submenu) is gated as a whole; a single item also needs
        // its window.
        item->setEnabled(v3 && (VnMenu::IsMenu(*entry) || CanRun(*entry)));
    }
}

void TMainForm::Help2Click()
{
    // A help file beside the executable goes to the desktop's viewer, as it
    // always has; without one, or when no viewer takes it, the module's own
    // help opens.
    const QString file = QDir(QString::fromStdString(m_exeDirectory)).filePath(QString::fromLatin1(kHelpFile));
    if (QFileInfo(file).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(file))) return;
    if (!m_help) m_help = new THelpForm(this, m_emsMode);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void TMainForm::About1Click()
{
    auto* about = new TAboutForm(this, QString::fromStdString(m_texts.address));
    about->show();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // A blocking request waits further down the stack (its window, its
    // binding): closing now would free them under it. Ask again once the
    // wait is over.
    if (BlockingWaitDepth() > 0) {
        event->ignore();
        QTimer::singleShot(kCloseRetryMs, this, [this] { close(); });
        return;
    }
    const VnMessageAnswer answer = ShowMessage(this, QStringLiteral("Are you sure to exit?"), QStringLiteral("Exit"),
                                               VnMessageButtons::YesNo, QMessageBox::Question);
    if (answer != VnMessageAnswer::Yes) {
        event->ignore();
        return;
    }
    event->accept();
}
