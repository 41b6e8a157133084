#pragma once
// The two-character mark of a cluster entry for the tab's selection: "*" when the selection has
// data rows of the cluster, then the status: "I" a parameter is illegal, "X" a compulsory one is
// missing, "C" compulsory ones are complete, "O" only optional ones apply, blank when not judged.

#include <functional>
#include <string>

#include "platform/dao/database.h"
#include "platform/dao/sql_text.h"
#include "platform/prompt/prompt.h"
#include "selector/parameter_rules.h"

namespace selector {

// The selection condition for an item position ("1" .. "6").
using SelectionCondition = std::function<dao::BoundSql(const std::string& itemPos)>;

// The mark of `cluster`; the empty text, after its message, when the tab does not offer it.
std::string GetClusterGroupInfo(ui::Prompt& prompt, dao::Database& db, const ApplicabilityInputs& in, int cluster,
                                const SelectionCondition& selection);

// An entry's text with its first two characters replaced by the mark, padded with blanks or cut
// to two.
std::string EntryWithMark(const std::string& entry, const std::string& mark);

}  // namespace selector
