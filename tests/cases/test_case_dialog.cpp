// The case dialog without its window: preparation per mode, the checks of OK in their order, and
// the storing of new, copied, edited and renamed cases in one transaction.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "case_dialogs_double.h"
#include "cases/case_dialog.h"
#include "platform/dao/recordset.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"
#include "support/strict_prompt.h"
#include "support/table_digests.h"
#include "support/temp_settings.h"

namespace {

using Strings = std::vector<std::string>;
using cases::CaseCheckAction;
using cases::CaseDialogState;

// Each entry packs a milestone year, its begin and its end, four digits each and without
// separators: "201020082012" is 2010, from 2008 to 2012. SetUp cuts entries of this form at 0, 4
// and 8, so an entry needs exactly twelve digits.
const Strings kDefaultYears = {"200520032007", "201020082012", "990100000000"};
// Differs from kDefaultYears only in the second entry, 2020 in place of 2010. That entry tells in
// a stored case which of the two lists it was given.
const Strings kC1Years = {"200520032007", "202020082032", "990100000000"};

// Every test starts from the same three cases. C0 has status 0 and C1 status 1, and both own the
// same kinds of child rows, so a difference in what survives an edit comes from the case and not
// from its data. S-001 stands for the stochastic case that the dialog turns away.
class CaseDialogTest : public ::testing::Test {
 protected:
  // The rows are written through model first, then opened is built over it, and the region list
  // kept in memory is filled by hand last. A row added here for a new test belongs before the
  // emplace.
  void SetUp() override {
    model.Scenario("S1", "first").Scenario("S2", "second");
    // REGION3 is left out of gcolInternalRegions below, while _LIBRARY is put into it. The test of
    // a new case expects neither among the offered regions, so each covers a different ground for
    // leaving a region out.
    model.Region("REGION2").Region("REGION3", false).Region("_LIBRARY");
    model.Case("C1", 1, {"BASE", "S1"}, "the first case").Case("C0", 0, {"BASE"}, "imported");
    model.Case("S-001", 0, {"BASE", "S1"}, "a world");
    dao::Database& db = model.Db();
    db.Execute("UPDATE tblCases SET StateOfWorld = '001' WHERE CaseName = 'S-001'");
    // The copy test finds STD again in the row of C2, which shows that the setting came from C1
    // and not from a default.
    db.Execute("UPDATE tblCases SET ObjSetting = 'STD', DiscountSetting = '0' WHERE CaseName = 'C1'");
    for (const char* c : {"C1", "C0"}) {
      for (const char* region : {"REGION1", "REGION2"})
        db.Execute("INSERT INTO tblCasesRegions (CaseName, Region) VALUES (?, ?)", {c, region});
      // "202020082032" becomes MilestoneYear 2020, BeginYear 2008 and EndYear 2032. ChildRows
      // joins the three columns again, so expected lists can reuse the packed form.
      for (const std::string& entry : kC1Years)
        db.Execute("INSERT INTO tblCasesMilestoneYears (CaseName, MilestoneYear, BeginYear, EndYear) VALUES (?, ?, ?, ?)",
                   {c, entry.substr(0, 4), entry.substr(4, 4), entry.substr(8, 4)});
      // This row and the two result rows below are what an edit keeps for C0 and drops for C1, and
      // what a copy never takes along.
      db.Execute("INSERT INTO tblCasesItems (CaseName, Region, Item, GroupFlags) VALUES (?, 'REGION1', 'ELC', 5)", {c});
      db.Execute("INSERT INTO tblTRESULTS (CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6) "
                 "VALUES (?, 'VAR_ACT', 'REGION1', '-', 'P1', '-', '-', '-', '-', '-')",
                 {c});
      db.Execute("INSERT INTO tblTIDRESULTS (CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, "
                 "Item6, Value) VALUES (?, 'OBJZ', 'REGION1', '-', '-', '-', '-', '-', '-', '-', 1)",
                 {c});
    }
    db.Execute("INSERT INTO tblBatches (BatchName, BatchDesc) VALUES ('B1', 'batch')");
    // C1 is second in the batch, so a rename has to keep that place and a copy has to leave the
    // batch at two entries.
    db.Execute("INSERT INTO tblBatchesCases (BatchName, CaseName, CaseOrder) VALUES ('B1', 'C0', 1), ('B1', 'C1', 2)");
    database::OpenModel& state = opened.emplace(model).Model();
    state.CaseMilestoneYearsInUse = true;
    for (const char* region : {"REGION1", "REGION2", "_LIBRARY"}) state.gcolInternalRegions.Add(region, region);
    // The request comes by reference, so the change to its values reaches the dialog even when the
    // answer is empty, which counts as Cancel. The change is made before the request is recorded,
    // so variantRequests holds AUTO as well.
    caseDialogs.variantSpec = [this](cases::ModelVariantSpecRequest& request) {
      // The dialog corrects the objective setting as an unknown one would be.
      request.Values.ObjSetting = "AUTO";
      variantRequests.push_back(request);
      return variantAnswer;
    };
  }

  dao::Database& Db() { return opened->Db(); }
  // Gives a dialog as it is when the window would appear. The mode picks the year list handed in:
  // the defaults for a new case, the years of C1 otherwise. The check is an EXPECT because an
  // ASSERT cannot be used in a function that returns a value.
  CaseDialogState Prepared(int mode, const std::string& caseName) {
    CaseDialogState dialog(prompt);
    EXPECT_TRUE(dialog.BeforeShow(opened->Model(), mode, caseName,
                                  mode == cases::kNewCaseMode ? kDefaultYears : kC1Years));
    return dialog;
  }
  // Turns each result row into one string with "|" between the fields, so whole results compare as
  // lists. The bar is added only once the line has text, so an empty first field leaves no leading
  // bar.
  Strings Rows(const std::string& sql) {
    Strings rows;
    for (const testsupport::TextRow& row : testsupport::QueryRows(Db(), sql)) {
      std::string line;
      for (const std::string& field : row) line += (line.empty() ? "" : "|") + field;
      rows.push_back(line);
    }
    return rows;
  }
  // Every child row of every case, "<case>|<value>".
  Strings ChildRows() {
    // The groups follow in a fixed order: scenarios, regions, years, items, then the two result
    // tables. Within a group the rows sort by their text, so "S1:3" stands before "S2:2" although
    // its run order is later. Expected lists have to be written in that order.
    Strings rows;
    for (const char* sql : {"SELECT CaseName, ScenarioName || ':' || ScenarioOrder FROM tblCasesScenarios ORDER BY 1, 2",
                            "SELECT CaseName, Region FROM tblCasesRegions ORDER BY 1, 2",
                            "SELECT CaseName, MilestoneYear || BeginYear || EndYear FROM tblCasesMilestoneYears ORDER BY 1, 2",
                            "SELECT CaseName, 'item ' || Item FROM tblCasesItems ORDER BY 1, 2",
                            "SELECT CaseName, 'ts ' || Parameter FROM tblTRESULTS ORDER BY 1, 2",
                            "SELECT CaseName, 'tid ' || Parameter FROM tblTIDRESULTS ORDER BY 1, 2"})
      for (const std::string& row : Rows(sql)) rows.push_back(row);
    return rows;
  }
  // The bar is part of the prefix, so C1 does not also match a case such as C10. The comparison
  // heeds letter case, so the name has to be given as it is stored.
  Strings ChildRowsOf(const std::string& caseName) {
    Strings rows;
    for (const std::string& row : ChildRows())
      if (row.starts_with(caseName + "|")) rows.push_back(row.substr(caseName.size() + 1));
    return rows;
  }
  // Presses OK and passes on only whether the case was stored. The refusal is dropped, so a test
  // that needs its action calls cmdOK_Click itself.
  bool Ok(CaseDialogState& dialog) {
    bool stored = false;
    dialog.cmdOK_Click(opened->Model(), core::IsTimesFamily(opened->Settings().Family), now, stored);
    return stored;
  }

  // opened is built from model and declared after it, so it is destroyed first. Keep this order
  // when adding members.
  testsupport::ModelFixture model;
  // Optional because it can be built only after SetUp has written the rows.
  std::optional<testsupport::HandedModel> opened;
  testsupport::TempSettings settings;
  // A test queues an answer with Press before the step that should show a message, then reads the
  // message from here.
  testsupport::StrictPrompt prompt;
  std::vector<cases::ModelVariantSpecRequest> variantRequests;
  // Left empty, it makes the variant dialog answer as cancelled.
  std::optional<cases::ModelVariantValues> variantAnswer;
  casestest::CaseDialogsDouble caseDialogs;
  // A fixed time passed to cmdOK_Click, so that CreateDate can be compared exactly.
  const dao::DateTime now = dao::DateTime::Parse("2031-02-03 04:05:06").value();
};

// Each row spoils one input and names the message, icon and focus action that must follow. A
// numeric name is one that reads as a number, not just one made of digits: 2020, -5 and 1E5 are
// refused, while R2020 gets past this check. Names in use are found regardless of letter case, so
// c0 collides with C0. An edit may keep its own name, a copy may not.
TEST_F(CaseDialogTest, OkRefusesIncompleteInputInOrderAndStoresNothing) {
  const struct {
    const char* what;
    int mode;
    // The case the dialog is opened on; the next field is what the user then types as its name.
    const char* caseName;
    const char* name;
    const char* description;
    bool noYears;
    bool noRegions;
    // An empty text leaves the variant as BeforeShow prepared it.
    const char* modelDesc;
    const char* message;
    ui::Icon icon;
    CaseCheckAction action;
  } checks[] = {
      {"empty name", cases::kNewCaseMode, "", "  ", "d", false, false, "", "Please specify a Case Name.",
       ui::Icon::Information, CaseCheckAction::FocusName},
      {"2020", cases::kNewCaseMode, "", "2020", "d", false, false, "",
       "A Case Name that comprises only numeric characters is not allowed! Please change the Case Name.",
       ui::Icon::Exclamation, CaseCheckAction::FocusName},
      {"-5", cases::kNewCaseMode, "", "-5", "d", false, false, "",
       "A Case Name that comprises only numeric characters is not allowed! Please change the Case Name.",
       ui::Icon::Exclamation, CaseCheckAction::FocusName},
      {"1E5", cases::kCopyCaseMode, "C1", "1E5", "d", false, false, "",
       "A Case Name that comprises only numeric characters is not allowed! Please change the Case Name.",
       ui::Icon::Exclamation, CaseCheckAction::FocusName},
      {"empty description", cases::kNewCaseMode, "", "R2020", " ", false, false, "",
       "Please specify a Case Description.", ui::Icon::Information, CaseCheckAction::FocusDescription},
      {"no milestone years", cases::kNewCaseMode, "", "R2020", "d", true, false, "",
       "You must have Milestone Years, and associated B and E specified!", ui::Icon::Exclamation,
       CaseCheckAction::SpecifyMilestoneYears},
      {"no regions", cases::kEditCaseMode, "C1", "C1", "d", false, true, "",
       "You must have at least one internal region specified!", ui::Icon::Exclamation, CaseCheckAction::SpecifyRegions},
      {"stochastic name", cases::kNewCaseMode, "", "RUNA", "d", false, false, "Standard TIMES + Stochastic",
       "ZORVEL requires Name for a stochastic run end to with '-001'.", ui::Icon::Information,
       CaseCheckAction::FocusNameAtEnd},
      {"existing name in other letters", cases::kNewCaseMode, "", "c0", "d", false, false, "",
       "This Case Name is already being used.\r\nPlease enter another Name.", ui::Icon::Information,
       CaseCheckAction::FocusName},
      {"copy keeping the name", cases::kCopyCaseMode, "C1", "C1", "d", false, false, "",
       "This Case Name is already being used.\r\nPlease enter another Name.", ui::Icon::Information,
       CaseCheckAction::FocusName},
      {"edit renamed to another case", cases::kEditCaseMode, "C1", "C0", "d", false, false, "",
       "This Case Name is already being used.\r\nPlease enter another Name.", ui::Icon::Information,
       CaseCheckAction::FocusName},
  };
  // Taken once before the loop and compared once after it, so a write by any of the rows shows up,
  // even one that a later row would not repeat.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  for (const auto& c : checks) {
    SCOPED_TRACE(c.what);
    CaseDialogState dialog = Prepared(c.mode, c.caseName);
    // The inputs are set after the preparation because BeforeShow fills these fields itself. For
    // the same reason the years and regions have to be cleared afterwards.
    dialog.Name = c.name;
    dialog.Description = c.description;
    if (c.noYears) dialog.MilestoneYears.clear();
    if (c.noRegions) dialog.Regions.clear();
    if (*c.modelDesc) dialog.Variant.ModelDesc = c.modelDesc;
    prompt.Press(ui::Answer::OK);
    // Starts as true, so the check below proves that a refusal sets it to false instead of leaving
    // it alone.
    bool stored = true;
    const std::optional<cases::CaseRefusal> refusal =
        dialog.cmdOK_Click(opened->Model(), core::IsTimesFamily(opened->Settings().Family), now, stored);
    EXPECT_FALSE(stored);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->action, c.action);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].text, c.message);
    EXPECT_EQ(prompt.Messages()[0].icon, c.icon);
    // Empties the recorded messages, since each row expects exactly one.
    prompt.Clear();
  }
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

TEST_F(CaseDialogTest, ANewCaseTakesTheDefaultsAndIsStoredAsARememberedDefinition) {
  // The case name passed along has no effect in this mode: Name starts empty and the scenarios,
  // regions and years are the defaults.
  CaseDialogState dialog = Prepared(cases::kNewCaseMode, "ignored");
  EXPECT_EQ(dialog.Caption(), "New Case");
  EXPECT_EQ(dialog.Title(), "Specify Name, Description, Run Model attributes for the New Case");
  EXPECT_EQ(dialog.Scenarios.Names(), Strings{"BASE"});
  EXPECT_EQ(dialog.Scenarios.Rows()[0].icon, 15);
  EXPECT_EQ(dialog.Regions, (Strings{"REGION1", "REGION2"}));
  EXPECT_EQ(dialog.OfferedRegions, (Strings{"REGION1", "REGION2"}));
  EXPECT_EQ(dialog.MilestoneYears, kDefaultYears);
  EXPECT_EQ(dialog.Name, "");
  // The blanks around the name are trimmed before storing, so both SelectedCase and the row hold
  // "NEW".
  dialog.Name = " NEW ";
  dialog.Description = "a new case";
  ASSERT_TRUE(Ok(dialog));
  EXPECT_EQ(dialog.SelectedCase, "NEW");
  EXPECT_FALSE(dialog.mbCancelled);
  EXPECT_EQ(Rows("SELECT Status, Description FROM tblCases WHERE CaseName = 'NEW'"), Strings{"5|a new case"});
  EXPECT_EQ(ChildRowsOf("NEW"), (Strings{"BASE:1", "REGION1", "REGION2", "200520032007", "201020082012",
                                         "990100000000"}));
}

// C1 owns an item row, two result rows and a batch entry, and none of them may appear for C2. The
// description is not typed here, so OK passes its check only because the preparation took it over
// from C1.
TEST_F(CaseDialogTest, ACopyCarriesTheDefinitionButNoItemsResultsOrBatches) {
  CaseDialogState dialog = Prepared(cases::kCopyCaseMode, "C1");
  EXPECT_EQ(dialog.Caption(), "Copy Case");
  EXPECT_EQ(dialog.Title(),
            "Enter New Name, New Description and modify the Run Model attributes for Copy of Case\r\nC1: the first case");
  EXPECT_EQ(dialog.Scenarios.Names(), (Strings{"BASE", "S1"}));
  dialog.Name = "C2";
  prompt.Clear();
  // The run order comes from the position in the list: appended as the third row, S2 is stored as
  // S2:3.
  dialog.Scenarios.Append({"S2", "second", "", 16});
  ASSERT_TRUE(Ok(dialog));
  EXPECT_EQ(ChildRowsOf("C2"), (Strings{"BASE:1", "S1:2", "S2:3", "REGION1", "REGION2", "200520032007",
                                        "202020082032", "990100000000"}));
  // Status is 5 although C1 has 1, so the copy gets a status of its own, while ObjSetting is taken
  // over.
  EXPECT_EQ(Rows("SELECT Status, ObjSetting FROM tblCases WHERE CaseName = 'C2'"), Strings{"5|STD"});
  EXPECT_EQ(Rows("SELECT CaseName FROM tblBatchesCases ORDER BY CaseOrder"), (Strings{"C0", "C1"}));
}

// Both cases start with an item and result rows. C0 has status 0 and keeps them along with that
// status; C1 loses them and its status goes from 1 to 5.
TEST_F(CaseDialogTest, AnEditKeepsTheResultsOfAnImportedCaseOnlyAndStampsTheTime) {
  CaseDialogState imported = Prepared(cases::kEditCaseMode, "C0");
  // Dropping REGION2 makes this a real change of the definition, which still leaves the item and
  // the results of C0 in place.
  imported.Regions = {"REGION1"};
  ASSERT_TRUE(Ok(imported));
  EXPECT_EQ(ChildRowsOf("C0"), (Strings{"BASE:1", "REGION1", "200520032007", "202020082032", "990100000000",
                                        "item ELC", "ts VAR_ACT", "tid OBJZ"}));
  EXPECT_EQ(Rows("SELECT Status FROM tblCases WHERE CaseName = 'C0'"), Strings{"0"});

  CaseDialogState edited = Prepared(cases::kEditCaseMode, "C1");
  EXPECT_EQ(edited.Caption(), "Edit Case");
  ASSERT_TRUE(Ok(edited));
  EXPECT_EQ(ChildRowsOf("C1"), (Strings{"BASE:1", "S1:2", "REGION1", "REGION2", "200520032007", "202020082032",
                                        "990100000000"}));
  EXPECT_EQ(Rows("SELECT Status FROM tblCases WHERE CaseName = 'C1'"), Strings{"5"});
  // The time is stamped on the imported case too, although its status stays the same.
  for (const char* c : {"C0", "C1"})
    EXPECT_EQ(Db().Scalar("SELECT CreateDate FROM tblCases WHERE CaseName = ?", {c}).ToText(),
              dao::Value(now).ToText());
}

// Name, years, regions and scenarios all change in one OK, so the stored rows must show the new
// values under the new name and none under the old one. The item and the results of C1 are gone as
// after a plain edit, since C1 is not an imported case.
TEST_F(CaseDialogTest, ARenameCarriesEveryChildRowAndTheBatchEntry) {
  CaseDialogState dialog = Prepared(cases::kEditCaseMode, "C1");
  dialog.Name = "C3";
  dialog.MilestoneYears = kDefaultYears;
  dialog.Regions = {"REGION2"};
  dialog.Scenarios.Append({"S2", "second", "", 16});
  // Moves S2 from index 2 to index 1, giving BASE, S2, S1. The stored orders are therefore S2:2
  // and S1:3.
  dialog.Scenarios.Move(2, 1);
  ASSERT_TRUE(Ok(dialog));
  EXPECT_EQ(dialog.SelectedCase, "C3");
  EXPECT_TRUE(ChildRowsOf("C1").empty());
  EXPECT_EQ(ChildRowsOf("C3"), (Strings{"BASE:1", "S1:3", "S2:2", "REGION2", "200520032007", "201020082012",
                                        "990100000000"}));
  // C3 stands where C1 stood, second in the batch.
  EXPECT_EQ(Rows("SELECT CaseName FROM tblBatchesCases ORDER BY CaseOrder"), (Strings{"C0", "C3"}));

  // Only the letter case changed: no check, no rename, the name as typed.
  CaseDialogState lettersOnly = Prepared(cases::kEditCaseMode, "C3");
  lettersOnly.Name = "c3";
  ASSERT_TRUE(Ok(lettersOnly));
  EXPECT_EQ(lettersOnly.SelectedCase, "c3");
  // The stored row keeps its old spelling C3, while SelectedCase above reports c3 as typed.
  EXPECT_EQ(Rows("SELECT CaseName FROM tblCases WHERE CaseName = 'C3'"), Strings{"C3"});
}

// The refusal comes from BeforeShow, before there is anything to confirm. Prepared cannot be used
// because it expects the preparation to succeed. mbCancelled is set, so a caller sees the same
// state as after a cancelled dialog.
TEST_F(CaseDialogTest, AStochasticCaseIsNotEditedHere) {
  CaseDialogState dialog(prompt);
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(dialog.BeforeShow(opened->Model(), cases::kEditCaseMode, "S-001", kC1Years));
  EXPECT_TRUE(dialog.mbCancelled);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text, "Right now, Edit Case cannot be applied to a Stochastic Case. Instead use Run Model.");
  EXPECT_EQ(prompt.Messages()[0].title, "Cannot do Edit Case for a Stochastic Case");
}

TEST_F(CaseDialogTest, AFailedStepRollsEverythingBackAndTheDialogCanTryAgain) {
  // The trigger aborts the insert of a region row, so OK fails while it is writing. Regions must
  // hold at least one entry below, or the trigger would never fire.
  Db().Execute("CREATE TRIGGER failRegions BEFORE INSERT ON tblCasesRegions BEGIN SELECT RAISE(ABORT, 'no regions'); END");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  CaseDialogState dialog = Prepared(cases::kEditCaseMode, "C1");
  dialog.Name = "C3";
  dialog.Regions = {"REGION1"};
  prompt.Press(ui::Answer::OK);
  // The failure arrives as a message and a false result, not as an exception.
  EXPECT_FALSE(Ok(dialog));
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_TRUE(prompt.Texts()[0].starts_with("Unexpected error in frmCase::cmdOK_Click: ")) << prompt.Texts()[0];
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  // The typed name is still there and no case is selected, which is the state a second OK needs.
  EXPECT_EQ(dialog.Name, "C3");
  EXPECT_EQ(dialog.SelectedCase, "");

  Db().Execute("DROP TRIGGER failRegions");
  // The same dialog is used again without a new preparation, so nothing left from the failed
  // attempt may disturb this one.
  ASSERT_TRUE(Ok(dialog));
  EXPECT_EQ(ChildRowsOf("C3"), (Strings{"BASE:1", "S1:2", "REGION1", "200520032007", "202020082032", "990100000000"}));
}

// Covers both outcomes of the variant dialog: an answer replaces the variant of the case, while a
// Cancel keeps the variant but still takes over the corrected objective setting.
TEST_F(CaseDialogTest, TheModelVariantDialogSetsTheCasesVariant) {
  // A stochastic variant asks for a name ending in -001 in every mode.
  variantAnswer = cases::ModelVariantValues{.ModelName = "STOCH", .ModelDesc = "Stochastic", .ObjSetting = "MOD",
                                            .DiscountSetting = "0.5"};
  for (const auto& [mode, caseName] : {std::pair{cases::kNewCaseMode, ""}, std::pair{cases::kCopyCaseMode, "C1"},
                                       std::pair{cases::kEditCaseMode, "C1"}}) {
    SCOPED_TRACE(mode);
    CaseDialogState dialog = Prepared(mode, caseName);
    // RUNB lacks the ending -001, and in edit mode it is also a rename of C1. The refusal leaves
    // C1 as it was, which the last part of the test relies on.
    dialog.Name = "RUNB";
    dialog.Description = "d";
    dialog.SpecifyModelVariant(caseDialogs);
    EXPECT_EQ(variantRequests.back().CallingMode, dialog.SubDialogMode());
    EXPECT_EQ(dialog.Variant.ModelDesc, "Stochastic");
    prompt.Press(ui::Answer::OK);
    EXPECT_FALSE(Ok(dialog));
    EXPECT_EQ(prompt.Messages().back().text, "ZORVEL requires Name for a stochastic run end to with '-001'.");
    prompt.Clear();
  }
  // Cancel: the corrected objective setting is kept and stored at OK.
  variantAnswer.reset();
  CaseDialogState dialog = Prepared(cases::kEditCaseMode, "C1");
  dialog.Variant.ObjSetting = "std";
  dialog.SpecifyModelVariant(caseDialogs);
  EXPECT_EQ(variantRequests.back().Values.ObjSetting, "AUTO");
  // Still the description stored with C1: the cancelled dialog changed ObjSetting only.
  EXPECT_EQ(dialog.Variant.ModelDesc, "Standard TIMES");
  ASSERT_TRUE(Ok(dialog));
  EXPECT_EQ(Rows("SELECT ObjSetting FROM tblCases WHERE CaseName = 'C1'"), Strings{"AUTO"});
}

}  // namespace
