/*
 * Finds and repairs the unit conflicts that arise when a commodity's unit changes while
 * technologies use it in their data rows. The work has two steps: CheckCommodityUnitChange only
 * reads, lists the conflicts and asks the user, and ApplyCommodityUnitChange writes the repairs in
 * one transaction. The capacity answer from the first step is handed to the second through an
 * optional, which stays without a new value if no capacity was needed. Both steps take their rules
 * from tblUNITCONFLICTCHECK and match them by group flags.
 */
#include "itemdialogs/general/commodity_unit_change.h"

#include <exception>
#include <utility>
#include <vector>

#include "core/error_text.h"
#include "core/item_units.h"
#include "database/capacity_unit_value.h"
#include "database/item_lookups.h"
#include "database/sql_lookups.h"
#include "itemdialogs/data_table_union.h"
#include "platform/dao/recordset.h"
#include "platform/prompt/prompt.h"
#include "selector/applicability.h"

namespace processes {

namespace {

// {T} marks the place of a data table's name. The three parameters are bound in the order item,
// region, unit component. Rules with AdviseUser off are left out here, though
// ApplyCommodityUnitChange still carries them out, so the user's list can be shorter than the list
// of changes.
const char* const kCommodityConflictSelect =
    "SELECT {T}.Parameter AS Parameter, {T}.Item1 AS Item1, tblUNITCONFLICTCHECK.GroupFlags1 AS GroupFlags1, "
    "tblUNITCONFLICTCHECK.GroupFlags2 AS GroupFlags2, tblUNITCONFLICTCHECK.UnitComponent1 AS UnitComponent1, "
    "tblUNITCONFLICTCHECK.AffectsTCAP AS AffectsTCAP FROM {T} INNER JOIN tblUNITCONFLICTCHECK "
    "ON {T}.Parameter = tblUNITCONFLICTCHECK.Parameter WHERE {T}.Item2 = ? AND {T}.Region = ? "
    "AND tblUNITCONFLICTCHECK.UnitComponent2 = ? AND tblUNITCONFLICTCHECK.AdviseUser <> 0";

std::string Description(dao::Database& db, std::string_view table, std::string_view keyField, const std::string& key,
                        std::string_view field) {
  return basGlob::LookupValue(db, table, keyField, dao::Value(key), field).TextOr();
}

// One common bit is enough: rule flags 6 match item flags 4, but not 8. An item with flags 0
// matches no rule.
bool SharesBit(const dao::Value& ruleFlags, std::int32_t itemFlags) {
  return (selector::SetWordOf(ruleFlags) & itemFlags) != 0;
}

// One conflict rule: side 1 describes the technology, side 2 the commodity whose unit changes.
struct Rule {
  std::string parameter;
  std::int32_t groupFlags1 = 0;
  std::string unitComponent1;
  std::int32_t groupFlags2 = 0;
  // Set when the repair also concerns the technology's capacity unit and value.
  bool affectsTCAP = false;
  bool adviseUser = false;
  // Chooses the table searched for the parameter: tblTIDDATA when set, tblTDATA otherwise.
  bool tid = false;
};

// Every rule in which the unit component stands second, in table order.
std::vector<Rule> RulesOfSecondUnit(dao::Database& db, const std::string& unitComponent) {
  // Collected whole, so that no reader on the rule table is open while the caller writes.
  std::vector<Rule> rules;
  dao::Reader rows = db.OpenReader(
      "SELECT Parameter, GroupFlags1, UnitComponent1, GroupFlags2, AffectsTCAP, AdviseUser, TID "
      "FROM tblUNITCONFLICTCHECK WHERE UnitComponent2 = ? ORDER BY rowid",
      {dao::Value(unitComponent)});
  while (rows.Next())
    rules.push_back({rows.Get(0).TextOr(), selector::SetWordOf(rows.Get(1)), rows.Get(2).TextOr(),
                     selector::SetWordOf(rows.Get(3)), rows.Get(4).ToBool(), rows.Get(5).ToBool(), rows.Get(6).ToBool()});
  return rules;
}

// The rows of a data table are ordered by their key, scenario first.
const char* const kDataRowOrder = " ORDER BY ScenarioName, Region2, Item1, Item3, Item4, Item5, Item6";

}  // namespace

// True means go ahead, which includes finding no conflict and asking nothing. False means the user
// declined the change or cancelled the capacity question. The capacity is assigned only after that
// question is answered, so on the other paths it keeps what the caller passed.
bool CheckCommodityUnitChange(ui::Prompt& prompt, const database::OpenModel& model, const std::string& editScenario,
                              const std::string& item, const std::string& region, const std::string& unitComponent,
                              const std::string& newUnitID, CapacityUnitQuestion& question,
                              std::optional<CapacityChoice>& capacity) {
  dao::Database& db = database::DatabaseOf(model);
  const ui::BusyCursor busy(prompt);
  dao::Reader rows = OpenOverBothDataTables(
      db, kCommodityConflictSelect, {dao::Value(item), dao::Value(region), dao::Value(unitComponent)},
      "Parameter, Item1");
  std::string lines;
  bool capacityNeeded = false;
  // Read at the first row and then reused; without rows the lookup is spared.
  std::optional<std::int32_t> itemFlags;
  while (rows.Next()) {
    if (!itemFlags) itemFlags = basGlob::GetItemGroupFlagsInEditScenario(db, editScenario, item, region);
    const std::string technology = rows.Get("Item1").TextOr();
    const std::string component1 = rows.Get("UnitComponent1").TextOr();
    const std::string technologyUnit = basGlob::GetItemUnitID(db, technology, region, component1);
    // A row is a conflict only if both the commodity's and the technology's flags fit the rule and
    // the technology's unit differs from the new one. A technology that already has the new unit
    // needs no change and is not listed.
    if (!SharesBit(rows.Get("GroupFlags2"), *itemFlags) ||
        !SharesBit(rows.Get("GroupFlags1"),
                   basGlob::GetItemGroupFlagsInEditScenario(db, editScenario, technology, region)) ||
        technologyUnit == newUnitID)
      continue;
    // One such conflict is enough: the capacity question is asked once, and its answer serves all
    // technologies concerned.
    if (rows.Get("AffectsTCAP").ToBool()) capacityNeeded = true;
    lines += "Parameter " + rows.Get("Parameter").TextOr() + ", Technology " + technology + ", " +
             Description(db, "tblUNITCOMPONENTS", "UnitComponent", component1, "Description") + " Unit " +
             Description(db, "tblUNITS", "UnitID", technologyUnit, "UnitDesc") + "\r\n";
  }
  if (lines.empty()) return true;
  const std::string text = "If you change " +
                           Description(db, "tblUNITCOMPONENTS", "UnitComponent", unitComponent, "Description") +
                           " units for " + basGlob::GetItemComponentDescription(model, item, region) + " " + item +
                           " to " + Description(db, "tblUNITS", "UnitID", newUnitID, "UnitDesc") +
                           ", ZORVEL will automatically make changes to resolve the following unit conflicts:\r\n\r\n" +
                           lines + "\r\nAre you sure that you wish to change units?";
  if (prompt.Say(text, ui::Buttons::YesNo, ui::Icon::Exclamation, "", 2) != ui::Answer::Yes) return false;
  // The capacity question comes only after the user has agreed to the change itself.
  if (!capacityNeeded) return true;
  question.BeforeShow(item, newUnitID);
  question.ShowModal();
  if (question.Cancel()) return false;
  capacity = CapacityChoice{question.TCAPUnit(), question.CapUnitValue()};
  return true;
}

// Repeats the flag and unit tests instead of taking over a list from the check, so it works from
// the data as they stand now. An exception on the way leaves before Commit, undoes the changes of
// all rules together and gives false after a warning.
bool ApplyCommodityUnitChange(ui::Prompt& prompt, dao::Database& db, const std::string& editScenario,
                              const std::string& capacityParameter, const std::string& item, const std::string& region,
                              const std::string& unitComponent, const std::string& newUnitID,
                              const std::optional<CapacityChoice>& capacity) {
  const ui::BusyCursor busy(prompt);
  try {
    dao::TransactionGuard transaction(db);
    // The commodity's flags hold for every rule, so they are read once ahead of the loop.
    const std::int32_t itemFlags = basGlob::GetItemGroupFlagsInEditScenario(db, editScenario, item, region);
    for (const Rule& rule : RulesOfSecondUnit(db, unitComponent)) {
      if ((rule.groupFlags2 & itemFlags) == 0) continue;
      // Read whole before the repair writes: a new capacity value row goes into tblTIDDATA.
      std::vector<std::pair<std::string, std::string>> rows;  // scenario, technology
      // Only the table name is joined into the text, and it is one of two fixed names; the values
      // are bound as parameters.
      dao::Reader read = db.OpenReader("SELECT ScenarioName, Item1 FROM " + std::string(rule.tid ? "tblTIDDATA" : "tblTDATA") +
                                           " WHERE Parameter = ? AND Item2 = ? AND Region = ?" + kDataRowOrder,
                                       {dao::Value(rule.parameter), dao::Value(item), dao::Value(region)});
      while (read.Next()) rows.emplace_back(read.Get(0).TextOr(), read.Get(1).TextOr());
      for (const auto& [scenario, technology] : rows) {
        const std::int32_t technologyFlags =
            basGlob::GetItemGroupFlagsInEditScenario(db, editScenario, technology, region);
        if ((rule.groupFlags1 & technologyFlags) == 0 ||
            basGlob::GetItemUnitID(db, technology, region, rule.unitComponent1) == newUnitID)
          continue;
        // A rule without a capacity effect ends here: the technology's unit component takes the
        // new unit and nothing else changes.
        if (!rule.affectsTCAP) {
          basGlob::UpdateTblItemsUnits(db, false, technology, region, rule.unitComponent1, newUnitID);
          continue;
        }
        // In a capacity rule the new unit goes to TACT, whatever component the rule names for the
        // technology.
        basGlob::UpdateTblItemsUnits(db, false, technology, region, "TACT", newUnitID);
        // The activity unit above is changed even so; only the capacity unit and value are left
        // alone.
        if (!rule.adviseUser || !capacity) continue;  // no capacity was asked for this rule
        basGlob::UpdateTblItemsUnits(db, false, technology, region, "TCAP", capacity->unitId);
        // The value is stored in the scenario of the data row just read, not in the edit scenario,
        // which serves only to look up the flags.
        basGlob::SaveCapUnitValueInScenario(db, capacityParameter, scenario, technology, region, capacity->value);
      }
    }
    // Reached only when every rule has been worked through, so no partial repair is kept.
    transaction.Commit();
    return true;
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, core::UnexpectedErrorText("frmAddItem::ApplyCommodityUnitChange", error));
    return false;
  }
}

}  // namespace processes
