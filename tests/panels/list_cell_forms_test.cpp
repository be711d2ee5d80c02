// A list's readable cell forms as the list's owner tells them: the tooltip
// and the filter follow the form of each column, the forms are asked at the
// first use and again only when the number of columns changes, and nothing
// is asked or shown while the owner cannot tell the forms or once it is gone.

#include "GuiTestSupport.h"
#include "ListCellForms.h"
#include "VnControls.h"
#include "VnRowFilterModel.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using cellforms::Form;

class ListCellFormsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vrqtest::EnsureGuiApplication();
        view.SetColumns({{"Index", 40}, {"Ports", 80}, {"MAC", 100}});
        view.AppendRow({"1", "E0800040", "001A2B3C4D5E"});
        view.AppendRow({"2", "00010000", "AABBCCDDEEFF"});
    }
    void Install()
    {
        InstallCellForms(view, *owner,
                         {[this] { return known; },
                          [this](int column) {
                              asked.push_back(column);
                              return column < static_cast<int>(forms.size()) ? forms[static_cast<size_t>(column)]
                                                                             : Form::Plain;
                          }});
    }
    QString Tip(int row, int column) const
    {
        VnRowFilterModel* model = view.FilterModel();
        return model->data(model->index(view.ViewRow(row), column), Qt::ToolTipRole).toString();
    }

    VnListView view;
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    std::vector<Form> forms{Form::Plain, Form::PortList, Form::Mac};
    bool known = true;
    std::vector<int> asked;  // the columns whose form was asked, in order
};

TEST_F(ListCellFormsTest, TooltipAndFilterFollowTheFormOfEachColumn)
{
    Install();
    EXPECT_TRUE(asked.empty()) << "nothing is asked before the first use";
    EXPECT_EQ(Tip(0, 1), "1-3, 9, 26");
    EXPECT_EQ(Tip(1, 1), "16");
    EXPECT_EQ(Tip(0, 2), "00:1A:2B:3C:4D:5E");
    EXPECT_TRUE(Tip(0, 0).isEmpty());
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2}));
    struct Case {
        const char* filter;
        int shown;
    } cases[] = {{"9, 26", 1}, {"aa:bb", 1}, {"E080", 1}, {"", 2}, {"nothing", 0}};
    for (const Case& c : cases) {
        view.SetFilterText(c.filter);
        EXPECT_EQ(view.ShownRowCount(), c.shown) << c.filter;
    }
    EXPECT_EQ(asked.size(), 3u) << "the forms were kept";
}

TEST_F(ListCellFormsTest, FormsAreAskedAgainWhenTheColumnsChange)
{
    Install();
    EXPECT_EQ(Tip(0, 2), "00:1A:2B:3C:4D:5E");
    // Answers that change while the columns stay are not asked for.
    forms = {Form::Plain, Form::Plain, Form::Plain, Form::Mac};
    EXPECT_EQ(Tip(0, 2), "00:1A:2B:3C:4D:5E");
    EXPECT_EQ(asked.size(), 3u);

    view.SetColumns({{"Index", 40}, {"Ports", 80}, {"MAC", 100}, {"Other MAC", 100}});
    view.ClearRows();
    view.AppendRow({"1", "E0800040", "001A2B3C4D5E", "AABBCCDDEEFF"});
    EXPECT_TRUE(Tip(0, 1).isEmpty());
    EXPECT_TRUE(Tip(0, 2).isEmpty());
    EXPECT_EQ(Tip(0, 3), "AA:BB:CC:DD:EE:FF");
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 0, 1, 2, 3}));
}

TEST_F(ListCellFormsTest, NothingShowsWhileTheFormsAreUnknownOrOnceTheOwnerIsGone)
{
    Install();
    known = false;
    EXPECT_TRUE(Tip(0, 1).isEmpty());
    view.SetFilterText("9, 26");
    EXPECT_EQ(view.ShownRowCount(), 0) << "the filter matches the cells' own text only";
    view.SetFilterText("");
    EXPECT_TRUE(asked.empty());

    known = true;
    EXPECT_EQ(Tip(0, 1), "1-3, 9, 26");
    EXPECT_EQ(asked.size(), 3u);

    // Once the owner goes, its state is not asked for any more.
    owner.reset();
    view.SetColumns({{"Index", 40}, {"Ports", 80}});
    view.AppendRow({"1", "E0800040"});
    const size_t askedBefore = asked.size();
    EXPECT_TRUE(Tip(0, 1).isEmpty());
    view.SetFilterText("9, 26");
    EXPECT_EQ(view.ShownRowCount(), 0);
    EXPECT_EQ(asked.size(), askedBefore);
}

}  // namespace
