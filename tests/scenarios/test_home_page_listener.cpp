#include <gtest/gtest.h>

#include <optional>

#include "home_page_double.h"
#include "scenarios/home_page_listener.h"
#include "scenarios/selection/selection.h"

namespace {

using scenariotest::HomePageDouble;

// A change of either selected list empties the data tabs' item lists and updates the menus once;
// the same selection again, a value set on its own, or a change after the listener has gone, not.
TEST(HomePageListener, EachChangeOfASelectedListRefreshesThePageOnce) {
  scenarios::Selection selection;
  HomePageDouble home;
  std::optional<scenarios::HomePageListener> listener(std::in_place, selection, home);
  struct Step {
    const char* name;
    void (*change)(scenarios::Selection&);
    int refreshes;
  };
  const Step steps[] = {
      {"scenarios selected", [](scenarios::Selection& s) { s.SetScenarios("S1", {"BASE", "S1"}, true); }, 1},
      {"the same scenarios again", [](scenarios::Selection& s) { s.SetScenarios("S1", {"BASE", "S1"}, true); }, 0},
      {"another editable scenario", [](scenarios::Selection& s) { s.SetScenarios("BASE", {"BASE", "S1"}, true); }, 1},
      {"cases selected", [](scenarios::Selection& s) { s.SetCases({"RUN1"}, {"BASE", "S1"}, true); }, 1},
      {"no case selected", [](scenarios::Selection& s) { s.SetCases({}, {}, false); }, 1},
      {"the editable scenario alone", [](scenarios::Selection& s) { s.SetEditScenarioName("S2"); }, 0},
      {"a display option", [](scenarios::Selection& s) { s.SetItemsDisplayOption(0); }, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    home.itemClears = home.menuUpdates = 0;
    step.change(selection);
    EXPECT_EQ(home.itemClears, step.refreshes);
    EXPECT_EQ(home.menuUpdates, step.refreshes);
  }
  listener.reset();
  home.itemClears = 0;
  selection.SetScenarios("", {}, false);
  EXPECT_EQ(home.itemClears, 0);
}

}  // namespace
