/*
 * Checks how the scenario list of a case is edited: removing, moving and adding rows, with the
 * messages for refused steps. BASE stays in the first row, and the current row decides what a
 * remove or move acts on. Adding sends the scenarios not yet listed to a picker and appends the
 * picked ones, with their description and date read from the database. A scripted prompt and a
 * scripted picker stand in for the user.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "case_dialogs_double.h"
#include "cases/case_scenario_list.h"
#include "support/model_fixture.h"
#include "support/strict_prompt.h"

namespace {

using modCaseAndRunModelUtils::CaseScenarioList;
using modCaseAndRunModelUtils::CaseScenarioRow;
using Strings = std::vector<std::string>;

// Icons are 15 for the first row and 16 plus the index after it, so three rows get 15, 17 and 18
// and a moved row can be told by its icon. The current row is set last, once the rows exist.
CaseScenarioList ListOf(const Strings& names, std::optional<size_t> current) {
  CaseScenarioList list;
  for (size_t row = 0; row < names.size(); ++row)
    list.Append({names[row], names[row] + " description", "2024/01/02 03:04", row == 0 ? 15 : 16 + int(row)});
  list.SetCurrent(current);
  return list;
}

std::vector<int> Icons(const CaseScenarioList& list) {
  std::vector<int> icons;
  for (const CaseScenarioRow& row : list.Rows()) icons.push_back(row.icon);
  return icons;
}

// The first row is fixed, so the second cannot move up either. Without a current row a remove or
// move does nothing and says nothing.
TEST(CaseScenarioList, RemoveAndMovesKeepBaseFirstAndTellWhatTheyRefuse) {
  using Operation = void (*)(ui::Prompt&, CaseScenarioList&);
  const Operation remove = modCaseAndRunModelUtils::RemoveScenariosFromCaseScenarioList;
  const Operation up = modCaseAndRunModelUtils::MoveScenarioUpInCaseScenarioList;
  const Operation down = modCaseAndRunModelUtils::MoveScenarioDownInCaseScenarioList;
  struct Case {
    const char* name;
    Strings rows;
    std::optional<size_t> current;
    Operation operation;
    Strings after;
    // After a move the current row follows the moved scenario. After a remove the index stays and
    // now points to the next row, or steps back when the last row went: removing index 2 of three
    // leaves 1.
    std::optional<size_t> currentAfter;
    const char* message;  // "" for none
  };
  const Case cases[] = {
      {"remove BASE", {"BASE"}, 0, remove, {"BASE"}, 0, "You cannot remove the BASE scenario."},
      {"BASE up", {"BASE"}, 0, up, {"BASE"}, 0, "You cannot move the BASE scenario higher in the order."},
      {"BASE down", {"BASE"}, 0, down, {"BASE"}, 0, "You cannot move the BASE scenario lower in the order."},
      {"BASE down above a row", {"BASE", "S1"}, 0, down, {"BASE", "S1"}, 0,
       "You cannot move the BASE scenario lower in the order."},
      {"no current row", {"BASE", "S1"}, std::nullopt, remove, {"BASE", "S1"}, std::nullopt, ""},
      {"no current row, up", {"BASE", "S1"}, std::nullopt, up, {"BASE", "S1"}, std::nullopt, ""},
      {"second row up", {"BASE", "S1", "S2"}, 1, up, {"BASE", "S1", "S2"}, 1,
       "You cannot move this scenario any higher in the order."},
      {"last row down", {"BASE", "S1", "S2"}, 2, down, {"BASE", "S1", "S2"}, 2,
       "You cannot move this scenario any lower in the order."},
      {"third row up", {"BASE", "S1", "S2"}, 2, up, {"BASE", "S2", "S1"}, 1, ""},
      {"second row down", {"BASE", "S1", "S2"}, 1, down, {"BASE", "S2", "S1"}, 2, ""},
      {"remove a middle row", {"BASE", "S1", "S2"}, 1, remove, {"BASE", "S2"}, 1, ""},
      {"remove the last row", {"BASE", "S1", "S2"}, 2, remove, {"BASE", "S1"}, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::StrictPrompt prompt;
    if (*c.message) prompt.Press(ui::Answer::OK);
    CaseScenarioList list = ListOf(c.rows, c.current);
    // A full copy, because a refused step must leave the descriptions, dates and icons unchanged
    // too, not just the names.
    const CaseScenarioList before = list;
    c.operation(prompt, list);
    EXPECT_EQ(list.Names(), c.after);
    EXPECT_EQ(list.Current(), c.currentAfter);
    if (*c.message) {
      ASSERT_EQ(prompt.Messages().size(), 1u);
      EXPECT_EQ(prompt.Messages()[0].text, c.message);
      EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
      EXPECT_EQ(list.Rows(), before.Rows());
    }
  }
  // A moved row carries its description, date and icon along.
  testsupport::StrictPrompt prompt;
  CaseScenarioList list = ListOf({"BASE", "S1", "S2"}, 2);
  const CaseScenarioRow moved = list.Rows()[2];
  modCaseAndRunModelUtils::MoveScenarioUpInCaseScenarioList(prompt, list);
  EXPECT_EQ(list.Rows()[1], moved);
  // The last row had icon 18 and now stands second, ahead of the 17 it passed.
  EXPECT_EQ(Icons(list), (std::vector<int>{15, 18, 17}));
}

// The picker is replaced by a function that records each request and returns whatever the test put
// into answer.
class AddingScenarios : public ::testing::Test {
 protected:
  void SetUp() override {
    model.Scenario("S1", "first").Scenario("S2").Scenario("S3").Scenario("_TMPSCEN");  // _DELETED is the template's
    // A fixed date, so that the text shown for S1 can be compared exactly.
    model.Db().Execute("UPDATE tblScenarios SET ModifyDate = '2024-05-06 07:08:09' WHERE ScenarioName = 'S1'");
    caseDialogs.picker = [this](const cases::CaseScenPickerRequest& request) {
      requests.push_back(request);
      return answer;
    };
  }
  static Strings Offered(const cases::CaseScenPickerRequest& request) {
    Strings names;
    for (const cases::CaseScenPickerRow& row : request.rows) names.push_back(row.name);
    return names;
  }

  testsupport::ModelFixture model;
  testsupport::StrictPrompt prompt;
  std::vector<cases::CaseScenPickerRequest> requests;
  // Empty unless a test sets it, which the code under test takes as a Cancel.
  std::optional<Strings> answer;
  casestest::CaseDialogsDouble caseDialogs;
};

// BASE and S2 are in the list already and are not offered again, nor are the scenarios starting
// with an underscore. The picks keep the order S3, S1, not the order in which they were offered.
TEST_F(AddingScenarios, ThePickedScenariosAreAppendedInThePickersOrder) {
  CaseScenarioList list = ListOf({"BASE", "S2"}, 0);
  answer = Strings{"S3", "S1"};
  modCaseAndRunModelUtils::AddScenariosToCaseScenarioList(caseDialogs, model.Db(), list);

  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(Offered(requests[0]), (Strings{"S1", "S3"}));
  EXPECT_EQ(requests[0].caption, "Scenario Selection - multi-select allowed");
  EXPECT_TRUE(requests[0].multiSelect);
  EXPECT_FALSE(requests[0].calledForCase);
  EXPECT_EQ(requests[0].dateHeading, "Modified");
  EXPECT_EQ(list.Names(), (Strings{"BASE", "S2", "S3", "S1"}));
  // The description and date come from tblScenarios, with the seconds dropped from the date.
  EXPECT_EQ(list.Rows()[3], (CaseScenarioRow{"S1", "first", "2024/05/06 07:08", 16}));
  // The last row added becomes the current one, index 3 of four rows.
  EXPECT_EQ(list.Current(), 3u);
}

// With nothing listed, even BASE is offered, and only _TMPSCEN and _DELETED are held back. The
// answer is left empty, so the call counts as cancelled and the list stays empty.
TEST_F(AddingScenarios, AnEmptyListExcludesOnlyTheWorkScenariosAndCancelAddsNothing) {
  CaseScenarioList list;
  modCaseAndRunModelUtils::AddScenariosToCaseScenarioList(caseDialogs, model.Db(), list);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(Offered(requests[0]), (Strings{"BASE", "S1", "S2", "S3"}));
  EXPECT_TRUE(list.Rows().empty());

  // No picker provided: the request raises, naming it, instead of answering as a Cancel.
  caseDialogs.picker = {};
  try {
    modCaseAndRunModelUtils::AddScenariosToCaseScenarioList(caseDialogs, model.Db(), list);
    // Reached only when nothing was thrown. It records a failure without throwing a logic_error,
    // so the catch below does not hide it.
    ADD_FAILURE() << "a request without a picker was answered";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "No CaseScenPicker is provided");
  }
  // The exception left the list untouched.
  EXPECT_TRUE(list.Rows().empty());
}

}  // namespace
