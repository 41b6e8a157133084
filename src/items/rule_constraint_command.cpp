/*
 * Decides whether the selected constraint can be resolved. The key is split into item and region,
 * the item's set rows are tested for the rule-based flag, and the caller gets either the pair or
 * nullopt after a message.
 */
#include "items/rule_constraint_command.h"

#include "platform/prompt/prompt.h"
#include "regions/item_region_key.h"

namespace items {

std::optional<ConstraintToResolve> RuleBasedConstraintToResolve(ui::Prompt& prompt, const database::OpenModel& model,
                                                                const std::string& itemRegionKey) {
  const std::string item = modMultiRegion::GetItemFromItemRegionKey(itemRegionKey);
  const std::string region = modMultiRegion::GetRegionFromItemRegionKey(itemRegionKey);
  // Dividing by the flag and taking the remainder by 2 isolates one bit, so the flag must be a
  // power of two. With a flag of 8, GroupFlags 12 gives 1 and matches, while 20 gives 2 and then
  // 0. No scenario is named, so a match in one is enough.
  const long long memberships =
      database::DatabaseOf(model)
          .Scalar("SELECT Count(*) FROM tblITEMS INNER JOIN tblSETS ON tblITEMS.Region = tblSETS.Region AND "
                  "tblITEMS.Item = tblSETS.Item WHERE tblITEMS.Component = 'C' AND tblITEMS.Region = ? AND "
                  "tblITEMS.Item = ? AND MOD(IDIV(tblSETS.GroupFlags, ?), 2) = 1",
                  {region, item, model.RuleBasedConstraintSetFlag})
          .LongOr(0);
  if (memberships != 0) return ConstraintToResolve{item, region};
  prompt.Say("The selected constraint " + item + " in region " + region +
                 " is not a Rule-based Constraint, so there is nothing to resolve.",
             ui::Buttons::OK, ui::Icon::Information, "Not a Rule-based Constraint");
  return std::nullopt;
}

}  // namespace items
