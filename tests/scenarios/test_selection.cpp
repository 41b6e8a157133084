#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/selection/selection.h"

namespace {

using Strings = std::vector<std::string>;

TEST(Selection, AChangeReachesEachListenerOnceAndNoChangeReachesNone) {
  scenarios::Selection selection;
  int first = 0, second = 0;
  selection.AddListener([&] { ++first; });
  const scenarios::Selection::ListenerId id = selection.AddListener([&] { ++second; });

  selection.SetScenarios("S1", {"BASE", "S1"}, true);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(selection.EditScenarioName(), "S1");
  EXPECT_EQ(selection.SelectedScenarioNames(), (Strings{"BASE", "S1"}));
  EXPECT_TRUE(selection.SelectedScenariosPresent());

  selection.SetScenarios("S1", {"BASE", "S1"}, true);  // the same selection again
  selection.SetEditScenarioName("S1");
  EXPECT_EQ(first, 1);

  selection.RemoveListener(id);
  selection.SetCases({"RUN1"}, {"BASE", "S1"}, true);
  selection.SetItemsDisplayOption(0);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 1);
}

TEST(Selection, AListenerMayRemoveItselfWhileBeingTold) {
  scenarios::Selection selection;
  int told = 0;
  scenarios::Selection::ListenerId id = 0;
  id = selection.AddListener([&] {
    ++told;
    selection.RemoveListener(id);
  });
  selection.SetCurrentScenarioName("S1");
  selection.SetCurrentScenarioName("S2");
  EXPECT_EQ(told, 1);
}

}  // namespace
