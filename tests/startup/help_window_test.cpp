// Help > Help: without a help file beside the executable the module's own
// help window opens (one, raised again), its find box finds labels and OIDs
// of the reference; with a help file the desktop's viewer is asked to open it
// and no window of ours appears.

#include "HelpContent.h"
#include "MainFormSuite.h"
#include "ModalDriver.h"
#include "TSNMPListViewPanel.h"
#include "TListViewPanel.h"
#include "THelpForm.h"
#include "TestProcess.h"
#include "TPanelForm.h"
#include "TVlanMembershipForm.h"
#include "ToolsMenu.h"
#include "VlanGridModel.h"
#include "VlanMembershipMenu.h"
#include "VnListViewTools.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QDesktopServices>
#include <QLineEdit>
#include <QTextBrowser>
#include <QUrl>

#include <memory>

using namespace startup_test;

namespace {

// Takes the file URLs the desktop would open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void Open(const QUrl& url) { urls << url; }
};

class HelpWindow : public MainFormSuite {
protected:
    std::unique_ptr<TMainForm> StartIn(const std::string& exeDirectory)
    {
        return StartMainForm(
            MainFormStart{{"/I192.0.2.7"}, exeDirectory + "/vrq6402", QString::fromStdString(dir.Str("none.ini"))});
    }
};

}  // namespace

TEST_F(HelpWindow, WithoutAHelpFileTheModulesOwnHelpOpensAndFinds)
{
    UrlRecorder desktop;
    QDesktopServices::setUrlHandler("file", &desktop, "Open");
    auto form = StartIn(dir.Str("bin"));
    QAction* help = form->FindMenuAction({"Help", "Help"});
    ASSERT_NE(help, nullptr);
    help->trigger();
    THelpForm* window = form->HelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_TRUE(desktop.urls.isEmpty());
    const QString text = window->Browser()->toPlainText();
    EXPECT_TRUE(text.contains("Set Checked"));
    EXPECT_TRUE(text.contains("Port Trunk Table : <address>"));

    // Found: a label, then an OID; the selection is what was asked for.
    struct Case {
        const char* find;
        bool found;
    } cases[] = {{"Flooding Port", true}, {"1.3.6.1.4.1.32473.11.64.1.2.8.3.1.5", true}, {"no such words here", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.find);
        window->FindBox()->setText(c.find);
        EXPECT_EQ(window->FindNext(), c.found);
        EXPECT_EQ(window->FindStatus().isEmpty(), c.found);
        if (c.found) {
            EXPECT_EQ(window->Browser()->textCursor().selectedText(), c.find);
        }
    }
    // A second find goes on to the next place and comes round at the end.
    window->FindBox()->setText("Port Trunk Table");
    std::vector<int> places;
    for (int i = 0; i < 12 && window->FindNext(); ++i) places.push_back(window->Browser()->textCursor().position());
    ASSERT_GE(places.size(), 3u);
    EXPECT_LT(places[0], places[1]);
    EXPECT_TRUE(std::find(places.begin() + 1, places.end(), places[0]) != places.end()) << "wraps round";

    if (const QString render = qEnvironmentVariable("VRQ_RENDER_DIR"); !render.isEmpty()) {
        window->FindBox()->setText("Flooding Port");
        window->FindNext();
        window->grab().save(render + "/help-window.png");
    }
    // Help again raises the same window.
    window->hide();
    help->trigger();
    EXPECT_EQ(form->HelpWindow(), window);
    EXPECT_TRUE(window->isVisible());
    QDesktopServices::unsetUrlHandler("file");
}

TEST_F(HelpWindow, AHelpFileBesideTheExecutableGoesToTheDesktopViewer)
{
    UrlRecorder desktop;
    QDesktopServices::setUrlHandler("file", &desktop, "Open");
    const std::string file = dir.Write("bin/VRQ-6402dr5.hlp", "help");
    auto form = StartIn(dir.Str("bin"));
    form->Help2Click();
    ASSERT_EQ(desktop.urls.size(), 1);
    EXPECT_EQ(desktop.urls.front(), QUrl::fromLocalFile(QString::fromStdString(file)));
    EXPECT_EQ(form->HelpWindow(), nullptr);
    QDesktopServices::unsetUrlHandler("file");
}

#include "help_window_test.moc"

namespace {

// The names the guide sets in bold: buttons, menu items (a path with " > "),
// context-menu items.
QStringList GuideNames()
{
    QStringList names;
    const QString guide = QString::fromStdString(HelpGuideHtml());
    const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"));
    for (auto it = bold.globalMatch(guide); it.hasNext();) {
        QString name = it.next().captured(1);
        name.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        if (!names.contains(name)) names << name;
    }
    return names;
}

// An editor window of the catalogue with exactly one writable variable: its
// page has a plain "Set".
const VnMenuEntry* OneWritableEditor()
{
    for (const VnMenuEntry& entry : VnMenu::Entries()) {
        if (entry.action != VnMenuAction::Editor || !VnMenu::IsShown(entry)) continue;
        int writable = 0;
        for (const VnSNMPVarDef* def = entry.lists[0].table; def && def->oid; ++def)
            if ((def->flags & VnFlag::Write) && !(def->flags & VnFlag::Excluded)) ++writable;
        if (writable == 1) return &entry;
    }
    return nullptr;
}

}  // namespace

// Every button, menu item and context-menu item the guide names exists in
// the windows it describes, under that name.
TEST_F(HelpWindow, EveryNameTheGuideGivesIsInTheWindows)
{
    vrqtest::Simulator sim;
    ASSERT_TRUE(sim.Start({"--dir", dir.Str("agent"), "--still"})) << sim.Output();
    auto form = Start({"/I127.0.0.1", "/t" + std::to_string(sim.Port()), "/v1"});
    QSet<QString> seen;
    const auto collect = [&](const char* handler) {
        const VnMenuEntry* entry = VnMenu::FindByHandler(handler);
        ASSERT_NE(entry, nullptr) << handler;
        const bool opened =
            RunItemAndInspect<TConfigForm>(*form, *entry, 8000, FirstRefreshEnded, [&](TConfigForm& window, bool) {
                for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
                    if (button->isVisibleTo(&window) && !button->text().isEmpty()) seen.insert(button->text());
                if (auto* table = dynamic_cast<TSNMPListViewPanel*>(window.Page(0))) {
                    const auto menu = table->ListViewPanel()->ListView()->Tools()->BuildMenu();
                    for (const QAction* action : menu->actions())
                        if (!action->isSeparator()) seen.insert(action->text());
                }
                window.close();
            });
        EXPECT_TRUE(opened) << handler;
    };
    collect("PortMirrorTable1Click");  // an editor page
    collect("IFXTable1Click");         // a table with counters
    collect("PortTrunk2Click");        // a table whose rows are added and deleted
    const VnMenuEntry* single = OneWritableEditor();
    ASSERT_NE(single, nullptr);
    collect(single->handler);
    // The VLAN membership window, with its cell menu.
    QAction* vlanItem = nullptr;
    for (QAction* a : ToolsMenu(form->MenuBarRows())->actions())
        if (a->text() == vlanmenu::kItemText) vlanItem = a;
    ASSERT_NE(vlanItem, nullptr);
    bool vlanOpened = false;
    vrqtest::ModalDriver driver([&](QWidget* w) {
        if (auto* grid = qobject_cast<TVlanMembershipForm*>(w)) {
            vlanOpened = true;
            for (const QAbstractButton* button : grid->findChildren<QAbstractButton*>())
                if (button->isVisibleTo(grid) && !button->text().isEmpty()) seen.insert(button->text());
            std::unique_ptr<QMenu> cellMenu(grid->BuildCellMenu(grid->Model()->index(0, 1)));
            for (const QAction* action : cellMenu->actions())
                if (!action->isSeparator()) seen.insert(action->text());
        }
        w->close();
    });
    vlanItem->trigger();
    EXPECT_TRUE(vlanOpened);
    // A front-panel port's context menu, its port number written as N.
    form->FormCreate();
    ASSERT_NE(form->FrontPanel(), nullptr);
    std::unique_ptr<QMenu> portMenu(form->FrontPanel()->BuildPortMenu(7, nullptr));
    for (const QAction* action : portMenu->actions())
        if (!action->isSeparator()) seen.insert(action->text().replace(QStringLiteral(" 7 "), QStringLiteral(" N ")));

    const QStringList names = GuideNames();
    EXPECT_GE(names.size(), 15) << names.join(", ").toStdString();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        if (name.contains(QStringLiteral(" > "))) {
            EXPECT_NE(form->FindMenuAction(name.split(QStringLiteral(" > "))), nullptr);
        } else {
            EXPECT_TRUE(seen.contains(name)) << "seen: " << QStringList(seen.values()).join(", ").toStdString();
        }
    }
}

// The reference's Tools section names the items of the Tools menu, all of
// them.
TEST_F(HelpWindow, TheReferenceListsTheToolsMenuAsItIs)
{
    auto form = Start({"/I192.0.2.7"});
    QAction* tools = form->FindMenuAction({QStringLiteral("Tools")});
    ASSERT_NE(tools, nullptr);
    ASSERT_NE(tools->menu(), nullptr);
    QStringList inMenu;
    for (const QAction* action : tools->menu()->actions())
        if (!action->isSeparator()) inMenu << action->text();
    QStringList inReference;
    for (const HelpToolsItem& item : HelpToolsItems()) inReference << QString::fromLatin1(item.caption);
    inMenu.sort();
    inReference.sort();
    EXPECT_EQ(inMenu, inReference);
}

// The help window's place: centred over the main window, but always whole on
// the screen, and no larger than it.
TEST(HelpWindowPlace, CentredOverTheMainWindowAndWhollyOnTheScreen)
{
    const QRect screen(0, 0, 1280, 800);
    const QSize help(820, 600);
    const struct {
        const char* name;
        QRect main;
        QRect expected;
    } cases[] = {
        {"centred", {240, 100, 800, 600}, {229, 99, 820, 600}},
        {"main window off the right edge", {1000, 100, 800, 600}, {460, 99, 820, 600}},
        {"main window above the top", {-300, -400, 800, 300}, {0, 0, 820, 600}},
        {"main window below the bottom", {200, 700, 800, 600}, {189, 200, 820, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HelpWindowGeometry(c.main, help, screen), c.expected);
    }
    // A screen smaller than the window: the window takes the screen.
    EXPECT_EQ(HelpWindowGeometry({0, 0, 640, 480}, help, QRect(0, 0, 640, 480)), QRect(0, 0, 640, 480));
}

// A find that finds nothing leaves the text where it was; a hit is shown
// in the middle of the view.
TEST_F(HelpWindow, FindKeepsThePlaceWhenNothingIsFoundAndCentresAHit)
{
    auto form = StartIn(dir.Str("bin"));
    form->show();
    form->FindMenuAction({"Help", "Help"})->trigger();
    THelpForm* window = form->HelpWindow();
    ASSERT_NE(window, nullptr);
    vrqtest::ProcessPendingEvents(50);
    const QScreen* screen = window->screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->availableGeometry().contains(window->geometry()))
        << "on the screen: " << window->geometry().x() << "," << window->geometry().y() << " " << window->width() << "x"
        << window->height() << " in " << screen->availableGeometry().width() << "x"
        << screen->availableGeometry().height();
    QScrollBar* bar = window->Browser()->verticalScrollBar();
    const auto centred = [&] {
        const int middle = window->Browser()->viewport()->height() / 2;
        const int line = window->Browser()->fontMetrics().height();
        return std::abs(window->Browser()->cursorRect().center().y() - middle) <= line;
    };
    // A hit deep in the reference.
    window->FindBox()->setText("1.3.6.1.4.1.32473.11.64.1.2.8.3.1.5");
    ASSERT_TRUE(window->FindNext());
    ASSERT_GT(bar->value(), 0);
    EXPECT_TRUE(centred()) << window->Browser()->cursorRect().center().y() << " of "
                           << window->Browser()->viewport()->height();
    const int place = bar->value();
    const int cursor = window->Browser()->textCursor().position();
    window->FindBox()->setText("no such words here");
    EXPECT_FALSE(window->FindNext());
    EXPECT_EQ(bar->value(), place);
    EXPECT_EQ(window->Browser()->textCursor().position(), cursor);
    // Backwards too.
    EXPECT_FALSE(window->FindNext(true));
    EXPECT_EQ(bar->value(), place);
    // The next hit is centred again.
    window->FindBox()->setText("Flooding Port");
    ASSERT_TRUE(window->FindNext());
    EXPECT_TRUE(centred());
}
