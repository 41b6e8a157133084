#pragma once
// The home page after a launch (a single run or a batch) has committed its cases: the cases it
// deleted leave the case lists, the cases it stored join lvCases (their scenarios read from the
// model database) with the picture and status text of a pending or running case, and lvCases is
// sorted by case name; the selection follows the selected-cases list, which the deleted cases left.

#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/value.h"
#include "platform/prompt/prompt.h"
#include "scenarios/home_page.h"
#include "scenarios/selection/selection.h"

namespace runs {

// The cases that one run stored, with what lvCases shows of them.
struct LaunchedCases {
  std::vector<std::string> names;
  std::string description;
  dao::DateTime created;
};

void ShowLaunchedCases(ui::Prompt& prompt, scenarios::HomePage& home, dao::Database& db,
                       scenarios::Selection& selection, const std::vector<std::string>& deleted, const std::vector<LaunchedCases>& runs, bool running);

}  // namespace runs
