// Every kind of page as it is drawn: the frame's parts where the metrics put
// them, the window fitted to its page. With VRQ_RENDER_DIR set, each page is
// also written there as a PNG, to be looked at.

#include "MibTables.h"
#include "ModalDriver.h"
#include "PanelTestUtil.h"
#include "TConfigForm.h"
#include "TEditsPanel.h"
#include "TListViewPanel.h"
#include "TMsgPanel.h"
#include "TPortPicker.h"
#include "TSNMPListViewPanel.h"
#include "TSNMPPanel.h"
#include "VnControls.h"

#include <QDir>
#include <QPixmap>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using paneltest::MakeCounting;

void SaveRendering(QWidget* widget, const char* name)
{
    const QString dir = qEnvironmentVariable("VRQ_RENDER_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    EXPECT_TRUE(widget->grab().save(QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png"))));
}

// The frame's parts: button column on the right (116 wide), the 3-pixel
// splitter left of it, the content panel filling the rest with the content
// above the 50-pixel message panel.
void ExpectFrameParts(const TSNMPPanel& frame)
{
    const QWidget* column = reinterpret_cast<const QWidget*>(frame.Buttons());
    EXPECT_EQ(column->width(), 116);
    EXPECT_EQ(column->x() + column->width(), frame.width());
    EXPECT_EQ(column->height(), frame.height());
    EXPECT_EQ(frame.Splitter()->geometry(), QRect(column->x() - 3, 0, 3, frame.height()));
    const QWidget* content = frame.ContentPanel();
    EXPECT_EQ(content->geometry(), QRect(0, 0, frame.width() - 116 - 3, frame.height()));
    int above = content->height();
    if (frame.OwnsMsgPanel()) {
        const QWidget* messages = reinterpret_cast<const QWidget*>(frame.MsgPanel());
        EXPECT_EQ(messages->geometry(), QRect(0, content->height() - 50, content->width(), 50));
        above -= 50;
    }
    EXPECT_EQ(frame.Content()->geometry(), QRect(0, 0, content->width(), above));
}

class PageRenderTest : public paneltest::SimulatorSuite {
protected:
    void ShowAndRefresh(TConfigForm& form, paneltest::CountingBinding* b)
    {
        form.show();
        ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return b->refreshes == 1 && !b->IsBusy(); }, 5000));
        vrqtest::ProcessPendingEvents(50);
    }
    vrqtest::MessageRecorder boxes;
};

TEST_F(PageRenderTest, EditorWindow)
{
    TConfigForm form;
    form.setWindowTitle(QStringLiteral("Port Mirror Information : 127.0.0.1"));
    auto binding = MakeCounting(&form, VnMib::PortMirror, VnKind::SVT_SV, 0, Port());
    auto* b = binding.get();
    TSNMPEditorPanel* page = form.SetEditorPage(std::move(binding));
    const QSize natural = page->size();
    ShowAndRefresh(form, b);
    EXPECT_EQ(form.size(),
              QSize(std::min(std::max(159, natural.width()), 800), std::min(std::max(105, natural.height()), 550)));
    EXPECT_EQ(page->geometry(), form.rect());
    ExpectFrameParts(*page);
    SaveRendering(&form, "editor-page");
}

TEST_F(PageRenderTest, OneSetWindow)
{
    TConfigForm form;
    form.setWindowTitle(QStringLiteral("Port Trunk Management : 127.0.0.1"));
    auto binding = MakeCounting(&form, VnMib::PortTrunkManagement, VnKind::SVT_SV, 0, Port());
    auto* b = binding.get();
    TSNMPEditorPanel* page = form.SetEditorPage(std::move(binding));
    ShowAndRefresh(form, b);
    ExpectFrameParts(*page);
    // The frame is at least as high as its button column.
    EXPECT_GE(page->height(), page->Buttons()->ColumnHeight());
    SaveRendering(&form, "editor-page-one-set");
}

TEST_F(PageRenderTest, TableWindowAndItsAddDialog)
{
    TConfigForm form;
    form.setWindowTitle(QStringLiteral("Port Trunk Table : 127.0.0.1"));
    auto binding = MakeCounting(&form, VnMib::PortTrunkTable, VnKind::MVT_FMV, 1, Port());
    auto* b = binding.get();
    TSNMPListViewPanel* page = form.SetListViewPage(std::move(binding), 6, "createAndGo", 6, "destroy");
    page->EditsPanel()->AssignOctetItem(3, 26, 26);
    const TListViewPanel* list = page->ListViewPanel();
    EXPECT_EQ(list->height(), 350);
    ShowAndRefresh(form, b);
    // The list: 8 pixels for each of the 60 caption characters, but at most
    // 450, and 350 high; then the button column, the splitter and 3 more
    // across, and 50 for the messages.
    EXPECT_EQ(form.size(), QSize(450 + 116 + 3 + 3, 350 + 50));
    EXPECT_EQ(page->geometry(), form.rect());
    ExpectFrameParts(*page);
    SaveRendering(&form, "table-page");

    vrqtest::ModalDriver add([&](QWidget* modal) {
        auto* dialog = qobject_cast<TRowDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        vrqtest::ProcessPendingEvents(50);
        // The dialog's frame shares the page's message panel and is the
        // dialog's whole client area.
        EXPECT_EQ(dialog->Frame()->geometry(), dialog->rect());
        EXPECT_FALSE(dialog->Frame()->OwnsMsgPanel());
        ExpectFrameParts(*dialog->Frame());
        SaveRendering(dialog, "table-page-add-dialog");

        vrqtest::ModalDriver picker([&](QWidget* inner) {
            vrqtest::ProcessPendingEvents(50);
            SaveRendering(inner, "port-picker");
            static_cast<QDialog*>(inner)->reject();
        });
        dialog->EditsPanel()->OpenPortPicker(3);
        EXPECT_EQ(picker.Calls(), 1);
        dialog->reject();
    });
    page->AddClick();
    EXPECT_EQ(add.Calls(), 1);
}

TEST_F(PageRenderTest, TabbedWindow)
{
    TConfigForm form;
    form.setWindowTitle(QStringLiteral("Port Trunk : 127.0.0.1"));
    form.SetMultiPage();
    auto first = MakeCounting(&form, VnMib::PortTrunkManagement, VnKind::SVT_SV, 0, Port());
    auto second = MakeCounting(&form, VnMib::PortTrunkTable, VnKind::MVT_FMV, 1, Port());
    auto* b1 = first.get();
    TSNMPPanel* p1 = form.AddEditorPage(QStringLiteral("Port Trunk Management"), std::move(first));
    TSNMPPanel* p2 =
        form.AddListViewPage(QStringLiteral("Port Trunk Table"), std::move(second), 6, "createAndGo", 6, "destroy");
    ShowAndRefresh(form, b1);
    EXPECT_EQ(form.TabControl()->geometry(), form.rect());
    for (TSNMPPanel* page : {p1, p2}) {
        EXPECT_EQ(page->geometry(), page->parentWidget()->rect());
        EXPECT_GE(page->parentWidget()->height(), 400 - 1);  // the taller page fits
    }
    ExpectFrameParts(*p1);
    SaveRendering(&form, "tabbed-page-1");
    form.TabControl()->setCurrentIndex(1);
    ASSERT_TRUE(vrqtest::RunEventsUntil([&] { return !form.Binding(1)->IsBusy(); }, 5000));
    vrqtest::ProcessPendingEvents(50);
    ExpectFrameParts(*p2);
    SaveRendering(&form, "tabbed-page-2");
}

}  // namespace
