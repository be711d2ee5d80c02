// Input constraints of edit boxes: the spec language, the change filter, the
// exit check with its messages, the chaining of the boxes' own handlers and
// the focus moves, offscreen.

#include "VnEditConstraint.h"

#include "GuiTestSupport.h"
#include "VnCatalogue.h"
#include "VnConstants.h"
#include "VnException.h"
#include "VnMessageBox.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

// A shown, active top-level window with constrained boxes in tab order, a
// plain box after them to move the focus to, a recorder for message boxes
// and a counter of beeps.
class EditConstraintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousBeeper = VnEditConstraint::SetBeeper([this] { ++beeps; });
        window = std::make_unique<QWidget>();
        layout = new QVBoxLayout(window.get());
    }

    void TearDown() override
    {
        registry.reset();
        window.reset();
        vrqtest::ProcessPendingEvents(10);  // lets a pending focus return run out
        VnEditConstraint::SetBeeper(std::move(m_previousBeeper));
    }

    VnEdit* NewEdit()
    {
        auto* edit = new VnEdit(window.get());
        layout->addWidget(edit);
        if (window->isVisible()) edit->show();
        return edit;
    }

    // Shows the window with a plain box last in the tab order.
    void Show()
    {
        other = new QLineEdit(window.get());
        layout->addWidget(other);
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(vrqtest::RunEventsUntil([this] { return window->isActiveWindow(); }, 2000));
    }

    // Gives the widget the focus the way Tab does; the previous focus box sees its exit.
    static void FocusTo(QWidget* widget)
    {
        widget->setFocus(Qt::TabFocusReason);
        vrqtest::ProcessPendingEvents(10);
    }

    // Types the text key by key into the box.
    static void Type(QWidget* edit, const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(edit, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(edit, &release);
        }
    }

    VnEditConstraint& Registry()
    {
        if (!registry) registry = std::make_unique<VnEditConstraint>(window.get(), true);
        return *registry;
    }

    std::unique_ptr<QWidget> window;
    QVBoxLayout* layout = nullptr;
    QLineEdit* other = nullptr;
    std::unique_ptr<VnEditConstraint> registry;
    vrqtest::MessageRecorder boxes;
    int beeps = 0;

private:
    VnEditConstraint::Beeper m_previousBeeper;
};

constexpr double kDoubleMin = std::numeric_limits<double>::min();
constexpr double kDoubleMax = std::numeric_limits<double>::max();
constexpr double kIntMin = std::numeric_limits<int32_t>::min();
constexpr double kIntMax = std::numeric_limits<int32_t>::max();
constexpr double kUIntMax = std::numeric_limits<uint32_t>::max();
constexpr uint8_t A = VnConstraintSpec::kAdvance;
constexpr uint8_t F = VnConstraintSpec::kFixed;
constexpr uint8_t N = VnConstraintSpec::kNotEmpty;

const QString kNumberIn600To4000 = "Please enter a number between 600 and 4000!";

}  // namespace

// ---- the spec language ------------------------------------------------------------

TEST(EditConstraintParse, SpecsParseIntoTypeBoundsLengthAndFlags)
{
    struct Case {
        const char* spec;
        char type;
        char delimiter;
        double minimum;
        double maximum;
        int32_t maxLength;
        uint8_t flags;
        char advanceChar;
        int32_t width;
    };
    const Case cases[] = {
        // The specs of the system's windows.
        {"%s", 's', 0, kDoubleMin, kDoubleMax, 0, 0, 0, 0},
        {"%i", 'i', 0, kIntMin, kIntMax, 0, 0, 0, 0},
        {"%s{l4}", 's', 0, kDoubleMin, kDoubleMax, 4, 0, 0, 0},
        {"%s{l32}", 's', 0, kDoubleMin, kDoubleMax, 32, 0, 0, 0},
        {"%i{n1x6}", 'i', 0, 1, 6, 0, 0, 0, 0},
        {"%i{n0x7l1}", 'i', 0, 0, 7, 1, 0, 0, 0},
        {"%i{n1x10l2a}", 'i', 0, 1, 10, 2, A, 0, 0},
        {"%i{n-779x839}", 'i', 0, -779, 839, 0, 0, 0, 0},
        {"%i{n600x4000l4a}", 'i', 0, 600, 4000, 4, A, 0, 0},
        {"%i{n0x1000000l7a}", 'i', 0, 0, 1000000, 7, A, 0, 0},
        {"%n,{n1x26l3}", 'n', ',', 1, 26, 3, 0, 0, 0},
        // Defaults of the other types, options in any order, all flags.
        {"%f", 'f', 0, kDoubleMin, kDoubleMax, 0, 0, 0, 0},
        {"%u", 'u', 0, 0, kUIntMax, 0, 0, 0, 0},
        {"%h{l8f}", 'h', 0, kDoubleMin, kDoubleMax, 8, F, 0, 0},
        {"%n;", 'n', ';', 0, kUIntMax, 0, 0, 0, 0},
        {"%f{x2.5n-.5}", 'f', 0, -0.5, 2.5, 0, 0, 0, 0},
        {"%s{w120e;l3nfa}", 's', 0, kDoubleMin, kDoubleMax, 3, A | F | N, ';', 120},
        {"%i{l4ax9}", 'i', 0, kIntMin, 9, 4, A, 0, 0},  // another option ends the flags
        {"%s{e}}", 's', 0, kDoubleMin, kDoubleMax, 0, 0, '}', 0},
        {"%i{}", 'i', 0, kIntMin, kIntMax, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        const VnConstraintSpec parsed = VnEditConstraint::Parse(c.spec);
        EXPECT_EQ(parsed.type, c.type);
        EXPECT_EQ(parsed.delimiter, c.delimiter);
        EXPECT_EQ(parsed.minimum, c.minimum);
        EXPECT_EQ(parsed.maximum, c.maximum);
        EXPECT_EQ(parsed.maxLength, c.maxLength);
        EXPECT_EQ(parsed.flags, c.flags);
        EXPECT_EQ(parsed.advanceChar, c.advanceChar);
        EXPECT_EQ(parsed.width, c.width);
    }
}

TEST_F(EditConstraintTest, MalformedSpecsRaiseEntryTwoAndAttachNothing)
{
    const char* const bad[] = {
        "%i{l4n5}",  // n right behind l is a flag, so 5 is no option letter
        "%",          "%q",     "%n",    "%i{",    "%i{z1}",           "%i{n}",      "",         "i{n1}",
        "%I",         "%ix",    "%i{n1", "%i}",    "%i{n1-2}",         "%i{n.}",     "%i{x--1}",
        "%i{n1.2.3}",  // runs the float conversion rejects
        "%s{e}",       // e without its character
        "%i{l}",      "%i{la}", "%i{w}", "%i{wx}", "%i{l99999999999}", "%i{l4afna}",
        "%i %s",  // characters between specs belong to the spec before them
        "%i{n1x6}%",
    };
    const QString expected = QString::fromStdString(Text(VnCatalogue::Common, 2));
    ASSERT_EQ(expected, "Bad format specifier of edit's constraint!");
    for (const char* spec : bad) {
        SCOPED_TRACE(spec);
        VnEdit* edit = NewEdit();
        int ownCalls = 0;
        edit->OnChange = [&ownCalls](QObject*) { ++ownCalls; };
        const int width = edit->width();
        try {
            Registry().AddConstraint(spec, edit);
            ADD_FAILURE() << "no exception";
        } catch (const VnException& e) {
            EXPECT_EQ(e.Code(), VnCode::BadConstraintSpec);
            EXPECT_EQ(QString::fromStdString(e.Message()), expected);
        }
        EXPECT_EQ(Registry().Count(), 0);
        EXPECT_EQ(Registry().EntryOf(edit), nullptr);
        EXPECT_EQ(edit->maxLength(), 32767);
        EXPECT_EQ(edit->width(), width);
        edit->setText("1x");  // the own handler is still the box's handler, unfiltered
        EXPECT_EQ(ownCalls, 1);
        EXPECT_EQ(edit->text(), "1x");
    }

    // A list attaches all specs or none: a bad spec anywhere, a count that
    // does not match the boxes, or a missing box.
    VnEdit* e1 = NewEdit();
    VnEdit* e2 = NewEdit();
    for (const auto& [format, edits] : std::vector<std::pair<std::string, std::vector<VnEdit*>>>{
             {"%i{n1x6}%q", {e1, e2}},
             {"%i{n1x6}%s{l4}", {e1}},
             {"%i{n1x6}", {e1, e2}},
             {"%i%s", {e1, nullptr}},
         }) {
        SCOPED_TRACE(format);
        EXPECT_THROW(Registry().AddConstraints(format, edits), VnException);
        EXPECT_EQ(Registry().Count(), 0);
        EXPECT_FALSE(e1->OnChange);
        EXPECT_FALSE(e2->OnExit);
    }
}

TEST_F(EditConstraintTest, AttachingSetsWidthAndLimitAndEachBoxGetsItsSpec)
{
    VnEdit* number = NewEdit();
    VnEdit* text = NewEdit();
    VnEdit* list = NewEdit();
    VnEdit* plain = NewEdit();
    Registry().AddConstraints("%i{n1x6w77l1}%s{l4}%n,{n1x26l3}%s", {number, text, list, plain});
    ASSERT_EQ(Registry().Count(), 4);

    struct Expect {
        VnEdit* edit;
        char type;
        int maxLength;
    };
    for (const Expect& e :
         {Expect{number, 'i', 1}, Expect{text, 's', 4}, Expect{list, 'n', 32767}, Expect{plain, 's', 32767}}) {
        SCOPED_TRACE(e.type);
        const VnEditConstraint::Entry* entry = Registry().EntryOf(e.edit);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->type, e.type);
        EXPECT_EQ(e.edit->maxLength(), e.maxLength);  // a list's l counts numbers, not characters
        EXPECT_TRUE(e.edit->OnChange);
        EXPECT_TRUE(e.edit->OnExit);
    }
    EXPECT_EQ(number->width(), 77);
    EXPECT_EQ(number->minimumWidth(), 77);
    EXPECT_EQ(number->maximumWidth(), 77);

    // Attaching again replaces the constraint in place.
    Registry().AddConstraint("%s", text);
    EXPECT_EQ(Registry().Count(), 4);
    EXPECT_EQ(text->maxLength(), 32767);
    text->setText("abcdefg");
    EXPECT_EQ(text->text(), "abcdefg");
}

// ---- the change check ----------------------------------------------------------

TEST_F(EditConstraintTest, ChangesDropDisallowedCharactersWithOneBeep)
{
    struct Case {
        const char* spec;
        QString typed;   // key by key
        QString pasted;  // then inserted at once
        QString expected;
        int beeps;
    };
    const Case cases[] = {
        {"%i{n600x4000l4a}", "5x", "", "5", 1},
        {"%i{n-779x839}", "-7-9", "", "-79", 1},
        {"%i{n-779x839}", "7-", "", "7", 1},
        {"%n,{n1x26l3}", "1,,2", "", "1,2", 1},
        {"%n,{n1x26l3}", ",1,2,26", "", "1,2,26", 1},
        {"%i", "", "1a2b3", "123", 1},
        {"%i", "-", "-1-2a", "-12", 1},
        {"%f", "-1.2.3", "", "-1.23", 1},
        {"%f", "", "x-.5.-5", "-.55", 1},
        {"%h", "", "0xFfG1", "0Ff1", 1},
        {"%u", "-5", "", "5", 1},
        {"%n;", "", ";;1;;2;x;3", "1;2;3", 1},
        {"%s", "a-b.c", "x,y", "a-b.cx,y", 0},
    };
    Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec + (" " + c.typed + "|" + c.pasted).toStdString());
        VnEdit* edit = NewEdit();
        std::vector<QString> seenByOwn;
        edit->OnChange = [&seenByOwn](QObject* sender) { seenByOwn.push_back(static_cast<VnEdit*>(sender)->text()); };
        Registry().AddConstraint(c.spec, edit);
        FocusTo(edit);
        beeps = 0;
        Type(edit, c.typed);
        const size_t ownCallsBeforePaste = seenByOwn.size();
        if (!c.pasted.isEmpty()) edit->insert(c.pasted);
        EXPECT_EQ(edit->text(), c.expected);
        EXPECT_EQ(beeps, c.beeps);
        // The own handler only ever sees clean texts, and a paste gives it one change.
        for (const QString& seen : seenByOwn) EXPECT_TRUE(c.expected.startsWith(seen)) << seen.toStdString();
        if (!c.pasted.isEmpty()) {
            EXPECT_EQ(seenByOwn.size(), ownCallsBeforePaste + 1);
        }
        ASSERT_FALSE(seenByOwn.empty());
        EXPECT_EQ(seenByOwn.back(), c.expected);
        EXPECT_TRUE(boxes.Boxes().empty());
        // Leaves the box empty, so that its exit (a range check the filter
        // does not make, as for "%f" and a negative number) stays quiet.
        edit->clear();
    }
}

TEST_F(EditConstraintTest, DroppingACharacterInTheMiddleKeepsTheCursorInPlace)
{
    VnEdit* edit = NewEdit();
    Show();
    Registry().AddConstraint("%i", edit);
    FocusTo(edit);
    Type(edit, "1234");
    edit->setCursorPosition(2);
    Type(edit, "x");
    EXPECT_EQ(edit->text(), "1234");
    EXPECT_EQ(edit->cursorPosition(), 2);
    Type(edit, "9");
    EXPECT_EQ(edit->text(), "12934");
}

TEST_F(EditConstraintTest, FocusMovesOnAtTheAdvanceCharacterOrTheFullLength)
{
    VnEdit* advanceChar = NewEdit();
    VnEdit* advanceLength = NewEdit();
    VnEdit* vetoing = NewEdit();
    VnEdit* noFlag = NewEdit();
    VnEdit* list = NewEdit();
    vetoing->OnChange = [](QObject* sender) { static_cast<VnEdit*>(sender)->tag = -1; };
    Show();
    Registry().AddConstraints("%s{e;}%i{n600x4000l4a}%i{n600x4000l4a}%i{l4}%n,{l3a}",
                              {advanceChar, advanceLength, vetoing, noFlag, list});

    struct Case {
        VnEdit* edit;
        QString typed;
        QString text;
        QWidget* focusBefore;  // after all but the last character
        QWidget* focusAfter;
    };
    const Case cases[] = {
        {advanceChar, "ab;", "ab", advanceChar, advanceLength},
        {advanceLength, "1000", "1000", advanceLength, vetoing},
        {vetoing, "1000", "1000", vetoing, vetoing},  // the own handler's tag -1 vetoes
        {noFlag, "1000", "1000", noFlag, noFlag},
        {list, "1,2,3", "1,2,3", list, list},  // l counts numbers: no advance by length
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        FocusTo(c.edit);
        Type(c.edit, c.typed.chopped(1));
        vrqtest::ProcessPendingEvents(10);
        EXPECT_EQ(QApplication::focusWidget(), c.focusBefore);
        Type(c.edit, c.typed.right(1));
        // The move is posted: it has not happened while the handler ran.
        EXPECT_EQ(QApplication::focusWidget(), c.edit);
        vrqtest::ProcessPendingEvents(10);
        EXPECT_EQ(c.edit->text(), c.text);
        EXPECT_EQ(QApplication::focusWidget(), c.focusAfter);
    }

    // Code setting a text does not move the focus, and the advance character is still dropped.
    FocusTo(other);
    advanceChar->setText("x;y");
    advanceLength->setText("4000");
    vrqtest::ProcessPendingEvents(10);
    EXPECT_EQ(advanceChar->text(), "xy");
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// ---- the exit check ------------------------------------------------------------

TEST_F(EditConstraintTest, ExitChecksRangeLengthAndCount)
{
    struct Case {
        const char* spec;
        QString device;   // shown before the user enters the box
        QString entered;  // what the user leaves the box with
        QString message;  // empty: accepted
    };
    const QString list = "Please enter a delimited number string with delimiter '%1'.\nHere,";
    const Case cases[] = {
        {"%i{n600x4000l4a}", "1000", "6000", kNumberIn600To4000},
        {"%i{n600x4000l4a}", "1000", "599", kNumberIn600To4000},
        {"%i{n600x4000l4a}", "1000", "600", ""},
        {"%i{n600x4000l4a}", "1000", "4000", ""},
        {"%i{n-779x839}", "0", "-780", "Please enter a number between -779 and 839!"},
        {"%i{n-779x839}", "0", "-779", ""},
        {"%i{n-779x839}", "0", "-", "Please enter a number between -779 and 839!"},
        {"%i", "5", "-", "Please enter a number between -2147483648 and 2147483647!"},
        {"%u", "5", "4294967296", "Please enter a number between 0 and 4294967295!"},
        {"%u", "5", "4294967295", ""},
        {"%f{n0.5x2.5}", "1", "2.75", "Please enter a number between 0.5 and 2.5!"},
        {"%f{n0.5x2.5}", "1", ".", "Please enter a number between 0.5 and 2.5!"},
        {"%f{n0.5x2.5}", "1", "-.", "Please enter a number between 0.5 and 2.5!"},
        {"%f{n0.5x2.5}", "1", ".5", ""},
        {"%f", "1", "0", "Please enter a number between 2.2250738585072014e-308 and 1.7976931348623157e+308!"},
        {"%s{l4f}", "", "abc", "Please enter a string whose length is 4!"},
        {"%s{l4f}", "", "abcd", ""},
        {"%s{l4}", "", "abc", ""},
        {"%h{l4f}", "", "abc", "Please enter a hex string whose length is 4!"},
        {"%n,{n1x26l3}", "1", "1,2,26", ""},
        {"%n,{n1x26l3}", "1", "1,2,3,4", list.arg(',') + "the count of the number is less than 3!"},
        {"%n,{n1x26l3}", "1", "1,27", list.arg(',') + "each number is between 1 and 26!"},
        {"%n,{n1x26l3}", "1", "0,2", list.arg(',') + "each number is between 1 and 26!"},
        {"%n,{n1x26l3}", "1", "1,2,", list.arg(',') + "each number is between 1 and 26!"},  // empty number
        {"%n;{l2f}", "1;2", "5", list.arg(';') + "the count of the number is equal to 2!"},
        {"%n;{l2f}", "1;2", "5;4294967295", ""},
        {"%n;{l2f}", "1;2", "5;4294967296", list.arg(';') + "each number is between 0 and 4294967295!"},
        {"%i{n1x255}", "7", "", ""},  // empty is allowed without the n flag
        {"%i{n1x255l3n}", "7", "", "Empty value is not allowed!"},
        {"%i{n1x255}", "7", kNullText, ""},
        {"%i{n1x255}", "7", kNotDoneText, ""},
    };
    Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec + (" " + c.entered).toStdString());
        VnEdit* edit = NewEdit();
        int ownChanges = 0;
        std::vector<QString> ownExits;
        edit->OnChange = [&ownChanges](QObject*) { ++ownChanges; };
        edit->OnExit = [&ownExits](QObject* sender) { ownExits.push_back(static_cast<VnEdit*>(sender)->text()); };
        edit->setText(c.device);
        Registry().AddConstraint(c.spec, edit);
        FocusTo(edit);
        ownChanges = 0;
        beeps = 0;
        edit->selectAll();
        edit->insert(c.entered);
        ASSERT_EQ(edit->text(), c.entered);
        const bool quiet = c.entered.isEmpty() || IsNoValueText(c.entered.toStdString());
        EXPECT_EQ(ownChanges, quiet ? 0 : 1);  // nor does the change check run it for those
        boxes.Clear();
        FocusTo(other);
        vrqtest::ProcessPendingEvents(10);

        EXPECT_EQ(beeps, 0);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(boxes.Boxes().empty());
            EXPECT_EQ(edit->text(), c.entered);
            EXPECT_EQ(QApplication::focusWidget(), other);
            // Only a non-empty accepted text runs the own handler and is remembered.
            EXPECT_EQ(ownExits, quiet ? std::vector<QString>{} : std::vector<QString>{c.entered});
            EXPECT_EQ(Registry().EntryOf(edit)->lastAccepted, quiet ? c.device : c.entered);
        } else {
            ASSERT_EQ(boxes.Boxes().size(), 1u);
            const VnMessage& box = boxes.Boxes()[0];
            EXPECT_EQ(box.text, c.message);
            EXPECT_EQ(box.caption, ProgramFileName());
            EXPECT_EQ(box.parent, window.get());
            EXPECT_EQ(box.buttons, VnMessageButtons::Ok);
            EXPECT_TRUE(ownExits.empty());
            EXPECT_EQ(edit->text(), c.device);  // what the device showed, not an empty box
            EXPECT_EQ(QApplication::focusWidget(), edit);
        }
        FocusTo(other);  // leaves the box (with an accepted or restored text) before the next case
        boxes.Clear();
    }
}

TEST_F(EditConstraintTest, TextsOfNoValueAreLeftAloneByBothHandlers)
{
    VnEdit* edit = NewEdit();
    int ownChanges = 0, ownExits = 0;
    edit->OnChange = [&ownChanges](QObject*) { ++ownChanges; };
    edit->OnExit = [&ownExits](QObject*) { ++ownExits; };
    Show();
    Registry().AddConstraint("%i{n1x255l3}", edit);
    for (const char* text : {kNullText, kNotDoneText}) {
        SCOPED_TRACE(text);
        Registry().SetTextFromDevice(edit, text);  // longer than l, not cut
        EXPECT_EQ(edit->text(), text);
        FocusTo(edit);
        FocusTo(other);
        EXPECT_EQ(edit->text(), text);
    }
    EXPECT_EQ(ownChanges, 0);
    EXPECT_EQ(ownExits, 0);
    EXPECT_EQ(beeps, 0);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(EditConstraintTest, MessagePlaceholdersAreReplacedEverywhereInALoadedCatalogue)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("common.err"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < 8; ++i) file.write("x\n");
    file.write("[MIN]..[MAX] ([MIN]!)\n");
    file.write("x\nx\n");
    file.write("'[DELIMITER]' [MIN]-[MAX] [DELIMITER]\n");
    file.close();
    ASSERT_TRUE(LoadCatalogue(VnCatalogue::Common, dir.filePath("common.err").toStdString()));
    struct Reset {
        ~Reset() { ResetCatalogues(); }
    } reset;

    VnEdit* number = NewEdit();
    VnEdit* list = NewEdit();
    Registry().AddConstraints("%i{n-5x5}%n/{n2.9x7}", {number, list});
    number->setText("9");
    Registry().CheckOnExit(number);
    vrqtest::ProcessPendingEvents(10);
    list->setText("1/8");
    Registry().CheckOnExit(list);
    vrqtest::ProcessPendingEvents(10);

    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0], "-5..5 (-5!)");
    EXPECT_EQ(boxes.Texts()[1], "'/' 2-7 /");  // list bounds as unsigned integers
}

// ---- handlers, veto, owner --------------------------------------------------------

TEST_F(EditConstraintTest, OwnHandlersRunInsideTheChecksAndTagMinusOneVetoes)
{
    VnEdit* edit = NewEdit();
    std::vector<std::pair<QObject*, QString>> changes, exits;
    bool vetoExit = false;
    edit->OnChange = [&changes](QObject* sender) {
        changes.emplace_back(sender, static_cast<VnEdit*>(sender)->text());
    };
    edit->OnExit = [&exits, &vetoExit](QObject* sender) {
        auto* box = static_cast<VnEdit*>(sender);
        exits.emplace_back(sender, box->text());
        box->tag = vetoExit ? -1 : 0;
    };
    Show();
    Registry().SetTextFromDevice(edit, "1000");  // no entry yet: a plain setText
    Registry().AddConstraint("%i{n600x4000l4a}", edit);
    ASSERT_EQ(changes.size(), 1u);

    struct Step {
        QString typed;
        bool veto;
        QString textAfter;
        QString lastAccepted;
    };
    const Step steps[] = {
        {"700", false, "700", "700"},  // accepted and remembered
        {"3000", true, "700", "700"},  // vetoed: the last accepted text comes back
        {"2000", false, "2000", "2000"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.typed.toStdString());
        FocusTo(edit);
        edit->clear();
        changes.clear();
        exits.clear();
        vetoExit = s.veto;
        Type(edit, s.typed);
        ASSERT_EQ(changes.size(), static_cast<size_t>(s.typed.size()));  // one per character, none for the empty text
        EXPECT_EQ(changes.back(), std::make_pair(static_cast<QObject*>(edit), s.typed));
        FocusTo(other);
        ASSERT_EQ(exits.size(), 1u);
        EXPECT_EQ(exits[0], std::make_pair(static_cast<QObject*>(edit), s.typed));
        EXPECT_EQ(edit->text(), s.textAfter);
        EXPECT_EQ(Registry().EntryOf(edit)->lastAccepted, s.lastAccepted);
        EXPECT_EQ(QApplication::focusWidget(), other);
        edit->tag = 0;
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(EditConstraintTest, RemovingTheConstraintGivesTheOwnHandlersBack)
{
    VnEdit* edit = NewEdit();
    VnEdit* untouched = NewEdit();
    int ownChanges = 0, ownExits = 0;
    const VnNotify change = [&ownChanges](QObject*) { ++ownChanges; };
    const VnNotify exit = [&ownExits](QObject*) { ++ownExits; };
    edit->OnChange = change;
    edit->OnExit = exit;
    Registry().AddConstraints("%i{n1x5}%i", {edit, untouched});

    Registry().RemoveConstraint(edit);
    Registry().RemoveConstraint(edit);  // no entry any more: nothing happens
    Registry().RemoveConstraint(nullptr);
    EXPECT_EQ(Registry().Count(), 1);
    EXPECT_EQ(Registry().EntryOf(edit), nullptr);
    ASSERT_NE(Registry().EntryOf(untouched), nullptr);

    edit->setText("9x");  // neither filtered nor checked
    edit->OnExit(edit);
    EXPECT_EQ(edit->text(), "9x");
    EXPECT_EQ(ownChanges, 1);
    EXPECT_EQ(ownExits, 1);
    EXPECT_EQ(beeps, 0);
    EXPECT_TRUE(boxes.Boxes().empty());

    // Once the registry is gone the remaining box's handlers do nothing.
    registry.reset();
    untouched->setText("1x");
    untouched->OnExit(untouched);
    EXPECT_EQ(untouched->text(), "1x");
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(EditConstraintTest, RejectedExitPutsBackTheTextCodeShowedLast)
{
    VnEdit* edit = NewEdit();
    Show();
    edit->setText("1500");  // shown when the constraint is attached
    Registry().AddConstraint("%i{n600x4000l4a}", edit);

    struct Step {
        const char* what;
        std::function<void()> act;  // run with the focus elsewhere
        QString typed;              // then typed in the box, which is left again
        QString textAfter;
    };
    const Step steps[] = {
        {"attached", [] {}, "6000", "1500"},
        {"set by code without focus", [edit] { edit->setText("2500"); }, "9999", "2500"},
        {"from the device", [&] { Registry().SetTextFromDevice(edit, "3500"); }, "100", "3500"},
        {"accepted exit", [] {}, "1234", "1234"},
        {"after an accepted exit", [] {}, "5", "1234"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        FocusTo(other);
        boxes.Clear();
        s.act();
        FocusTo(edit);
        edit->clear();
        Type(edit, s.typed);
        FocusTo(other);
        EXPECT_EQ(edit->text(), s.textAfter);
        EXPECT_EQ(boxes.Boxes().size(), s.typed == s.textAfter ? 0u : 1u);
    }

    // Text set by code while the user is in the box is not a device value,
    // unless it comes through SetTextFromDevice. (Three-character texts: four
    // would move the focus on, as typing them does.)
    FocusTo(edit);
    edit->setText("700");
    edit->setText("599");
    FocusTo(other);
    EXPECT_EQ(edit->text(), "1234");
    FocusTo(edit);
    Registry().SetTextFromDevice(edit, "800");
    edit->setText("599");
    FocusTo(other);
    EXPECT_EQ(edit->text(), "800");
}

TEST_F(EditConstraintTest, WithoutRememberingTheDeviceValueStaysTheFallback)
{
    VnEdit* edit = NewEdit();
    Show();
    registry = std::make_unique<VnEditConstraint>(window.get(), false);
    EXPECT_FALSE(registry->RememberAccepted());
    registry->AddConstraint("%i{n1x10}", edit);
    registry->SetTextFromDevice(edit, "3");
    for (const auto& [typed, after] : {std::pair<QString, QString>{"7", "7"}, {"11", "3"}}) {
        FocusTo(edit);
        edit->selectAll();
        Type(edit, typed);
        FocusTo(other);
        EXPECT_EQ(edit->text(), after);
        EXPECT_EQ(registry->EntryOf(edit)->lastAccepted, "3");
    }
}

TEST_F(EditConstraintTest, ADeviceValueLongerThanItsBoxShowsFromItsBeginning)
{
    VnEdit* constrained = NewEdit();
    VnEdit* plain = NewEdit();
    Registry().AddConstraint("%s", constrained);
    Show();
    FocusTo(other);
    const QString value = QStringLiteral("RADIUS Auth Client Identifier of this switch");
    for (VnEdit* edit : {constrained, plain}) {
        edit->setFixedWidth(60);
        Registry().SetTextFromDevice(edit, value);
        EXPECT_EQ(edit->text(), value);
        EXPECT_EQ(edit->cursorPosition(), 0);
    }
    // A box being typed in keeps its cursor where it is.
    FocusTo(plain);
    plain->end(false);
    Registry().SetTextFromDevice(plain, value);
    EXPECT_EQ(plain->cursorPosition(), value.size());
}

TEST_F(EditConstraintTest, LengthLimitsTypingButNeverCutsADeviceValue)
{
    VnEdit* edit = NewEdit();
    Show();
    edit->setText("abcdef");
    Registry().AddConstraint("%s{l4}", edit);
    EXPECT_EQ(edit->text(), "abcdef");  // attached over a longer text: not cut
    EXPECT_EQ(edit->maxLength(), 6);
    Registry().SetTextFromDevice(edit, "0123456789");
    EXPECT_EQ(edit->text(), "0123456789");
    EXPECT_EQ(edit->maxLength(), 10);

    // The user can shorten the value but never lengthen it, down to the limit.
    FocusTo(edit);
    edit->end(false);
    edit->backspace();
    EXPECT_EQ(edit->maxLength(), 9);
    Type(edit, "xy");
    EXPECT_EQ(edit->text(), "012345678");
    EXPECT_EQ(edit->maxLength(), 9);
    edit->selectAll();
    Type(edit, "pqrstu");
    EXPECT_EQ(edit->text(), "pqrs");
    EXPECT_EQ(edit->maxLength(), 4);

    // Leaving with the long device value shows the length message and keeps the value.
    Registry().SetTextFromDevice(edit, "0123456789");
    FocusTo(other);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Please enter a string whose length is less than 4!");
    EXPECT_EQ(edit->text(), "0123456789");
}

TEST_F(EditConstraintTest, TwoRejectingBoxesDoNotBounceMessages)
{
    VnEdit* first = NewEdit();
    VnEdit* second = NewEdit();
    Show();
    Registry().AddConstraints("%i{n600x4000l4}%s{l4n}", {first, second});  // second: empty not allowed
    Registry().SetTextFromDevice(first, "1000");

    FocusTo(first);
    first->selectAll();
    Type(first, "6000");
    FocusTo(second);  // first rejects; the focus return leaves second empty
    vrqtest::ProcessPendingEvents(50);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], kNumberIn600To4000);
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_EQ(first->text(), "1000");

    // Once the rejection is over, the second box's exit is checked again.
    FocusTo(second);
    EXPECT_EQ(boxes.Texts().size(), 1u);
    FocusTo(first);
    vrqtest::ProcessPendingEvents(50);
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[1], "Empty value is not allowed!");
    EXPECT_EQ(QApplication::focusWidget(), second);
}

TEST_F(EditConstraintTest, FocusLostToAPopupOrAnotherWindowIsNoExit)
{
    VnEdit* edit = NewEdit();
    Show();
    Registry().AddConstraint("%i{n1x10}", edit);
    edit->setText("50");
    for (const auto& [reason, exits] :
         {std::pair{Qt::PopupFocusReason, false}, {Qt::ActiveWindowFocusReason, false}, {Qt::MouseFocusReason, true}}) {
        SCOPED_TRACE(reason);
        boxes.Clear();
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(edit, &out);
        vrqtest::ProcessPendingEvents(10);
        EXPECT_EQ(boxes.Boxes().size(), exits ? 1u : 0u);
    }
}

TEST_F(EditConstraintTest, ExceptionsOfOwnHandlersAreShownNotThrown)
{
    VnEdit* edit = NewEdit();
    auto* owner = new QWidget(window.get());
    edit->OnChange = [](QObject* sender) {
        if (static_cast<VnEdit*>(sender)->text() == "13") throw VnException("unlucky", -7);
    };
    edit->OnExit = [](QObject*) { throw std::runtime_error("exit failed"); };
    Show();
    Registry().SetOwner(owner);
    EXPECT_EQ(Registry().Owner(), owner);
    Registry().AddConstraint("%i{n1x20}", edit);
    Registry().SetTextFromDevice(edit, "5");
    FocusTo(edit);
    edit->selectAll();
    Type(edit, "13");
    FocusTo(other);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, "unlucky");
    EXPECT_EQ(boxes.Boxes()[1].text, "exit failed");
    for (const VnMessage& box : boxes.Boxes()) EXPECT_EQ(box.parent, owner);
    EXPECT_EQ(Registry().EntryOf(edit)->lastAccepted, "5");  // a failed exit is not remembered

    // A rejection's box is parented to the owner too; without one, to the box's window.
    for (QWidget* parent : {static_cast<QWidget*>(owner), static_cast<QWidget*>(nullptr)}) {
        Registry().SetOwner(parent);
        boxes.Clear();
        FocusTo(edit);
        edit->selectAll();
        Type(edit, "99");
        FocusTo(other);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].parent, parent ? parent : window.get());
        FocusTo(other);
    }
}
