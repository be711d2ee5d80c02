// What every list view offers through its context menu and keys: copy of
// the selected rows, CSV export of the whole table through a replaceable
// file chooser, and the filter box, with rows numbered as in the row model
// however the filter hides them.

#include "GuiTestSupport.h"
#include "TestProcess.h"
#include "VnControls.h"
#include "VnListViewTools.h"
#include "VnRowFilterModel.h"
#include "VnRowModel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// Every test gets a shown host window with a list view of four columns and four rows. Column 1 has
// width 0.
class ListViewToolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.setWindowTitle(QStringLiteral("Forwarding Table : 127.0.0.1"));
        view = new VnListView(&host);
        // Column 1 is hidden (width 0): never copied nor exported.
        view->SetColumns({{"Port", 40}, {"Hidden", 0}, {"Name", 80}, {"MAC", 120}});
        // The rows are appended in order, so model row i is rows[i] until a test changes them.
        for (const QStringList& row : rows) view->AppendRow(row);
        host.resize(400, 300);
        view->setGeometry(0, 0, 400, 300);
        host.show();
    }
    // Each call builds a new menu and skips separators, so the result is only the item texts in
    // menu order.
    QStringList MenuTexts()
    {
        QStringList texts;
        const auto menu = view->Tools()->BuildMenu();
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) texts << a->text();
        return texts;
    }
    // Returns the first action whose text matches exactly, or nullptr when the menu has none.
    QAction* MenuAction(QMenu& menu, const QString& text)
    {
        for (QAction* a : menu.actions())
            if (a->text() == text) return a;
        return nullptr;
    }

    // The Name cells need CSV quoting (a comma, quotes, a newline). The MAC cells are in upper and
    // in lower case so that filtering can be checked without case.
    const std::vector<QStringList> rows{
        {"1", "h1", "uplink, core", "00:1A:2B:00:00:01"},
        {"2", "h2", "say \"hi\"", "00:1A:2B:00:00:02"},
        {"3", "h3", "two\nlines", "AA:BB:CC:00:00:03"},
        {"4", "h4", "printer", "aa:bb:cc:00:00:04"},
    };
    QWidget host;
    VnListView* view = nullptr;
};

// The list's own three items always come first, and whatever OnBuildMenu adds follows them. Copy
// is enabled only while a row is selected.
TEST_F(ListViewToolsTest, MenuHoldsTheListsItemsThenThePages)
{
    EXPECT_EQ(MenuTexts(),
              (QStringList{VnListViewTools::kCopyText, VnListViewTools::kExportText, VnListViewTools::kFilterText}));
    // The hook gets the menu being built, and its items are appended after the list's items.
    view->Tools()->OnBuildMenu = [](QMenu& menu) { menu.addAction(QStringLiteral("Page item")); };
    EXPECT_EQ(MenuTexts(), (QStringList{VnListViewTools::kCopyText, VnListViewTools::kExportText,
                                        VnListViewTools::kFilterText, QStringLiteral("Page item")}));
    // Copy needs a selection.
    auto menu = view->Tools()->BuildMenu();
    EXPECT_FALSE(MenuAction(*menu, VnListViewTools::kCopyText)->isEnabled());
    view->SelectRow(1);
    menu = view->Tools()->BuildMenu();
    EXPECT_TRUE(MenuAction(*menu, VnListViewTools::kCopyText)->isEnabled());
}

// The copied text has a header line, then the row, joined by tabs. The zero-width column is
// dropped, and the newline in "two\nlines" becomes a space.
TEST_F(ListViewToolsTest, CopyPutsTheSelectedRowUnderTheHeaderOnTheClipboard)
{
    // A known clipboard text, so that an untouched clipboard can be told apart from an empty copy.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    view->ClearSelection();
    view->Tools()->CopySelectedRows();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));  // nothing selected: untouched
    view->SelectRow(2);
    auto menu = view->Tools()->BuildMenu();
    MenuAction(*menu, VnListViewTools::kCopyText)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Port\tName\tMAC\n3\ttwo lines\tAA:BB:CC:00:00:03\n"));
}

// The file chooser is replaced, so no dialog opens. It is given the host as parent and the
// suggested name, and it returns the path to write.
TEST_F(ListViewToolsTest, ExportWritesEveryRowAsCsvToTheChosenFile)
{
    vrqtest::TempDir dir;
    const QString path = QString::fromStdString(dir.Path()) + QStringLiteral("/out.csv");
    QString suggested;
    view->Tools()->chooseExportFile = [&](QWidget* parent, const QString& name) {
        EXPECT_EQ(parent, &host);
        suggested = name;
        return path;
    };
    // Only row 3 is shown now, yet the file below holds all four model rows.
    view->SetFilterText(QStringLiteral("printer"));  // the export still takes every row
    ASSERT_EQ(view->ShownRowCount(), 1);
    auto menu = view->Tools()->BuildMenu();
    MenuAction(*menu, VnListViewTools::kExportText)->trigger();
    EXPECT_EQ(suggested, QStringLiteral("Forwarding_Table.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The hidden column is missing here too. Cells are quoted as CsvField does, and every record
    // ends in CRLF.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("Port,Name,MAC\r\n"
                                                                "1,\"uplink, core\",00:1A:2B:00:00:01\r\n"
                                                                "2,\"say \"\"hi\"\"\",00:1A:2B:00:00:02\r\n"
                                                                "3,\"two\nlines\",AA:BB:CC:00:00:03\r\n"
                                                                "4,printer,aa:bb:cc:00:00:04\r\n"));
}

// A chooser that returns an empty string cancels the export: no box, nothing written. A path
// inside a missing directory gives exactly one box that starts with "Cannot write " and the path,
// and no file is created.
TEST_F(ListViewToolsTest, ExportCancelledWritesNothingAndAFailureIsShown)
{
    // Boxes shown in this test go to this recorder, so none of them waits for a click.
    vrqtest::MessageRecorder boxes;
    vrqtest::TempDir dir;
    int asked = 0;
    view->Tools()->chooseExportFile = [&](QWidget*, const QString&) {
        ++asked;
        return QString();
    };
    view->Tools()->ExportCsvClick();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(boxes.Boxes().empty());
    const QString bad = QString::fromStdString(dir.Path()) + QStringLiteral("/no/such/dir/out.csv");
    view->Tools()->chooseExportFile = [&](QWidget*, const QString&) { return bad; };
    view->Tools()->ExportCsvClick();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].text.startsWith(QStringLiteral("Cannot write ") + bad))
        << boxes.Boxes()[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(bad));
}

// Filtering changes ShownRowCount but never RowCount. SourceRow maps a view position to its model
// row, and ViewRow maps a model row back.
TEST_F(ListViewToolsTest, FilterHidesRowsButRowNumbersStayTheModels)
{
    std::vector<std::pair<int, bool>> notes;
    view->OnSelectItem = [&](QObject*, int row, bool selected) { notes.emplace_back(row, selected); };
    const struct {
        const char* filter;
        // "h2" matches through the zero-width column, so the filter looks at hidden cells. "00:0"
        // occurs in every MAC, so it keeps all rows.
        std::vector<int> shown;  // model rows, in view order
    } cases[] = {
        {"", {0, 1, 2, 3}}, {"aa:bb", {2, 3}}, {"PRINTER", {3}}, {"h2", {1}}, {"zzz", {}}, {"00:0", {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        view->SetFilterText(QString::fromUtf8(c.filter));
        ASSERT_EQ(view->ShownRowCount(), static_cast<int>(c.shown.size()));
        EXPECT_EQ(view->RowCount(), 4);
        for (int v = 0; v < view->ShownRowCount(); ++v) {
            EXPECT_EQ(view->SourceRow(v), c.shown[static_cast<size_t>(v)]);
            EXPECT_EQ(view->ViewRow(c.shown[static_cast<size_t>(v)]), v);
        }
    }
    // Selecting by model row while filtered, and the row leaving the filter.
    view->SetFilterText(QStringLiteral("aa:bb"));
    // Row 3 is selected by its model number and sits at view position 1 under "aa:bb".
    view->SelectRow(3);
    EXPECT_EQ(view->SelectedRow(), 3);
    EXPECT_EQ(view->ViewRow(3), 1);
    // Row 0 is filtered out, so nothing is selected, and OnSelectItem reports (3, false) for the
    // row that lost the selection.
    view->SelectRow(0);  // filtered out: nothing selected
    EXPECT_EQ(view->SelectedRow(), -1);
    view->SelectRow(2);
    // Row 2 does not contain "printer", so the new filter clears the selection and reports (2,
    // false).
    view->SetFilterText(QStringLiteral("printer"));
    EXPECT_EQ(view->SelectedRow(), -1);
    EXPECT_EQ(notes, (std::vector<std::pair<int, bool>>{{3, true}, {3, false}, {2, true}, {2, false}}));
    // A row appended while filtered shows only when it matches.
    view->AppendRow({"5", "h5", "Printer 2", "x"});
    view->AppendRow({"6", "h6", "switch", "y"});
    EXPECT_EQ(view->ShownRowCount(), 2);
    EXPECT_EQ(view->SourceRow(1), 4);
}

// The selected row stays highlighted while the filter keeps it, and is
// selected again when a filter that hid it gives way, unless another row
// was selected in between.
TEST_F(ListViewToolsTest, SelectedRowKeepsItsHighlightThroughFiltering)
{
    std::vector<std::pair<int, bool>> notes;
    view->OnSelectItem = [&](QObject*, int row, bool selected) { notes.emplace_back(row, selected); };
    // A row counts as highlighted only when it is shown and the view's selection model marks its
    // view position.
    const auto highlighted = [&](int row) {
        const int shown = view->ViewRow(row);
        return shown >= 0 && view->selectionModel()->isRowSelected(shown, QModelIndex());
    };
    view->SelectRow(3);
    view->SetFilterText(QStringLiteral("aa:bb"));  // keeps rows 2 and 3
    EXPECT_EQ(view->SelectedRow(), 3);
    EXPECT_TRUE(highlighted(3));
    view->SetFilterText(QStringLiteral("uplink"));  // hides it
    EXPECT_EQ(view->SelectedRow(), -1);
    view->SetFilterText(QStringLiteral("zzz"));  // still hidden
    // Once the filter shows row 3 again, the row hidden earlier is selected again, and that
    // reports (3, true) a second time.
    view->SetFilterText(QString());              // shown again: selected again
    EXPECT_EQ(view->SelectedRow(), 3);
    EXPECT_TRUE(highlighted(3));
    EXPECT_EQ(notes, (std::vector<std::pair<int, bool>>{{3, true}, {3, false}, {3, true}}));

    // Another row chosen while the first was hidden wins.
    view->SetFilterText(QStringLiteral("uplink"));
    // Selecting row 0 while row 3 is hidden replaces the remembered row, so clearing the filter
    // leaves row 0 selected.
    view->SelectRow(0);
    view->SetFilterText(QString());
    EXPECT_EQ(view->SelectedRow(), 0);
    EXPECT_FALSE(highlighted(3));
    // Cleared rows forget it.
    view->SetFilterText(QStringLiteral("printer"));
    // ClearRows also forgets the remembered row, so adding the same rows back and clearing the
    // filter selects nothing.
    view->ClearRows();
    for (const QStringList& row : rows) view->AppendRow(row);
    view->SetFilterText(QString());
    EXPECT_EQ(view->SelectedRow(), -1);
}

// The filter box stays hidden until its menu item is triggered, and it opens inside the view's
// rect. Its text filters as it changes. Escape hides it and shows every row again.
TEST_F(ListViewToolsTest, FilterBoxOpensFromTheMenuFiltersAndEscapeShowsEveryRow)
{
    QLineEdit* box = view->Tools()->FilterBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isHidden());
    auto menu = view->Tools()->BuildMenu();
    MenuAction(*menu, VnListViewTools::kFilterText)->trigger();
    EXPECT_FALSE(box->isHidden());
    EXPECT_TRUE(view->rect().contains(box->geometry()));
    box->setText(QStringLiteral("uplink"));
    EXPECT_EQ(view->ShownRowCount(), 1);
    EXPECT_EQ(view->FilterText(), QStringLiteral("uplink"));
    // The key press is sent straight to the box, so the box handles Escape itself.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(box, &escape);
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(view->ShownRowCount(), 4);
}

// The callback gets a model row and a column. A non-empty note is added to the displayed text
// after two spaces and parentheses, while Cell, the filter and the copied text keep the bare cell
// text.
TEST_F(ListViewToolsTest, CellNotesShowBesideTheTextButAreNoPartOfTheRow)
{
    view->FilterModel()->SetCellNote([](int row, int column) {
        // Notes appear only in column 3 of even-numbered rows, e.g. "note 0" on row 0.
        return column == 3 && row % 2 == 0 ? QStringLiteral("note %1").arg(row) : QString();
    });
    const auto shown = [&](int row, int column) {
        // Reads display data at the row's view position, so the note is part of the result.
        return view->model()->data(view->model()->index(view->ViewRow(row), column)).toString();
    };
    EXPECT_EQ(shown(0, 3), QStringLiteral("00:1A:2B:00:00:01  (note 0)"));
    EXPECT_EQ(shown(1, 3), QStringLiteral("00:1A:2B:00:00:02"));
    EXPECT_EQ(shown(2, 2), QStringLiteral("two\nlines"));
    EXPECT_EQ(view->Cell(0, 3), QStringLiteral("00:1A:2B:00:00:01"));
    // The filter looks at the row's texts, not at the notes.
    view->SetFilterText(QStringLiteral("note"));
    EXPECT_EQ(view->ShownRowCount(), 0);
    // Row 0 is hidden here, so this select does nothing. It is selected again once the filter is
    // cleared.
    view->SelectRow(0);
    view->SetFilterText(QString());
    view->SelectRow(0);
    EXPECT_EQ(view->Tools()->SelectionText(), QStringLiteral("Port\tName\tMAC\n1\tuplink, core\t00:1A:2B:00:00:01\n"));
}

}  // namespace

namespace {

// SetRow replaces a model row in place. The view shows the new text at once, the selection stays,
// and the filter is applied again to the changed row.
TEST_F(ListViewToolsTest, ARowReplacedInPlaceShowsAtOnceAndKeepsItsPlaceAndTheFilter)
{
    view->SetFilterText(QStringLiteral("printer"));
    ASSERT_EQ(view->ShownRowCount(), 1);
    view->SelectRow(3);
    view->Model()->SetRow(3, {"4", "h4", "printer (moved)", "aa:bb:cc:00:00:04"});
    EXPECT_EQ(view->Cell(3, 2), "printer (moved)");
    // Under "printer" the only shown row is model row 3, at view position 0.
    EXPECT_EQ(view->model()->index(0, 2).data().toString(), "printer (moved)");
    EXPECT_EQ(view->SelectedRow(), 3);
    // A row that now matches the filter shows, one that no longer does hides.
    view->Model()->SetRow(0, {"1", "h1", "printer too", "00:1A:2B:00:00:01"});
    EXPECT_EQ(view->ShownRowCount(), 2);
    view->Model()->SetRow(3, {"4", "h4", "scanner", "aa:bb:cc:00:00:04"});
    EXPECT_EQ(view->ShownRowCount(), 1);
    // Outside the rows: nothing changes.
    view->Model()->SetRow(4, {"x"});
    view->Model()->SetRow(-1, {"x"});
    EXPECT_EQ(view->RowCount(), 4);
}

}  // namespace
