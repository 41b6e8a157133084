/*
 * Checks how operator parameters are deleted from the parameter tab: one question to the user,
 * then a move to another list entry and a rebuild of the list. DeleteItemMain works on a scripted
 * tab that reports a selection and records the calls made on it, so no window is needed. The
 * database behind it comes from the library template. A refusal must leave the tab untouched.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/settings.h"
#include "items/item_delete_command.h"
#include "items_test.h"
#include "services/services.h"
#include "window_subject.h"

namespace {

constexpr std::int32_t kOperatorParameters = 1073741824;

// The parameter tab with the operator parameters' set chosen: a list of three entries, the second
// current, and a row for the current entry.
class ParameterTab : public items::DeletionTab {
 public:
  explicit ParameterTab(const core::FamilyConstants& family)
      : state_("P", family, false, 0, [] { return selector::kEditData; }) {}
  selector::SelectorState& State() override { return state_; }
  std::int32_t GroupFilterFlags() const override { return kOperatorParameters; }
  bool PositionItemsRecordset(const std::string&, const std::string&) override { return true; }
  // A column the row does not have reads as null instead of failing.
  dao::Value CurrentRowField(const char* field) const override {
    const auto found = row.find(field);
    return found == row.end() ? dao::Value::Null() : dao::Value(found->second);
  }
  std::vector<bool> EntrySelection() const override { return selected; }
  // Entry indexes count from 1, while the selection vector counts from 0: entry 2 is selected[1].
  int CurrentEntryIndex() const override { return 2; }
  void SelectSingleEntry(int index) override { madeCurrent.push_back(index); }
  void ChangeGroup() override { ++rebuilds; }
  void ClearItems(const std::string&) override {}
  void MarkDirty(const std::string&) override {}

  // Parameters are stored under the empty region key. The count and the multiple flag are separate
  // fields of the state and have to be set here to agree with the list. EntrySelection is separate
  // as well, so a test that selects several must also set selected.
  void Select(const std::vector<std::string>& parameters) {
    for (const std::string& parameter : parameters) state_.GetOrAddRegionCollection("").push_back(parameter);
    state_.miNumItemsSelected = static_cast<int>(parameters.size());
    state_.mbMultipleItemsSelected = parameters.size() > 1;
  }

  // The space at the end of the description is deliberate input: the question is expected to show
  // the text without it.
  std::map<std::string, std::string> row{{"Item", "OP2"}, {"Description", "second operator "}};
  std::vector<bool> selected{false, true, false};
  std::vector<int> madeCurrent;
  int rebuilds = 0;

 private:
  selector::SelectorState state_;
};

class OperatorParameterDeletion : public itemstest::ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    // The fixture's own hold on the database is closed before the same file is opened by its path.
    libraryModel.Close();
    Open(libraryModel.Path());
    selection.SetEditScenarioName("S1");
  }
  testsupport::ModelFixture libraryModel{{.templateFile = "TemplateTIMESMultiV6-Library.mdb"}};
  scenarios::Selection selection;
  const services::Services noServices{.prompt = &prompt};  // the deletion asks only the prompt
};

TEST_F(OperatorParameterDeletion, AskedOnceThenTheListMovesOnAndIsRebuilt) {
  ParameterTab one{settings.Family};
  one.Select({"OP2"});
  // The answer must be waiting before the deletion starts, because the question is asked during
  // that call.
  prompt.Press(ui::Answer::Yes);
  items::DeleteItemMain(itemstest::WindowSubject(TheModel(), selection, settings, noServices, selector::kEditData), one);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "You have selected the following Operator Parameter for Deletion:\r\n\r\n    OP2 : second operator\r\n\r\n"
            "Are you sure you wish to do the delete? You will not be able to undo it!");
  EXPECT_EQ(one.madeCurrent, std::vector<int>{3}) << "the next entry";
  EXPECT_EQ(one.rebuilds, 1);

  ParameterTab several{settings.Family};
  several.Select({"OP1", "OP2"});
  // Entries 1 and 2 are both selected and 2 is current, so the list cannot stay on either and has
  // to go on to 3.
  several.selected = {true, true, false};
  prompt.Press(ui::Answer::Yes);
  items::DeleteItemMain(itemstest::WindowSubject(TheModel(), selection, settings, noServices, selector::kEditData), several);
  // The first 53 characters are exactly this sentence. With several parameters the question gives
  // their number where it named the single one.
  EXPECT_EQ(prompt.Messages().back().text.substr(0, 53), "You have selected 2 Operator Parameters for Deletion.");
  EXPECT_EQ(several.madeCurrent, std::vector<int>{3}) << "the nearest entry not selected";

  ParameterTab refused{settings.Family};
  refused.Select({"OP2"});
  // After a No, neither a move nor a rebuild may be recorded.
  prompt.Press(ui::Answer::No);
  items::DeleteItemMain(itemstest::WindowSubject(TheModel(), selection, settings, noServices, selector::kEditData), refused);
  EXPECT_TRUE(refused.madeCurrent.empty());
  EXPECT_EQ(refused.rebuilds, 0);
}

}  // namespace
