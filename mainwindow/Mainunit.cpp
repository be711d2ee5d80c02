#include "Mainunit.h"

#include "VnMessageBox.h"
#include "SnmpSession.h"
#include "StartupConfig.h"
#include "VnCatalogue.h"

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
