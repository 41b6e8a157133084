/*
 * Checks how Selection tells its listeners of changes: once for each call that changes something,
 * not at all when the values stay the same, and with the part that was touched. The listeners only
 * count or record, so the expected numbers can be followed call by call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/selection/selection.h"

namespace {

using Strings = std::vector<std::string>;

TEST(Selection, AChangeReachesEachListenerOnceAndNoChangeReachesNone) {
  scenarios::Selection selection;
  int first = 0, second = 0;
  selection.AddListener([&](scenarios::Selection::Part) { ++first; });
  const scenarios::Selection::ListenerId id = selection.AddListener([&](scenarios::Selection::Part) { ++second; });

  // Three values change in one call, yet each listener is told only once.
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
  // Counts as a change, so the option does not start at 0. With SetCases it brings the first
  // listener from 1 to 3, while the removed one stays at 1.
  selection.SetItemsDisplayOption(0);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 1);
}

TEST(Selection, EachChangeTellsThePartItTouched) {
  using Part = scenarios::Selection::Part;
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*change)(scenarios::Selection&);
    Part part;
  };
  const Case cases[] = {
      {"the selected scenarios as a whole", [](scenarios::Selection& s) { s.SetScenarios("S1", {"S1"}, true); },
       Part::ScenarioList},
      {"the selected cases as a whole", [](scenarios::Selection& s) { s.SetCases({"RUN1"}, {"BASE"}, true); },
       Part::CaseList},
      {"the editable scenario alone", [](scenarios::Selection& s) { s.SetEditScenarioName("S1"); }, Part::OneValue},
      {"the selected scenarios alone", [](scenarios::Selection& s) { s.SetSelectedScenarioNames({"S1"}); },
       Part::OneValue},
      {"the selected cases alone", [](scenarios::Selection& s) { s.SetSelectedCaseNames({"RUN1"}); }, Part::OneValue},
      {"a display option", [](scenarios::Selection& s) { s.SetParamsDisplayMode(2); }, Part::OneValue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new Selection for each case, so values left by an earlier one cannot turn a change into no
    // change.
    scenarios::Selection selection;
    std::vector<Part> told;
    selection.AddListener([&](Part part) { told.push_back(part); });
    c.change(selection);
    EXPECT_EQ(told, std::vector<Part>{c.part});
  }
}

TEST(Selection, AListenerMayRemoveItselfWhileBeingTold) {
  scenarios::Selection selection;
  int told = 0;
  // Declared ahead of the listener, which captures it by reference. It gets its real value when
  // AddListener returns, before the first change is made.
  scenarios::Selection::ListenerId id = 0;
  id = selection.AddListener([&](scenarios::Selection::Part) {
    ++told;
    // The listener is removed while Selection is still telling its listeners, so that loop must
    // withstand the removal. The second change then finds nobody to tell.
    selection.RemoveListener(id);
  });
  selection.SetCurrentScenarioName("S1");
  selection.SetCurrentScenarioName("S2");
  EXPECT_EQ(told, 1);
}

}  // namespace
