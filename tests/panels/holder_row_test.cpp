// A row whose editor is replaced by a holder of the window's own controls
// (row kind 5): the holder takes the editor's place, the layout sizes it by
// its size hint, and Set Checked reads its "text" property for the emptiness
// check, sending what the holder's controls are bound to.

#include "MibTables.h"
#include "PanelTestUtil.h"
#include "TEditsPanel.h"
#include "TSNMPPanel.h"
#include "VnControls.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using paneltest::MakeBinding;

const std::string kGroup = "1.3.6.1.4.1.32473.12.10.12.";
constexpr int kOffsetRow = 1;
constexpr int kHolderRow = 5;  // Annual Summer Time End, an octet string

// A holder whose size hint is taller than an edit box.
class TallHolder : public QFrame {
public:
    using QFrame::QFrame;
    QSize sizeHint() const override { return {width(), 37}; }
};

class HolderRowTest : public paneltest::SimulatorSuite {
protected:
    void Build()
    {
        if (page) {
            page->DetachBinding();
            delete page;
        }
        binding.reset();
        binding = MakeBinding(&host, VnMib::SummerTime, VnKind::SVT_SV, 0, Port());
        binding->SetAsync(false);
        page = new TSNMPEditorPanel(&host, binding.get());
        page->FitHostForm(&host);
        TEditsPanel& grid = *page->EditsPanel();
        old = grid.Row(kHolderRow).editor;
        oldGeometry = old->geometry();
        binding->Unbind(kHolderRow);
        holder = new TallHolder(&host);
        grid.ReplaceEditor(kHolderRow, holder);
        // One control of the holder: the day, the first octet.
        day = new VnEdit(holder);
        binding->BindEdits(kHolderRow, 0, VnType::SliceUInt8, nullptr, "%i", {day});
    }

    QWidget host;
    std::unique_ptr<VnSNMPRequest2Edits> binding;
    TSNMPEditorPanel* page = nullptr;
    QPointer<QWidget> old;
    QRect oldGeometry;
    TallHolder* holder = nullptr;
    VnEdit* day = nullptr;
    vrqtest::MessageRecorder boxes;
};

TEST_F(HolderRowTest, HolderTakesTheEditorsPlace)
{
    Build();
    TEditsPanel& grid = *page->EditsPanel();
    const EditorRow& row = grid.Row(kHolderRow);
    EXPECT_EQ(row.kind, EditorRowKind::Holder);
    EXPECT_EQ(row.editor, holder);
    EXPECT_TRUE(old.isNull());  // the edit box is gone
    EXPECT_EQ(holder->parentWidget(), grid.Row(kOffsetRow).editor->parentWidget());
    EXPECT_EQ(holder->geometry(), oldGeometry);
    EXPECT_TRUE(row.tick->isEnabled());
    grid.SetEditorWidth(240);
    EXPECT_EQ(holder->width(), 240);
    EXPECT_EQ(holder->height(), 37);
    EXPECT_EQ(holder->x(), grid.Row(kOffsetRow).editor->x());
    // Hiding the row hides the holder with its controls.
    grid.HideVariable(kHolderRow);
    EXPECT_FALSE(holder->isVisibleTo(&grid));
    grid.ShowVariable(kHolderRow);
    EXPECT_TRUE(holder->isVisibleTo(&grid));
}

TEST_F(HolderRowTest, SetCheckedReadsTheHoldersText)
{
    struct Case {
        const char* name;
        const char* holderText;
        bool ticked;
        bool empty;                     // "Some items are empty!"
        std::vector<std::string> oids;  // of the one SET, when one goes out
    };
    const Case cases[] = {
        {"ticked and filled", "-", true, false, {kGroup + "2.0", kGroup + "6.0"}},
        {"ticked and empty", "", true, true, {}},
        {"unticked and empty", "", false, false, {kGroup + "2.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s_sim->ClearSets();
        boxes.Clear();
        Build();
        TEditsPanel& grid = *page->EditsPanel();
        grid.SetEditorText(kOffsetRow, "60");
        day->setText("17");
        holder->setProperty(TEditsPanel::kHolderText, QString::fromLatin1(c.holderText));
        grid.ClearChecks();
        grid.Row(kOffsetRow).tick->setChecked(true);
        grid.Row(kHolderRow).tick->setChecked(c.ticked);
        page->Buttons()->setCheckedButton->click();
        const auto sets = s_sim->Sets();
        if (c.empty) {
            EXPECT_TRUE(sets.empty());
            ASSERT_EQ(boxes.Boxes().size(), 1u);
            EXPECT_EQ(boxes.Boxes()[0].text, "Some items are empty!");
            continue;
        }
        EXPECT_TRUE(boxes.Boxes().empty());
        ASSERT_EQ(sets.size(), 1u);
        std::vector<std::string> oids;
        for (const std::string& vb : sets[0]) oids.push_back(vb.substr(0, vb.find('|')));
        EXPECT_EQ(oids, c.oids);
        // The holder's control wrote its octet: day 17.
        if (c.ticked) {
            EXPECT_EQ(sets[0].back(), kGroup + "6.0|4x|11");
        }
    }
}

}  // namespace
