#pragma once
// What the item dialogs look up about an item: its comment in a scenario, the other scenarios that
// declare it, and the items a copy or move may take as its origin. Values are bound.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace ui {
class Prompt;
}

namespace processes {

// The item's comment in the region and scenario as stored, blanks kept; "" without a row or for
// Null. A failure shows "Error in <form>.GetComment: <number> <description>" and gives "".
std::string GetComment(ui::Prompt& prompt, dao::Database& db, const std::string& form, const std::string& scenario,
                       const std::string& item, const std::string& region);

// The item's set memberships in the scenario and region, with its comment ("" for none or Null);
// 0 and "" when it has no set row there. Failures reach the caller.
struct FlagsAndComment {
  std::int32_t groupFlags = 0;
  std::string comment;
};
FlagsAndComment ReadFlagsAndComment(dao::Database& db, const std::string& scenario, const std::string& item,
                                    const std::string& region);
// The comment box of a copy: "(Copy of comment for <component> <item> in region <region> in
// scenario <scenario> follows)", a line break and the comment; "" for an empty comment.
std::string CopiedCommentText(const std::string& componentDescription, const std::string& item,
                              const std::string& region, const std::string& scenario, const std::string& comment);

struct OtherScenarios {
  std::vector<std::string> names;  // in name order
  bool inBase = false;             // one of them is "BASE"
  // The names each in single quotes, joined by ", ": the form the dialogs' questions show.
  std::string Text() const;
};
// The scenarios other than the edited one in which the item has set memberships, in the region or,
// without one, in any region. Failures reach the caller.
OtherScenarios GetOtherScenariosOfItem(dao::Database& db, const std::string& editScenario, const std::string& item,
                                       const std::optional<std::string>& region = std::nullopt);

struct OriginItem {
  std::string item;
  std::string region;
  std::string description;
};
// The items of the component declared in the scenario in the regions, in every set of
// `groupFlags` (0: any), without the TOTAL_ items; by item, then region. No region gives none.
// Failures reach the caller.
std::vector<OriginItem> OriginItemRows(dao::Database& db, const std::string& component, const std::string& scenario,
                                       const std::vector<std::string>& regions, std::int32_t groupFlags);

}  // namespace processes
