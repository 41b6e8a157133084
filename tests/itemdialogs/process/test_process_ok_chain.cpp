/*
 * Drives the OK button of the process dialog from start to end against a small model database,
 * with a scripted prompt for the replies and a fake window. A test opens the dialog on a process,
 * changes its name, description, units, sets or commodities, queues the replies and runs the
 * chain. It then checks the messages, the tab and focus requests, the texts put back and whether
 * tables changed. The remembered region lives outside the fixture, so it has to be cleared between
 * tests and cases. Cases that may write run in a transaction that is rolled back, which keeps the
 * model the same for the next case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/open_model.h"
#include "core/settings.h"
#include "database/component_lookups.h"
#include "database/model_family.h"
#include "itemdialogs/process/process_ok_chain.h"
#include "scenarios/selection/selection.h"
#include "support/table_digests.h"

namespace {

using processes::OkControl;
using ui::Answer;

// The window as the chain sees it.
struct FakeView : processes::ItemDialogView {
  std::string NameText() const override { return name; }
  void SetNameText(const std::string& text) override { name = text; }
  std::string DescriptionText() const override { return description; }
  void SetDescriptionText(const std::string& text) override { description = text; }
  // Fixed, because the model has this one region; the expected messages name it.
  std::string RegionText() const override { return "REGION1"; }
  std::string CommentText() const override { return comment; }
  // Tab and focus requests are recorded in order instead of carried out, so a test can see a
  // missing, repeated or surplus one.
  void ShowTab(int index) override { tabs.push_back(index); }
  void FocusControl(OkControl control) override { focus.push_back(control); }
  // The chain reads these texts and may write them back when it restores initial values, so the
  // tests look at them again after OK.
  std::string name, description, comment;
  std::vector<int> tabs;
  std::vector<OkControl> focus;
};

// REGION1 with the scenarios S1 and S2. Processes (set 1, units PJ and PJa, capacity value 1 and
// output ELC, the PCG, in every scenario that declares them): P1 "power plant" in BASE, P2 "second
// plant" in BASE, S1 and S2, P3 "third plant" in S1 and S2, P4 "fourth plant" in BASE and S1, P5
// "grouped" in BASE with the outputs ELC and GAS as its group P5-G. Commodities ELC and GAS
// (energy), COAL; groups P5-G, Q-G, X9-G and P1-G declared in BASE.
class OkChainTest : public coretest::HandedModelTest {
 public:
  // The rows go in first, then the model is opened, and the component lookups are loaded from the
  // opened model last.
  void SetUp() override {
    HandedModelTest::SetUp();
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    model.Scenario("S1").Scenario("S2");
    for (const char* name : {"ELC", "GAS", "COAL"}) model.Item("REGION1", "E", name, 1 | 4, name);
    // Q-G, X9-G and P1-G belong to no process. They are there to collide with the group names that
    // renaming or regrouping a process would produce.
    for (const char* name : {"P5-G", "Q-G", "X9-G", "P1-G"}) model.Item("REGION1", "D", name, 3, name);
    Process("P1", "power plant", {"BASE"});
    Process("P2", "second plant", {"BASE", "S1", "S2"});
    Process("P3", "third plant", {"S1", "S2"});
    Process("P4", "fourth plant", {"BASE", "S1"});
    // Process() declares the output ELC and names P5-G as the PCG; the next two lines add the
    // output GAS and make both commodities members of the group.
    Process("P5", "grouped", {"BASE"}, "P5-G");
    Row("TOP-OUT", "P5", "GAS", "-", "BASE");
    for (const char* member : {"ELC", "GAS"}) Row("COM_GMAP", "-", member, "P5-G", "BASE");
    OpenModel();
    basGlob::LoadComponentLookups(TheModel());
    // This value outlives the fixture object. Clearing it here and in TearDown keeps a region
    // stored by one test out of the next.
    processes::KeepRememberedRegion("");
  }
  void TearDown() override {
    processes::KeepRememberedRegion("");
    HandedModelTest::TearDown();
  }
  // Declares the process in full in each scenario given: description, output, activity unit row
  // and capacity value. The chain's questions about other scenarios depend on this, as for P2,
  // which is fully defined in three.
  void Process(const std::string& name, const std::string& description, const std::vector<std::string>& scenarios,
               const std::string& pcg = "ELC") {
    for (const std::string& scenario : scenarios) {
      model.Item("REGION1", "T", name, 1, description, scenario);
      Row("TOP-OUT", name, "ELC", "-", scenario);
      // The third item is the PCG: a single commodity by default, or a group name such as P5-G.
      Row("PRC_ACTUNT", name, "-", pcg, scenario);
      model.TimeIndependent({.parameter = "PRC_CAPACT", .items = {name}, .scenario = scenario}, 1);
    }
    // Stands outside the loop because the units are given by region and process, with no scenario.
    model.Unit("REGION1", name, "TACT", "PJ").Unit("REGION1", name, "TCAP", "PJa");
  }
  // Writes a row straight into the data table, with the region and the value 1 fixed and "-"
  // passed by callers for an item that is not used.
  void Row(const std::string& parameter, const std::string& item1, const std::string& item2, const std::string& item3,
           const std::string& scenario) {
    // The bound values follow the column list, where the scenario and the parameter come last, not
    // the order of this function's arguments.
    model.Db().Execute("INSERT INTO tblTIDDATA (Region, Item1, Item2, Item3, ScenarioName, Parameter, Value) "
                       "VALUES ('REGION1', ?, ?, ?, ?, ?, 1)",
                       {item1, item2, item3, scenario, parameter});
  }

  // The dialog as the command opens it on `item` listed in `listed`, `edit` being edited; the
  // name and description boxes as loaded.
  void Open(std::int32_t mode, const std::string& item, const std::string& listed, const std::string& edit) {
    // OK() later reads the edited scenario from this selection, so it must be the same one that
    // BeforeShow receives.
    selection.SetEditScenarioName(edit);
    // A new dialog for each opening, so ticks, rows and flags of an earlier case are gone.
    dialog = std::make_unique<processes::ProcessDialog>(prompt, settings.Family.CapacityParameter, selection);
    // New has no item and so no region from it; the region is chosen by the click two lines below
    // instead.
    const std::string region = item.empty() ? "" : "REGION1";
    dialog->BeforeShow(TheModel(), edit, "T", item, region, listed, mode, 0);
    if (mode == items::kNewItem) dialog->cboRegion_Click("REGION1");
    // Copy also loads the origin process, which the user would have picked in the dialog.
    if (mode == items::kCopyItem) dialog->LoadOrigin(Db(), item, region);
    // Left out for New, where there is no stored process to read a description from.
    if (mode != items::kNewItem) dialog->ReadDescription(Db());
    dialog->PopulateSetTree(TheModel());
    dialog->ReloadTopology(Db(), item);
    // Drops the texts, tabs and focus requests of the case before. The name and description then
    // start as loaded, and the case's own change is applied on top.
    view = FakeView{};
    view.name = item;
    view.description = dialog->m_sDescription;
  }
  // Builds the chain anew for each press from the current dialog and view. True means that the
  // chain went through and the dialog may close, false that it stopped and the dialog stays open.
  bool OK() {
    return processes::ProcessOkChain(prompt, TheModel(), selection.EditScenarioName(), settings.Family.CapacityParameter,
                                     *dialog, view)
        .cmdOK_Click();
  }
  void TickOutput(size_t row) { dialog->grids.SetTick(processes::kOutputGrid, row, true); }

  core::Settings settings;
  scenarios::Selection selection;
  std::unique_ptr<processes::ProcessDialog> dialog;
  FakeView view;
};

const std::string kCRLF = "\r\n";
// Built from kCRLF, so it must stay below it: constants of one file are initialised from top to
// bottom.
const std::string kDifferentName = kCRLF + kCRLF + "Please specify a different Process Name.";

// Covers the refusals that leave no choice: one message with only an OK button, then back to the
// field at fault.
TEST_F(OkChainTest, RefusesWithTheMessageOnTheFirstTabAndWritesNothing) {
  struct Case {
    std::string name;
    std::int32_t mode;
    std::string item, listed, edit;
    // Runs after Open and gets the fixture, so it can act on both the view and the dialog as a
    // user would.
    std::function<void(OkChainTest&)> change;
    ui::Message message;
    OkControl focus;
  };
  // Returns the change for a case. The name is captured by value because the returned function
  // outlives this call. A description is filled in only where there is none: New then gets past
  // the check for a missing description, while Edit keeps the loaded one.
  const auto setName = [](std::string name) {
    return [name](OkChainTest& t) {
      t.view.name = name;
      if (t.view.description.empty()) t.view.description = "new plant";
    };
  };
  const auto info = [](std::string text, std::string title = {}) {
    return ui::Message{text, title, ui::Buttons::OK, ui::Icon::Information};
  };
  // The long name has 15 letters against a limit of 14, since 14 plus "-G" gives the 16 allowed
  // for a group name. P3 is refused in S1 because S1 itself declares it, whereas P1 is declared
  // only in BASE and so gets the other message, which offers Copy or Move. X9 is free as a process
  // name, but X9-G is taken.
  const std::vector<Case> cases = {
      {"no name", items::kNewItem, "", "", "BASE", [](OkChainTest& t) { t.view.description = "d"; },
       info("Please specify a Name for the Process.", "Name missing"), OkControl::txtName},
      {"no description", items::kNewItem, "", "", "BASE", [](OkChainTest& t) { t.view.name = "NEWP"; },
       info("Please specify a Description for the Process.", "Description missing"), OkControl::txtDescription},
      {"a capacity value that is no number", items::kEditItem, "P1", "BASE", "BASE",
       [](OkChainTest& t) { t.dialog->units.txtCapUnitValue_Change("1,5x"); },
       {"PRC_CAPACT value is not a valid number!", "", ui::Buttons::OK, ui::Icon::Exclamation},
       OkControl::txtCapUnitValue},
      {"an empty capacity value outside Copy", items::kEditItem, "P1", "BASE", "BASE",
       [](OkChainTest& t) { t.dialog->units.txtCapUnitValue_Change(" "); },
       {"PRC_CAPACT value is not a valid number!", "", ui::Buttons::OK, ui::Icon::Exclamation},
       OkControl::txtCapUnitValue},
      {"a name one character too long", items::kEditItem, "P1", "BASE", "BASE", setName("ABCDEFGHIJKLMNO"),
       info("The Name for a TIMES Process is restricted to 14 characters (so that if the PCG for the Process is a "
            "'true' Commodity Group, the PCG Name formed by appending '-G' will meet ZORVEL's restriction of 16 "
            "characters)." + kCRLF + kCRLF + "Please shorten the Name.",
            "TIMES Process Name too long"),
       OkControl::txtName},
      {"a commodity's name", items::kNewItem, "", "", "BASE", setName("COAL"),
       info("COAL is already being used in region REGION1 as a Commodity Name." + kDifferentName), OkControl::txtName},
      {"a process declared in the edited scenario", items::kNewItem, "", "", "S1", setName("P3"),
       info("P3 is already being used in region REGION1 and scenario S1 as a Process Name." + kDifferentName),
       OkControl::txtName},
      {"the '-G' name used", items::kNewItem, "", "", "BASE", setName("X9"),
       info("The Process Name must be such that '-G' can be appended to form a Commodity Group Name that is not "
            "already being used." + kCRLF + kCRLF +
            "X9-G is already being used in region REGION1 and scenario BASE as a Commodity Group Name." + kDifferentName),
       OkControl::txtName},
      {"a process of another scenario", items::kNewItem, "", "", "S1", setName("P1"),
       {"This Name is already being used as Process name in Region REGION1 in Scenario(s) BASE!  Either enter another "
        "Name, or Copy/Move this Process from one of these Scenarios.",
        "", ui::Buttons::OK, ui::Icon::Exclamation},
       OkControl::txtName},
      // Edit makes a new group: its "-G" name must be free too.
      {"Edit renaming a grouped process onto a declared group", items::kEditItem, "P5", "BASE", "BASE", setName("Q"),
       info("The Process Name must be such that '-G' can be appended to form a Commodity Group Name that is not "
            "already being used." + kCRLF + kCRLF +
            "Q-G is already being used in region REGION1 and scenario BASE as a Commodity Group Name." + kDifferentName),
       OkControl::txtName},
      {"Edit making a group of a single PCG", items::kEditItem, "P1", "BASE", "BASE",
       [](OkChainTest& t) {
         // P1 has the single commodity ELC as its PCG. With GAS beside it a group is needed, whose
         // name P1-G is already declared in SetUp, so Edit is refused although the process name
         // has not changed.
         t.dialog->grids.AppendRows(processes::kOutputGrid, {{"GAS", "gas", "NRG", true}});
       },
       info("The Process Name must be such that '-G' can be appended to form a Commodity Group Name that is not "
            "already being used." + kCRLF + kCRLF +
            "P1-G is already being used in region REGION1 and scenario BASE as a Commodity Group Name." + kDifferentName),
       OkControl::txtName},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.mode, c.item, c.listed, c.edit);
    c.change(*this);
    // Taken after the change and before OK, so that a difference can only come from the chain.
    const testsupport::TableDigests before = testsupport::DigestTables(Db());
    prompt.Clear();
    // One reply for the one message expected.
    prompt.Press(Answer::OK);
    EXPECT_FALSE(OK());
    // An assertion that ends the test, because the next line reads the first message.
    ASSERT_EQ(prompt.Messages().size(), 1u);
    const ui::Message& shown = prompt.Messages()[0];
    EXPECT_EQ(shown.text, c.message.text);
    EXPECT_EQ(shown.title, c.message.title);
    EXPECT_EQ(shown.icon, c.message.icon);
    EXPECT_EQ(view.tabs, std::vector<int>{0});
    EXPECT_EQ(view.focus, std::vector<OkControl>{c.focus});
    // An empty string means that no table differs between the two digests.
    EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
    // The region is remembered only when the chain goes through, so a refusal must leave it empty.
    EXPECT_EQ(processes::RememberedRegion(), "");
  }
}

// The counterparts of the refusals above, just inside the limits: nothing may be asked and the
// chain must reach its end.
TEST_F(OkChainTest, PassesWhatIsAllowed) {
  struct Case {
    std::string name;
    std::int32_t mode;
    std::string item, listed, edit;
    std::function<void(OkChainTest&)> change;
    // New and Copy store the region of the process, while Edit leaves the remembered one as it
    // was.
    std::string remembered;
  };
  // The name here has exactly 14 letters. P5 keeps its name, so P5-G is its own group and no
  // collision, unlike the rename to Q in the test above. An empty capacity value is refused in
  // Edit but accepted in Copy.
  const std::vector<Case> cases = {
      {"a name of the largest size", items::kEditItem, "P1", "BASE", "BASE",
       [](OkChainTest& t) { t.view.name = "ABCDEFGHIJKLMN"; }, ""},
      {"Edit keeping its own group", items::kEditItem, "P5", "BASE", "BASE", [](OkChainTest&) {}, ""},
      {"an empty capacity value in Copy", items::kCopyItem, "P1", "BASE", "BASE",
       [](OkChainTest& t) {
         // A new name and an unused description keep the questions about copying under the same
         // name and about a shared description out of this case.
         t.view.name = "P7";
         t.view.description = "seventh plant";
         t.dialog->units.txtCapUnitValue_Change("");
       },
       "REGION1"},
      {"New", items::kNewItem, "", "", "BASE",
       [](OkChainTest& t) {
         t.view.name = "NEWP";
         t.view.description = "new plant";
         // Gives the new process an ELC output to serve as its PCG; the exchange process in the
         // next case passes without one.
         t.dialog->grids.AppendRows(processes::kOutputGrid, {{"ELC", "", "NRG", true}});
       },
       "REGION1"},
      {"an exchange process without commodities", items::kNewItem, "", "", "BASE",
       [](OkChainTest& t) {
         t.view.name = "IRE1";
         t.view.description = "exchange";
         // The group flags are put in directly instead of by clicking a set in the tree.
         t.dialog->sets.RestoreGroupFlags(1 | processes::kInterRegionalExchangeFlag);
         t.dialog->sets.Policy().acceptNodeClick = [](const selector::SetTreeNode&, bool) { return false; };
       },
       "REGION1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.mode, c.item, c.listed, c.edit);
    c.change(*this);
    prompt.Clear();
    // The chain writes on success. The transaction lets it do so and the rollback restores the
    // tables, so P1 and P5 are unchanged for later cases.
    Db().BeginTrans();
    EXPECT_TRUE(OK());
    Db().Rollback();
    // Kept in the dialog object, not in the database, so it can still be checked after the
    // rollback.
    EXPECT_TRUE(dialog->m_bAdded);
    EXPECT_FALSE(dialog->CancelPressed);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{});
    EXPECT_EQ(view.focus, std::vector<OkControl>{});
    EXPECT_EQ(processes::RememberedRegion(), c.remembered);
    // The loop does not pass through SetUp again. Without this, a New case could pass on the
    // region left by the case before it.
    processes::KeepRememberedRegion("");
  }
}

// Covers the questions that the user can answer either way, and what each answer does to the
// texts, the focus and the database.
TEST_F(OkChainTest, AsksPutsBackAndStopsAsTheRepliesSay) {
  struct Case {
    std::string name;
    std::int32_t mode;
    std::string item, listed, edit;
    std::function<void(OkChainTest&)> change;
    // Used up in order, one for each entry in messages.
    std::vector<Answer> replies;
    std::vector<ui::Message> messages;
    std::string nameAfter, descriptionAfter;
    std::vector<OkControl> focus;
    // Also the expected result of OK(): a chain that goes through returns true, and one that stops
    // returns false and must leave the tables alone.
    bool writes = false;
  };
  const auto describe = [](std::string text) { return [text](OkChainTest& t) { t.view.description = text; }; };
  // Clicking the first set changes the memberships of the process, which leads to the membership
  // questions.
  const auto tickFirstSet = [](OkChainTest& t) { t.dialog->sets.lvSets_ItemClick(0); };
  // The title stays empty and is not compared in this test. A default button of 2 makes Cancel the
  // default; the cases use it for changes that reach other scenarios and for the redundant copy.
  const auto question = [](std::string text, ui::Buttons buttons, ui::Icon icon, int defaultButton = 1) {
    return ui::Message{text, "", buttons, icon, defaultButton};
  };
  // Follows a Cancel on the question about changes in BASE. Yes puts the initial texts back and
  // moves the focus to the name; No keeps the typed text and moves no focus.
  const ui::Message restore =
      question("Restore initial Name, Description and Units?", ui::Buttons::YesNo, ui::Icon::Question);
  const std::string inBaseAndOthers =
      "Process P2 in region REGION1 is fully defined in both the BASE scenario and in non-BASE scenario(s) 'S1', "
      "'S2'.  Changes to its Name/Description/Units in the BASE scenario will flow through to these non-BASE "
      "scenario(s), and to any results involving Process P2 in region REGION1 ! " + kCRLF +
      "But any changes to the I/O Commodities and Commodities comprising the PCG will not flow through to these "
      "non-BASE scenario(s)." + kCRLF + kCRLF + "Are you sure that you want to make these changes?";
  // Comes before the question about the description: Cancel here ends the chain with that second
  // question never asked.
  const ui::Message redundant = question(
      "Copying an entire Process from BASE to non-BASE scenario with the same Name is unusual and will create "
      "redundant data!  Are you sure that you want to perform this copy operation?",
      ui::Buttons::OKCancel, ui::Icon::Exclamation, 2);
  // OK replaces the typed description with the existing one and goes on, so "changed" becomes
  // "power plant". Cancel keeps "changed", stops and moves the focus to the description.
  const ui::Message sameDescription = question(
      "When copying/moving to a different scenario, if Name is unchanged, Description must correspond to existing "
      "Description.  Change Description so that it corresponds to existing Description and proceed with copy/move?",
      ui::Buttons::OKCancel, ui::Icon::Question);
  const ui::Message usedDescription = question(
      "This Description is already being used for Process P2 in Region REGION1. Do you want to change the "
      "Description?",
      ui::Buttons::YesNo, ui::Icon::Question);
  // The note goes between the scenario list and the warning. It is expected when BASE stands in
  // the list with others, as in 'BASE', 'S2' for P2, and is empty when BASE is the only one, as
  // for P4.
  const auto otherScenarios = [&](std::string item, std::string list, std::string note) {
    return question("Process " + item + " in region REGION1 is also fully defined in other scenario(s) " + list + ". " +
                        note + "Changes to its Description/Set Memberships/Units will flow through to the other "
                        "scenario(s)." + kCRLF + kCRLF + "Are you sure that you want to make these changes?",
                    ui::Buttons::OKCancel, ui::Icon::Question, 2);
  };
  // P2 shows how the edited scenario decides. In BASE a new description is a question, and OK lets
  // it through to S1 and S2. In S1 a change of name is refused outright, because BASE declares P2,
  // and the initial texts come back without asking. P3 is not in BASE, so editing it in S1 only
  // asks about S2.
  const std::vector<Case> cases = {
      {"Edit in BASE of a process of other scenarios, OK", items::kEditItem, "P2", "BASE", "BASE",
       describe("changed"), {Answer::OK},
       {question(inBaseAndOthers, ui::Buttons::OKCancel, ui::Icon::Exclamation, 2)}, "P2", "changed", {}, true},
      {"the same, Cancel and restore", items::kEditItem, "P2", "BASE", "BASE", describe("changed"),
       {Answer::Cancel, Answer::Yes},
       {question(inBaseAndOthers, ui::Buttons::OKCancel, ui::Icon::Exclamation, 2), restore}, "P2", "second plant",
       {OkControl::txtName}},
      {"the same, Cancel without restoring", items::kEditItem, "P2", "BASE", "BASE", describe("changed"),
       {Answer::Cancel, Answer::No},
       {question(inBaseAndOthers, ui::Buttons::OKCancel, ui::Icon::Exclamation, 2), restore}, "P2", "changed", {}},
      {"Edit outside BASE of a process BASE declares", items::kEditItem, "P2", "S1", "S1",
       [](OkChainTest& t) { t.view.name = "P2X"; }, {Answer::OK},
       {{"Process P2 is also fully defined in the BASE scenario.  Changes to its Name/Description/Units in non-BASE "
         "scenario S1 are not allowed!  Initial Name, Description and Units will be restored.",
         "", ui::Buttons::OK, ui::Icon::Exclamation}},
       "P2", "second plant", {OkControl::txtName}},
      {"Edit outside BASE of a process of other scenarios", items::kEditItem, "P3", "S1", "S1", describe("changed"),
       {Answer::OK},
       {question("Process P3 is fully defined in other non-BASE scenario(s) 'S2'.  Changes to its "
                 "Name/Description/Units in scenario S1 will flow through to these non-BASE scenario(s)!  Are you "
                 "sure that you want to make these changes?",
                 ui::Buttons::OKCancel, ui::Icon::Exclamation, 2)},
       "P3", "changed", {}, true},
      {"Copy from BASE under the same name", items::kCopyItem, "P1", "BASE", "S1", describe("changed"),
       {Answer::OK, Answer::OK}, {redundant, sameDescription}, "P1", "power plant", {}, true},
      {"the same, keeping the changed description", items::kCopyItem, "P1", "BASE", "S1", describe("changed"),
       {Answer::OK, Answer::Cancel}, {redundant, sameDescription}, "P1", "changed", {OkControl::txtDescription}},
      {"the same, not copying", items::kCopyItem, "P1", "BASE", "S1", describe("changed"), {Answer::Cancel},
       {redundant}, "P1", "changed", {}},
      {"a description of another process, changed", items::kNewItem, "", "", "BASE",
       [](OkChainTest& t) {
         t.view.name = "NEWP";
         // This is the description of P2. Answering Yes stops the chain so that the user can type
         // another; the text itself stays as it was.
         t.view.description = "second plant";
       },
       {Answer::Yes}, {usedDescription}, "NEWP", "second plant", {OkControl::txtDescription}},
      {"a description of another process, kept", items::kNewItem, "", "", "BASE",
       [](OkChainTest& t) {
         t.view.name = "NEWP";
         t.view.description = "second plant";
         // Needed here but not in the case before, because No lets the chain go on to the
         // commodities and to writing.
         t.dialog->grids.AppendRows(processes::kOutputGrid, {{"ELC", "", "NRG", true}});
       },
       {Answer::No}, {usedDescription}, "NEWP", "second plant", {}, true},
      {"memberships of a process of no other scenario", items::kEditItem, "P1", "BASE", "BASE", tickFirstSet,
       {Answer::OK}, {question("Confirm change of SET memberships?", ui::Buttons::OKCancel, ui::Icon::Question)}, "P1",
       "power plant", {}, true},
      {"memberships declined and restored", items::kEditItem, "P1", "BASE", "BASE", tickFirstSet,
       {Answer::Cancel, Answer::Yes},
       {question("Confirm change of SET memberships?", ui::Buttons::OKCancel, ui::Icon::Question),
        question("Restore initial SET memberships?", ui::Buttons::YesNo, ui::Icon::Question)},
       "P1", "power plant", {}},
      {"memberships of a process of BASE alone, no note", items::kEditItem, "P4", "S1", "S1", tickFirstSet,
       {Answer::OK}, {otherScenarios("P4", "'BASE'", "")}, "P4", "fourth plant", {}, true},
      {"memberships of a process of BASE and others, the note", items::kEditItem, "P2", "S1", "S1", tickFirstSet,
       {Answer::OK},
       {otherScenarios("P2", "'BASE', 'S2'", "Note that one of these other scenario(s) is the BASE scenario. ")}, "P2",
       "second plant", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.mode, c.item, c.listed, c.edit);
    c.change(*this);
    prompt.Clear();
    // Queued before OK, since the whole series of questions runs inside that one call.
    for (const Answer reply : c.replies) prompt.Press(reply);
    const testsupport::TableDigests before = testsupport::DigestTables(Db());
    Db().BeginTrans();
    EXPECT_EQ(OK(), c.writes);
    // Compared before the rollback; afterwards the tables would match even if a stopped chain had
    // written something.
    if (!c.writes) EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
    Db().Rollback();
    // Ends the test on a different count, since the loop below uses the same index for both lists.
    ASSERT_EQ(prompt.Messages().size(), c.messages.size());
    for (size_t i = 0; i < c.messages.size(); ++i) {
      const ui::Message& shown = prompt.Messages()[i];
      EXPECT_EQ(shown.text, c.messages[i].text);
      EXPECT_EQ(shown.buttons, c.messages[i].buttons);
      EXPECT_EQ(shown.icon, c.messages[i].icon);
      EXPECT_EQ(shown.defaultButton, c.messages[i].defaultButton);
    }
    EXPECT_EQ(view.name, c.nameAfter);
    EXPECT_EQ(view.description, c.descriptionAfter);
    EXPECT_EQ(view.focus, c.focus);
  }
}

// The table test above sees only that nothing was written; this one checks that the set selection
// in the dialog itself is back.
TEST_F(OkChainTest, RestoredMembershipsAreTheInitialOnes) {
  Open(items::kEditItem, "P1", "BASE", "BASE");
  dialog->sets.lvSets_ItemClick(0);
  // Cancel declines the change of memberships and Yes accepts restoring them.
  prompt.Press(Answer::Cancel).Press(Answer::Yes);
  OK();
  // Recalculates the flags from the restored memberships, so the check does not rest on a value
  // left from before. The 1 is what SetUp declared for P1.
  dialog->sets.CalculateGroupFlags();
  EXPECT_EQ(dialog->sets.GroupFlags(), 1);
}

TEST_F(OkChainTest, ADatabaseErrorStopsTheChainWithAWarning) {
  Open(items::kNewItem, "", "", "BASE");
  view.name = "NEWP";
  view.description = "new plant";
  // Dropped only after Open, so that the dialog is loaded from a complete database and the error
  // arises inside the chain.
  Db().Execute("DROP TABLE tblSETS");
  prompt.Press(Answer::OK);
  EXPECT_FALSE(OK());
  ASSERT_EQ(prompt.Messages().size(), 1u);
  // rfind with position 0 tests for a prefix: the place and the error number are fixed, while the
  // rest of the text is left open.
  EXPECT_EQ(prompt.Messages()[0].text.rfind("Unexpected error in frmAddItemTIMES::cmdOK_Click: 3078 ", 0), 0u)
      << prompt.Messages()[0].text;
  // The chain broke off, so the region of the new process must not have been stored.
  EXPECT_EQ(processes::RememberedRegion(), "");
}

// Browse changes nothing, so the chain returns true without a question; no reply is queued and no
// transaction is opened around it.
TEST_F(OkChainTest, BrowseClosesAtOnce) {
  Open(items::kBrowseItem, "P1", "BASE", "BASE");
  EXPECT_TRUE(OK());
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{});
}

}  // namespace
