#pragma once
// The rules work tables (tblRulesTemp, tblRulesTempOperatorParams): the items filters resolved
// into rows (region, filter, process) of the processes that pass a filter's included criteria and
// not its excluded ones, in that region, in at least one of the scenarios given.

#include <string>
#include <string_view>
#include <vector>

#include "core/progress.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modRatRule {

// Empties the work table and resolves into it the named filters (unquoted; empty for every
// filter, and every filter always for tblRulesTempOperatorParams) over the regions and scenarios.
// `item3` restricts the commodity rows to data rows of those third items. Reports its start and
// every tenth filter to `progress`. One transaction (a savepoint inside the caller's): false after
// its message, the previous resolution left as it was. Set names are looked up as the model's
// `newGroup` flag says.
bool PopulateTblRulesTemp(ui::Prompt& prompt, dao::Database& db, bool newGroup, std::string_view workTable,
                          const std::vector<std::string>& regions, const std::vector<std::string>& scenarios,
                          const std::vector<std::string>& filters, core::Progress* progress,
                          const std::vector<std::string>& item3 = {});

}  // namespace modRatRule
