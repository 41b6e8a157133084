#pragma once
// The selection values that the rest of the program reads (the quoted scenario and case lists,
// their flags, the editable scenario), rebuilt from the selected lists after every change of them.
// Only the calls are in place yet: the rebuild itself does not change anything.

#include "scenarios/list_view.h"

namespace ListUtils {

void BuildSelectedScenariosSqlLists(scenarios::ListView& selectedScenarios);
void BuildSelectedCasesSqlLists(scenarios::ListView& selectedCases);

}  // namespace ListUtils
