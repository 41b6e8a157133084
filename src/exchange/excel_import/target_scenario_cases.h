#pragma once
// Before the first workbook of an import, the cases that involve the target scenario lose their
// results (their definitions are remembered), and so do all cases when the target is BASE. Items
// only such cases still need move into _DELETED, which is then emptied of what no case needs.

#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "scenarios/home_page.h"
#include "scenarios/item_deletion.h"
#include "scenarios/selection/selection.h"

namespace ui {
class Prompt;
}

namespace modNewImportExcel {

// All or nothing, in one transaction (a savepoint inside the caller's): a failure undoes every
// step and reaches the caller. `tabs` are the item positions of the data tabs, as
// MoveCaseItemsOfScenarioToDeleted takes them. The case lists of `home` and the selection follow
// after the work is kept.
void DeleteCasesAndResultsForTargetScenario(ui::Prompt& prompt, scenarios::HomePage& home, dao::Database& db,
                                            bool timesFamily, scenarios::Selection& selection,
                                            const std::string& target, const std::vector<std::string>& caseNames,
                                            const ListUtils::TabItemPositions& tabs);

}  // namespace modNewImportExcel
