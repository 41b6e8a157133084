#include "scenarios/selection_state.h"

namespace ListUtils {

void BuildSelectedScenariosSqlLists(scenarios::ListView&) {}
void BuildSelectedCasesSqlLists(scenarios::ListView&) {}

}  // namespace ListUtils
