#include "Mainunit.h"

#include "MibTables.h"
#include "SnmpSession.h"
#include "StartupConfig.h"
#include "TAboutForm.h"
#include "VnCatalogue.h"
#include "VnException.h"
#include "VnMessageBox.h"
#include "VnSNMPRequest2Edits.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>

namespace {

// The client area before the front panel sizes it: the panel picture's size.
constexpr int kClientWidth = 777;
constexpr int kClientHeight = 105;
constexpr int kStatusBarHeight = 22;

} // namespace

TMainForm::TMainForm(const MainFormStart& start, QWidget* parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    BuildWindow();
    Configure(start);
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

    // The "SNMP V3" menu; the rest of the menu tree is added around it.
    m_snmpV3Menu = menuBar()->addMenu(QStringLiteral("SNMP V3"));
    m_snmpConfigureAction = m_snmpV3Menu->addAction(QStringLiteral("SNMP Configure"));
    m_snmpConfigureAction->setObjectName(QStringLiteral("SNMPConfigure"));
    m_snmpConfigureAction->setVisible(false);

    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setFixedHeight(kStatusBarHeight);
    bar->setSizeGripEnabled(false);
    m_statusPanel0 = new QLabel(bar);
    m_statusPanel0->setMinimumWidth(50);
    bar->addWidget(m_statusPanel0, 1);

    // A fixed single border: the window keeps the size of its contents.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TMainForm::Configure(const MainFormStart& start)
{
    // The session, the boot counter in the working directory, the default
    // session settings and the event pump. Its errors come with the built-in
    // message texts: the catalogues are loaded after it.
    InitSnmpSession(std::string());

    m_emsMode = IsEmsMode(start.exePath);
    m_snmpConfigureAction->setVisible(m_emsMode);

    const std::string exeDirectory = ExecutableDirectory(start.exePath);
    m_exeDirectory = exeDirectory;
    LoadCatalogues(exeDirectory);

    if (start.args.empty()) {
        ShowMessage(this, QStringLiteral("No parameter input"));
        m_terminationRequested = true;
        return;
    }

    const SessionStartup session = ConfigureSession(start.args, m_emsMode, exeDirectory,
                                                    GlobalSessionSettings(), m_texts,
                                                    start.storeFile);
    if (session.cfgPathKnown)
        setWindowTitle(QString::fromLatin1(kCaption) + QStringLiteral(" : ")
                       + QString::fromStdString(m_texts.address));
}

void TMainForm::SetStatusText(const QString& text)
{
    m_statusPanel0->setText(text);
}

QString TMainForm::StatusText() const
{
    return m_statusPanel0->text();
}

const QStringList& TMainForm::Snmpv3Groups()
{
    static const QStringList groups{
        QStringLiteral("SNMP Engine"),          QStringLiteral("Message Processing and Dispatching"),
        QStringLiteral("SNMP Target MIB"),      QStringLiteral("User-based Security Model"),
        QStringLiteral("View-base Access Control Mode"), QStringLiteral("Notifications"),
        QStringLiteral("Community"),
    };
    return groups;
}

QAction* TMainForm::FindMenuAction(const QStringList& path) const
{
    QList<QAction*> actions = menuBar()->actions();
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
    RmonGating();
    Snmpv3Gating();
}

void TMainForm::RmonGating()
{
    // One scalar, read blocking into the hidden label.
    VnSNMPRequest2Edits binding(this);
    m_rmonBinding = &binding;
    struct Clear {
        VnSNMPRequest2Edits*& reference;
        ~Clear() { reference = nullptr; }
    } clear{m_rmonBinding};
    try {
        binding.request.varList.Assign(VnSNMPVarList(VnMib::RmonStateGate, VnKind::SVT_SV, 0));
        binding.asyncMode = false;
        binding.Bind(0, ST_RmonState);
        binding.Refresh();
    } catch (const VnException& error) {
        SetStatusText(QString::fromStdString(error.Message()));
        return;
    }
    const QString state = ST_RmonState->text();
    const bool disabled = state == QLatin1String("disabled");
    if (!disabled && state != QLatin1String("enabled")) return;
    if (QAction* item = FindMenuAction({QStringLiteral("RMON"), QStringLiteral("RMON State")})) item->setEnabled(true);
    for (const char* name : {"Statistics", "History", "Alarm/Event"}) {
        if (QAction* item = FindMenuAction({QStringLiteral("RMON"), QString::fromLatin1(name)}))
            item->setEnabled(!disabled);
    }
}

void TMainForm::Snmpv3Gating()
{
    const bool v3 = GlobalSessionSettings().security.version == 3;
    for (const QString& group : Snmpv3Groups()) {
        if (QAction* item = FindMenuAction({QStringLiteral("SNMP V3"), group})) item->setEnabled(v3);
    }
}

void TMainForm::Help2Click()
{
    // The help file lives beside the executable; the desktop's viewer opens
    // it (a missing file is the viewer's to report).
    const QString file = QDir(QString::fromStdString(m_exeDirectory)).filePath(QStringLiteral("VRQ-6402dr5.hlp"));
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void TMainForm::About1Click()
{
    auto* about = new TAboutForm(this, QString::fromStdString(m_texts.address));
    about->show();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    const VnMessageAnswer answer = ShowMessage(this, QStringLiteral("Are you sure to exit?"), QStringLiteral("Exit"),
                                               VnMessageButtons::YesNo, QMessageBox::Question);
    if (answer != VnMessageAnswer::Yes) {
        event->ignore();
        return;
    }
    event->accept();
}
