// The cases of the next batch run and the batch run dialog's list commands on them.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cases/batch_store.h"
#include "../cases/case_dialogs_double.h"
#include "core/settings.h"
#include "runs/batch_case_list.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"

namespace {

using Strings = std::vector<std::string>;

// Fixture for the list commands, called directly with a scripted prompt and dialog double. The
// list itself is batchCases, while its length is also kept in the model's BatchRunCount; the
// commands must keep the two in step, because a count of 0 makes BatchCaseList empty the list.
class BatchCaseListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model.Scenario("S1");
    model.Region("REGION2");
    model.Case("C1", 5, {"BASE"}, "one").Case("C2", 5, {"BASE", "S1"}, "two").Case("C3", 5, {"BASE"}, "three");
    model.Case("C4", 5, {"BASE"}, "four").Case("C5", 5, {"BASE"}, "five");
    model.Case("W-001", 5, {"BASE", "S1"}, "world 1").Case("W-002", 5, {"BASE", "S1"}, "world 2");
    dao::Database& db = model.Db();
    // A state of the world makes the two W cases stochastic: the picker then offers W-001 alone
    // for both, and its entry has IsStochastic set.
    db.Execute("UPDATE tblCases SET StateOfWorld = '01' WHERE CaseName = 'W-001'");
    db.Execute("UPDATE tblCases SET StateOfWorld = '02' WHERE CaseName = 'W-002'");
    // C1 and C2 get different regions, so a test can tell whether an entry still carries the data
    // of its own case after a move.
    db.Execute("INSERT INTO tblCasesRegions (CaseName, Region) VALUES ('C2', 'REGION1'), ('C2', 'REGION2'), "
               "('C1', 'REGION1')");
    // An entry joins the three years of a row into one string: 2010, 2008 and 2012 become
    // 201020082012.
    db.Execute("INSERT INTO tblCasesMilestoneYears (CaseName, MilestoneYear, BeginYear, EndYear) "
               "VALUES ('C2', '2010', '2008', '2012'), ('C2', '9901', '0000', '0000')");
    // TheModel() and Db() dereference this optional, so neither may be called before this line.
    opened.emplace(model);
    settings.GamsSaveFolder = "GAMS_SAVE";
    TheModel().Periods.ResultsPeriodYears = {2005, 2010};  // the default milestone years of C1 and others
    // The double reads picked at the time of the call, so a test can change the choice between two
    // commands; an empty optional gives no choice at all.
    caseDialogs.picker = [this](const cases::CaseScenPickerRequest& request) {
      requests.push_back(request);
      return picked;
    };
  }
  database::OpenModel& TheModel() { return opened->Model(); }
  dao::Database& Db() { return opened->Db(); }
  // Reads through BatchCaseList instead of batchCases, so that a test sees the list after the
  // check of the count.
  Strings Listed() {
    Strings names;
    for (const runs::BatchCaseEntry& entry : runs::BatchCaseList(batchCases, TheModel()))
      names.push_back(entry.CaseName);
    return names;
  }
  // Entries that only fill places.
  void Fill(int count) {
    // The list is fetched before it is filled: with the count still at 0, a fetch after the loop
    // would throw the new entries away. For the same reason the count is set at the end.
    std::vector<runs::BatchCaseEntry>& list = runs::BatchCaseList(batchCases, TheModel());
    for (int i = 0; i < count; ++i) list.push_back({.CaseName = "F" + std::to_string(i)});
    TheModel().BatchRunCount = static_cast<std::int16_t>(list.size());
  }

  testsupport::ModelFixture model;
  std::optional<testsupport::HandedModel> opened;
  std::vector<runs::BatchCaseEntry> batchCases;  // the run watcher's list, in the test's hands
  core::Settings settings;
  testsupport::StrictPrompt prompt;
  std::vector<cases::CaseScenPickerRequest> requests;
  std::optional<Strings> picked;
  casestest::CaseDialogsDouble caseDialogs;
};

TEST_F(BatchCaseListTest, AnEntryHoldsWhatItsRunNeedsOfItsCase) {
  picked = Strings{"C2", "W-001"};
  // With no row selected the cases go into the empty list, and the result is the zero-based row of
  // the last one added: two cases give 1.
  EXPECT_EQ(runs::cmdAddCase_Click(prompt, caseDialogs, TheModel(), batchCases, settings, std::nullopt), 1u);
  ASSERT_EQ(requests.size(), 1u);
  Strings offered;
  for (const cases::CaseScenPickerRow& row : requests[0].rows) offered.push_back(row.name);
  EXPECT_EQ(offered, (Strings{"C1", "C2", "C3", "C4", "C5", "W-001"}));
  EXPECT_EQ(requests[0].caption, "Batch Run Case Selection - multi-select allowed");
  ASSERT_EQ(Listed(), (Strings{"C2", "W-001"}));
  EXPECT_EQ(TheModel().BatchRunCount, 2);
  const runs::BatchCaseEntry& c2 = runs::BatchCaseList(batchCases, TheModel())[0];
  EXPECT_EQ(c2.Description, "two");
  EXPECT_EQ(c2.ScenarioList, "BASE+S1");
  EXPECT_EQ(c2.ScenarioNames, (Strings{"BASE", "S1"}));
  EXPECT_EQ(c2.MilestoneYears, (Strings{"201020082012", "990100000000"}));
  EXPECT_EQ(c2.Regions, (Strings{"REGION1", "REGION2"}));
  EXPECT_EQ(c2.RestartMode, "START");
  EXPECT_TRUE(c2.SaveFile.ends_with("GAMS_SAVE\\C2")) << c2.SaveFile;
  EXPECT_FALSE(c2.IsStochastic);
  EXPECT_TRUE(runs::BatchCaseList(batchCases, TheModel())[1].IsStochastic);

  // Listed cases are offered no more; a database open (the count set to 0) empties the list.
  picked.reset();
  runs::cmdAddCase_Click(prompt, caseDialogs, TheModel(), batchCases, settings, 1);
  // Six cases were offered at first; C2 and W-001 are now listed, which leaves four.
  EXPECT_EQ(requests[1].rows.size(), 4u);
  TheModel().BatchRunCount = 0;
  EXPECT_TRUE(runs::BatchCaseList(batchCases, TheModel()).empty());
}

TEST_F(BatchCaseListTest, TheListHoldsAtMostAHundredCases) {
  // With 98 places taken, two of the five picked cases fit, in the order of the pick: C5 in row 98
  // and C4 in row 99.
  Fill(98);
  picked = Strings{"C5", "C4", "C3", "C2", "C1"};
  prompt.Press(ui::Answer::OK);
  EXPECT_EQ(runs::cmdAddCase_Click(prompt, caseDialogs, TheModel(), batchCases, settings, 0), 99u);
  EXPECT_EQ(prompt.Messages().at(0).text,
            "Only the first 2 Cases that you selected will be added to the Batch Run form, because ZORVEL has an "
            "internal limit of 100 on the number of runs in a batch.");
  EXPECT_EQ(TheModel().BatchRunCount, 100);
  EXPECT_EQ(runs::BatchCaseList(batchCases, TheModel())[98].CaseName, "C5");
  EXPECT_EQ(runs::BatchCaseList(batchCases, TheModel())[99].CaseName, "C4");

  prompt.Press(ui::Answer::OK);
  // A full list is refused before the picker opens, so the number of requests stays at 1 and the
  // selected row 5 comes back unchanged.
  EXPECT_EQ(runs::cmdAddCase_Click(prompt, caseDialogs, TheModel(), batchCases, settings, 5), 5u);
  EXPECT_EQ(requests.size(), 1u);
  EXPECT_EQ(prompt.Messages().at(1).text,
            "You cannot add any more Cases to the list on the Batch Run form, because ZORVEL has an internal limit "
            "of 100 on the number of runs in a batch.");
}

TEST_F(BatchCaseListTest, RemoveAndMovesKeepEachEntryWithItsCase) {
  picked = Strings{"C1", "C2", "C3"};
  runs::cmdAddCase_Click(prompt, caseDialogs, TheModel(), batchCases, settings, std::nullopt);
  // C1 changes places with C2 below it, and the result is the row where C1 now stands, so the
  // selection can follow the case.
  EXPECT_EQ(runs::cmdMoveDown_Click(prompt, TheModel(), batchCases, 0), 1u);
  ASSERT_EQ(Listed(), (Strings{"C2", "C1", "C3"}));
  EXPECT_EQ(runs::BatchCaseList(batchCases, TheModel())[0].Regions, (Strings{"REGION1", "REGION2"}));
  EXPECT_EQ(runs::BatchCaseList(batchCases, TheModel())[0].ScenarioList, "BASE+S1");
  EXPECT_EQ(runs::BatchCaseList(batchCases, TheModel())[1].Regions, Strings{"REGION1"});

  // Both move commands have the same signature, so one table of function pointers covers the
  // refusal at either end of the list.
  const struct {
    std::optional<size_t> (*move)(ui::Prompt&, const database::OpenModel&, std::vector<runs::BatchCaseEntry>&,
                                  std::optional<size_t>);
    size_t row;
    const char* message;
  } refusals[] = {{runs::cmdMoveUp_Click, 0, "You cannot move this Case any higher in the order."},
                  {runs::cmdMoveDown_Click, 2, "You cannot move this Case any lower in the order."}};
  for (const auto& refusal : refusals) {
    prompt.Press(ui::Answer::OK);
    EXPECT_EQ(refusal.move(prompt, TheModel(), batchCases, refusal.row), refusal.row);
    EXPECT_EQ(prompt.Messages().back().text, refusal.message);
    EXPECT_EQ(Listed(), (Strings{"C2", "C1", "C3"}));
  }
  // With no row selected the command does nothing and returns no row.
  EXPECT_EQ(runs::cmdMoveUp_Click(prompt, TheModel(), batchCases, std::nullopt), std::nullopt);

  // The result is the row to select next. Removing row 2, the last, gives row 1; removing row 0 of
  // the remaining two gives 0, where C1 has moved up; removing the last entry gives none.
  EXPECT_EQ(runs::cmdRemoveCase_Click(TheModel(), batchCases, 2), 1u);
  EXPECT_EQ(runs::cmdRemoveCase_Click(TheModel(), batchCases, 0), 0u);
  EXPECT_EQ(Listed(), Strings{"C1"});
  EXPECT_EQ(runs::cmdRemoveCase_Click(TheModel(), batchCases, 0), std::nullopt);
  EXPECT_EQ(TheModel().BatchRunCount, 0);
}

TEST_F(BatchCaseListTest, StoredBatchesAreLoadedAndSavedThroughTheManagementDialog) {
  // This local hides the fixture's member of the same name; TheModel() and Db() still use the
  // member.
  std::vector<std::pair<int, Strings>> opened;
  cases::BatchManagementResult answer;
  // The lambda captures by reference, so later changes to answer reach the next opening of the
  // dialog.
  caseDialogs.batchManagement = [&](int button, const Strings& cases) {
    opened.emplace_back(button, cases);
    return answer;
  };
  prompt.Press(ui::Answer::OK);
  runs::cmdLoadBatch_Click(prompt, caseDialogs, TheModel(), batchCases, settings, std::nullopt);
  EXPECT_EQ(prompt.Messages().at(0).text, "There are no stored Batches of Cases to Load.");
  EXPECT_TRUE(opened.empty());

  ASSERT_TRUE(modBatchManagement::NewBatch(prompt, Db(), {"C3", "C1"}, "B1", "first", ""));
  picked = Strings{"C1"};
  runs::cmdAddCase_Click(prompt, caseDialogs, TheModel(), batchCases, settings, std::nullopt);
  answer.SelectedBatchForLoad = "B1";
  // The batch is added behind the listed C1 in its stored order, C3 then C1. A case may thus stand
  // in the list twice, and the result is the last row, 2.
  EXPECT_EQ(runs::cmdLoadBatch_Click(prompt, caseDialogs, TheModel(), batchCases, settings, 0), 2u);
  EXPECT_EQ(Listed(), (Strings{"C1", "C3", "C1"}));
  EXPECT_EQ(opened.back().first, 1);

  prompt.Press(ui::Answer::OK);
  runs::cmdSaveBatch_Click(prompt, caseDialogs, TheModel(), batchCases);
  // Saving hands the dialog each case once: C1, C3, C1 becomes C1, C3. The first number tells the
  // commands apart, 1 for load and 2 for save.
  EXPECT_EQ(opened.back(), (std::pair<int, Strings>{2, {"C1", "C3"}}));
  EXPECT_EQ(prompt.Messages().back().text, "The Cases on the Batch Run form were not Saved.");
  answer.BatchAdded = true;
  runs::cmdSaveBatch_Click(prompt, caseDialogs, TheModel(), batchCases);
  // The count stays at two, the messages of the empty load and of the refused save: a batch that
  // was added is not announced.
  EXPECT_EQ(prompt.Messages().size(), 2u);
}

TEST_F(BatchCaseListTest, DeletedCasesDropOutAndTheOthersKeepTheirOrder) {
  // The pick is not in name order, so a list sorted again after the deletion would fail the
  // comparison below.
  picked = Strings{"C4", "C1", "C2", "C3", "C5"};
  runs::cmdAddCase_Click(prompt, caseDialogs, TheModel(), batchCases, settings, std::nullopt);
  // The rows go by SQL, without the list being told; DropDeletedCases has to find the missing
  // cases in the table itself and bring the count down with them.
  Db().Execute("DELETE FROM tblCases WHERE CaseName IN ('C2', 'C3')");
  runs::DropDeletedCases(TheModel(), batchCases);
  EXPECT_EQ(Listed(), (Strings{"C4", "C1", "C5"}));
  EXPECT_EQ(TheModel().BatchRunCount, 3);
}

}  // namespace
