// The port selector of the ACL dialogs and the port arithmetic of the port
// views: which combo items a stack port number selects, which boxes belong to
// a unit, where the boxes go, and the selector itself (pages with hidden
// tabs, units of 32 and 64 ports, the device information file).

#include "GuiTestSupport.h"
#include "PortUnits.h"
#include "TPortUitForm.h"
#include "TestProcess.h"
#include "VnControls.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using VnPorts::BoxRange;
using VnPorts::ComboItems;

// ---- port number to combo items ----

struct PortCase {
    // Stack port number as it would be typed; the cases include zero, negatives and numbers far
    // past the last port.
    int port;
    // Expected pair of combo indexes, unit item first, or no value when no unit holds the port;
    // the cases imply 26 ports to a unit, so 27 gives {1, 0} and 52 = 2 × 26 gives {1, 25}.
    std::optional<ComboItems> items;
};

class PortToComboItemsTest : public ::testing::TestWithParam<PortCase> {};

// The numeric and the text entry points are held to the same answer for every case, so one cannot
// drift from the other.
TEST_P(PortToComboItemsTest, SelectsUnitAndPortItems)
{
    const PortCase& c = GetParam();
    EXPECT_EQ(VnPorts::PortToComboItems(c.port), c.items);
    EXPECT_EQ(VnPorts::PortTextToComboItems(QString::number(c.port)), c.items);
}

// 208 = 8 × 26 is the last port that still selects items ({7, 25}); 209, 0, -1, -26 and 100000 all
// select nothing.
INSTANTIATE_TEST_SUITE_P(StackPorts, PortToComboItemsTest,
                         ::testing::Values(PortCase{1, ComboItems{0, 0}}, PortCase{25, ComboItems{0, 24}},
                                           PortCase{26, ComboItems{0, 25}}, PortCase{27, ComboItems{1, 0}},
                                           PortCase{52, ComboItems{1, 25}}, PortCase{53, ComboItems{2, 0}},
                                           PortCase{208, ComboItems{7, 25}}, PortCase{209, std::nullopt},
                                           PortCase{0, std::nullopt}, PortCase{-1, std::nullopt},
                                           PortCase{-26, std::nullopt}, PortCase{100000, std::nullopt}));

TEST(PortTextToComboItems, TextThatIsNoNumberSelectsNothing)
{
    // Anything but a plain decimal integer selects nothing, including hex, fractions, trailing
    // letters and a null marker.
    for (const char* text : {"", " ", "x", "1.5", "0x1A", "26a", "(NULL)"})
        EXPECT_EQ(VnPorts::PortTextToComboItems(QString::fromLatin1(text)), std::nullopt) << text;
    // Blanks around the number are tolerated: " 26 " selects the same items as 26.
    EXPECT_EQ(VnPorts::PortTextToComboItems(QStringLiteral(" 26 ")), (ComboItems{0, 25}));
}

// ---- boxes of a unit ----

struct RangeCase {
    // Box count of each unit, in the order the units were added.
    std::vector<int> counts;
    const char* unit;
    int visible;
    // Expected first box index and box count, or no value when the unit text names no unit.
    std::optional<BoxRange> range;
};

class UnitBoxRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(UnitBoxRangeTest, BoundedByTheUnitsOwnBoxes)
{
    const RangeCase& c = GetParam();
    EXPECT_EQ(VnPorts::UnitBoxRange(c.counts, QString::fromLatin1(c.unit), c.visible), c.range);
}

// The first box is the sum of the earlier units' counts, and the count is the wanted number
// clamped to 0..unit size: {32, 64} with unit "2" gives start 32; 40 wanted of 32 gives 32; -3
// gives 0. Unit "0", a unit past the end, a negative, a non-number and an empty unit list give no
// value.
INSTANTIATE_TEST_SUITE_P(
    Units, UnitBoxRangeTest,
    ::testing::Values(RangeCase{{32}, "1", 26, BoxRange{0, 26}}, RangeCase{{64}, "1", 26, BoxRange{0, 26}},
                      RangeCase{{64, 64}, "2", 26, BoxRange{64, 26}},  // not 32: the first unit has 64
                      RangeCase{{32, 64}, "2", 64, BoxRange{32, 64}}, RangeCase{{32}, "1", 40, BoxRange{0, 32}},
                      RangeCase{{32}, "1", -3, BoxRange{0, 0}}, RangeCase{{32}, "0", 26, std::nullopt},
                      RangeCase{{32}, "2", 26, std::nullopt}, RangeCase{{32}, "-1", 26, std::nullopt},
                      RangeCase{{32}, "one", 26, std::nullopt}, RangeCase{{}, "1", 26, std::nullopt}));

// ---- box places ----

TEST(SelectorLayout, ColumnsFollowTheDeviceInformationFile)
{
    EXPECT_EQ(VnPorts::SelectorColumns(12, false), 12);
    // With the device information file present the selector uses ten columns instead of the twelve
    // asked for.
    EXPECT_EQ(VnPorts::SelectorColumns(12, true), 10);
    // Zero columns falls back to one, which keeps the row arithmetic from dividing by zero.
    EXPECT_EQ(VnPorts::SelectorColumns(0, false), 1);
}

TEST(SelectorLayout, BoxPlacesRunAlongRowsOfTheColumnCount)
{
    struct Case {
        int index, columns, fontSize, captionLength, boxHeight;
        VnPorts::BoxPlace place;
    };
    // The expected places follow x = 20 + column × width, y = 4 + row × box height, width = font
    // size × (3 + caption length): box 25 of 10 columns at font 9 is row 2, column 5, so x = 20 +
    // 5 × 45 = 245 and y = 4 + 2 × 20 = 44. The last case, with zero columns, puts box 3 alone on
    // row 3 (y = 55).
    const Case cases[] = {
        {0, 12, 8, 1, 17, {20, 4, 32}},   {11, 12, 8, 2, 17, {460, 4, 40}},  {12, 12, 8, 2, 17, {20, 21, 40}},
        {25, 12, 8, 2, 17, {60, 38, 40}}, {25, 10, 9, 2, 20, {245, 44, 45}}, {3, 0, 8, 1, 17, {20, 55, 32}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VnPorts::SelectorBoxPlace(c.index, c.columns, c.fontSize, c.captionLength, c.boxHeight), c.place)
            << "box " << c.index << " of " << c.columns << " columns";
}

// ---- the selector ----

class PortSelector : public ::testing::Test {
protected:
    // Widgets cannot be built before a QApplication exists, so every test of this fixture makes
    // sure one is there first.
    void SetUp() override { vrqtest::EnsureGuiApplication(); }

    // The boxes of the selector that are set visible.
    static std::vector<int> VisibleBoxes(const TPortUitForm& form)
    {
        std::vector<int> visible;
        for (size_t i = 0; i < form.Ports().size(); ++i)
            if (!form.Ports()[i]->isHidden()) visible.push_back(static_cast<int>(i));
        return visible;
    }
    // Consecutive indexes first to first + count - 1; a count of zero or less gives an empty list.
    static std::vector<int> Range(int first, int count)
    {
        std::vector<int> r;
        for (int i = first; i < first + count; ++i) r.push_back(i);
        return r;
    }
};

TEST_F(PortSelector, AddUnitMakesHiddenNumberedBoxesOnAPageWithAHiddenTab)
{
    TPortUitForm form;
    form.AddUnit(QStringLiteral("Unit1"), 1, 32, 12);
    ASSERT_EQ(form.Units().size(), 1u);
    ASSERT_EQ(form.Ports().size(), 32u);
    // Box captions are 1-based port numbers, so box i reads i + 1.
    for (size_t i = 0; i < 32; ++i) EXPECT_EQ(form.Ports()[i]->text(), QString::number(i + 1));
    // AddUnit leaves every box hidden; only ShowUnit reveals any.
    EXPECT_TRUE(VisibleBoxes(form).empty());
    EXPECT_EQ(form.UnitPageControl()->count(), 1);
    // The page tab exists but is hidden, so pages change only from code, never by the user picking
    // a tab.
    EXPECT_FALSE(form.UnitPageControl()->isTabVisible(0));
    EXPECT_EQ(form.UnitPageControl()->tabText(0), QStringLiteral("Unit1"));
    // Twelve to a row: box 12 starts the second row under box 0.
    EXPECT_EQ(form.Ports()[12]->x(), form.Ports()[0]->x());
    EXPECT_GT(form.Ports()[12]->y(), form.Ports()[0]->y());
    EXPECT_EQ(form.Ports()[11]->y(), form.Ports()[0]->y());
}

TEST_F(PortSelector, ShowUnitShowsTheUnitsFirstPortsUnderTheModelName)
{
    struct Case {
        std::vector<int> units;  // port count of each unit
        const char* unit;
        int visible;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {{32}, "1", 26, Range(0, 26)},       // Ethernet and packet-content rules
        {{64}, "1", 26, Range(0, 26)},       // IP rules: 27 to 64 stay hidden
        {{64, 64}, "2", 26, Range(64, 26)},  // the second unit starts after 64 boxes
        {{32}, "1", 99, Range(0, 32)},       // no more than the unit has
    };
    for (const Case& c : cases) {
        TPortUitForm form;
        // Units go in in order, so a second unit's boxes follow all of the first unit's in
        // Ports().
        for (size_t u = 0; u < c.units.size(); ++u)
            form.AddUnit(QStringLiteral("Unit%1").arg(u + 1), 1, c.units[u], 12);
        EXPECT_TRUE(form.ShowUnit(QString::fromLatin1(c.unit), QStringLiteral("VRQ-6402"), c.visible));
        EXPECT_EQ(VisibleBoxes(form), c.shown) << "unit " << c.unit;
        // Unit texts are 1-based and pages are 0-based.
        const int page = QString::fromLatin1(c.unit).toInt() - 1;
        EXPECT_EQ(form.UnitPageControl()->currentIndex(), page);
        // ShowUnit appends the model name to the page's tab text.
        EXPECT_EQ(form.UnitPageControl()->tabText(page), QStringLiteral("Unit%1 VRQ-6402").arg(page + 1));
        EXPECT_FALSE(form.UnitPageControl()->isTabVisible(page));
    }
}

TEST_F(PortSelector, ShowUnitOfNoSuchUnitChangesNothing)
{
    // Each text is refused: zero, a unit past the end, a negative, empty, a page name rather than
    // a number, and a number too large for an int.
    for (const char* unit : {"0", "2", "-1", "", "Unit1", "99999999999"}) {
        TPortUitForm form;
        form.AddUnit(QStringLiteral("Unit1"), 1, 32, 12);
        EXPECT_FALSE(form.ShowUnit(QString::fromLatin1(unit), QStringLiteral("VRQ-6402"), 26)) << unit;
        EXPECT_TRUE(VisibleBoxes(form).empty()) << unit;
        EXPECT_EQ(form.UnitPageControl()->tabText(0), QStringLiteral("Unit1")) << unit;
    }
}

TEST_F(PortSelector, ShownUnitIsOnScreenWhenTheSelectorIs)
{
    QWidget dialog;
    dialog.resize(600, 200);
    // The dialog is the form's parent and deletes it, so the test never deletes the form itself.
    auto* form = new TPortUitForm(&dialog);
    form->setGeometry(0, 0, 600, 200);
    form->AddUnit(QStringLiteral("Unit1"), 1, 32, 12);
    form->ShowUnit(QStringLiteral("1"), QStringLiteral("VRQ-6402"), 26);
    dialog.show();
    // Pending show and layout events are processed first so isVisible reflects the shown window.
    vrqtest::ProcessPendingEvents();
    EXPECT_TRUE(form->Units()[0]->isVisible());
    EXPECT_TRUE(form->Ports()[25]->isVisible());
    EXPECT_FALSE(form->Ports()[26]->isVisible());
}

TEST_F(PortSelector, ClearPortsUnticksEveryBoxOfEveryUnit)
{
    TPortUitForm form;
    form.AddUnit(QStringLiteral("Unit1"), 1, 32, 12);
    form.AddUnit(QStringLiteral("Unit2"), 1, 64, 12);
    // Every fifth box is ticked, across both units, so ClearPorts must reach the second unit as
    // well.
    for (size_t i = 0; i < form.Ports().size(); i += 5) form.Ports()[i]->setChecked(true);
    form.ClearPorts();
    for (VnCheckBox* box : form.Ports()) EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
    // UnitPorts takes a 0-based index, unlike ShowUnit's 1-based text: index 1 is the second unit,
    // whose 64 boxes start at Ports()[32], and index 2 is past the end and empty.
    EXPECT_EQ(form.UnitPorts(1).size(), 64u);
    EXPECT_EQ(form.UnitPorts(1).front(), form.Ports()[32]);
    EXPECT_TRUE(form.UnitPorts(2).empty());
}

// Runs the selector's construction in a directory of its own.
class InDirectory {
public:
    // The previous directory is saved before switching, and the destructor restores it, even when
    // an ASSERT leaves the block early.
    explicit InDirectory(const std::string& path) : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(QString::fromStdString(path));
    }
    ~InDirectory() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

TEST_F(PortSelector, DeviceInformationFileOfAnyContentMakesTenBoxesARow)
{
    struct Case {
        bool present;
        QByteArray content;
        int perRow;
    };
    // The file's presence alone gives ten to a row: an empty file and one asking for twelve
    // columns both give ten; only its absence keeps the twelve that AddUnit asks for.
    const Case cases[] = {{false, {}, 12}, {true, {}, 10}, {true, "[Device]\nColumns=12\n", 10}};
    for (const Case& c : cases) {
        vrqtest::TempDir dir;
        if (c.present) {
            // QFile closes at the end of this block, so the content is written before the form is
            // built.
            QFile file(QString::fromStdString(dir.Path() + "/DeviceInfo.ini"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        // Entered after the TempDir is made, so it is destroyed before it: the old directory is
        // restored before the temporary one is removed.
        InDirectory in(dir.Path());
        TPortUitForm form;
        form.AddUnit(QStringLiteral("Unit1"), 1, 32, 12);
        const auto& ports = form.Ports();
        // The first box of the second row is box perRow.
        EXPECT_EQ(ports[static_cast<size_t>(c.perRow)]->x(), ports[0]->x()) << "file present: " << c.present;
        EXPECT_GT(ports[static_cast<size_t>(c.perRow)]->y(), ports[0]->y());
        EXPECT_EQ(ports[static_cast<size_t>(c.perRow - 1)]->y(), ports[0]->y());
    }
}

TEST_F(PortSelector, DirectChildPutsTheBoxesIntoOneScrollBoxWithoutPages)
{
    TPortUitForm form;
    // With the last argument true the boxes go into one scroll box: the page control stays hidden
    // and empty, yet ShowUnit still shows the first 26 boxes.
    form.AddUnit(QStringLiteral("Unit1"), 1, 32, 12, true);
    EXPECT_TRUE(form.UnitPageControl()->isHidden());
    EXPECT_EQ(form.UnitPageControl()->count(), 0);
    EXPECT_TRUE(form.ShowUnit(QStringLiteral("1"), QStringLiteral("VRQ-6402"), 26));
    EXPECT_EQ(VisibleBoxes(form), Range(0, 26));
}

}  // namespace
