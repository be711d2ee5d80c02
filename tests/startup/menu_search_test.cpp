// The menu search in the main window: the "Tools" menu beside the
// catalogue's menus, Ctrl+K, the search window's results, and the chosen item
// opened as its menu item opens it; items the window cannot open now are
// listed greyed and stay shut.

#include "LoggingSimulator.h"
#include "MainFormSuite.h"
#include "MenuSearch.h"
#include "MenuSearchWindow.h"
#include "ModalDriver.h"
#include "TConfigForm.h"
#include "TestProcess.h"
#include "ToolsMenu.h"
#include "WrappingMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace startup_test;

namespace {

class MenuSearchWindow : public MainFormSuite {};

QStringList TopMenus(const TMainForm& form)
{
    QStringList titles;
    for (QAction* a : form.MenuBarRows()->MenuActions()) titles << a->menu()->title();
    return titles;
}

}  // namespace

TEST_F(MenuSearchWindow, ToolsMenuFollowsTheCatalogueMenusAndIsFoundAgain)
{
    auto form = Start({"/I192.0.2.7"});
    QStringList catalogue;
    for (const VnMenuEntry& entry : VnMenu::Entries())
        if (VnMenu::Depth(entry.path) == 1) catalogue << entry.path[0];
    EXPECT_EQ(TopMenus(*form), catalogue + QStringList{"Tools"});
    // Find or create: a second tool finds the same menu.
    QMenu* tools = ToolsMenu(form->MenuBarRows());
    EXPECT_EQ(tools, form->FindMenuAction({"Tools"})->menu());
    EXPECT_EQ(ToolsMenu(form->MenuBarRows()), tools);
    EXPECT_EQ(TopMenus(*form).count("Tools"), 1);
    QAction* find = form->FindMenuAction({"Tools", "Find Menu Item..."});
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
}

TEST_F(MenuSearchWindow, CtrlKFindsAnItemAndEnterOpensItsWindow)
{
    vrqtest::LoggingSimulator sim;
    ASSERT_TRUE(sim.Start()) << sim.sim.Output();
    auto form = Start({"/I127.0.0.1", "/t" + std::to_string(sim.sim.Port()), "/v1", "/Rrdcomm", "/Wwrcomm1"});
    form->show();
    QApplication::setActiveWindow(form.get());
    vrqtest::ProcessPendingEvents(20);

    QStringList firstResults;
    QString opened;
    int searchWindows = 0;
    QTimer driver;
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* search = qobject_cast<TMenuSearchForm*>(modal)) {
            if (search->SearchBox()->text().isEmpty()) {
                ++searchWindows;
                QTest::keyClicks(search->SearchBox(), "flooding port");
                for (int i = 0; i < search->ResultCount(); ++i)
                    firstResults << QString::fromStdString(VnMenu::PathText(search->ResultAt(i)->path));
                if (const QString dir = qEnvironmentVariable("VRQ_RENDER_DIR"); !dir.isEmpty())
                    search->grab().save(dir + "/menu-search.png");
                QTest::keyClick(search->SearchBox(), Qt::Key_Return);
            }
        } else if (auto* window = qobject_cast<TConfigForm*>(modal)) {
            opened = window->windowTitle();
            window->close();
            driver.stop();
        }
    });
    driver.start();
    // Ctrl+K in the main window.
    QTest::keyClick(form.get(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(searchWindows, 1);
    ASSERT_FALSE(firstResults.isEmpty());
    EXPECT_EQ(firstResults.front(), "Layer2 Management > Port Management > Port Trunk Table");
    EXPECT_EQ(opened, "Port Trunk Table : 127.0.0.1");
}

TEST_F(MenuSearchWindow, ItemsThatCannotOpenNowAreGreyedAndStayShut)
{
    // An SNMPv2c session: the SNMPv3 groups are disabled, so are their items.
    auto form = Start({"/I192.0.2.7", "/v1"});
    form->Snmpv3Gating();
    const VnMenuEntry* users = VnMenu::FindByHandler("UserTable1Click");
    const VnMenuEntry* trunk = VnMenu::FindByHandler("PortTrunk2Click");
    ASSERT_TRUE(users && trunk);
    EXPECT_FALSE(form->EntryRunnable(*users)) << "its group is disabled";
    EXPECT_TRUE(form->EntryRunnable(*trunk));

    TMenuSearchForm search(form.get(), false, [&](const VnMenuEntry& e) { return form->EntryRunnable(e); });
    search.SearchBox()->setText("user table");
    ASSERT_GE(search.ResultCount(), 1);
    int row = -1;
    for (int i = 0; i < search.ResultCount(); ++i)
        if (search.ResultAt(i) == users) row = i;
    ASSERT_GE(row, 0);
    auto* model = search.Results()->model();
    EXPECT_FALSE(model->flags(model->index(row, 0)) & Qt::ItemIsEnabled);
    // The current row is never a greyed one.
    EXPECT_NE(search.Results()->currentIndex().row(), row);
    // An empty box shows nothing.
    search.SearchBox()->clear();
    EXPECT_EQ(search.ResultCount(), 0);

    // Nothing to open: Enter and "Open" choose nothing, the window stays.
    TMenuSearchForm none(form.get(), false, [](const VnMenuEntry&) { return false; });
    none.show();
    none.SearchBox()->setText("user table");
    ASSERT_GE(none.ResultCount(), 1);
    none.Results()->setCurrentIndex(none.Results()->model()->index(0, 0));
    QTest::keyClick(none.SearchBox(), Qt::Key_Return);
    EXPECT_EQ(none.Chosen(), nullptr);
    EXPECT_TRUE(none.isVisible()) << "still open";
    QPushButton* open = nullptr;
    for (QPushButton* b : none.findChildren<QPushButton*>())
        if (b->text() == "Open") open = b;
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(open->isEnabled());
}

// Greyed items come after every item that can be opened, each group in its
// ranked order; the matched variable is shown whole; a query that matches
// nothing says so.
TEST_F(MenuSearchWindow, GreyedItemsComeLastMatchesShowTheirVariableAndNoneIsSaid)
{
    auto form = Start({"/I192.0.2.7", "/v1"});
    form->Snmpv3Gating();
    TMenuSearchForm search(form.get(), false, [&](const VnMenuEntry& e) { return form->EntryRunnable(e); });
    search.show();
    search.SearchBox()->setText("table");
    ASSERT_GT(search.ResultCount(), 10);
    auto* model = search.Results()->model();
    bool greyedSeen = false;
    int greyed = 0;
    for (int row = 0; row < search.ResultCount(); ++row) {
        const bool enabled = model->flags(model->index(row, 0)) & Qt::ItemIsEnabled;
        if (!enabled) {
            greyedSeen = true;
            ++greyed;
        }
        EXPECT_FALSE(greyedSeen && enabled) << "an item to open after a greyed one, row " << row;
    }
    EXPECT_GT(greyed, 0) << "the SNMPv3 tables";
    EXPECT_FALSE(search.NoMatchLabel()->isVisible());

    // A viewer's column, shown whole with its OID.
    search.SearchBox()->setText("ifInOctets");
    ASSERT_GE(search.ResultCount(), 1);
    EXPECT_EQ(search.ResultAt(0), VnMenu::FindByHandler("IFCounter1Click"));
    const QString shown = model->index(0, 0).data().toString();
    EXPECT_TRUE(shown.contains("ifInOctets  1.3.6.1.2.1.2.2.1.10")) << shown.toStdString();
    EXPECT_EQ(search.Results()->textElideMode(), Qt::ElideNone);

    search.SearchBox()->setText("zebra giraffe");
    EXPECT_EQ(search.ResultCount(), 0);
    EXPECT_TRUE(search.NoMatchLabel()->isVisible());
    EXPECT_EQ(search.NoMatchLabel()->text(), "No menu item matches");
    search.SearchBox()->clear();
    EXPECT_FALSE(search.NoMatchLabel()->isVisible());
}
