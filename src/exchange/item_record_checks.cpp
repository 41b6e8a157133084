/*
 * Turns the fields of an item record into units, group flags and texts, and logs what is wrong
 * with them. The three record checks share two steps: CheckUnitPair looks units up in the run's
 * recordsets, and ConvertSetList obtains flags through the run's cache of set lists. A refused
 * unit or set list does not end the check, so one pass can report several problems of a record.
 * Results are filled in even when a check fails, so callers must look at the error flags before
 * using them.
 */
#include "exchange/item_record_checks.h"

#include <algorithm>
#include <exception>

#include "core/error_text.h"
#include "core/line_break.h"
#include "core/text_helpers.h"
#include "exchange/item_validators.h"
#include "exchange/scenario_file_format.h"
#include "exchange/set_lists.h"
#include "platform/dao/nocase.h"

namespace exchange {

bool ItemUnits::Has(std::string_view unitComponent) const {
  return std::any_of(List.begin(), List.end(),
                     [&](const ItemUnit& unit) { return dao::EqualsNoCase(unit.UnitComponent, unitComponent); });
}

// The position in the units field selects the unit component: for T, "U1,U2" gives TACT the unit
// U1 and TCAP the unit U2. For a component not named here the list is empty, and the declaration
// check then passes over the units field.
std::vector<std::string> DeclarationUnitComponents(std::string_view component) {
  if (component == "E" || component == "D") return {"COMM"};
  if (component == "T") return {"TACT", "TCAP"};
  if (component == "C") return {"USRCON"};
  return {};
}

}  // namespace exchange

namespace ListUtils {

namespace {

std::string RecordHeading(const exchange::ImportRun& run) { return "Record " + std::to_string(run.RecordNumber); }

// "Record <n> for Item <item> in Region <region>", or "Record <n> for Region <region>".
std::string ItemHeading(const exchange::ImportRun& run, std::string_view region, std::string_view item,
                        bool regionMode) {
  if (regionMode) return RecordHeading(run) + " for Region " + std::string(region);
  return RecordHeading(run) + " for Item " + std::string(item) + " in Region " + std::string(region);
}

// Takes the message as it stands, heading included, whereas ImportRun::RejectRecord puts its own
// heading before the problem.
void LogProblem(exchange::ImportRun& run, const exchange::ImportRecord& record, const std::string& message) {
  run.Log.WriteRecordEntry(message, record.Text);
  ++run.BadRecordCount;
}

// Checks one unit against the unit lookups of the run; logs each problem.
bool CheckUnitPair(exchange::ImportRun& run, const exchange::ImportRecord& record, const exchange::ItemUnit& unit) {
  // Only a pair that passed all three lookups is remembered, so a wrong unit is searched and
  // logged again for every record that uses it.
  if (run.UnitPairFound(unit.UnitComponent, unit.UnitId)) return true;
  dao::Recordset& unitComponents = run.UnitComponents();
  unitComponents.FindFirst("UnitComponent = ?", {dao::Value(unit.UnitComponent)});
  const bool componentFound = !unitComponents.NoMatch();
  if (!componentFound) LogProblem(run, record, RecordHeading(run) + " has illegal UnitComponent");
  dao::Recordset& units = run.Units();
  units.FindFirst("UnitID = ?", {dao::Value(unit.UnitId)});
  const bool unitFound = !units.NoMatch();
  if (!unitFound) LogProblem(run, record, RecordHeading(run) + " has illegal UnitID");
  // Component and unit are both looked up before giving up: if both are unknown, the record gets
  // two entries and BadRecordCount rises by 2. The combination is searched only when each half
  // exists, as its message would add nothing otherwise.
  if (!componentFound || !unitFound) return false;
  dao::Recordset& unitGroups = run.UnitGroups();
  unitGroups.FindFirst("(UnitComponent = ?) AND (UnitID = ?)",
                       {dao::Value(unit.UnitComponent), dao::Value(unit.UnitId)});
  if (!unitGroups.NoMatch()) {
    run.RememberUnitPair(unit.UnitComponent, unit.UnitId);
    return true;
  }
  LogProblem(run, record, RecordHeading(run) + " has illegal UnitComponent, UnitID combination");
  return false;
}

// The set list converted for the item (the plain conversion for a region); logs the problems.
bool ConvertSetList(exchange::ImportRun& run, const exchange::ImportRecord& record, std::string_view component,
                    std::string_view region, std::string_view item, std::string_view setList, char separator,
                    bool regionMode, std::int32_t& groupFlags) {
  const auto& converted =
      run.GroupFlagsOfSetList(!regionMode && UsesSetTree(component, item), component, setList, separator);
  // The flags are handed over even when the list has problems; the return value tells whether they
  // may be used. If the conversion throws, groupFlags keeps its old value.
  groupFlags = converted.Flags;
  if (converted.Problems.empty()) return true;
  LogProblem(run, record,
             ItemHeading(run, region, item, regionMode) + " has Set Membership problems as follows:" + kLineBreak +
                 converted.Problems);
  return false;
}

}  // namespace

bool UsesSetTree(std::string_view component, std::string_view item) {
  // The two totals take the plain conversion whatever their component. These names are compared
  // exactly, while the component is matched without regard to letter case.
  if (item == "TOTAL_COM" || item == "TOTAL_PRC") return false;
  return dao::FoldedKey("CDESTW5").find(dao::FoldedKey(component)) != std::string::npos;
}

exchange::ItemDeclaration CheckItemDeclarationRecord(exchange::ImportRun& run, std::string_view region,
                                                     const exchange::ImportRecord& record) {
  exchange::ItemDeclaration declaration;
  declaration.Component = modUtilities::TrimBlanks(record.Field(2));
  // Replaced before anything else uses it, so that the unit components, the set conversion and the
  // tree test, whose letters include "5", see the same component.
  if (declaration.Component == "U") declaration.Component = "5";
  declaration.Region = std::string(region);
  declaration.Item = modUtilities::TrimBlanks(record.Field(3));
  std::string rules;
  // The name "-" passes for component X alone, although the name rules may refuse it. A bad name
  // does not stop the check: units and sets are still examined, so their problems are logged in
  // the same pass.
  if (!modNewImportExcel::IsValidItemName(declaration.Item, rules, false, run.Model.ItemNameWidth) &&
      !(declaration.Item == "-" && declaration.Component == "X")) {
    LogProblem(run, record,
               ItemHeading(run, region, declaration.Item, false) + " has illegal Item Name, as follows:" + kLineBreak +
                   rules);
    declaration.ItemError = true;
  }
  declaration.Description = modUtilities::TrimBlanks(record.Field(4));

  const std::vector<std::string> unitIds = SplitCommaList(modUtilities::TrimBlanks(record.Field(5)));
  const std::vector<std::string> unitComponents = exchange::DeclarationUnitComponents(declaration.Component);
  // With too many IDs no unit is checked at all. The test also keeps the index into unitComponents
  // in range below: two IDs for component C, which has one unit component, are refused here.
  if (!unitComponents.empty() && unitIds.size() > unitComponents.size()) {
    LogProblem(run, record, RecordHeading(run) + " has too many units for component " + declaration.Component);
    declaration.UnitsError = true;
  } else if (!unitComponents.empty()) {
    for (std::size_t i = 0; i < unitIds.size(); ++i) {
      // An empty ID still uses up its position: for T, ",U2" sets TCAP only.
      if (unitIds[i].empty()) continue;
      const exchange::ItemUnit unit{unitComponents[i], unitIds[i]};
      if (CheckUnitPair(run, record, unit))
        declaration.Units.List.push_back(unit);
      else
        declaration.UnitsError = true;
    }
  }

  declaration.SetsError = !ConvertSetList(run, record, declaration.Component, region, declaration.Item,
                                          modUtilities::TrimBlanks(record.Field(6)), ',', false,
                                          declaration.GroupFlags);
  // The comment is field 7 and optional; a record of six fields leaves Comment empty.
  if (record.Count > 6)
    declaration.Comment = exchange::UnescapeComment(modUtilities::TrimBlanks(record.CommentField(7)));
  return declaration;
}

void CheckSetsRecord(exchange::ImportRun& run, bool& setsError, std::int32_t& groupFlags, std::string_view component,
                     std::string_view region, std::string_view item, const exchange::ImportRecord& record,
                     bool regionMode) {
  // Cleared at the start, so an error from an earlier record does not carry over.
  setsError = false;
  if (record.Count < 2) {
    LogProblem(run, record, ItemHeading(run, region, item, regionMode) + " has wrong number of arguments");
    setsError = true;
    return;
  }
  // The conversion can throw, for instance on more than 30 names. Caught here, that costs one
  // record and the import goes on, unlike in the declaration check, which lets it through to its
  // caller.
  try {
    std::string names;
    for (int k = 2; k <= record.Count; ++k) {
      if (k > 2) names += '\t';
      // Names are joined by TABs, the separator passed to the conversion, so a comma inside a
      // field does not split it. The fields "A" and "ZOR_TS" become "A", a TAB and "ALL_TS".
      names += modUtilities::ReplaceAll(record.Field(k), "ZOR_TS", "ALL_TS");
    }
    setsError = !ConvertSetList(run, record, component, region, item, names, '\t', regionMode, groupFlags);
  } catch (const std::exception& error) {
    LogProblem(run, record,
               ItemHeading(run, region, item, regionMode) + " has error: " + core::ErrorOf(error).description);
    setsError = true;
  }
}

void CheckUnitsRecord(exchange::ImportRun& run, bool& unitsError, exchange::ItemUnits& units,
                      std::string_view component, const exchange::ImportRecord& record) {
  unitsError = false;
  // Emptied before the shape test, so a refused record does not leave the units of an earlier one
  // behind.
  units = {};
  // The keyword plus whole pairs makes an odd count: 1, 3, 5 or 7 fields pass. One field alone is
  // valid and gives no units.
  if (record.Count % 2 == 0 || record.Count > 7) {
    unitsError = true;
    if (component != "G") LogProblem(run, record, RecordHeading(run) + " has wrong number of arguments");
    return;
  }
  try {
    for (int k = 2; k < record.Count; k += 2) {
      const std::string& field = record.Field(k);
      // The last character, the "=", is cut off: "TACT=" becomes "TACT". The unit ID is taken from
      // the field after it.
      const exchange::ItemUnit unit{field.empty() ? field : field.substr(0, field.size() - 1), record.Field(k + 1)};
      // Stored before it is checked, so the list can hold refused units too, unlike a
      // declaration's. The loop goes on after a failure so that each wrong pair is logged.
      units.List.push_back(unit);
      if (!CheckUnitPair(run, record, unit)) unitsError = true;
    }
  } catch (const std::exception& error) {
    LogProblem(run, record, RecordHeading(run) + " has error: " + core::ErrorOf(error).description);
    unitsError = true;
  }
}

}  // namespace ListUtils
