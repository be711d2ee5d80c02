// Help > Help: without a help file beside the executable the module's own
// help window opens (one, raised again), its find box finds labels and OIDs
// of the reference; with a help file the desktop's viewer is asked to open it
// and no window of ours appears.

#include "MainFormSuite.h"
#include "THelpForm.h"

#include <QAction>
#include <QDesktopServices>
#include <QLineEdit>
#include <QTextBrowser>
#include <QUrl>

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
