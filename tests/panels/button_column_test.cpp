// The button column: its stacking metrics and the optional bitmaps from the
// working directory.

#include "PanelTestUtil.h"
#include "TCtrlBtnPanel.h"
#include "TestProcess.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using paneltest::ShownControls;

// The expected sizes come from a 10-pixel margin on each side of a 96-pixel column: 2 * 10 + 96 =
// 116 for the panel's width.
TEST(ButtonColumn, StacksShownControls96WideFromTheMargin)
{
    QWidget parent;
    TCtrlBtnPanel column(&parent);
    EXPECT_EQ(column.width(), 2 * 10 + 96);
    EXPECT_EQ(column.refreshButton->width(), 96);
    // Add and Delete start hidden.
    EXPECT_EQ(ShownControls(column), (std::vector<std::string>{"counter", "Samples", "Refresh", "Edit", "SetChecked",
                                                               "CheckAll", "ClearChecks", "Close"}));
    // Hiding Edit and showing Add changes which controls take room, so the column must be laid out
    // again before the positions are checked.
    column.editButton->hide();
    column.addButton->show();
    column.LayoutColumn();
    // Stacking begins one margin below the top edge.
    int top = 10;
    for (QWidget* w : column.LayoutList()) {
        if (w->isHidden()) continue;
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_EQ(w->x(), 10);
        EXPECT_EQ(w->y(), top);
        EXPECT_EQ(w->width(), 96);
        // Each shown control's top is the previous control's bottom plus a 5-pixel gap. Hidden
        // controls are skipped, so they take no room.
        top = w->y() + w->height() + 5;
    }
    // The loop leaves one trailing gap in `top`. Subtracting that 5 and adding the 10-pixel bottom
    // margin gives the height the column reports.
    EXPECT_EQ(column.ColumnHeight(), top - 5 + 10);
    // The counter starts at 0 and shows a row count.
    EXPECT_EQ(column.counter->text(), QStringLiteral("0"));
    column.SetRowCount(12);
    EXPECT_EQ(column.counter->text(), QStringLiteral("12"));
}

// Runs the test body with the given files in a fresh working directory.
class BitmapDirectory {
public:
    // `m_dir` is declared first, so it exists before the body switches into it. The old directory
    // is kept so that the destructor can switch back before `m_dir` is destroyed.
    BitmapDirectory() : m_previous(QDir::currentPath()) { QDir::setCurrent(QString::fromStdString(m_dir.Path())); }
    ~BitmapDirectory() { QDir::setCurrent(m_previous); }

    // Writes a readable 16×16 BMP under `name` in the current directory. The save must succeed, or
    // the case would test a missing file instead.
    void Good(const char* name) const
    {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(QDir::current().filePath(QString::fromLatin1(name)), "BMP"));
    }
    // Writes a file with the bitmap's name but text content, so the file exists yet cannot load as
    // an image.
    void Broken(const char* name) const
    {
        QFile file(QDir::current().filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a bitmap");
    }

private:
    vrqtest::TempDir m_dir;
    QString m_previous;
};

TEST(ButtonColumn, BitmapsReplaceCaptionsUntilOneFailsToLoad)
{
    struct Case {
        const char* name;
        std::vector<const char*> good;
        std::vector<const char*> broken;
        std::vector<std::string> withBitmap;  // the buttons that show a bitmap
    };
    // Set.bmp is absent in "two files", yet Close still gets its bitmap: a missing file is
    // skipped. In "a broken file", the unreadable SetCheck.bmp stops the later Close.bmp from
    // loading.
    const Case cases[] = {
        {"no files", {}, {}, {}},
        {"two files", {"Get.bmp", "Close.bmp"}, {}, {"Refresh", "Close"}},
        {"every file",
         {"Get.bmp", "Set.bmp", "SetCheck.bmp", "Add.bmp", "Delete.bmp", "SelectAll.bmp", "SelectNone.bmp",
          "Close.bmp"},
         {},
         {"Refresh", "Edit", "SetChecked", "Add", "Delete", "CheckAll", "ClearChecks", "Close"}},
        // A file that does not load ends the loading: Close keeps its caption.
        {"a broken file", {"Get.bmp", "Close.bmp"}, {"SetCheck.bmp"}, {"Refresh"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case, made before the column, because the column reads the
        // bitmaps when it is constructed.
        BitmapDirectory dir;
        for (const char* f : c.good) dir.Good(f);
        for (const char* f : c.broken) dir.Broken(f);
        QWidget parent;
        TCtrlBtnPanel column(&parent);
        const std::pair<QPushButton*, std::string> buttons[] = {
            {column.refreshButton, "Refresh"},         {column.editButton, "Edit"},
            {column.setCheckedButton, "SetChecked"},   {column.addButton, "Add"},
            {column.deleteButton, "Delete"},           {column.checkAllButton, "CheckAll"},
            {column.clearChecksButton, "ClearChecks"}, {column.closeButton, "Close"},
        };
        for (const auto& [button, name] : buttons) {
            SCOPED_TRACE(name);
            // A button counts as having a bitmap when its name is in the case's list. It must then
            // have a non-null icon and an empty caption; otherwise it keeps its caption and has no
            // icon.
            const bool bitmap = std::find(c.withBitmap.begin(), c.withBitmap.end(), name) != c.withBitmap.end();
            EXPECT_EQ(!button->icon().isNull(), bitmap);
            EXPECT_EQ(button->text().isEmpty(), bitmap);
            // Loading a bitmap or not leaves every button 96 pixels wide.
            EXPECT_EQ(button->width(), 96);
        }
    }
}

}  // namespace
