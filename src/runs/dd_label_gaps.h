#pragma once
// What keeps a run's data from reaching TIMES whole, found before any of its files is written: the
// rows that an index template would write with a label that is no member of its set. A CUR token
// without a money unit, and a U: token for an item without that unit, would be written as '';
// the placeholder group <ProcPCG> (any group named "<...>") as itself. GAMS refuses both (or drops
// the entries when told to go on).

#include <set>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "runs/dd_context.h"

namespace runs {

struct LabelGaps {
  std::set<std::string> currencyParameters;  // with a CUR token, when the model has no money unit
  std::set<std::string> unitlessItems;       // "<item> in region <region> (<unit component>)"
  std::set<std::string> placeholderRows;     // "<parameter> in region <region>: <items written>"

  bool Empty() const { return currencyParameters.empty() && unitlessItems.empty() && placeholderRows.empty(); }
};

// The gaps of the rows of the scenarios that the files of the regions and the trade file take.
// None in the other family, whose files have no index templates.
LabelGaps FindLabelGaps(dao::Database& db, const DdContext& context, const std::vector<std::string>& scenarios,
                        const std::vector<std::string>& regions);

// The warning that refuses the run for its gaps, naming each.
std::string LabelGapsRefusal(const std::string& runName, const LabelGaps& gaps);

}  // namespace runs
