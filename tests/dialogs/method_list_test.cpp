// The login and enable method-list dialogs: their decisions as tables (these
// methods, this answer -> these variables left out, or this message), then
// both twins offscreen against the simulator, checked on the SETs it
// committed.

#include "MethodListCheck.h"
#include "TEnableMethodForm.h"
#include "TLoginMethodListForm.h"
#include "acl_dialog_test_util.h"
#include "VnControls.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace MethodList;

// Builds the input of a method list with the given slot types; the listed names default, list1 and
// list2 are what the duplicate-name check compares against, so Add with "list2" or "default" is
// refused, while "list9" is new and Edit of "list1" names an existing row.
MethodListInput Methods(std::array<std::string, kSlots> types, const char* name = "list9",
                        const char* rowStatus = "createAndGo")
{
    MethodListInput in;
    in.name = name;
    in.type = std::move(types);
    in.rowStatus = rowStatus;
    in.listedNames = {"default", "list1", "list2"};
    return in;
}

// Every variable of the slots, minus those named.
std::set<int> AllSlotsBut(const std::set<int>& sent)
{
    std::set<int> s;
    // The loop takes every integer from TypeIndex(0) through GroupIndex(kSlots - 1), so the result
    // is exactly that range minus sent, used as a leaveOut set; AllSlotsBut({}) leaves out every
    // slot variable, and callers add kRowStatus themselves where Row Status is left out too.
    for (int i = TypeIndex(0); i <= GroupIndex(kSlots - 1); ++i) s.insert(i);
    for (int i : sent) s.erase(i);
    return s;
}

TEST(MethodListDecision, IneffectiveMethodQuestionAndItsAnswers)
{
    // Each case gives the slot types, whether the ineffective-method question must be asked, and
    // the slot variables still sent after No or when nothing is asked; every other slot variable
    // is expected in leaveOut.
    struct Case {
        const char* name;
        const MethodListProfile* profile;
        std::array<std::string, kSlots> types;
        bool asked;
        std::set<int> sentWithNo;  // what goes out after "No" (or without a question)
    };
    const MethodListProfile* login = &kLoginMethodListProfile;
    const MethodListProfile* enable = &kEnableMethodListProfile;
    // For example "radius, local, tacacs" asks, and after No only TypeIndex(0) and TypeIndex(1)
    // are sent, so the tacacs after local is left out; "local last" and "tacacs, none" ask
    // nothing, since no method follows the one that ends the list.
    const Case cases[] = {
        {"radius, local, tacacs", login, {"radius", "local", "tacacs", ""}, true, {TypeIndex(0), TypeIndex(1)}},
        {"none first, then radius in slot 4", login, {"none", "", "other", "radius"}, true, {TypeIndex(0)}},
        {"tacacs, none", login, {"tacacs", "none", "", ""}, false, {TypeIndex(0), TypeIndex(1)}},
        {"none and others", login, {"none", "other", "other", "other"}, false, {TypeIndex(0)}},
        {"local last",
         login,
         {"radius", "tacacs", "xtacacs", "local"},
         false,
         {TypeIndex(0), TypeIndex(1), TypeIndex(2), TypeIndex(3)}},
        {"local-enable first", enable, {"local-enable", "radius", "", ""}, true, {TypeIndex(0)}},
        // "local" is no method of the enable lists; it does not end them
        {"local on the enable list", enable, {"local", "radius", "", ""}, false, {TypeIndex(0), TypeIndex(1)}},
        {"local-enable on the login list",
         login,
         {"local-enable", "radius", "", ""},
         false,
         {TypeIndex(0), TypeIndex(1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case runs through both Add and Edit; Add uses the unlisted list9 with createAndGo
        // and Edit the listed list1 with active, so neither is refused for its name or Row Status
        // and the decision turns on the types alone.
        for (bool add : {true, false}) {
            SCOPED_TRACE(add ? "Add" : "Edit");
            const MethodListInput in = Methods(c.types, add ? "list9" : "list1", add ? "createAndGo" : "active");
            // decide calls the Add or Edit decision with the given answer; the first call passes
            // NotAsked, as a dialog does before it has shown any question.
            auto decide = [&](MethodAnswer a) {
                return add ? MethodListAdd(in, *c.profile, a) : MethodListEdit(in, *c.profile, a);
            };
            const MethodListDecision first = decide(MethodAnswer::NotAsked);
            EXPECT_EQ(first.message, "");
            EXPECT_EQ(first.ask, c.asked);
            std::set<int> expected = AllSlotsBut(c.sentWithNo);
            if (!add) expected.insert(kRowStatus);  // Edit leaves Row Status as it is
            // When the question is due, the first decision has chosen nothing to leave out yet;
            // Yes must cancel, and No must give the same leaveOut a case without a question gets
            // at once.
            if (c.asked) {
                EXPECT_TRUE(first.leaveOut.empty());
                const MethodListDecision yes = decide(MethodAnswer::Yes);
                EXPECT_TRUE(yes.cancelled);
                const MethodListDecision no = decide(MethodAnswer::No);
                EXPECT_FALSE(no.cancelled);
                EXPECT_FALSE(no.ask);
                EXPECT_EQ(no.leaveOut, expected);
            } else {
                EXPECT_EQ(first.leaveOut, expected);
            }
        }
    }
}

TEST(MethodListDecision, SlotMarksSendGroupNamesOnlyForServerGroups)
{
    struct Case {
        const char* name;
        std::array<std::string, kSlots> types;
        std::array<std::string, kSlots> groups;
        std::set<int> sent;
    };
    // A group name is sent only beside a "server-group" type and only when it is not empty;
    // "other" slots are not sent at all, so in the last case only TypeIndex(1), GroupIndex(1) and
    // TypeIndex(3) go out.
    const Case cases[] = {
        {"a stored group name goes out with its server-group",
         {"server-group", "", "", ""},
         {"radius", "", "", ""},
         {TypeIndex(0), GroupIndex(0)}},
        {"an empty group box leaves the stored name alone",
         {"server-group", "tacacs", "", ""},
         {"", "", "", ""},
         {TypeIndex(0), TypeIndex(1)}},
        {"a name beside another type is not sent",
         {"tacacs", "radius", "", ""},
         {"grp", "grp", "", ""},
         {TypeIndex(0), TypeIndex(1)}},
        {"\"other\" slots are not sent",
         {"other", "server-group", "other", "radius"},
         {"x", "g2", "y", ""},
         {TypeIndex(1), GroupIndex(1), TypeIndex(3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MethodListInput in = Methods(c.types, "list1", "active");
        in.group = c.groups;
        // MethodSlotMarks gives the slot part of leaveOut on its own; Edit without an answer must
        // give the same set plus kRowStatus.
        EXPECT_EQ(MethodSlotMarks(in), AllSlotsBut(c.sent));
        std::set<int> editOut = AllSlotsBut(c.sent);
        editOut.insert(kRowStatus);
        EXPECT_EQ(MethodListEdit(in, kLoginMethodListProfile).leaveOut, editOut);
    }
}

TEST(MethodListDecision, NamesRowStatusAndTheDefaultList)
{
    // Case: the operation by name, the list name and Row Status it is given, the expected message
    // ("" when the decision goes through) and the field a refusal focuses, FieldId() when none.
    struct Case {
        const char* name;
        const MethodListProfile* profile;
        const char* op;  // "add", "edit" or "delete"
        const char* listName;
        const char* rowStatus;
        std::string message;
        FieldId focus;
    };
    const MethodListProfile* login = &kLoginMethodListProfile;
    const MethodListProfile* enable = &kEnableMethodListProfile;
    // Name refusals focus kName: an empty name, or on Add a name already listed. Row Status
    // refusals focus kRowStatus: Add with anything but createAndGo, even an empty box, and
    // destroying "default" by Edit with destroy or by Delete, whatever the box shows.
    const Case cases[] = {
        {"login Add without a name", login, "add", "", "createAndGo", "ZQV Login Method List Name must be set.",
         FieldId(kName)},
        {"enable Edit without a name", enable, "edit", "", "active", "Enable MethodList Name must be set.",
         FieldId(kName)},
        {"login Add of a listed name", login, "add", "list2", "createAndGo",
         "Has already a record with the same Login Method List Name. Please Change Login Method List Name.",
         FieldId(kName)},
        {"enable Add of a listed name", enable, "add", "default", "createAndGo",
         "Has already a record with the same Enable MethodList Name. Please Change Enable MethodList Name.",
         FieldId(kName)},
        {"Add with active", login, "add", "new", "active", kMethodRowStateForAdd, FieldId(kRowStatus)},
        {"Add without Row Status", enable, "add", "new", "", kMethodRowStateForAdd, FieldId(kRowStatus)},
        {"Edit destroying default", login, "edit", "default", "destroy", kMethodDefaultNotDestroyed,
         FieldId(kRowStatus)},
        {"Delete of default", enable, "delete", "default", "active", kMethodDefaultNotDestroyed, FieldId(kRowStatus)},
        {"Edit destroying another list", login, "edit", "list1", "destroy", "", FieldId()},
        {"Edit of default", login, "edit", "default", "active", "", FieldId()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MethodListInput in = Methods({"radius", "", "", ""}, c.listName, c.rowStatus);
        const std::string op = c.op;
        // Any op other than "add" or "edit" runs MethodListDelete.
        const MethodListDecision d = op == "add"    ? MethodListAdd(in, *c.profile)
                                     : op == "edit" ? MethodListEdit(in, *c.profile)
                                                    : MethodListDelete(in, *c.profile);
        EXPECT_EQ(d.message, c.message);
        EXPECT_EQ(d.focus, c.focus);
    }
    // Destroying sends Row Status alone, whichever way it is asked for.
    const std::set<int> onlyRowStatus = AllSlotsBut({});
    // Edit of list1 with Row Status destroy and Delete of list1 while the box says active must
    // give the same result: every slot variable left out and rowStatus set to "destroy".
    for (const MethodListDecision& d :
         {MethodListEdit(Methods({"radius", "", "", ""}, "list1", "destroy"), kLoginMethodListProfile),
          MethodListDelete(Methods({"radius", "", "", ""}, "list1", "active"), kEnableMethodListProfile)}) {
        EXPECT_EQ(d.leaveOut, onlyRowStatus);
        EXPECT_EQ(d.rowStatus, "destroy");
    }
}

// ---- the windows against the simulator ------------------------------------------

const std::string kLogin = "1.3.6.1.4.1.32473.12.5.3.1.";
// Column OIDs of the login and enable tables, ending in a dot; an expected SET entry is the
// prefix, the column number, TextKey of the list name, then the logged rest from the bar on.
const std::string kEnable = "1.3.6.1.4.1.32473.12.5.4.1.";

// The instance of a text key: its length, then its characters.
std::string TextKey(const std::string& text)
{
    // For "ab" the result is ".2.97.98": the length, then each character's byte value; the
    // unsigned char keeps bytes above 127 positive.
    std::string s = "." + std::to_string(text.size());
    for (unsigned char c : text) s += "." + std::to_string(c);
    return s;
}

class MethodListDialogTest : public acltest::SimulatorSuite<MethodListDialogTest> {};

using acltest::Pick;

int RowNamed(const VnListView* list, const QString& name)
{
    // Returns the first row whose column 0 equals name, or -1; the tests use -1 to show that a
    // list is gone.
    for (int row = 0; row < list->RowCount(); ++row)
        if (list->Cell(row, 0) == name) return row;
    return -1;
}

// Picks a type as the user does: the box's change handler runs.
void PickType(TMethodListForm& d, int slot, const char* type)
{
    // Pick only sets the box's choice; calling TypeComboBoxChange afterwards is what enables,
    // disables or empties that slot's group box, as the tests below check.
    Pick(d.TypeComboBox[static_cast<size_t>(slot)], type);
    d.TypeComboBoxChange(slot);
}

void NewList(TMethodListForm& d, const char* name, std::array<const char*, kSlots> types)
{
    // Clearing the selection puts the form back to Add before the fields are filled; a nullptr
    // type leaves its slot with no choice (index -1), and Row Status is createAndGo because Add
    // refuses any other.
    d.ListView1->ClearSelection();
    d.NameEdit->setText(QString::fromLatin1(name));
    for (int slot = 0; slot < kSlots; ++slot) {
        if (types[static_cast<size_t>(slot)])
            PickType(d, slot, types[static_cast<size_t>(slot)]);
        else
            d.TypeComboBox[static_cast<size_t>(slot)]->setCurrentIndex(-1);
    }
    Pick(d.RowComboBox, "createAndGo");
}

TEST_F(MethodListDialogTest, TwinsOpenWithTheirCaptionsLabelsAndRows)
{
    // Case: what differs between the twins: the window caption, the object name of the name box,
    // the text of the third type label and which local method the type boxes offer.
    struct Case {
        bool login;
        const char* caption;
        const char* nameControl;
        const char* thirdTypeLabel;
        const char* localMethod;
    };
    const Case cases[] = {
        {true, "Login Method Control: 127.0.0.1", "ListnameEdit", "Method3 Type", "local"},
        {false, "Enable Method Control: 127.0.0.1", "NameEdit", "Enable Method3Type", "local-enable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        std::unique_ptr<TMethodListForm> d;
        if (c.login)
            d = std::make_unique<TLoginMethodListForm>(&mainWindow, "127.0.0.1");
        else
            d = std::make_unique<TEnableMethodForm>(&mainWindow, "127.0.0.1");
        EXPECT_EQ(d->windowTitle(), c.caption);
        EXPECT_EQ(d->NameEdit->objectName(), c.nameControl);
        // A status starting with the Get Ok means the opening walk of the list succeeded;
        // StaticText1 must then show the count of listed rows.
        EXPECT_TRUE(d->StatusText().startsWith("Get: (VnSNMP++) Ok!")) << d->StatusText().toStdString();
        QStringList labels;
        for (QLabel* label : d->findChildren<QLabel*>()) labels << label->text();
        EXPECT_TRUE(labels.contains(c.thirdTypeLabel));
        EXPECT_GE(d->TypeComboBox[2]->findText(c.localMethod), 0);
        EXPECT_EQ(d->RowComboBox->currentText(), "createAndGo");
        ASSERT_GE(d->ListView1->RowCount(), 3);
        EXPECT_EQ(d->StaticText1->text(), QString::number(d->ListView1->RowCount()));
        // With no row selected, Edit and Delete start disabled.
        EXPECT_FALSE(d->EditButton->isEnabled());
        EXPECT_FALSE(d->DeleteButton->isEnabled());

        // "default" can be edited, never deleted; another list can be both.
        struct Click {
            const char* row;
            bool deletable;
        };
        // Selecting a row fills and locks the name box, enables Edit and disables Add; only Delete
        // depends on which row it is.
        for (const Click& k : {Click{"default", false}, Click{"list1", true}}) {
            const int row = RowNamed(d->ListView1, k.row);
            ASSERT_GE(row, 0) << k.row;
            d->ListView1->SelectRow(row);
            EXPECT_EQ(d->NameEdit->text(), k.row);
            EXPECT_FALSE(d->NameEdit->isEnabled());
            EXPECT_TRUE(d->EditButton->isEnabled());
            EXPECT_EQ(d->DeleteButton->isEnabled(), k.deletable) << k.row;
            EXPECT_FALSE(d->AddButton->isEnabled());
        }
    }
}

TEST_F(MethodListDialogTest, TypeChangesEnableTheGroupBoxAndARowClickShowsStoredNames)
{
    TLoginMethodListForm d(&mainWindow, "127.0.0.1");
    // Only slot 0 is server-group, so only its group box is enabled; Add must commit one SET of
    // four entries on columns 2, 3, 4 and 10 in that order, all keyed by TextKey("grp1"), which is
    // ".4.103.114.112.49".
    NewList(d, "grp1", {"server-group", "radius", nullptr, nullptr});
    EXPECT_TRUE(d.ServerGroupEdit[0]->isEnabled());
    EXPECT_FALSE(d.ServerGroupEdit[1]->isEnabled());
    d.ServerGroupEdit[0]->setText("radiusA");
    d.AddButtonClick();
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    const std::string key = TextKey("grp1");
    EXPECT_EQ(Sets()[0],
              (std::vector<std::string>{kLogin + "2" + key + "|2|5", kLogin + "3" + key + "|4x|72616469757341",
                                        kLogin + "4" + key + "|2|4", kLogin + "10" + key + "|2|4"}));

    // The stored name is shown and enabled; an Edit that changes another slot keeps it.
    s_sim->ClearSets();
    const int row = RowNamed(d.ListView1, "grp1");
    ASSERT_GE(row, 0);
    d.ListView1->SelectRow(row);
    EXPECT_EQ(d.ServerGroupEdit[0]->text(), "radiusA");
    EXPECT_TRUE(d.ServerGroupEdit[0]->isEnabled());
    EXPECT_FALSE(d.ServerGroupEdit[1]->isEnabled());
    // (the switch gave the two unsent slots its first type, tacacs: they go back as shown)
    ASSERT_EQ(d.TypeComboBox[2]->currentText(), "tacacs");
    // Only slot 1 changes, yet Edit sends the stored group of slot 0 again, with columns 4, 6 and
    // 8 for the other type slots; column 10, Row Status, is not among the five entries.
    PickType(d, 1, "xtacacs");
    d.EditButtonClick();
    ASSERT_EQ(Sets().size(), 1u) << d.StatusText().toStdString();
    EXPECT_EQ(Sets()[0], (std::vector<std::string>{
                             kLogin + "2" + key + "|2|5", kLogin + "3" + key + "|4x|72616469757341",
                             kLogin + "4" + key + "|2|2", kLogin + "6" + key + "|2|1", kLogin + "8" + key + "|2|1"}));

    // Turning the slot to another type by hand disables and empties its box.
    d.ListView1->SelectRow(RowNamed(d.ListView1, "grp1"));
    PickType(d, 0, "none");
    EXPECT_FALSE(d.ServerGroupEdit[0]->isEnabled());
    EXPECT_TRUE(d.ServerGroupEdit[0]->text().isEmpty());
    PickType(d, 0, "server-group");
    EXPECT_TRUE(d.ServerGroupEdit[0]->isEnabled());
    // Choosing "server-group" starts with an empty group as well: a name
    // typed for an earlier choice is not taken for the new one.
    d.ServerGroupEdit[0]->setText("stale");
    // Picking server-group while it is already chosen still runs the handler, which must empty the
    // box again.
    PickType(d, 0, "server-group");
    EXPECT_TRUE(d.ServerGroupEdit[0]->isEnabled());
    EXPECT_TRUE(d.ServerGroupEdit[0]->text().isEmpty());
}

TEST_F(MethodListDialogTest, IneffectiveMethodsAskAndNoSendsTheLeadingSlots)
{
    struct Case {
        bool login;
        std::array<const char*, kSlots> types;
        VnMessageAnswer answer;
        std::vector<std::string> sentColumns;  // "column|value"
    };
    // After No, the login list sends columns 2 and 4 with 10 and the enable list column 2 with 10;
    // after Yes nothing is sent.
    const Case cases[] = {
        {true, {"radius", "local", "tacacs", nullptr}, VnMessageAnswer::No, {"2|2|4", "4|2|6", "10|2|4"}},
        {true, {"radius", "local", "tacacs", nullptr}, VnMessageAnswer::Yes, {}},
        {false, {"local-enable", "other", "radius", "tacacs"}, VnMessageAnswer::No, {"2|2|7", "10|2|4"}},
    };
    // n gives each case its own list name ("ask0", "ask1", ...), so a list added by one case is no
    // listed duplicate for the next, and labels the trace.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        std::unique_ptr<TMethodListForm> d;
        if (c.login)
            d = std::make_unique<TLoginMethodListForm>(&mainWindow, "127.0.0.1");
        else
            d = std::make_unique<TEnableMethodForm>(&mainWindow, "127.0.0.1");
        s_sim->ClearSets();
        // boxes.Answer sets the reply the recorded message box gives; exactly one box, the Yes/No
        // question, must appear.
        boxes.Clear();
        boxes.Answer(c.answer);
        const std::string name = "ask" + std::to_string(n++);
        NewList(*d, name.c_str(), c.types);
        d->AddButtonClick();
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, kMethodIneffectiveQuestion);
        EXPECT_EQ(boxes.Boxes()[0].buttons, VnMessageButtons::YesNo);
        std::vector<std::vector<std::string>> expected;
        // Each column becomes the table prefix, the column, TextKey(name) and the rest from the
        // bar on: for "ask0", "10|2|4" gives kLogin + "10.4.97.115.107.48|2|4".
        if (!c.sentColumns.empty()) {
            expected.emplace_back();
            const std::string& table = c.login ? kLogin : kEnable;
            for (const std::string& column : c.sentColumns) {
                const size_t bar = column.find('|');
                expected[0].push_back(table + column.substr(0, bar) + TextKey(name) + column.substr(bar));
            }
        }
        EXPECT_EQ(Sets(), expected) << d->StatusText().toStdString();
        // A row with the list's name must exist exactly when a SET was expected, so a cancelled
        // Add leaves the list view unchanged.
        EXPECT_EQ(RowNamed(d->ListView1, QString::fromStdString(name)) >= 0, !expected.empty());
    }
}

TEST_F(MethodListDialogTest, EditAndDeleteDestroyOnlyWhatMayGo)
{
    TEnableMethodForm d(&mainWindow, "127.0.0.1");
    // "default" is refused by Edit with destroy as Delete refuses it.
    d.ListView1->SelectRow(RowNamed(d.ListView1, "default"));
    Pick(d.RowComboBox, "destroy");
    d.EditButtonClick();
    EXPECT_EQ(boxes.Texts(), (std::vector<QString>{kMethodDefaultNotDestroyed}));
    d.DeleteButtonClick();  // disabled for default; refused all the same when called
    // Each refusal records one box, so two texts mean Delete was refused as well; nothing was
    // committed and default stays listed.
    EXPECT_EQ(boxes.Texts().size(), 2u);
    EXPECT_TRUE(Sets().empty());
    EXPECT_GE(RowNamed(d.ListView1, "default"), 0);

    // Other lists: Row Status 6 alone, by Edit with destroy and by Delete.
    boxes.Clear();
    // Two lists are added first so there is something to destroy; each Add commits one SET, hence
    // two before the record is cleared.
    for (const char* name : {"gone1", "gone2"}) {
        NewList(d, name, {"tacacs", nullptr, nullptr, nullptr});
        d.AddButtonClick();
    }
    ASSERT_EQ(Sets().size(), 2u) << d.StatusText().toStdString();
    s_sim->ClearSets();
    d.ListView1->SelectRow(RowNamed(d.ListView1, "gone1"));
    Pick(d.RowComboBox, "destroy");
    d.EditButtonClick();
    d.ListView1->SelectRow(RowNamed(d.ListView1, "gone2"));
    d.DeleteButtonClick();
    EXPECT_TRUE(boxes.Texts().empty());
    // Edit with destroy and Delete each commit a SET of one entry, column 10 of their own row, and
    // both rows leave the list view.
    EXPECT_EQ(Sets(), (std::vector<std::vector<std::string>>{{kEnable + "10" + TextKey("gone1") + "|2|6"},
                                                             {kEnable + "10" + TextKey("gone2") + "|2|6"}}));
    EXPECT_EQ(RowNamed(d.ListView1, "gone1"), -1);
    EXPECT_EQ(RowNamed(d.ListView1, "gone2"), -1);
}

TEST_F(MethodListDialogTest, AddRefusalsSendNothingAndARefusedSetIsReported)
{
    TLoginMethodListForm d(&mainWindow, "127.0.0.1");
    struct Case {
        const char* name;
        const char* rowStatus;
        const char* message;
    };
    const Case cases[] = {
        {"", "createAndGo", "ZQV Login Method List Name must be set."},
        {"list1", "createAndGo",
         "Has already a record with the same Login Method List Name. Please Change Login Method List Name."},
        {"fresh", "active", kMethodRowStateForAdd},
    };
    // Each Add is refused before anything is sent: no name, the listed name list1, and Row Status
    // active.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        boxes.Clear();
        NewList(d, c.name, {"radius", nullptr, nullptr, nullptr});
        Pick(d.RowComboBox, c.rowStatus);
        d.AddButtonClick();
        EXPECT_EQ(boxes.Texts(), (std::vector<QString>{c.message}));
        EXPECT_TRUE(Sets().empty());
    }

    // Edit of a list the switch does not have: refused by the device, the
    // error in the status panel, the dialog back without a row.
    boxes.Clear();
    // Selecting list1 and renaming it to nosuchlist aims Edit at a row the switch lacks; the
    // decision passes, so no box appears, the device's refusal shows only in the status panel,
    // nothing is recorded as committed, and the form returns to Add with an empty name.
    d.ListView1->SelectRow(RowNamed(d.ListView1, "list1"));
    d.NameEdit->setText("nosuchlist");
    PickType(d, 0, "radius");
    d.EditButtonClick();
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(Sets().empty());
    EXPECT_TRUE(d.StatusText().startsWith("Set: ")) << d.StatusText().toStdString();
    EXPECT_FALSE(d.StatusText().contains("Ok!"));
    EXPECT_TRUE(d.AddButton->isEnabled());
    EXPECT_TRUE(d.NameEdit->text().isEmpty());
}

}  // namespace
