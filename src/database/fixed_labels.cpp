#include "database/fixed_labels.h"

#include "core/text_helpers.h"

namespace database {

namespace {

bool IsFixedLabelComponent(std::string_view component) { return component == "B" || component == "K"; }

// The key of an item of region "-": its component and name, as the database compares names
// without letter case.
std::string MemberKey(std::string_view component, std::string_view item) {
  return modUtilities::UpperCase(std::string(component) + '\x1f' + std::string(item));
}

}  // namespace

FixedLabels FixedLabels::Read(dao::Database& db) {
  FixedLabels labels;
  if (!db.TableExists("tblGROUPS") || !db.TableExists("tblSETS")) return labels;
  for (dao::Reader rows = db.OpenReader(
           "SELECT tblITEMS.Component, tblITEMS.Item, tblSETS.GroupFlags FROM tblITEMS INNER JOIN tblSETS ON "
           "(tblITEMS.Item = tblSETS.Item) AND (tblITEMS.Region = tblSETS.Region) WHERE (tblITEMS.Region = '-') AND "
           "(tblITEMS.Component IN ('B', 'K')) AND (tblSETS.ScenarioName = 'BASE')");
       rows.Next();) {
    labels.members_[MemberKey(rows.GetText(0), rows.GetText(1))] |= static_cast<std::int32_t>(rows.Get(2).LongOr(0));
    labels.componentsHeld_[std::string(rows.GetText(0))] = true;
  }
  // Region "-" keys its items by name alone: the labels that an item of another component already
  // names there (the time slice ANNUAL, the group ACT, the bound type N) are members all the same.
  const struct {
    const char* item;
    const char* set;
  } sharedNames[] = {{"ANNUAL", "TSLVL"}, {"ACT", "UC_GRPTYPE"}, {"ACT", "COSTAGG"}, {"N", "UC_NAME"}};
  for (const auto& [item, set] : sharedNames)
    for (dao::Reader rows = db.OpenReader("SELECT Flag FROM tblGROUPS WHERE Component = 'K' AND [Group] = ?", {set});
         rows.Next();)
      labels.members_[MemberKey("K", item)] |= rows.Get(0).ToInt32();
  std::string sql = "SELECT Parameter";
  for (int p = 1; p <= 6; ++p)
    sql += ", Component" + std::to_string(p) + ", GroupFlags" + std::to_string(p);
  for (dao::Reader rows = db.OpenReader(sql + " FROM tblPARAMDATA WHERE GAMSArgs Is Not Null"); rows.Next();) {
    std::array<std::int32_t, 6> asked{};
    bool any = false;
    for (int p = 0; p < 6; ++p)
      if (!rows.IsNull(1 + 2 * p) && IsFixedLabelComponent(rows.GetText(1 + 2 * p))) {
        asked[static_cast<size_t>(p)] = static_cast<std::int32_t>(rows.Get(2 + 2 * p).LongOr(0));
        any = any || asked[static_cast<size_t>(p)] != 0;
      }
    if (any) labels.asked_[modUtilities::UpperCase(rows.GetText(0))] = asked;
  }
  return labels;
}

bool FixedLabels::Fit(std::string_view parameter, int position, std::string_view component,
                      std::string_view item) const {
  // A model without the fixed labels of the component (an older template) is not judged.
  if (!IsFixedLabelComponent(component) || !componentsHeld_.contains(std::string(component))) return true;
  const auto asked = asked_.find(modUtilities::UpperCase(parameter));
  if (asked == asked_.end()) return true;
  const std::int32_t set = asked->second[static_cast<size_t>(position - 1)];
  if (set == 0) return true;
  const auto member = members_.find(MemberKey(component, item));
  return member != members_.end() && (member->second & set) != 0;
}

}  // namespace database
